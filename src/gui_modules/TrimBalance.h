// The trim and balance strip of the input view: the trim moves a line and a knob up and down, the balance tilts the
// line and moves a second knob along a scale at the bottom.
#pragma once

#include "gui_modules/GesturePreferences.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Textbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Edits a strip's "trim" (tag 0) and "bal" (tag 1) of its input node "in". A press above the bottom 72 pixels
    works on the trim, one in them on the balance: dragging (vertically for the trim, horizontally for the
    balance), Ctrl-click and double-click (back to 0), and a value editor on a right-click or a 750 ms hold (while
    "touchholdon" is on). The wheel steps the trim, or the balance with Ctrl or the right button held, while
    "mousewheelon" is on; both preferences are the gesture preferences its builder hands it.

    A drag always moves by the pointer's movement since the press, also after a Ctrl-click or a right-click.
*/
class TrimBalance : public juce::Component, public ncl::ClistenCallbackHandler, private juce::Timer
{
public:
    static constexpr juce::uint32 balanceColour = 0xff4a90e2;

    /** strip is not used: the control stays unbound until setChannel. */
    TrimBalance(int width, int height, ncl::Cnode* strip);
    ~TrimBalance() override;

    /** Binds the trim and balance of the strip's input node "in" and shows them; null changes nothing. */
    void setChannel(ncl::Cnode* strip);

    /** The wheel and long-press preferences the control obeys; both on until handed. */
    void setGesturePreferences(const GesturePreferences& preferences) { gestures = preferences; }
    const GesturePreferences& getGesturePreferences() const { return gestures; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** Opens the value editor of the last press's area (the hold timer or a right-click). */
    void timerCallback() override;

    float getTrimPosition() const { return trimPosition; }
    float getBalancePosition() const { return balancePosition; }
    juce::Label& getTrimLabel() { return trimLabel; }
    juce::Label& getBalanceLabel() { return balanceLabel; }
    juce::Component& getAnchor() { return anchor; }
    bool isHoldTimerRunning() const { return isTimerRunning(); }
    /** The value editor opened last, while it is open. */
    Textbox* getOpenEditor() const { return editor.getComponent(); }

private:
    ncl::Cpar* pressedParameter() const;

    ParameterBinding trimBinding{*this, ParameterBinding::mainTag};
    ParameterBinding balanceBinding{*this, ParameterBinding::secondTag};
    float trimPosition = 0.0f;
    float balancePosition = 0.0f;
    juce::Label scaleLabels[7];
    juce::Label balanceScaleLabels[3];
    juce::Label trimLabel;
    juce::Label balanceLabel;
    juce::Component anchor;
    /** False: the last press was in the trim area; true: in the balance area. */
    bool which = false;
    int lastScreenX = 0;
    int lastScreenY = 0;
    juce::Component::SafePointer<Textbox> editor;
    GesturePreferences gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TrimBalance)
};
} // namespace gui_modules
