// The two local preferences that decide how sliders, faders and knobs take the mouse wheel and a long press.
#include "gui_modules/GesturePreferences.h"

#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"

namespace gui_modules
{
namespace
{
/** The preference's state; its default (on) while the editor-local preferences do not exist. */
bool preferenceOn(ncl::CparBool* Clocalprefs::*member)
{
    const auto* local = CcontrolEngine::getLocal();
    if (local == nullptr || local->localPrefs == nullptr)
        return true;
    const auto* preference = local->localPrefs->*member;
    return preference == nullptr || preference->isOn();
}
} // namespace

bool mouseWheelEnabled()
{
    return preferenceOn(&Clocalprefs::mouseWheelOn);
}

bool touchHoldEnabled()
{
    return preferenceOn(&Clocalprefs::touchHoldOn);
}
} // namespace gui_modules
