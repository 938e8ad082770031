// The slider control base of knobs, encoders and effects-page controls, and the one selected control of the program.
#include "gui_modules/ControlElement.h"

#include "ncl/Cpar.h"
#include "ncl/KeptUntilShutdown.h"

namespace gui_modules
{
namespace
{
// Not owned. The destructor clears it when the control it names goes away, so selectElement can
// call into the old control without a further check.
ControlElement* selectedElement = nullptr;

SliderBase::Drag dragOfStyle(int style)
{
    return style == ControlElement::horizontalKnob || style == ControlElement::encoderBar ? SliderBase::Drag::horizontal
                                                                                          : SliderBase::Drag::vertical;
}
} // namespace

ControlElement::ControlElement(int width, int height, ncl::Cpar* par, int styleIn, bool valuePopupIn)
    : SliderBase("ZarnSlider", dragOfStyle(styleIn)), style(styleIn), valuePopup(valuePopupIn)
{
    // Bound quietly because a callback from this constructor could not reach the subclass's
    // listenCallback: that part of the object does not exist yet.
    binding.bindQuietly(par);
    setWriteParameter(par);
    setSize(width, height);
}

ControlElement::~ControlElement()
{
    // Pages clear the selection before they destroy a page of controls; this keeps a forgotten one from dangling.
    if (selectedElement == this)
        selectedElement = nullptr;
}

ncl::CparTrigger& ControlElement::getSelectionTrigger()
{
    // Pages may listen to it up to their very end.
    static auto& trigger = []() -> ncl::CparTrigger&
    {
        // Runs once, on the first call, so the trigger is fully defined before a caller can listen
        // to it.
        auto& t = ncl::keepUntilShutdown(std::make_unique<ncl::CparTrigger>(nullptr));
        t.defineInt("", nullptr, ncl::flagNotifyAlways, 0, 1);
        return t;
    }();
    return trigger;
}

void ControlElement::selectElement(ControlElement* element)
{
    // When element is already the selected one, its highlight goes off here and on again below,
    // and the trigger is notified once more.
    if (selectedElement != nullptr)
    {
        selectedElement->highlight(false);
        selectedElement->repaint();
    }
    // Stored before the notice, so a listener that asks getSelectedElement finds the new control.
    selectedElement = element;
    if (element != nullptr)
    {
        element->highlight(true);
        getSelectionTrigger().notifyChange();
    }
}

ControlElement* ControlElement::getSelectedElement()
{
    return selectedElement;
}

void ControlElement::attachParameter(ncl::Cpar* par)
{
    setWriteParameter(par);
    if (par == nullptr)
        return;
    // The last step index is steps - 1: 25 steps give 0 to 24. A single step gives 0 to 1, since 0
    // to 0 would be an empty range.
    setRange(0.0, juce::jmax(1, par->getSteps() - 1), 1.0);
    setValue(par->getIndex(), juce::dontSendNotification);
    setVisible(true);
}

void ControlElement::bindParameter(ncl::Cpar* par)
{
    binding.bindQuietly(par);
    attachParameter(par);
    // Comes last, so the subclass's listenCallback finds the range and the index already in place.
    if (par != nullptr)
        binding.refresh();
}

void ControlElement::mouseDown(const juce::MouseEvent& e)
{
    if (!binding.isBound())
        return;

    const auto& mods = e.mods;
    // The Ctrl cases return before the right button is tested, so Ctrl with a right-click sets a
    // step and opens no editor.
    if (mods.isCtrlDown() && !mods.isShiftDown())
    {
        binding.setIndex(0);
        return;
    }
    if (mods.isCtrlDown())
    {
        // The cast cuts off a fraction: a return value of 12.7 sets index 12.
        binding.setIndex((int) getDoubleClickReturnValue());
        return;
    }
    if (mods.isRightButtonDown())
    {
        if (valuePopup)
            timerCallback();
        return;
    }

    // Selected before the slider takes the press, so a value change caused by the press falls on
    // the control that is already selected.
    selectElement(this);
    repaint();
    passPressToSlider(e);
    if (valuePopup)
        startHold();
}

void ControlElement::mouseEnter(const juce::MouseEvent&)
{
    highlight(true);
    repaint();
}

void ControlElement::mouseExit(const juce::MouseEvent&)
{
    highlight(false);
    repaint();
}
} // namespace gui_modules
