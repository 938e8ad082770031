// One control of a user-control runtime.
#include "surface/usercontrol/CsfcUserControl.h"

#include "ae/Ccards.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControlElement.h"
#include "ce/user/CuserControls.h"
#include "models/TapTempo.h"
#include "ncl/Cpar.h"
#include "surface/usercontrol/UserControlLeds.h"

#include <juce_events/juce_events.h>

namespace sfc
{
namespace
{
/** The "setmarker" of the SD card an SD recorder function names. */
bool setMarkerOf(int function)
{
    // A missing card tree, or a function other than the two SD recorder types, reads as false, so
    // updateLed can call this for whatever function is resolved.
    auto* cards = ae::Ccards::getInstance();
    if (cards == nullptr || (function != ce::buttonSdRecorderA && function != ce::buttonSdRecorderB))
        return false;
    return cards->ctl(function == ce::buttonSdRecorderA ? 0 : 1).setmarker.isOn();
}

int layerEntryOf(int owner)
{
    // The result is -1 when the local engine or its preferences are missing, or when owner lies
    // outside the preference array.
    auto* local = CcontrolEngine::getLocal();
    auto* prefs = local != nullptr ? local->localPrefs : nullptr;
    if (prefs == nullptr || owner < 0 || owner >= Clocalprefs::customControlCount)
        return -1;
    return prefs->customControls[owner]->getIndex();
}
} // namespace

// The library mode listener carries the element tag, so a mode change takes the same path as an
// element notice: resolve, then the light. It listens before the first bind; without an element
// resolve returns and updateLed stops at the missing light.
CsfcUserControl::CsfcUserControl(int ownerIn, bool encoderIn)
    : owner(ownerIn), encoder(encoderIn), libraryModeListener(this, &ce::getLibraryWindowMode(), elementTag)
{
}

CsfcUserControl::~CsfcUserControl() = default;

ncl::Cpar* CsfcUserControl::getLedState() const
{
    return led;
}

void CsfcUserControl::bind(ce::CuserControlElement* element)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (element == nullptr)
    {
        unbind();
        return;
    }
    auto* light = element->runtimeLight(owner);
    // The light left behind goes dark: it is no longer this control's.
    if (led != nullptr && led != light)
        led->setIndex(ledNone, ncl::noForce, ncl::editorSource);
    led = light;
    elementNode = element;
    elementListener.setNode(element);
    announceLight = true;
    // Called directly so that the new element is resolved and its light written before bind
    // returns. The node, the light and announceLight must be set by now, since resolve and
    // updateLed read them.
    listenCallback(elementTag, element);
}

void CsfcUserControl::unbind()
{
    JUCE_ASSERT_MESSAGE_THREAD
    elementListener.setNode(nullptr);
    elementNode = nullptr;
    function = 0;
    target = nullptr;
    for (auto*& p : params)
        p = nullptr;
    targetListener.setNode(nullptr);
    secondaryListener.setNode(nullptr);
    // The old light must still be held here: with no element node updateLed works out ledNone and
    // an interval of 0 and writes them to it. Clearing led first would leave the light showing its
    // last state.
    listenCallback(targetTag, nullptr);
    led = nullptr;
}

void CsfcUserControl::listenCallback(int tag, ncl::Cnode*)
{
    JUCE_ASSERT_MESSAGE_THREAD
    switch (tag)
    {
        case elementTag:
            resolve();
            updateLed();
            return;
        case targetTag:
            updateLed();
            return;
        case secondaryTag:
            // The mode's notice reaches this control's element listener, and the element's own hooks rebuild its
            // display text for the renamed group or the new effects model.
            if (elementNode != nullptr)
                elementNode->mode->notifyChange();
            return;
        default:
            return;
    }
}

void CsfcUserControl::resolve()
{
    if (elementNode == nullptr)
        return;
    ncl::Cpar* resolved = nullptr;
    unsigned type = 0;
    // This also refills params, so the secondary node below is looked up from the new function and
    // its first parameter, not from those of the previous assignment.
    elementNode->resolveTarget(&resolved, &type, params);
    function = (int) type;
    target = resolved;
    targetListener.setNode(target);
    secondaryListener.setNode(findSecondaryNode(encoder, function, ncl::indexOf(params[0])));
}

void CsfcUserControl::updateLed()
{
    LedInputs in;
    in.function = function;
    in.target = target;
    in.p1 = ncl::indexOf(params[0]);
    in.p2 = ncl::indexOf(params[1]);
    if (auto* local = CcontrolEngine::getLocal())
    {
        in.pageIndex = local->pageIndex->getIndex();
        in.selectedStrip = local->selectedStrip->getIndex();
    }
    in.layerEntry = layerEntryOf(owner);
    in.setMarker = setMarkerOf(function);
    const int value = elementNode != nullptr ? ledStateOf(in) : ledNone;
    const int interval = elementNode != nullptr ? blinkIntervalOf(function, target) : 0;
    const bool intervalChanged = interval != blinkInterval;
    // Stored before the light is written or announced, so a consumer that reads getFlashPeriod on
    // the light's notice gets the new period. It is kept up to date without a light too.
    blinkInterval = interval;
    if (led == nullptr)
        return;
    const bool announce = announceLight || intervalChanged;
    // Spent before the light is touched, so an update started by the notice below does not
    // announce once more.
    announceLight = false;
    if (led->getIndex() != value)
        led->setIndex(value, ncl::noForce, ncl::editorSource);
    else if (announce)
        led->notifyChange();
}

void CsfcUserControl::trigger(int event)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (encoder || target == nullptr)
        return;
    // The page memory belongs to this control, so two buttons with page assignments return to
    // their own earlier pages.
    executeUserAction(event, target, params, function, memory, owner);
}

bool CsfcUserControl::tapTempo(int intervalMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (target == nullptr || intervalMs <= 0 || encoder || function != ce::buttonFxParameter || !target->isVisible() ||
        !ae::isTapKey(target->getName()))
        return false;
    // Taken whatever the unit; only milliseconds and hertz are written.
    ae::applyTapInterval(target, intervalMs);
    return true;
}
} // namespace sfc
