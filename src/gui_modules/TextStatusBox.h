// A rounded status box with a centred caption whose fill follows a state 0 to 3 ("DLY", "S/C", "X/O").
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Shows a state, set directly or taken from a bound parameter's step index (limited to 3), as the fill colour of
    its box; it ignores the mouse. Colour arguments follow one convention: the value 1 stands for the default.
*/
class TextStatusBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The colour argument that stands for the default. */
    static constexpr juce::uint32 defaultColour = 1;
    static constexpr int stateCount = 4;
    static constexpr juce::uint32 defaultOffColour = 0xff5f5f5f;
    static constexpr juce::uint32 defaultOnColour = 0xfff0cb5c;

    /**
        State colours with defaults: s0 0xff5f5f5f, s1 0xfff0cb5c, s2 as s1, s3 as s2. Black caption.
    */
    TextStatusBox(int width, int height, const char* text, juce::Colour s0, juce::Colour s1, juce::Colour s2,
                  juce::Colour s3);
    /** The same without caption; the third argument is not used. */
    TextStatusBox(int width, int height, int unused, juce::Colour s0, juce::Colour s1, juce::Colour s2,
                  juce::Colour s3);

    /** s0 is taken as it is; s1 to s3 given as 1 repeat the entry before them. Repaints. */
    void setStateColours(juce::Colour s0, juce::Colour s1, juce::Colour s2, juce::Colour s3);
    void setTextColour(juce::Colour colour);
    void setText(const char* text);
    /** Any value is kept; one above 3 paints a transparent box with the caption. */
    void setState(int state);

    /** Binds par (null unbinds) and shows it at once. */
    void setParameter(ncl::Cpar* par);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** The caption's font height for a box height. */
    static float captionHeightFor(int boxHeight);

    juce::String text;
    juce::uint32 stateColours[stateCount] = {};
    int state = 0;
    juce::Colour textColour{juce::Colours::black};

private:
    ParameterBinding listener{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TextStatusBox)
};
} // namespace gui_modules
