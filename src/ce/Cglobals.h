// The control engine's globals node "$globals", the GPIO configurations and the OSC control switch.
#pragma once

#include "ncl/NodeBuilder.h"

namespace ce
{
/** Touch, mouse, library confirmation and autosave preferences. */
class Cglobals : public ncl::Cnode
{
public:
    explicit Cglobals(ncl::Cnode* parent);
    ~Cglobals() override;

    /** "$savenow" is handled by the state storage, not here. */
    void onUpdate(uint16_t codes) override;

    ncl::CparBool* touchFaderSelect = nullptr;
    ncl::CparEnum* touchFaderResolution = nullptr;
    ncl::CparEnum* faderSpeed = nullptr;
    ncl::CparBool* mouseDisablesTouch = nullptr;
    ncl::CparLinFloat* mouseSpeed = nullptr;
    ncl::CparEnum* tapFlash = nullptr;
    ncl::CparBool* sourceDisplay = nullptr;
    ncl::CparBool* lockMeter = nullptr;
    ncl::CparBool* showScene = nullptr;
    ncl::CparBool* confirmLoad = nullptr;
    ncl::CparBool* confirmUpdate = nullptr;
    /** Outside the tree. */
    ncl::CparBool* flipDisplay = nullptr;
    ncl::CparEnum* fileOrder = nullptr;
    /** On in the editor-local engine: the state storage skips its writes. */
    ncl::CparBool* noAutosave = nullptr;
    ncl::CparTrigger* saveNow = nullptr;
    /** Outside the tree. */
    ncl::CparInt* touchControl = nullptr;

private:
    ncl::OwnedNodes owned;
};

/** One GPIO configuration, indexed 1..4. */
class Cgpiocfg : public ncl::Cnode
{
public:
    /** number 0..3 */
    Cgpiocfg(ncl::Cnode* parent, int number);
    ~Cgpiocfg() override;

    int getNumber() const { return number; }

    ncl::CparEnum* mode = nullptr;
    ncl::CparBool* state = nullptr;
    ncl::CparBool* gpioState = nullptr;

private:
    ncl::OwnedNodes owned;
    int number;
};

/** The node "osc": whether remote OSC clients may only read. */
class Cosccontrol : public ncl::Cnode
{
public:
    explicit Cosccontrol(ncl::Cnode* parent);
    ~Cosccontrol() override;

    ncl::CparBool* readOnly = nullptr;

private:
    ncl::OwnedNodes owned;
};
} // namespace ce
