// The effects overview page.
#include "views/EffectView.h"

#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TxtButton.h"
#include "resources/ImageCatalogue.h"

using gui_modules::Placement;

namespace
{
constexpr uint32_t keyOn = 0xfffac536;
constexpr uint32_t keyOff = 0xff373737;
constexpr uint32_t keyTextOff = 0xffcbcbcb;
/** The effects windows' states are "windows" children 15 to 30: child index 14 + unit. */
constexpr int firstEffectsWindowState = 14;
// The placement table and childAt share this count; the two groups together must cover unitCount
// (2 x 8 = 16), or some keys would never be placed.
constexpr int keysPerGroup = 8;
} // namespace

// Adding the unit to the base index finds its window state: unit 0 reads index 14 and unit 15
// reads index 29, the thirtieth child. Without a control engine or outside 0..15 the result is
// null, and the constructor then leaves that mark out of its binding.
ncl::Cpar* EffectView::windowMarkOf(int unit)
{
    auto* engine = CcontrolEngine::getLocal();
    if (engine == nullptr || unit < 0 || unit >= unitCount)
        return nullptr;
    return engine->localPrefs->windows[firstEffectsWindowState + unit]->activePage;
}

// The last three numbers of a row are a repeat count and the x and y step between repeats. Slot 5,
// for instance, is the second frame of column 1, so it lands at x 326 and y 58 + 96 = 154.
constexpr Placement EffectView::Layout::placements[EffectView::Layout::childCount] = {
    {Layout::premiumKeys, 388, 18, 24, 26, keysPerGroup, 28, 0},
    {Layout::standardKeys, 624, 18, 24, 26, keysPerGroup, 28, 0},
    {Layout::frameColumn0, 40, 58, FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 4, 0, 96},
    {Layout::frameColumn1, 326, 58, FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 4, 0, 96},
    {Layout::frameColumn2, 624, 58, FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 4, 0, 96},
    {Layout::frameColumn3, 910, 58, FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 4, 0, 96},
};

EffectView::EffectView(WindowToggle toggleWindowIn) : toggleWindow(std::move(toggleWindowIn))
{
    std::vector<ncl::Cnode*> marks;
    for (int i = 0; i < unitCount; ++i)
    {
        auto& key = windowKeys[(size_t) i];
        key = std::make_unique<gui_modules::TxtButton>(24, 26, juce::String(i + 1), gui_modules::TxtButton::filledKey);
        key->onColour = juce::Colour(keyOn);
        key->offColour = juce::Colour(keyOff);
        key->setTextColours(juce::Colour(keyOff), juce::Colour(keyTextOff));
        // JUCE flips the toggle state before it calls the listeners, so buttonClicked already
        // reads the state the user wants.
        key->setClickingTogglesState(true);
        key->addListener(this);
        addAndMakeVisible(*key);
        if (auto* mark = windowMarkOf(i))
            marks.push_back(mark);
    }
    for (int slot = 0; slot < unitCount; ++slot)
    {
        auto& frame = frames[(size_t) slot];
        frame = std::make_unique<FxSlotFrame>(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, slot, nullptr, true,
                                              false, true, false);
        addAndMakeVisible(*frame);
    }
    // One tag covers all the marks, so a change to one refreshes the whole row. The keys have to
    // exist by now, since showWindowMarks dereferences all sixteen.
    bindings.bind(windowsTag, marks, [this] { showWindowMarks(); });
    // Setting the size calls resized, which places the children, so it follows their creation.
    setSize(width, height);
}

EffectView::~EffectView() = default;

// Setting the keys without notification keeps a mark change from coming back through buttonClicked
// and toggling the window again.
void EffectView::showWindowMarks()
{
    for (int i = 0; i < unitCount; ++i)
        windowKeys[(size_t) i]->setToggleState(ncl::isOn(windowMarkOf(i)), juce::dontSendNotification);
}

void EffectView::buttonClicked(juce::Button* button)
{
    for (int i = 0; i < unitCount; ++i)
        if (button == windowKeys[(size_t) i].get())
        {
            if (toggleWindow)
                toggleWindow(i, button->getToggleState());
            // A window that did not open or close leaves its mark as it was; the key shows the mark again.
            showWindowMarks();
            return;
        }
}

// Turns a placement row and its repeat number into a child; n must stay within 0..7 for keys and
// 0..3 for frames, as nothing checks it here. The frame columns must remain consecutive in the
// enum: column 2 with n = 1 gives frame 2 * 4 + 1 = 9.
juce::Component* EffectView::childAt(int child, int n) const
{
    switch (child)
    {
        case Layout::premiumKeys:
            return windowKeys[(size_t) n].get();
        case Layout::standardKeys:
            return windowKeys[(size_t) (keysPerGroup + n)].get();
        case Layout::frameColumn0:
        case Layout::frameColumn1:
        case Layout::frameColumn2:
        case Layout::frameColumn3:
            return frames[(size_t) ((child - Layout::frameColumn0) * 4 + n)].get();
        default:
            return nullptr;
    }
}

void EffectView::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void EffectView::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
    g.drawImageAt(resources::getImage("fxOverviewTopRGB_png"), -16, -10);
    g.drawImageAt(resources::getImage("fxOverviewLeftRGB_png"), -16, -10);
    g.drawImageAt(resources::getImage("fxOverviewRightRGB_png"), 1196, -10);

    g.setColour(gui_modules::paletteColour(gui_modules::grey5));
    g.setFont(juce::Font("Arial", 18.0f, juce::Font::bold));
    // The final true makes JUCE fill the image's alpha shape with the current colour, so grey5
    // must be set before this call.
    g.drawImageAt(resources::getImage("fxOverviewPremiumX12Y12_png"), 248, 18, true);
    g.drawText("PREMIUM FX", juce::Rectangle<int>(264, 20, 120, 20), juce::Justification::centred, false);
    g.drawText("STANDARD FX", juce::Rectangle<int>(854, 20, 120, 20), juce::Justification::centred, false);

    // Behind the two groups of keys: units 1-8 run premium models, 9-16 standard ones.
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    // Each panel leaves 4 pixels around its keys: the first group runs from 388 to 388 + 7 * 28 +
    // 24 = 608, the panel from 384 to 612.
    g.fillRoundedRectangle(384.0f, 14.0f, 228.0f, 34.0f, 3.0f);
    g.fillRoundedRectangle(620.0f, 14.0f, 228.0f, 34.0f, 3.0f);
}
