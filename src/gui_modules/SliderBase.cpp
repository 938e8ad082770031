// The shared part of the slider-like controls: a toolkit slider whose value is one parameter's step index.
#include "gui_modules/SliderBase.h"

#include "gui_modules/Textbox.h"
#include "gui_modules/ValueEditor.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr double velocitySensitivity = 0.2;
constexpr int velocityThreshold = 1;
constexpr double velocityOffset = 0.0;
constexpr bool userCanSwapVelocity = true;
} // namespace

// The step of 1.0 keeps the slider on whole numbers, so the cast to an index loses nothing. The
// slider listens to itself, which brings its changes to sliderValueChanged.
SliderBase::SliderBase(const juce::String& componentName, Drag drag) : juce::Slider(componentName)
{
    setSliderStyle(drag == Drag::horizontal ? juce::Slider::LinearHorizontal : juce::Slider::LinearVertical);
    setRange(0.0, defaultMaximum, 1.0);
    setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    setSliderSnapsToMousePosition(false);
    setVelocityBasedMode(false);
    setVelocityModeParameters(
        velocitySensitivity, velocityThreshold, velocityOffset, userCanSwapVelocity,
        juce::ModifierKeys::Flags(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier));
    addListener(this);
}

SliderBase::~SliderBase()
{
    stopTimer();
    removeListener(this);
}

// The extra binding is used only when writes go to another parameter than the one followed. The
// comparison is made once, against the parameter bound at this call.
void SliderBase::setWriteParameter(ncl::Cpar* par)
{
    parameter = par;
    separateWriteTarget.bindQuietly(par != binding.getParameter() ? par : nullptr);
}

void SliderBase::sliderValueChanged(juce::Slider*)
{
    if (parameter == nullptr)
        return;
    const int index = (int) getValue();
    if (parameter == binding.getParameter())
        binding.setIndex(index);
    else
        separateWriteTarget.setIndex(index);
}

// Drags reach the toolkit slider only after a press passed on here.
void SliderBase::passPressToSlider(const juce::MouseEvent& e)
{
    sliderHasPress = true;
    juce::Slider::mouseDown(e);
}

void SliderBase::mouseDrag(const juce::MouseEvent& e)
{
    // A pointer that has moved too far is dragging, so the pending hold is cancelled.
    if (movedOffHold(e.getDistanceFromDragStart()))
        stopTimer();
    if (sliderHasPress)
        juce::Slider::mouseDrag(e);
}

void SliderBase::mouseUp(const juce::MouseEvent& e)
{
    stopTimer();
    juce::Slider::mouseUp(e);
    sliderHasPress = false;
}

void SliderBase::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (gestures.mouseWheelEnabled())
        juce::Slider::mouseWheelMove(e, wheel);
}

void SliderBase::startHold()
{
    if (gestures.touchHoldEnabled())
        startTimer(touchHoldMs);
}

// Timers repeat, so it is stopped first to open the editor once per hold.
void SliderBase::timerCallback()
{
    stopTimer();
    openEditor();
}

// Edits the followed parameter, even when writes go to a separate one.
Textbox* SliderBase::openEditor()
{
    return openValueEditor(*this, binding.getParameter());
}

void SliderBase::setHighlighted(bool) {}

// The flag is stored first, so an override of setHighlighted already sees the new state.
void SliderBase::highlight(bool on)
{
    highlighted = on;
    setHighlighted(on);
}
} // namespace gui_modules
