// The frame every dynamics model page shares: its size, the node it shows, and the meter tick it follows.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cdynamics;
}

/*
    Who calls whom: the dynamics container (DynModel) builds every page once and calls bind() with the node whose
    model the page serves each time it shows the page. A page that shows meters hears the audio-engine root's meter
    tick (tag 9) from its construction on, also while hidden; on each tick with a node bound it reads that node's
    meters, keeps the derived integers and repaints only its meter rectangles. Paint reads only those integers and
    the node's on switch. Everything runs on the message thread; nothing takes a lock.
*/

/**
    The abstract dynamics page: a 1096 x 336 panel bound to one dynamics node (not owned; nodes live as long as the
    program). bind() may come again with the same node or another one without the page being hidden in between; it
    neither reads meters nor repaints.
*/
class DynModelBase : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int pageWidth = 1096;
    static constexpr int pageHeight = 336;
    /** The tag of the meter-tick listener. */
    static constexpr int meterTickTag = 9;

    DynModelBase();
    ~DynModelBase() override;

    /** Binds the page's widgets to node's parameters (node not null) and keeps the node for the meters. */
    virtual void bind(ae::Cdynamics* node) = 0;

    /** The node of the last bind, or null. */
    ae::Cdynamics* getNode() const { return node; }

    /**
        Stops hearing the meter tick and the parameters: the last step before the page goes, so that no queued
        notice reaches a page that is being taken apart. Subclasses drop their widgets' bindings too.
    */
    virtual void release();

    /** The meter tick: with a node bound, onMeterTick reads the meters; anything else is ignored. */
    void listenCallback(int tag, ncl::Cnode* changed) override;

protected:
    /** Starts hearing the tick; a page calls it last in its constructor. A null tick (no engine) is heard never. */
    void listenToMeterTick(ncl::Cnode* tick);
    /** Reads the bound node's meters, keeps what the page shows and repaints its meter rectangles. */
    virtual void onMeterTick(ae::Cdynamics&) {}

    ae::Cdynamics* node = nullptr;

private:
    gui_modules::ParameterBinding meterListener{*this, meterTickTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynModelBase)
};
