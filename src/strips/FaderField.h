// The thin level bar of the editor strip: the fader, the effective level beside it and a red wash while muted.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
}

/** A 61-step bar of "fdr" with "$fdr" in blue over it and the 0 dB mark. Draws only; the strip takes the clicks. */
class FaderField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The positions "fdr" and "$fdr" are mapped onto; the bar is one pixel per position. */
    static constexpr int barSteps = 61;

    FaderField(int width, int height);
    ~FaderField() override;

    /** Shows strip 0..75 (an index outside shows the empty track). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    ae::Cchannel* getStrip() const { return strip; }

private:
    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding faderBinding{*this, 0};
    gui_modules::ParameterBinding levelBinding{*this, 1};
    gui_modules::ParameterBinding muteBinding{*this, 2};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderField)
};
