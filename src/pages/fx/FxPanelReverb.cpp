// What the DELAY/REVERB and the BLUE PLATE pages share.
#include "pages/fx/FxPanelReverb.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::Fx13Segment;
using gui_modules::Fx7Segment;
using namespace fxpanelreverb;

// Tags that tie the placement table in resized to childAt. A new kind of field needs a tag here, a
// case there and a row in the table.
enum Child
{
    valueChild,
    nameChild,
    unitChild
};

/** The right display repeats the left one this far to the right. */
constexpr int displayPitch = 376;
// These places are the left display's; the right one adds displayPitch to x, which puts its value
// field at 172 + 376 = 548.
const juce::Rectangle<int> valueArea{172, 52, 160, 72};
constexpr juce::Point<int> nameAt{336, 60};
constexpr juce::Point<int> unitAt{336, 92};
constexpr int fieldHeight = 24;
constexpr int keyWidth = 80;
constexpr int keyHeight = 56;

constexpr const char* digitStrip = "Reverb_7SegmentsLarge_11X16Y28H32_png";
constexpr const char* characterStrip = "Reverb_13Segments_42X7Y8H14_png";
constexpr int firstDigitX = 4;
constexpr int digitPitch = 40;
} // namespace

// The base gets its background from panelIn, not from panel, because the base is built before the
// member exists. The copy in panel is shallow: its keys pointer still refers to the caller's
// array, which bind and resized read later, so that array must live as long as the page.
FxPanelReverb::FxPanelReverb(const Panel& panelIn, const dynpages::WidgetRow* rows, int rowCount,
                             const fxselection::Rule* rules, size_t ruleCount)
    : FxTablePage(panelIn.background, rows, rowCount), panel(panelIn)
{
    const auto cyan = gui_modules::paletteColour(gui_modules::paletteCyan);
    for (int d = 0; d < displayCount; ++d)
    {
        // The loop makes the left display first, then the right, and the index d is the display
        // number used by the getters, childAt and startParams.
        auto& value = valueFields[(size_t) d];
        value = std::make_unique<Fx7Segment>(valueArea.getWidth(), valueArea.getHeight(),
                                             resources::getImage(digitStrip), Fx7Segment::integer, nullptr);
        value->firstDigitX = firstDigitX;
        value->digitPitch = digitPitch;
        value->colour = cyan;
        auto& name = nameFields[(size_t) d];
        name = std::make_unique<Fx13Segment>(panel.nameWidth, fieldHeight, resources::getImage(characterStrip),
                                             Fx13Segment::pageSource, panel.textAlignment);
        name->colour = gui_modules::paletteColour(gui_modules::paletteBlue);
        auto& unit = unitFields[(size_t) d];
        unit = std::make_unique<Fx13Segment>(panel.unitWidth, fieldHeight, resources::getImage(characterStrip),
                                             Fx13Segment::unitSource, panel.textAlignment);
        unit->colour = cyan;
        addAndMakeVisible(*value);
        addAndMakeVisible(*name);
        addAndMakeVisible(*unit);
    }
    // The fields go above the knobs built by the table; nothing of theirs overlaps.
    for (int k = 0; k < keyCount; ++k)
    {
        // A key gets only its size and image here; its parameter arrives with bind.
        keys[(size_t) k] = std::make_unique<gui_modules::FxActiveButton>(keyWidth, keyHeight,
                                                                         resources::getImage(panel.keys[k].strip));
        addAndMakeVisible(*keys[(size_t) k]);
    }
    // The displays hold plain pointers to fields this page owns, so the fields must exist before
    // this point and must outlive selection.
    std::vector<FxSelectionDisplay::Display> displays;
    for (int d = 0; d < displayCount; ++d)
        displays.push_back({valueFields[(size_t) d].get(), nameFields[(size_t) d].get(), unitFields[(size_t) d].get(),
                            panel.startParams[d]});
    selection = std::make_unique<FxSelectionDisplay>(std::move(displays), rules, ruleCount);
}

// Ends the selection display first, while the fields it points to and the base's widgets are all
// still alive.
FxPanelReverb::~FxPanelReverb()
{
    selection.reset();
}

void FxPanelReverb::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The table's rows are bound first, then the keys and last the displays, which go back to
    // their start parameters at each bind.
    FxTablePage::bind(insertOn, unitParams);
    for (int k = 0; k < keyCount; ++k)
        keys[(size_t) k]->setParameter(unitParams[panel.keys[k].par]);
    selection->bind(unitParams);
}

// Turns a placement's tag and copy number into the widget: n is 0 for the left display and 1 for
// the right. An unknown tag gives null.
juce::Component* FxPanelReverb::childAt(int child, int n) const
{
    switch (child)
    {
        case valueChild:
            return valueFields[(size_t) n].get();
        case nameChild:
            return nameFields[(size_t) n].get();
        case unitChild:
            return unitFields[(size_t) n].get();
        default:
            return nullptr;
    }
}

void FxPanelReverb::resized()
{
    FxTablePage::resized();
    // Each row describes both displays at once: tag, position, size, number of copies, and the
    // step between copies in x and y. The right name field thus lands at x 336 + 376 = 712, with y
    // unchanged.
    const gui_modules::Placement placements[] = {
        {valueChild, valueArea.getX(), valueArea.getY(), valueArea.getWidth(), valueArea.getHeight(), displayCount,
         displayPitch, 0},
        {nameChild, nameAt.x, nameAt.y, panel.nameWidth, fieldHeight, displayCount, displayPitch, 0},
        {unitChild, unitAt.x, unitAt.y, panel.unitWidth, fieldHeight, displayCount, displayPitch, 0},
    };
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
    // The keys have coordinates of their own in the panel data instead of a common pitch, so they
    // are placed one by one.
    for (int k = 0; k < keyCount; ++k)
        keys[(size_t) k]->setBounds(panel.keys[k].x, panel.keys[k].y, keyWidth, keyHeight);
}
