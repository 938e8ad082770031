// A small vector scope: the stereo sample pairs of the processing engine's scope block as dots, the newest
// brightest, repainted whenever meter data arrive.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "models/graphs/VectorScopeHistory.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A 148 x 148 square in which the last 15 blocks of 120 sample pairs show as single pixels in the trace colour,
    block k at opacity k / 16; it fills nothing, so the page behind shows through. Each notice of the meter trigger
    (tag 9) copies the source block into the history and repaints. The framed form, 14 pixels taller, adds a
    translucent background, a rounded frame and the caption "LF VECTOR SCOPE" below. It takes no input. Message
    thread only.
*/
class GonioScope : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int size = 148;
    static constexpr int captionHeight = 14;
    static constexpr int updateTag = 9;

    /** Shows the scope block of the program's effects engine, updated on its root's meter trigger. */
    GonioScope(juce::uint32 traceColour, bool framed);
    /** Shows the 240 bytes at source (null: nothing arrives), updated on trigger (null: never). */
    GonioScope(juce::uint32 traceColour, bool framed, const uint8_t* source, ncl::Cpar* trigger);
    ~GonioScope() override;

    /** Tag 9: one update, the source block copied in as the newest. Other tags do nothing. */
    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    const graphs::VectorScopeHistory& getHistory() const { return history; }
    juce::Colour getTraceColour() const { return traceColour; }
    bool isFramed() const { return framed; }

private:
    const juce::Colour traceColour;
    const bool framed;
    const uint8_t* const source;
    graphs::VectorScopeHistory history;
    gui_modules::ParameterBinding trigger{*this, updateTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(GonioScope)
};
