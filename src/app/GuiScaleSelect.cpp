// The GUI scale chooser of the master section's RESIZE key.
#include "app/GuiScaleSelect.h"

#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "shell/GuiScale.h"

#include <cmath>

namespace
{
// Lays out six buttons from one table and turns a click into a new GUI scale. A row's index is
// also its button's index and, below presetScaleCount, the index of its preset scale, so the order
// of the rows decides what a click does. buttonClicked writes the scale parameter, resizes or
// measures the owner, and then ends the box's modal state.
struct ButtonPlace
{
    const char* caption;
    int height;
    int y;
};
// The last two rows must stay at fitWidthButton (4) and fitHeightButton (5), because a click is
// told apart by its index and not by its caption.
constexpr ButtonPlace places[GuiScaleSelect::buttonCount] = {{"Small", 32, 3},          {"Standard", 32, 39},
                                                             {"Large", 32, 75},         {"XL", 32, 111},
                                                             {"Window Width", 40, 162}, {"Window Height", 40, 206}};
constexpr int buttonWidth = 76;
constexpr int captionInset = 4;

ncl::CparLinFloat* guiScale()
{
    auto* engine = CcontrolEngine::getLocal();
    return engine != nullptr ? engine->localPrefs->guiScale : nullptr;
}
} // namespace

GuiScaleSelect::GuiScaleSelect(juce::Component& ownerIn) : owner(ownerIn)
{
    for (int i = 0; i < buttonCount; ++i)
    {
        auto& button = buttons[(size_t) i];
        button = std::make_unique<gui_modules::TxtButton>(buttonWidth, places[i].height, places[i].caption,
                                                          gui_modules::TxtButton::outlinedKey);
        button->setText(places[i].caption, captionInset);
        button->addListener(this);
        addAndMakeVisible(*button);
    }
    setAlwaysOnTop(true);
    setSize(80, 248);
}

GuiScaleSelect::~GuiScaleSelect()
{
    for (auto& button : buttons)
        button->removeListener(this);
}

void GuiScaleSelect::resized()
{
    // An x of 2 centres the 76 pixel buttons in the width of 80.
    for (int i = 0; i < buttonCount; ++i)
        buttons[(size_t) i]->setTopLeftPosition(2, places[i].y);
}

void GuiScaleSelect::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
    g.setColour(juce::Colour(0xfff0f0f0));
    g.setFont(gui_modules::arialFont(14.0f, juce::Font::bold));
    // The heading fills the gap between the two groups: XL ends at 111 + 32 = 143, and the heading
    // runs from 144 to 162, where Window Width starts.
    g.drawText("Fit current:", juce::Rectangle<int>(2, 144, getWidth() - 4, 18), juce::Justification::centred);
}

void GuiScaleSelect::buttonClicked(juce::Button* button)
{
    auto* scale = guiScale();
    int clicked = -1;
    for (int i = 0; i < buttonCount; ++i)
        if (button == buttons[(size_t) i].get())
            clicked = i;
    // Returning here leaves the box open, since nothing was applied.
    if (scale == nullptr || clicked < 0)
        return;

    if (clicked < app::presetScaleCount)
    {
        const float chosen = app::presetScales[clicked];
        // The size in force is applied again: its listener closes the windows and resets the main window too.
        if (std::abs(scale->getValue() - chosen) < 0.0005f)
            scale->notifyChange();
        else
            scale->setValue(chosen, ncl::noForce, ncl::editorSource);
        // Full screen is left before the owner is sized, because leaving it restores the window's
        // earlier bounds, which would replace a size set before.
        if (auto* window = dynamic_cast<juce::ResizableWindow*>(owner.getTopLevelComponent()))
            window->setFullScreen(false);
        owner.setSize(app::widthReference, app::heightReference);
    }
    else
    {
        const bool byWidth = clicked == fitWidthButton;
        const float fitted = app::fitScale(byWidth ? owner.getWidth() : owner.getHeight(),
                                           juce::Desktop::getInstance().getGlobalScaleFactor(),
                                           byWidth ? app::widthReference : app::heightReference);
        // Stored before the write, so a listener that setValue calls already finds the new scale
        // here.
        app::previousGuiScale = fitted;
        scale->setValue(fitted, ncl::noForce, ncl::editorSource);
    }
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}
