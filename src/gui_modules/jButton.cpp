// A button that draws nothing: pages lay it over their own drawing to catch presses there.
#include "gui_modules/jButton.h"

namespace gui_modules
{
jButton::jButton() : juce::Button({})
{
    setTriggeredOnMouseDown(true);
    // It draws nothing, so it can never draw outside itself: the toolkit then spares it the clipping it sets up for
    // every painted component, which the meters beneath many of these areas would cost on every tick.
    setPaintingIsUnclipped(true);
}
} // namespace gui_modules
