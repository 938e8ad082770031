// How a user control is lit: the LED state of each function type, the blink interval of a tap-tempo key and the node
// whose change makes a control resolve again.
#pragma once

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

namespace sfc
{
/** The LED states a runtime element shows. */
enum LedState : int
{
    ledNone = 0,
    ledIdle = 1,
    ledActive = 2,
    ledSoloed = 3,
    ledMuted = 4,
    ledPlaying = 5,
    /** A function without a state of its own. */
    ledStateless = 10
};

/** How the LED state of one function type is worked out; the row of the type's number, for encoders and buttons. */
enum class LedRule : unsigned char
{
    off,
    /** No target 0; on 4 (muted); off 1. */
    mute,
    /** No target 0; on 3; off 1. */
    solo,
    /** No target 0; on 2; off 1. */
    onOff,
    stateless,
    /** No target 0; a two-step target on 2, off 1; any other 1. */
    fxParameter,
    /** No target 0; else the target's step index + 1. */
    dawIndex,
    channelPage,
    globalPage,
    other,
    /** The show's path: set 1, empty 0. */
    showControl,
    scenes,
    usb,
    sdRecorder,
    /** Always 1. */
    idle
};

/** The row of function type 0..32 (the button numbering; an encoder's type picks the row of its number). */
LedRule ledRuleOf(int function);

/** What an LED state reads besides the target. */
struct LedInputs
{
    int function = 0;
    /** The element's target, or null. */
    const ncl::Cpar* target = nullptr;
    /** Step indices of the first and second assignment parameters. */
    int p1 = 0;
    int p2 = 0;
    /** The editor-local page index and selected strip. */
    int pageIndex = 0;
    int selectedStrip = 0;
    /** The step index of the runtime's own "customcontrol" entry (CC BANK). */
    int layerEntry = -1;
    /** The "setmarker" of the SD card the function names (SD recorder ADD). */
    bool setMarker = false;
};

/** The LED state 0..10 of a control. */
int ledStateOf(const LedInputs& in);

/**
    The period in ms at which an FXPAR key flashes: the interval its visible "time" or "spd" target stands for
    (models/TapTempo's rule, 0 below 150 ms); 0 for every other function and target.
*/
int blinkIntervalOf(int function, const ncl::Cpar* target);

/** The editor page of CH PAGE item 0..10 (HOME 0 ... SND.EQ 12), -1 outside. */
int channelPageOf(int item);
/** The editor page of GLOBAL PAGE item 0..15 (FX 14 ... LAYER 27), -1 outside. */
int globalPageOf(int item);
/** The pages a GLOBAL PAGE button neither lights nor shows: FDRV 25, ZLIVE 28, 2TRK 29, SENDV 30. */
bool isStatelessPage(int page);

/** Which node makes an element resolve again when it changes. */
enum class SecondaryNode : unsigned char
{
    none,
    selectedStrip,
    layerNode,
    fxModel,
    dcaName,
    muteGroupName
};

/** The secondary node kind of an encoder or button of function type. */
SecondaryNode secondaryNodeOf(bool encoder, int function);

/** That node in the program's trees for assignment parameter p1, or null. */
ncl::Cnode* findSecondaryNode(bool encoder, int function, int p1);
} // namespace sfc
