// The meter bridge's settings pop-up.
#include "routing/MeterSetup.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cmetercfg.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = MeterSetup::Layout;

// Builds the settings panel and closes it again. Each row pairs a label with a two-segment switch
// that is handed one of the metering taps, the same parameters the meter blocks follow, so the
// panel never talks to the blocks directly. Closing works through parameters as well: close writes
// 0 to the tool selection, and the page's binding to it hides the pop-up. Rows are 44 apart, so
// the fifth starts at 148 + 4 * 44 = 324 and ends at 360, inside the panel's lower edge at 380.
constexpr Placement L::placements[L::childCount] = {
    {title, 464, 80, 180, 48},
    {closeButton, 644, 86, 96, 36},
    {rowLabels, 464, 148, 180, 36, MeterSetup::rowCount, 0, 44},
    {rowSwitches, 608, 148, 120, 36, MeterSetup::rowCount, 0, 44},
};

static_assert(strips::rowsInChildOrder(L::placements), "a child's row is found by its id");

namespace
{
// The order must match that of the metering taps, since one row index picks both the text and the
// parameter.
constexpr const char* rowTexts[MeterSetup::rowCount] = {"CHANNELS", "BUSES", "MAINS", "MATRICES", "DCAS"};
constexpr juce::uint32 preColour = 0xffe50041;
constexpr juce::uint32 postColour = 0xff00bf3f;
} // namespace

MeterSetup::MeterSetup(ncl::Cpar* toolSelectionIn, ncl::Cpar* popupLevelIn)
    : toolSelection(toolSelectionIn), popupLevel(popupLevelIn)
{
    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto& titleRow = L::placements[L::title];
    title = std::make_unique<gui_modules::TextLabel>(titleRow.w, titleRow.h, 24.0f, grey6, "SETTINGS",
                                                     juce::Justification::centredLeft, juce::Font::plain);
    addAndMakeVisible(*title);
    closeButton = std::make_unique<gui_modules::IconButton>(
        96, 36, resources::getImage("doneButtonX16Y16_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(0xffcbcbcb), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(0xff8e8e8e));
    // On and off share one colour, so the button's state makes no difference to it.
    closeButton->onColour = paletteColour(gui_modules::grey8);
    closeButton->offColour = paletteColour(gui_modules::grey8);
    closeButton->addListener(this);
    addAndMakeVisible(*closeButton);

    auto* engine = strips::engine();
    // Without an engine or config the rows are still built, with a null parameter and the fixed
    // texts "PRE" and "POST".
    auto* metering = engine != nullptr && engine->config != nullptr ? engine->config->meter->pageMetering : nullptr;
    const auto& labelRow = L::placements[L::rowLabels];
    const auto& switchRow = L::placements[L::rowSwitches];
    for (int r = 0; r < rowCount; ++r)
    {
        labels[(size_t) r] = std::make_unique<gui_modules::TextLabel>(
            labelRow.w, labelRow.h, 18.0f, grey6, rowTexts[r], juce::Justification::centredLeft, juce::Font::plain);
        addAndMakeVisible(*labels[(size_t) r]);
        // The items' short names: the long ones ("PRE FDR") do not fit a segment.
        auto* point = metering != nullptr ? metering->taps[r] : nullptr;
        const char* names[] = {point != nullptr ? point->getItemText(0, true) : "PRE",
                               point != nullptr ? point->getItemText(1, true) : "POST"};
        auto& row = switches[(size_t) r];
        row = std::make_unique<gui_modules::MultiSwitch>(switchRow.w, switchRow.h, gui_modules::MultiSwitch::rowOf2,
                                                         point, names, false);
        // The first segment is step 0, PRE, and the second is step 1, POST, as MeterBlock's
        // postIndex expects.
        row->setSegmentColours(preColour, postColour);
        addAndMakeVisible(*row);
    }
}

MeterSetup::~MeterSetup() = default;

void MeterSetup::paint(juce::Graphics& g)
{
    // The fill is translucent so that the dimmed page stays visible around the panel; the
    // component must therefore not be made opaque.
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(0.8f));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(panelX, panelY, panelSize, panelSize);
    g.setColour(paletteColour(gui_modules::grey0));
    // This dark line from y 128 to 132 parts the title band from the rows.
    g.fillRect(panelX, panelY + 48, panelSize, 4);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(panelX, panelY, panelSize, 48);
}

void MeterSetup::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MeterSetup::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return title.get();
        case L::closeButton:
            return closeButton.get();
        case L::rowLabels:
            return labels[(size_t) n].get();
        case L::rowSwitches:
            return switches[(size_t) n].get();
        default:
            return nullptr;
    }
}

// The event position is in this component's coordinates, which match the panel constants because
// the pop-up covers the page from its origin. The right and lower edges are exclusive: a press at
// x 747 is inside the panel and one at 748 closes it. Presses on a child that takes clicks go to
// that child instead.
void MeterSetup::mouseDown(const juce::MouseEvent& e)
{
    if (!juce::Rectangle<int>(panelX, panelY, panelSize, panelSize).contains(e.getPosition()))
        close();
}

// The close button is the only one this listens to, so the sender needs no check.
void MeterSetup::buttonClicked(juce::Button*)
{
    close();
}

// Does not hide the component itself; that follows from the tool selection leaving
// MeterView::settingsTool. Either parameter may be null and is then skipped.
void MeterSetup::close()
{
    for (auto* par : {toolSelection, popupLevel})
        if (par != nullptr)
            par->setIndex(0, ncl::noForce, ncl::editorSource);
}
