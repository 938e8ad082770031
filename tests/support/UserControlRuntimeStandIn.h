// A recording user-control runtime for the custom-control window tests: it finds each control's target and
// function, takes tapped tempos, and records every press and tap it is handed.
#pragma once

#include "ncl/Cpar.h"
#include "surface/UserControlRuntime.h"

#include <array>
#include <memory>
#include <vector>

namespace ce
{
class CuserControlElement;
class CuserControls;
} // namespace ce

namespace sfc
{
/**
    Binds its controls to the layer its preference entry names (the entry's step index is the layer position 0 to
    30) in the user controls it is given, looked up at every call. Each control's target and function come from the
    assignment (ce::CuserControlElement::resolveTarget); its light stays at 0 and its flash period at 0 unless a
    test sets them; a tapped tempo is taken by an FXPAR button on a visible "time" or "spd" target. Presses do
    nothing but are recorded. Message thread only.
*/
class UserControlRuntimeStandIn : public UserControlRuntime
{
public:
    /** What a consumer handed a control. */
    struct Call
    {
        enum Kind
        {
            trigger,
            tapTempo
        };
        Kind kind;
        int section;
        int element;
        /** The event (1 press, 0 release) or the interval in ms. */
        int value;
    };

    class StandInControl final : public Control
    {
    public:
        StandInControl(UserControlRuntimeStandIn& owner, int section, int element);
        ~StandInControl() override;

        ncl::Cpar* getTarget() const override;
        int getFunctionType() const override;
        int getFlashPeriod() const override { return flashPeriod; }
        ncl::Cpar* getLedState() const override { return &ledState; }
        void trigger(int event) override;
        bool tapTempo(int intervalMs) override;

        /** Sets the flash period and announces it through the light, as the runtime does. */
        void setFlashPeriod(int periodMs);

    private:
        const ce::CuserControlElement* assignment() const;

        UserControlRuntimeStandIn& owner;
        const int section;
        const int element;
        int flashPeriod = 0;
        mutable ncl::CparInt ledState{nullptr};
    };

    /** layerPreference: the set's "customcontrol" entry; user: the console mirror's user controls (may be null). */
    UserControlRuntimeStandIn(const ncl::Cpar& layerPreference, const ce::CuserControls* user);
    ~UserControlRuntimeStandIn() override;

    Control* control(int section, int element) override;
    StandInControl* standIn(int section, int element);

    /** Every press, release and tap handed to the controls, oldest first. */
    const std::vector<Call>& getCalls() const { return calls; }
    void clearCalls() { calls.clear(); }

private:
    const ncl::Cpar& layerPreference;
    const ce::CuserControls* const user;
    std::array<std::unique_ptr<StandInControl>, sectionCount * elementCount> controls;
    std::vector<Call> calls;
};
} // namespace sfc
