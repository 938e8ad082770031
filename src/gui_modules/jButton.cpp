// A button that draws nothing: pages lay it over their own drawing to catch presses there.
#include "gui_modules/jButton.h"

namespace gui_modules
{
jButton::jButton() : juce::Button({})
{
    setTriggeredOnMouseDown(true);
}
} // namespace gui_modules
