// The two local preferences that decide how sliders, faders and knobs take the mouse wheel and a long press.
#include "gui_modules/GesturePreferences.h"

#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"

namespace gui_modules
{
namespace
{
bool onOrDefault(const ncl::Cpar* preference)
{
    return preference == nullptr || preference->isOn();
}
} // namespace

GesturePreferences GesturePreferences::of(const CcontrolEngine* local)
{
    if (local == nullptr || local->localPrefs == nullptr)
        return {};
    return {local->localPrefs->mouseWheelOn, local->localPrefs->touchHoldOn};
}

bool GesturePreferences::mouseWheelEnabled() const
{
    return onOrDefault(mouseWheelOn);
}

bool GesturePreferences::touchHoldEnabled() const
{
    return onOrDefault(touchHoldOn);
}
} // namespace gui_modules
