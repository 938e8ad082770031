// The auto rider page.
#include "pages/dynamics/DynRider.h"

#include "gui_modules/FxRotary.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "models/dynamics/Cdynamics.h"
#include "ncl/Cstr.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
namespace meters = graphs::dynmeters;

// Shows one dynamics node as six knobs with value texts, two sliding markers, a gain pointer, two
// ladders and a lamp. The table rows drive the knobs and markers, while a separate page listener
// refreshes the texts through listenCallback and showValues. Each meter tick turns levels into
// kept integers in onMeterTick, and paintMeters draws from those alone. The order of the rows must
// match the Row enum, because the constructor finds the markers by it.
constexpr const char* riderKnob = "KelmKnob2_65X40Y40H80_png";
constexpr const char* ladderStrip = "RiderLED1_31X20Y104H40_png";

// The markers are frame-less knobs whose image rises over their travel along the printed ladder scale.
constexpr WidgetRow rows[] = {
    toggle(64, 64, "RiderSwitch2_2X28Y28H56_png", flagOff, clickable, 40, 264, 0),
    knob(128, 128, riderKnob, 65, 0, 104, 16, 4),
    knob(128, 128, riderKnob, 65, 0, 104, 144, 7),
    knob(128, 128, riderKnob, 65, 0, 240, 16, 5),
    knob(128, 128, riderKnob, 65, 0, 240, 144, 8),
    knob(128, 128, riderKnob, 65, 0, 376, 16, 6),
    knob(128, 128, riderKnob, 65, 0, 376, 144, 9),
    knob(40, 180, "RiderKnob2_1X8Y8H16_png", 0, 0, 768, 106, 4),
    knob(40, 220, "RiderKnob3_1X8Y8H16_png", 0, 0, 998, 46, 5),
};
// Each travel is 62 less than the height in its marker's row (180 - 118 and 220 - 158), so change
// the two together.
constexpr int thresholdTravel = 118;
constexpr int targetTravel = 158;

// The value texts, centred under their knobs: threshold, target and speed above, ratio, hold and range below.
constexpr gui_modules::Placement labelPlacements[] = {
    {0, 128, 120, 80, 24, 3, 136, 0},
    {0, 128, 248, 80, 24, 3, 136, 0, gui_modules::Placement::none, 0},
};
} // namespace

DynRider::DynRider(ncl::Cnode* meterTick) : DynTablePage("RiderRGB_png", rows)
{
    auto* channelOne = channelOneDynamics();
    pageListener.bindQuietly(channelOne);
    bindKnobsTo(channelOne);
    pageWidgets().rotaryAt(thresholdMarker)->slideRange = thresholdTravel;
    pageWidgets().rotaryAt(targetMarker)->slideRange = targetTravel;
    for (auto& label : labels)
    {
        // Both resized and showValues dereference every label, so all six must exist before either
        // runs. The initial text stays until the first showValues.
        label = std::make_unique<gui_modules::TextLabel>(80, 24, 18.0f, juce::Colour(0xff000000), "TEXT",
                                                         juce::Justification::centred, 0);
        addAndMakeVisible(*label);
    }
    listenToMeterTick(meterTick);
}

void DynRider::bind(ae::Cdynamics* nodeIn)
{
    pageListener.bindQuietly(nodeIn);
    DynTablePage::bind(nodeIn);
    // Fills the texts at once. It must follow the base bind, because listenCallback reads node and
    // not the argument; with a null node the old texts stay.
    listenCallback(pageTag, nodeIn);
}

void DynRider::release()
{
    DynTablePage::release();
    // This listener is not one of the table's widgets, so the base release does not detach it.
    pageListener.bind(nullptr);
}

void DynRider::resized()
{
    DynTablePage::resized();
    // One index runs on through both placements, so their order must be that of the labels and
    // their counts must not add up to more than valueLabels.
    int next = 0;
    for (const auto& placement : labelPlacements)
        for (int n = 0; n < placement.count; ++n)
            labels[(size_t) next++]->setBounds(placement.boundsOf(n, getWidth(), getHeight()));
}

void DynRider::listenCallback(int tag, ncl::Cnode* changed)
{
    if (tag == pageTag)
    {
        // The listener can be on channel 1's slot before any node is bound, hence the check.
        if (node != nullptr)
            showValues(*node);
        return;
    }
    DynTablePage::listenCallback(tag, changed);
}

void DynRider::showValues(ae::Cdynamics& values)
{
    for (int i = 0; i < valueLabels; ++i)
    {
        // Label i shows entry 4 + i: label 4, the middle of the lower row, shows entry 8, the hold
        // knob's.
        auto* par = parameterAt(values, firstLabelledEntry + i);
        Cstr<16> text;
        par->formatValue(text, true, true, false);
        gui_modules::setLabelText(labels[(size_t) i].get(), text.getText(), text.getLength());
    }
}

void DynRider::onMeterTick(ae::Cdynamics& dyn)
{
    const float x = 20.0f * dyn.getGainReduction();
    const int keyLevel = dyn.getKeyLevel();
    pointerOffset = meters::riderPointer(x);
    inIndex = meters::riderInIndex(keyLevel);
    outIndex = meters::riderOutIndex(keyLevel, x);
    active = dyn.getOn().isOn() && dyn.getMeterState() > 0;
    repaint(meterArea);
}

void DynRider::paintMeters(juce::Graphics& g)
{
    // Screen y grows downwards, so a positive offset lifts the pointer: 105 puts it at y 112 - 105
    // = 7.
    g.drawImageAt(resources::getImage("RiderKnob1_1X32Y40H64_png"), pointerRest.x, pointerRest.y - pointerOffset);
    const auto ladder = resources::getImage(ladderStrip);
    // The frames lie side by side in the strip, so frame 3 starts three frame widths from its left
    // edge.
    const int frameWidth = ladder.getWidth() / meters::riderLadderFrames;
    const auto drawLadder = [&](juce::Point<int> at, int index)
    {
        const int frame = meters::ladderFrame(index, meters::riderLadderFrames);
        g.drawImage(ladder, at.x, at.y, frameWidth, ladder.getHeight(), frame * frameWidth, 0, frameWidth,
                    ladder.getHeight());
    };
    drawLadder(inLadder, inIndex);
    drawLadder(outLadder, outIndex);
    drawLamp(g, "RiderSwitch1_2X24Y18H48_png", activityLamp.x, activityLamp.y, active);
}
