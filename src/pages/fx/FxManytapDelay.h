// The MANYTAP DELAY page: ten knobs, the TIME display, an unbound switch, and the diagram of the delay's taps with
// their time, stereo offset and brightness.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Fx7Segment.h"
#include "models/graphs/FxLevelNeedles.h"
#include "pages/fx/FxTablePage.h"

#include <memory>

class FxManytapDelay final : public FxTablePage
{
public:
    enum Row : int
    {
        unboundSwitch,
        timeKnob,
        repeatsKnob,
        slopeKnob,
        factorKnob,
        preDelayKnob,
        modeKnob,
        widthKnob,
        diffusionKnob,
        lowCutKnob,
        highCutKnob
    };

    /** The diagram's time axis starts at this x; a tick of the settings repaints the diagram's area. */
    static constexpr int axisX = 612;
    static juce::Rectangle<int> diagramArea() { return {606, 36, 430, 120}; }

    FxManytapDelay();
    ~FxManytapDelay() override;

    /** Binds the display and the rows, follows TIME to WIDTH and draws the taps at once. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    const graphs::fxneedles::TapDiagram& getTaps() const { return taps; }
    gui_modules::Fx7Segment& getTimeDisplay() { return *timeDisplay; }

protected:
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    void layOutTaps();

    std::unique_ptr<gui_modules::Fx7Segment> timeDisplay;
    graphs::fxneedles::TapDiagram taps;
    gui_modules::BindingSet bindings;
};
