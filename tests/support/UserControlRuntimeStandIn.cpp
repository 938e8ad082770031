// A recording user-control runtime for the custom-control window tests.
#include "support/UserControlRuntimeStandIn.h"

#include "ce/user/CuserControls.h"
#include "models/TapTempo.h"

namespace sfc
{
namespace
{
// Serves a fixed grid of controls, made once in the constructor, whose meaning is looked up afresh
// on each question: the preference's index, the section and the element together pick an
// assignment, which gives the target and the function type. The controls refer back to their owner
// and so share its preference, its user controls and its one call list. Presses and taps are
// recorded before anything is decided, so a refused tap is in the list too.
constexpr int ledStateMax = 10;

} // namespace

UserControlRuntimeStandIn::StandInControl::StandInControl(UserControlRuntimeStandIn& ownerIn, int sectionIn,
                                                          int elementIn)
    : owner(ownerIn), section(sectionIn), element(elementIn)
{
    ledState.defineInt("ledstate", "LEDCOLOR", 0, 0, ledStateMax);
}

UserControlRuntimeStandIn::StandInControl::~StandInControl() = default;

const ce::CuserControlElement* UserControlRuntimeStandIn::StandInControl::assignment() const
{
    // Without user controls every control reads as unassigned: null target, function type 0, taps
    // refused.
    if (owner.user == nullptr)
        return nullptr;
    return owner.user->getElement(owner.layerPreference.getIndex(), section, element);
}

ncl::Cpar* UserControlRuntimeStandIn::StandInControl::getTarget() const
{
    ncl::Cpar* target = nullptr;
    if (const auto* found = assignment())
        found->resolveTarget(&target, nullptr, nullptr);
    return target;
}

int UserControlRuntimeStandIn::StandInControl::getFunctionType() const
{
    const auto* found = assignment();
    return found != nullptr ? found->getType() : 0;
}

void UserControlRuntimeStandIn::StandInControl::setFlashPeriod(int periodMs)
{
    flashPeriod = periodMs;
    // The light's own value has not changed, so the notice is sent by hand, after the period is
    // stored: a listener that asks at once reads the new one.
    ledState.notifyChange();
}

void UserControlRuntimeStandIn::StandInControl::trigger(int event)
{
    owner.calls.push_back({Call::trigger, section, element, event});
}

bool UserControlRuntimeStandIn::StandInControl::tapTempo(int intervalMs)
{
    owner.calls.push_back({Call::tapTempo, section, element, intervalMs});
    const auto* found = assignment();
    auto* target = getTarget();
    if (found == nullptr || found->isEncoder() || found->getType() != ce::buttonFxParameter || target == nullptr ||
        intervalMs <= 0 || !target->isVisible() || !ae::isTapKey(target->getName()))
        return false;
    // Taken whatever the target's unit; only milliseconds and hertz are written.
    ae::applyTapInterval(target, intervalMs);
    return true;
}

UserControlRuntimeStandIn::UserControlRuntimeStandIn(const ncl::Cpar& layerPreferenceIn,
                                                     const ce::CuserControls* userIn)
    : layerPreference(layerPreferenceIn), user(userIn)
{
    for (int s = 0; s < sectionCount; ++s)
        for (int e = 0; e < elementCount; ++e)
            controls[(size_t) (s * elementCount + e)] = std::make_unique<StandInControl>(*this, s, e);
}

UserControlRuntimeStandIn::~UserControlRuntimeStandIn() = default;

UserControlRuntime::Control* UserControlRuntimeStandIn::control(int section, int element)
{
    return standIn(section, element);
}

UserControlRuntimeStandIn::StandInControl* UserControlRuntimeStandIn::standIn(int section, int element)
{
    // Both indices are checked because the grid is one flat array: element elementCount of section
    // 0 would otherwise land on element 0 of section 1.
    if (section < 0 || section >= sectionCount || element < 0 || element >= elementCount)
        return nullptr;
    return controls[(size_t) (section * elementCount + element)].get();
}
} // namespace sfc
