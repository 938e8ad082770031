// One control of a user-control runtime: bound to an element node of the shown layer, it resolves what the
// assignment acts on, keeps the control's light and blink interval and runs a button's action.
#pragma once

#include "ncl/Clistener.h"
#include "surface/UserControlRuntime.h"
#include "surface/usercontrol/UserControlActions.h"

namespace ce
{
class CuserControlElement;
}

namespace ncl
{
class CparInt;
}

namespace sfc
{
/**
    A control bound to one element node of the console mirror's user controls, or to none.

    Binding (bind) takes the element's light for this runtime ("~ledstate", made under the element node at its first
    bind and kept there, so that rebinding never grows the tree) and resolves the element: its function type, its
    assignment parameters and its target (ce::CuserControlElement::resolveTarget). It then listens to the element
    node (tag 9), to the target (tag 0), to the secondary node of its function (tag 1, which makes it resolve again)
    and to the library window's mode (tag 9); each notice recomputes the light and the blink interval
    (UserControlLeds). A change of the blink interval alone still announces the light, so consumers read it.

    Threads: bind, unbind, the callbacks, trigger and tapTempo run on the message thread (asserted in debug builds);
    a surface posts its input there. Takes no lock.
*/
class CsfcUserControl : public UserControlRuntime::Control, public ncl::ClistenCallbackHandler
{
public:
    /** Listener tags. */
    enum Tag : int
    {
        targetTag = 0,
        secondaryTag = 1,
        elementTag = 9
    };

    /** owner: the runtime index 0..5 (the element's light and CC BANK's preference entry); encoder: element 0. */
    CsfcUserControl(int owner, bool encoder);
    ~CsfcUserControl() override;

    CsfcUserControl(const CsfcUserControl&) = delete;
    CsfcUserControl& operator=(const CsfcUserControl&) = delete;

    ncl::Cpar* getTarget() const override { return target; }
    int getFunctionType() const override { return function; }
    int getFlashPeriod() const override { return blinkInterval; }
    /** The light of the bound element node; null while unbound. */
    ncl::Cpar* getLedState() const override;

    /** 1 press, 0 release: runs the button's action (UserControlActions); nothing for an encoder or no target. */
    void trigger(int event) override;
    /**
        A tapped interval for an FXPAR button on a visible "time" or "spd" target: written as milliseconds or as the
        rate in hertz (models/TapTempo's one rule); true then (also for another unit, which is left alone). False,
        writing nothing, for no target, an interval of 0 or below, an encoder, another function or key, or a
        hidden target.
    */
    bool tapTempo(int intervalMs) override;

    /** Binds the control to element (null releases it). */
    void bind(ce::CuserControlElement* element);
    /** Releases the control: no element, function 0, no target, its last light set to 0. */
    void unbind();

    ce::CuserControlElement* getElementNode() const { return elementNode; }
    bool isEncoder() const { return encoder; }
    int getOwnerIndex() const { return owner; }
    const PageMemory& getPageMemory() const { return memory; }

    void listenCallback(int tag, ncl::Cnode* node) override;

private:
    void resolve();
    void updateLed();

    const int owner;
    const bool encoder;
    ce::CuserControlElement* elementNode = nullptr;
    int function = 0;
    ncl::Cpar* target = nullptr;
    ncl::Cpar* params[3] = {};
    ncl::CparInt* led = nullptr;
    int blinkInterval = 0;
    /** Set by bind: the light is announced once even when its value stays, so consumers take the new one. */
    bool announceLight = false;
    PageMemory memory;

    // Last, so that they go first.
    ncl::Clistener elementListener{this, nullptr, elementTag};
    ncl::Clistener targetListener{this, nullptr, targetTag};
    ncl::Clistener secondaryListener{this, nullptr, secondaryTag};
    ncl::Clistener libraryModeListener;
};

/** A control of a runtime section: element 0 the encoder, 1 and 2 the upper and lower buttons. */
class Ckpl_user_element final : public CsfcUserControl
{
public:
    Ckpl_user_element(int owner, int element) : CsfcUserControl(owner, element == 0) {}
};
} // namespace sfc
