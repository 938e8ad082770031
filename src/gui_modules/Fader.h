// The bound fader of strips, sends and monitors: a track lit from the bottom, its value box and its value bubble.
#pragma once

#include "gui_modules/SliderBase.h"
#include "models/graphs/SliderMath.h"

namespace gui_modules
{
/** The bubble a fader shows beside itself with its last drawn value text. Owned by its fader. */
class FaderPopupDisplayComponent : public juce::BubbleComponent
{
public:
    /** Font and placement are the owner's look-and-feel slider pop-up ones; the text starts empty. */
    explicit FaderPopupDisplayComponent(juce::Slider& owner);

    void setText(const juce::String& newText);
    const juce::String& getText() const { return text; }

    /** The text's width + 18 by 1.6 font heights. */
    void getContentSize(int& width, int& height) override;
    void paintContent(juce::Graphics& g, int width, int height) override;

private:
    juce::Slider& owner;
    juce::Font font;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderPopupDisplayComponent)
};

/**
    A fader bound to one parameter. Its slider value is the step index; the range runs to the step count, so the
    very top writes an index one beyond the last step, which the parameter clamps. Every change of the parameter,
    from the editor or the console, moves it through listenCallback.

    Types (Type): 0 a plain bar without mouse handling in the strips, 2 the rounded track, 3 the channel-strip fader
    (value text without unit), 4 the track stopping above the lit part, 5 the centred track; 7 and above draw
    nothing (the effects-page fader draws itself). Every type but 1 drags vertically.

    Presses while mouseEnabled and bound, in this order: Ctrl+Shift writes the value 0 in units (0 dB on a level
    fader), Ctrl the lowest step, the right button opens the value editor; any other press drags and, while
    "touchholdon" is on, starts the 750 ms hold that opens the value editor. While mouseEnabled is false it ignores
    presses, drags, the wheel and hover; a release always reaches the slider.

    Pages set the public members after construction and then repaint. The colours are copies of palette entries
    taken at construction; the greys of the track are read from the palette while painting.
*/
class Fader : public SliderBase
{
public:
    /** The type codes a page gives a fader. */
    enum Type : int
    {
        plainBar = graphs::slider_math::plainBarType,
        /** Drags horizontally and draws nothing of its own. */
        horizontalBar = 1,
        roundedTrack = 2,
        channelStripTrack = 3,
        trackAboveLit = 4,
        centredTrack = 5,
        /** This type and every higher one draws nothing of its own. */
        imageFader = graphs::slider_math::firstImageType
    };
    /** A value box (valueBox), and presses, drags and the wheel (mouseEnabled). */
    static constexpr bool withValueBox = true;
    static constexpr bool noValueBox = false;
    static constexpr bool withMouse = true;
    static constexpr bool noMouse = false;

    Fader(int width, int height, int type, ncl::Cpar* par, bool valueBox, bool mouseEnabled);
    ~Fader() override;

    /** Binds par and shows it at once (range 0 to its step count); null unbinds and draws the track at 0. */
    void setParameter(ncl::Cpar* par);

    /** Shows the parameter: cap position, slider value and, for types 2 to 5, the value box's place. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void resized() override;
    void paint(juce::Graphics& g) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

    FaderPopupDisplayComponent& getBubble() { return *bubble; }

    int trackInsetLeft = 60;
    int trackInsetRight = 25;
    /** Where the value text goes; types 2 to 5 move it with the fader. */
    juce::Rectangle<int> valueBoxBounds;
    /** The text of the last paint; the bubble shows it. */
    juce::String valueText;
    const int type;
    /** Pixels above the bottom of the travel, 0 to travel. */
    float capPosition = 0.0f;
    int travel = 0;
    /** Types 0 and 3: a line a quarter of the height below the top (0 dB on a level bar). */
    bool quarterMark = false;
    const bool valueBox;
    /** Value text in 14 points, and the bubble shown while the pointer is over the fader. */
    bool compact = false;
    juce::Colour fillColour;
    juce::Colour backgroundColour{0x00000000};
    juce::Colour valueBoxColour;
    bool mouseEnabled;

protected:
    /** The value editor on the parameter, in black on the palette's lightest grey. */
    Textbox* openEditor() override;

private:
    void paintTrack(juce::Graphics& g);
    void paintValueText(juce::Graphics& g);
    /** Gives the bubble the last value text and points it at the fader. */
    void updateBubble();

    std::unique_ptr<FaderPopupDisplayComponent> bubble;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Fader)
};
} // namespace gui_modules
