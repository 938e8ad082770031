// The shared part of the slider-like controls: a toolkit slider whose value is one parameter's step index.
#pragma once

#include "gui_modules/GesturePreferences.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
class Textbox;

/**
    What the slider control base (ControlElement) and the fader (Fader) share; each keeps its own press rules.

    - The slider's value is a step index of the parameter, never a position or a value in units.
    - The toolkit drags it in proportion to the pointer's movement since the press (250 pixels for the whole range,
      upwards or rightwards increases, never jumping to the pointer; velocity mode while Ctrl or Alt is held) and
      turns the wheel (0.15 of the range, at least one step).
    - Every change of the slider value, at once during a gesture, writes the step index (truncated toward zero) to
      the write-back parameter through a binding: ncl::noForce, ncl::editorSource. The control shows the result
      when the parameter's notice comes back through listenCallback.
    - A still press while "touchholdon" is on opens the value editor after touchHoldMs; a move of 6 pixels or the
      release cancels it. The wheel and the hold obey the gesture preferences the control's builder hands it.

    It draws nothing. Message thread only.
*/
class SliderBase : public juce::Slider,
                   public juce::Slider::Listener,
                   public ncl::ClistenCallbackHandler,
                   public juce::Timer
{
public:
    /** The range a control has until it knows its parameter. */
    static constexpr int defaultMaximum = 1024;

    /** The direction in which a drag moves the value. */
    enum class Drag
    {
        horizontal,
        vertical
    };

    ~SliderBase() override;

    /** The parameter gestures write (null: none); pages read it to learn what the control is bound to. */
    ncl::Cpar* getParameter() const { return parameter; }

    void sliderValueChanged(juce::Slider*) override;

    /** Drag: the hold stops once the pointer has moved 6 pixels from the press; the slider drags. */
    void mouseDrag(const juce::MouseEvent& e) override;
    /** Release: the hold stops; the slider ends its drag. */
    void mouseUp(const juce::MouseEvent& e) override;
    /** The wheel turns the slider only while "mousewheelon" is on; otherwise it is swallowed, not passed on. */
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** The hold has lasted (or a right-click asks for it at once): the timer stops and the value editor opens. */
    void timerCallback() override;

    /** Nothing: the toolkit's slider look never shows; each subclass paints itself. */
    void paint(juce::Graphics&) override {}

    /** The wheel and long-press preferences the control obeys; both on until handed. */
    void setGesturePreferences(const GesturePreferences& preferences) { gestures = preferences; }
    const GesturePreferences& getGesturePreferences() const { return gestures; }

    /** Shows or hides what a subclass draws only while highlighted; empty here. */
    virtual void setHighlighted(bool on);

    /** Drawn highlight, false at construction. */
    bool highlighted = false;

protected:
    /** The slider settings every such control shares; range 0 to defaultMaximum, interval 1. */
    SliderBase(const juce::String& componentName, Drag drag);

    /** Points the write-back at par without moving the binding (null: gestures write nothing). */
    void setWriteParameter(ncl::Cpar* par);

    /**
        Hands a press to the toolkit slider. Only the drags of such a press reach the slider: a press that a
        modifier rule consumed must not drag from where an earlier gesture left the slider's drag state.
    */
    void passPressToSlider(const juce::MouseEvent& e);

    /** Starts the hold timer when "touchholdon" is on. */
    void startHold();

    /** Opens the value editor; the default edits the bound node in the editor's own colours. */
    virtual Textbox* openEditor();

    /** Sets the drawn highlight and tells the subclass (setHighlighted); the caller repaints. */
    void highlight(bool on);

    ParameterBinding binding{*this, ParameterBinding::mainTag};

private:
    /** A handler for the write-back binding of a parameter the control does not show. */
    struct IgnoreNotices : ncl::ClistenCallbackHandler
    {
        void listenCallback(int, ncl::Cnode*) override {}
    };

    ncl::Cpar* parameter = nullptr;
    GesturePreferences gestures;
    bool sliderHasPress = false;
    IgnoreNotices ignoreNotices;
    // Bound only while parameter is not the shown node, so that the common case registers one listener.
    ParameterBinding separateWriteTarget{ignoreNotices};

    JUCE_DECLARE_NON_COPYABLE(SliderBase)
};
} // namespace gui_modules
