// The frame every effects model page shares: bound to one effects unit's parameters, told which unit it shows.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cfxunit;
}

namespace gui_modules
{
class RtaGraph;
}

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

/*
    Who calls whom: the effects container (FxModel) builds one page per model once and, each time it shows a unit,
    binds that unit's page with the insert's on switch and the unit's 40 generic parameters; outside an insert it
    also tells the page the unit's number. Pages and their widgets run on the message thread only; a container and
    its pages may be destroyed while the program runs (an effects window made anew), so every binding a page holds
    ends in its destructor.
*/

/**
    The abstract effects page, 1096 x 336 unless the page says otherwise. bind hands it insertOn (the insert's on
    switch, or null: widgets shown on it stay detached) and unitParams (the unit's 40 generic parameters in order,
    never null); it may come again with another unit while the page is shown.
*/
class FxModelBase : public juce::Component
{
public:
    static constexpr int pageWidth = 1096;
    static constexpr int pageHeight = 336;
    /** The slot of a page that was never told one: it follows the editor's selected effects unit. */
    static constexpr int noSlot = -1;

    virtual void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) = 0;
    /** Stores the unit 0..15 the page shows (the container calls it only outside an insert). */
    virtual void setSlot(int fxSlot) { slot = fxSlot; }
    int getSlot() const { return slot; }

    /** The page's real-time analyser, which follows the selected strip; null for a page without one. */
    virtual gui_modules::RtaGraph* getRtaGraph() { return nullptr; }

    /**
        The unit whose levels a page with stored slot shows: that unit when slot is 0 or more, else the editor's
        selected effects unit; null when the number lies outside the rack or there is no rack.
    */
    static ae::Cfxunit* meterUnit(int fxSlot);
    /**
        The level in dB of extra meter i of meterUnit(fxSlot): graphs::stripmeters::noSignalDb when the raw value
        is 0 or below (no signal, or nothing received while offline) or when there is no such unit.
    */
    static float extraMeterDb(int fxSlot, int i);
    /** The audio engine's meter trigger, which fires after each meter datagram; null while no engine runs. */
    static ncl::Cnode* meterTrigger();

protected:
    /**
        Stores in state what map makes of extra meter i of the page's unit (its slot, else the selected unit) and
        repaints only area of the page: a level change never repaints the widgets around its meter.
    */
    void updateMeter(int& state, int i, int (*map)(float dB), juce::Rectangle<int> area);

    int slot = noSlot;
};
