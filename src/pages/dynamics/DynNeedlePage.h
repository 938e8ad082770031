// The body of the compressor pages whose gain reduction moves one needle: their rule, window and dark overlays.
#pragma once

#include "pages/dynamics/DynTablePage.h"

/**
    A table page with one needle meter: each tick turns the gain reduction into a needle position by the page's rule
    and repaints the meter's rectangle; paint draws the needle lit while the dynamics is on, else any overlay of the
    page's dark state and then the dark needle. The position is not bounded: the window clips what lies beyond it.
*/
class DynNeedlePage : public DynTablePage
{
public:
    /** Needle position from the node's gain reduction. */
    using NeedleRule = int (*)(float gainReduction);

    const graphs::dynmeters::NeedleMeter& getNeedle() const { return needle; }
    int getNeedlePosition() const { return needlePosition; }

protected:
    /** repaintArea empty: the tick repaints the meter window. */
    template <size_t N>
    DynNeedlePage(const char* background, const dynpages::WidgetRow (&rows)[N],
                  const graphs::dynmeters::NeedleMeter& needleIn, NeedleRule ruleIn, ncl::Cnode* meterTick,
                  juce::Rectangle<int> repaintAreaIn = {})
        : DynTablePage(background, rows), needle(needleIn), rule(ruleIn), repaintArea(repaintAreaIn)
    {
        listenToMeterTick(meterTick);
    }

    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;
    /** What the dark state draws before the needle: nothing unless the page says so. */
    virtual void paintDarkOverlay(juce::Graphics&) {}

private:
    const graphs::dynmeters::NeedleMeter& needle;
    const NeedleRule rule;
    const juce::Rectangle<int> repaintArea;
    int needlePosition = 0;
};
