// The control engine's globals node "$globals", the GPIO configurations and the OSC control switch.
#include "ce/Cglobals.h"

namespace ce
{
namespace
{
// The position in each of these tables is the step index of its list, so reordering names changes
// what an index means.
const char* const resolutionNames[] = {"NORM", "FINE", "AUTO"};
const char* const speedNames[] = {"SLOW", "MED", "FAST"};
const char* const tapFlashNames[] = {"OFF", "8X", "ON"};
const char* const fileOrderNames[] = {"NAME", "TYPE", "0->9", "9->0"};
// Six short names come first and their six long forms follow in the same order: step 2 is "INNO"
// and "IN N.O.". The list is therefore built with 6 steps, and a new mode needs a name in both
// halves.
const char* const gpioModeNames[] = {"TGLNO",    "TGLNC",    "INNO",    "INNC",    "OUTNO",    "OUTNC",
                                     "TGL N.O.", "TGL N.C.", "IN N.O.", "IN N.C.", "OUT N.O.", "OUT N.C."};
} // namespace

Cglobals::Cglobals(ncl::Cnode* parent) : ncl::Cnode(parent, "$globals", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    touchFaderSelect = build.boolean("fdrsel", "TOUCH FADER SELECT");
    // The step counts are written out here, so they must be kept equal to the lengths of the name
    // tables.
    touchFaderResolution = build.list("fdrres", "TOUCH FADER RES", 0, 3, resolutionNames);
    faderSpeed = build.list("fdrspd", "FADER SPEED", 0, 3, speedNames);
    mouseDisablesTouch = build.boolean("mousetchdis", "MOUSE DISABLES TOUCH", 16);
    mouseSpeed = build.linear("mousespd", "MOUSE SPEED", 0, 0.1f, 2.0f, 0.01f, "%.2f");
    // The build call gives the range 0.1 to 2.0 and the step 0.01; the starting speed is set
    // separately.
    mouseSpeed->setValue(1.0f);
    tapFlash = build.list("tapflash", "TAP FLASH", 0, 3, tapFlashNames);
    sourceDisplay = build.boolean("srcdisp", "SRC DISPLAY");
    lockMeter = build.boolean("lockmtr", "SHOW METER PAGE WHEN LOCKED");
    showScene = build.boolean("showscene", "ALWAYS SHOW ACTIVE SCENE");
    confirmLoad = build.boolean("cf_load", "CONFIRM LIBRARY LOAD");
    // Both confirmations start switched on.
    confirmLoad->setIndex(1);
    confirmUpdate = build.boolean("cf_upd", "CONFIRM LIBRARY UPDATE");
    confirmUpdate->setIndex(1);
    flipDisplay = build.under(nullptr).boolean("cf_flip", "FLIP DISPLAY");
    fileOrder = build.list("filesort", "FILE ORDER", 0, 4, fileOrderNames);
    noAutosave = build.boolean("$noautosave", "NO AUTOSAVE");
    saveNow = build.trigger("$savenow", "SAVE NOW", 8);
    touchControl = build.under(nullptr).integer("$touchctl", "TOUCH CONTROL", 0, 0, 2);
}

Cglobals::~Cglobals() = default;

// The codes 16 and 8 given to variables above cause no action in this class.
void Cglobals::onUpdate(uint16_t) {}

// The number counts from 0 and the node index from 1, so number 0 is node 1.
Cgpiocfg::Cgpiocfg(ncl::Cnode* parent, int numberIn) : ncl::Cnode(parent, numberIn + 1, nullptr, 0), number(numberIn)
{
    ncl::NodeBuilder build(this, owned);
    mode = build.list("mode", "MODE", 0, 6, gpioModeNames, true);
    state = build.boolean("$state", "STATE", ncl::flagReadOnly);
    gpioState = build.boolean("gpstate", "GPIO STATE");
}

Cgpiocfg::~Cgpiocfg() = default;

Cosccontrol::Cosccontrol(ncl::Cnode* parent) : ncl::Cnode(parent, "osc", "OPEN SOUND CONTROL", 0)
{
    ncl::NodeBuilder build(this, owned);
    // The node just holds the switch; it does no filtering of its own.
    readOnly = build.boolean("ronly", "READ ONLY");
}

Cosccontrol::~Cosccontrol() = default;
} // namespace ce
