// The slider control base of knobs, encoders and effects-page controls, and the one selected control of the program.
#pragma once

#include "gui_modules/SliderBase.h"

namespace ncl
{
class CparTrigger;
}

namespace gui_modules
{
/**
    A bound control operated like a slider but drawn by its subclass (Rotary, Encoder, the effects-page knobs and
    segment displays). On top of SliderBase it adds the modifier presses, the value editor on a right-click, and the
    program's one selected control with a trigger that tells pages when the selection changes.

    Presses, tested in this order:
    - while the binding has no node: ignored (no selection, no slider press, no hold);
    - Ctrl without Shift: the bound parameter's lowest step (index 0), nothing else;
    - Ctrl and Shift: the slider's double-click return value as step index (0 when the page set none);
    - right button: the value editor at once when valuePopup, else nothing;
    - any other: this becomes the selected control (the previous one loses its highlight), the selection trigger is
      notified, the slider takes the press, and with valuePopup the hold starts.
    The pointer entering sets the highlight and leaving clears it; the control stays selected.

    Subclasses paint, override listenCallback (tag 0 for the shown node) and bind through bindParameter.
*/
class ControlElement : public SliderBase
{
public:
    /** The style codes the subclasses give. */
    enum Style : int
    {
        horizontalKnob = 0,
        verticalKnob = 2,
        encoderBar = 3,
        effectsDisplay = 4
    };
    /** valuePopup: a right-click or a hold opens the value editor. */
    static constexpr bool withValuePopup = true;
    static constexpr bool noValuePopup = false;

    /**
        The slider drags horizontally for horizontalKnob and encoderBar, vertically for every other style. par (which
        may be null) becomes the shown node and the write-back parameter; its value is not read here: the subclass
        shows it.
    */
    ControlElement(int width, int height, ncl::Cpar* par, int style, bool valuePopup);
    /** A control that is still the selected one stops being it (without a notice). */
    ~ControlElement() override;

    /**
        Sets only the write-back parameter; the binding keeps its node. With par: range 0 to max(1, steps - 1),
        the slider at par's step index without notification, and the control made visible. Null only clears it.
    */
    void attachParameter(ncl::Cpar* par);

    /**
        Makes element the selected control: the previous one loses its highlight and repaints; element (if not null)
        gets it and the selection trigger is notified. Pages select null before they hide or destroy their controls.
    */
    static void selectElement(ControlElement* element);
    static ControlElement* getSelectedElement();
    /** Notified, never written, whenever a control becomes the selected one; lives until the program ends. */
    static ncl::CparTrigger& getSelectionTrigger();

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

    /** The style given at construction; it decided the drag direction. */
    const int style;
    /** A right-click or a hold opens the value editor. */
    bool valuePopup;

protected:
    /**
        The common part of the subclasses' setParameter: the binding and the write-back move to par; with par the
        range becomes 0 to max(1, steps - 1), the slider takes its step index, the control shows and listenCallback
        runs at once. Null unbinds both.
    */
    void bindParameter(ncl::Cpar* par);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ControlElement)
};
} // namespace gui_modules
