// The TRIPLE DEQ page: the dynamic-EQ controls of one of its three bands at a time, chosen by three band keys, and the
// response graph of all three bands with their live gains.
#pragma once

#include "gui_modules/DynEqGraph.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxTablePage.h"

/**
    The band choice is the page's own parentless parameter (never sent or saved, kept across units and binds); the
    band keys are bound to it from the start, every other control to the unit parameters of the chosen band. The
    page hears the band choice (tag 0), every change of its unit (tag 1) and the meter tick (tag 9). Ticks redraw
    the live curve; while the editor is not connected no ticks come, so then a band or unit change redraws it at
    once.
*/
class FxTripleDeq final : public FxTablePage
{
public:
    enum Row : int
    {
        band1Key,
        band2Key,
        band3Key,
        thresholdKnob,
        ratioKnob,
        attackKnob,
        releaseKnob,
        gainKnob,
        frequencyKnob,
        qKnob,
        modeLever,
        flatKey,
        bellKey,
        lowShelf1Key,
        lowShelf2Key,
        highShelf1Key,
        highShelf2Key
    };
    static constexpr int bandTag = 0;
    static constexpr int unitTag = 1;
    static constexpr int bandCount = 3;
    /** Band b's parameter i is unit parameter bandStride * b + i. */
    static constexpr int bandStride = 9;
    static inline const juce::Point<int> graphPosition{644, 58};

    FxTripleDeq();
    ~FxTripleDeq() override;

    /** Binds every control but the band keys to the chosen band's unit parameters and hands the graph the unit. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    ncl::CparInt& getBand() { return band; }
    gui_modules::DynEqGraph& getGraph() { return graph; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void onListen(int tag) override;
    void placeOthers() override;

private:
    void designGraph();

    ncl::CparInt band{nullptr};
    gui_modules::DynEqGraph graph{408, 220};
    gui_modules::ParameterBinding unitListener{*this, unitTag};
    gui_modules::ParameterBinding bandListener{*this, bandTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxTripleDeq)
};
