// The DAW remote engine: settings, the state a DAW shows on the emulated surface, and the routing of its words.
#include "ce/daw/Cdawengine.h"

#include "ce/CcontrolEngine.h"
#include "ce/midi/UsbMidi.h"
#include "ce/user/DawFunctions.h"

#include <algorithm>
#include <cstring>

namespace ce
{
namespace
{
// Holds the settings of the emulated DAW surface and turns button presses into Mackie or HUI
// words. A changed setting arrives in onChange, which blanks the run-time state and then brings
// configuration and page back into range. Presses pass the DAW ENABLE check, strip buttons the DAW
// ON check too, and end in sendToUnit or sendToMaster, which choose the cable before send hands
// the word to the MIDI driver code. The strip page ties the controls together: a select press or
// the page buttons move it, and the custom controls read it to find the four strips they act on.
const char* const connectionNames[] = {"DIN", "USB"};
const char* const emulationNames[] = {"MCU", "HUI"};
const char* const dinConfigurationNames[] = {"CC", "MSTR", "USER BUTTONS ONLY", "BUTTONS + 8 FADERS"};
const char* const mcuConfigurationNames[] = {
    "CC", "MSTR", "MSTR1EXT", "MSTR2EXT", "CUSTOM CONTROLS ONLY", "SINGLE MCU", "MCU + EXTENDER", "MCU + 2x EXTENDER"};
const char* const huiConfigurationNames[] = {"CC",
                                             "MSTR",
                                             "MSTR1EXT",
                                             "MSTR2EXT",
                                             "CUSTOM CONTROLS ONLY",
                                             "SINGLE HUI",
                                             "HUI + HUI EXTENDER",
                                             "HUI + 2x HUI EXTENDER"};
// The first eight entries are the short names and the next eight the long names in the same order.
// The count comes from halfOf, so a new preset needs an entry in both halves.
const char* const presetNames[] = {"-", "cubase", "live", "logicx",  "nuendo", "protools",  "reaper", "studioone",
                                   "-", "CUBASE", "LIVE", "LOGIC X", "NUENDO", "PRO TOOLS", "REAPER", "STUDIO ONE"};

// Shares no bit with setupCode or configurationCode, the two that onChange tests, so this code
// alone neither clears the state nor touches the page.
constexpr int strip2Code = 0x2;
constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;
constexpr int velocityOn = 0x7F;
constexpr int huiZoneSelect = 0x0F;
constexpr int huiPort = 0x2F;
constexpr int huiPressed = 0x40;
/** Any page from here on (the last extender page and the HUI edit page) returns to 0 on a configuration change. */
constexpr int firstReturningPage = 5;
constexpr int lastStripPage = 5;
constexpr int huiEditPage = 6;
constexpr int stripsPerPage = 4;
constexpr int stripsPerUnit = 8;
/** The HUI edit page's switches: zone 28. */
constexpr int huiEditZone = 28;

/** Mackie note base of strip buttons −1..4 (fader touch, select, solo, mute, record, V-select). */
constexpr int mackieStripBases[] = {0x68, 0x18, 0x08, 0x10, 0x00, 0x20};
/** HUI port of strip buttons −1..6. */
constexpr int huiStripPorts[] = {0, 1, 3, 2, 7, 4, 5, 6};
/** HUI switch (zone 13) of the custom controls' buttons 0..3. */
constexpr int huiUserButtons[] = {0x6C, 0x68, 0x69, 0x6B};
constexpr int mackieUserButtonBase = 0x60;

enum UserFunction : int
{
    functionEditPage = 0,
    functionPageUp = 1,
    functionPageDown = 2,
    firstVselectFunction = 6,
    firstRecordFunction = 10,
    jogEditFunction = 13
};
} // namespace

// The null parent keeps these nodes out of the settings tree. The strip's own list owns them, so
// the raw pointers are valid exactly as long as the strip lives.
DawStrip::DawStrip(int numberIn) : number(numberIn)
{
    ncl::NodeBuilder build(nullptr, owned);
    fader = build.integer("", nullptr, 0, 0, 4095);
    for (auto*& state : states)
        state = build.integer("", nullptr, 0, 0, 2);
    upperText = build.string("", nullptr, 0, 7);
    lowerText = build.string("", nullptr, 0, 7);
    ring = build.integer("", nullptr, 0, 0, 127);
    ringCentre = build.integer("", nullptr, 0, 0, 2);
}

DawStrip::~DawStrip() = default;

void DawStrip::reset()
{
    fader->setIndex(0, ncl::noForce, ncl::editorSource);
    for (auto* state : states)
        state->setIndex(0, ncl::noForce, ncl::editorSource);
    ring->setIndex(0, ncl::noForce, ncl::editorSource);
    ringCentre->setIndex(0, ncl::noForce, ncl::editorSource);
    upperText->setFromText("", 0, ncl::noForce, ncl::editorSource);
    lowerText->setFromText("", 0, ncl::noForce, ncl::editorSource);
}

// Settings are built under this node and become part of the tree; the run-time state goes through
// a second builder with a null parent. Both builders feed the same owner list, so everything but
// the strips is released with it.
Cdawengine::Cdawengine(ncl::Cnode* parent) : ncl::Cnode(parent, "daw", "DAW CONTROL", 0)
{
    ncl::NodeBuilder build(this, owned);
    // 0x5 is setupCode and configurationCode together: a change of one of these three settings
    // first clears the state and then checks configuration and page in the same onChange call.
    enable = build.boolean("on", "DAW ENABLE", 0x5);
    connection = build.list("conn", "CONNECTION", 0x5, (int) std::size(connectionNames), connectionNames);
    emulation = build.list("emul", "EMULATION", 0x5, (int) std::size(emulationNames), emulationNames);
    configuration = build.list("config", "CONFIGURATION", configurationCode, ncl::halfOf(mcuConfigurationNames),
                               mcuConfigurationNames, true);
    upperCc = build.boolean("ccup", "USE UPPER CC FOR DAW", configurationCode);
    disableJog = build.boolean("disjog", "DISABLE WHEEL DURING PLAY");
    preset = build.list("preset", "LAST LOADED PRESET", 0, ncl::halfOf(presetNames), presetNames, true);
    dawOn = build.boolean("$on", "DAW ON", strip2Code);
    buttonPage = build.integer("$bpage", "BUTTON PAGE", 0, 0, 4);
    buttonSelectTouch = build.boolean("$btntouch", "BTNSEL FADER TOUCH");
    buttonSelectVpot = build.boolean("$btnvpot", "BTNSEL V-POT");
    buttonSelectRecordReady = build.boolean("$btnrecrdy", "BTNSEL RECRDY");
    buttonSelectAuto = build.boolean("$btnauto", "BTNSEL AUTO");
    buttonSelectVsel = build.boolean("$btnvsel", "BTNSEL V-SEL");
    buttonSelectInsert = build.boolean("$btninsert", "BTNSEL INSERT");

    auto detached = build.under(nullptr);
    timecodeText = detached.string("", nullptr, 0, 12);
    assignmentText = detached.string("", nullptr, 0, 4);
    stripPage = detached.integer("", nullptr, 0, 0, 6);
    lightNode = detached.node("");
    for (auto*& light : lights)
        light = build.under(lightNode).integer("", nullptr, 0, 0, 2);
    for (int s = 0; s < stripCount; ++s)
    {
        // stripStore owns the strip, while strips holds the plain pointer that the rest of the
        // engine and its users work with.
        stripStore[s] = std::make_unique<DawStrip>(s);
        strips[s] = stripStore[s].get();
    }
    stripValue = detached.integer("", nullptr, 0, 0, 24);
    commonPush = detached.integer("", nullptr, 0, 0, 2);
    for (auto*& text : zoneTexts)
        text = detached.string("", nullptr, 0, 10);
    for (auto*& value : displayValues)
        value = detached.integer("", nullptr, 0, 0, 127);

    // Both buffers are filled with blanks and have no terminating null, so whoever reads them must
    // pass a length.
    std::memset(lcd, ' ', sizeof lcd);
    std::memset(display, ' ', sizeof display);
}

Cdawengine::~Cdawengine() = default;

// Returns the surface to what it shows before a DAW has written to it. The strip page is left
// alone here, because the settings that lead here also carry configurationCode and
// applyConfiguration corrects the page right afterwards.
void Cdawengine::clearRunState()
{
    dawOn->setReadOnly(!isEnabled());
    dawOn->setIndex(0, ncl::force, ncl::editorSource);
    for (auto* select : {buttonSelectTouch, buttonSelectVpot, buttonSelectRecordReady, buttonSelectAuto,
                         buttonSelectVsel, buttonSelectInsert})
        select->setIndex(0, ncl::noForce, ncl::editorSource);
    stripValue->setIndex(0, ncl::noForce, ncl::editorSource);
    timecodeText->setFromText("", 0, ncl::noForce, ncl::editorSource);
    assignmentText->setFromText("DAW", -1, ncl::noForce, ncl::editorSource);
    buttonPage->setInt(1, ncl::noForce, ncl::editorSource);
    for (auto* text : zoneTexts)
        text->setFromText("", 0, ncl::noForce, ncl::editorSource);
    for (auto* value : displayValues)
        value->setIndex(0, ncl::noForce, ncl::editorSource);
    for (auto* strip : strips)
        strip->reset();
    for (auto* light : lights)
        light->setIndex(0, ncl::noForce, ncl::editorSource);
    std::memset(lcd, ' ', sizeof lcd);
    std::memset(display, ' ', sizeof display);

    // The list follows the port and the emulation; its position stays, so the index scales to the new count.
    if (!isUsb())
        configuration->defineEnum("config", "CONFIGURATION", configurationCode, ncl::halfOf(dinConfigurationNames),
                                  dinConfigurationNames, true);
    else
        configuration->defineEnum("config", "CONFIGURATION", configurationCode, ncl::halfOf(mcuConfigurationNames),
                                  isHui() ? huiConfigurationNames : mcuConfigurationNames, true);
}

// Keeps configuration and strip page consistent. Each configuration sends its own last page back
// to 0 as well: with one extender page 2 stays but page 3 becomes 0, and with two extenders page 4
// stays but page 5 becomes 0.
void Cdawengine::applyConfiguration()
{
    // The DIN list has only two entries, so an extender index left over from USB falls back to the
    // master unit before the page checks below read it.
    if (!isUsb() && configuration->getIndex() >= configurationOneExtender)
        configuration->setIndex(configurationMaster, ncl::noForce, ncl::editorSource);
    const int config = configuration->getIndex();
    int page = stripPage->getIndex();
    if (config <= configurationMaster && page > 0)
        page = 0;
    if (config <= configurationOneExtender && page >= 3)
        page = 0;
    if (page >= firstReturningPage)
        page = 0;
    stripPage->setIndex(page, ncl::noForce, ncl::editorSource);
}

// The order matters when both bits are set: clearRunState redefines the configuration list for the
// new port and emulation, and applyConfiguration then reads the index from that list.
void Cdawengine::onChange(uint16_t code)
{
    if ((code & setupCode) != 0)
        clearRunState();
    if ((code & configurationCode) != 0)
        applyConfiguration();
}

void Cdawengine::send(uint32_t word, int cable)
{
    usbmidi::send(usbmidi::withCable(word, cable));
}

// The one place that decides whether a unit exists. With USB, configuration 0 or 1 lets unit 0
// through, 2 lets units 0 and 1 through, and 3 lets units 0 to 2 through, on cables 1 to 3. Other
// words are dropped silently, so callers need no check of their own.
void Cdawengine::sendToUnit(int unit, uint32_t word)
{
    if (!isEnabled() || unit < 0)
        return;
    if (!isUsb())
    {
        if (unit == 0)
            send(word, 0);
        return;
    }
    // The master strip counts as unit 3 and is never sent; without extenders only the first unit goes out.
    if (unit <= std::max(configuration->getIndex() - 1, 0))
        send(word, unit + 1);
}

void Cdawengine::sendToMaster(uint32_t word)
{
    if (isEnabled())
        send(word, isUsb() ? 1 : 0);
}

void Cdawengine::sendMackieNote(int note, bool pressed)
{
    if (note < 0 || note > 127 || isHui() || !isEnabled())
        return;
    sendToMaster(usbmidi::channelMessage(0, noteOn, note, pressed ? velocityOn : 0));
}

// The receiver applies the port to the zone selected last, so the zone word must go first. Code
// 0x6C is 108, which gives zone 13 and port 4; a press sends 0x0F with 13 and then 0x2F with 0x44,
// a release ends with 0x04.
void Cdawengine::sendHuiSwitch(int code, bool pressed)
{
    if (!isHui() || !isEnabled())
        return;
    sendToMaster(usbmidi::channelMessage(0, controlChange, huiZoneSelect, code / 8));
    sendToMaster(usbmidi::channelMessage(0, controlChange, huiPort, code % 8 + (pressed ? huiPressed : 0)));
}

void Cdawengine::setPage(int page)
{
    stripPage->setIndex(page, ncl::noForce, ncl::editorSource);
}

// The strip number yields unit, position within the unit and page. Mute on strip 13 goes to unit
// 1: as note 0x10 + 5 = 0x15 in Mackie mode, or as zone 5 with port 2 in HUI mode. A select press
// there moves the page to 13 / 4 = 3.
void Cdawengine::sendStripButton(DawStrip* strip, int button, bool pressed)
{
    if (strip == nullptr || !dawOn->isOn())
        return;
    const int number = strip->number;
    const int unit = number / stripsPerUnit;
    if (!isHui())
    {
        // The Mackie table ends at V-select; auto and insert exist only in the HUI table, so this
        // check also keeps the index inside the array.
        if (button < buttonFaderTouch || button > buttonVselect)
            return;
        const int note = mackieStripBases[button + 1] + number % stripsPerUnit;
        sendToUnit(unit, usbmidi::channelMessage(0, noteOn, note, pressed ? velocityOn : 0));
        if (button == buttonSelect && pressed)
            setPage(number / stripsPerPage);
        return;
    }
    if (button < buttonFaderTouch || button > buttonInsert)
        return;
    const int port = huiStripPorts[button + 1];
    sendToUnit(unit, usbmidi::channelMessage(0, controlChange, huiZoneSelect, number % stripsPerUnit));
    sendToUnit(unit, usbmidi::channelMessage(0, controlChange, huiPort, port + (pressed ? huiPressed : 0)));
    // On the HUI edit page the press is still sent, but the page stays where it is.
    if (button == buttonSelect && pressed && stripPage->getIndex() <= lastStripPage)
        setPage(number / stripsPerPage);
}

// The meaning of a button depends on the page at the time of the call. Jog edit mode belongs to
// the HUI edit page alone, so it is dropped as soon as a call finds another page.
void Cdawengine::handleUserControl(int function, bool pressed)
{
    const int page = stripPage->getIndex();
    if (page != huiEditPage)
        jogToEdit = false;
    // Must come before the ordinary page steps: from page 6, page down would otherwise land on
    // page 5 instead of page 0.
    if ((function == functionPageUp || function == functionPageDown) && pressed && page == huiEditPage)
    {
        setPage(0);
        return;
    }
    if (function == functionEditPage)
    {
        if (isHui())
            setPage(huiEditPage);
        return;
    }
    if (function == functionPageUp && pressed)
    {
        // The last pages are 5 with two extenders, 3 with one, and 1 otherwise.
        const int config = configuration->getIndex();
        if ((config == configurationTwoExtenders && page <= 4) || (config == configurationOneExtender && page <= 2) ||
            (config <= configurationMaster && page == 0))
            setPage(page + 1);
        return;
    }
    if (function == functionPageDown && pressed)
    {
        setPage(std::max(page - 1, 0));
        return;
    }
    const bool vselect = function >= firstVselectFunction && function < firstRecordFunction;
    const bool record = function >= firstRecordFunction && function <= jogEditFunction;
    // Releases of the page buttons fall through to this point and end here.
    if (!vselect && !record)
        return;
    const int first = vselect ? firstVselectFunction : firstRecordFunction;
    if (page <= lastStripPage)
    {
        // Function 7 on page 2 is V-select of strip 4 · 2 + 7 − 6 = 9. Page 5 ends at strip 23, so
        // the master strip is never reached this way.
        sendStripButton(strips[stripsPerPage * page + function - first], vselect ? buttonVselect : buttonRecord,
                        pressed);
        return;
    }
    if (!isHui())
        return;
    // Functions 6..9 become ports 2..5 of zone 28 and function 10 becomes port 0. Function 13
    // sends nothing and holds the jog edit mode for as long as it is pressed; 11 and 12 have no
    // effect on this page.
    if (vselect)
        sendHuiSwitch(huiEditZone * 8 + function - 4, pressed);
    else if (function == firstRecordFunction)
        sendHuiSwitch(huiEditZone * 8, pressed);
    else if (function == jogEditFunction)
        jogToEdit = pressed;
}

void Cdawengine::sendUserButton(int button, bool pressed)
{
    if (!isHui())
    {
        // The limit of 31 keeps the note within 0x7F, since 0x60 + 31 = 127.
        if (button >= 0 && button <= 31)
            sendToMaster(usbmidi::channelMessage(0, noteOn, mackieUserButtonBase + button, pressed ? velocityOn : 0));
        return;
    }
    if (button >= 0 && button < (int) std::size(huiUserButtons))
        sendHuiSwitch(huiUserButtons[button], pressed);
}

bool Cdawengine::hasButton(unsigned function) const
{
    const auto* local = CcontrolEngine::getLocal();
    // Without a local engine the question is answered from this node's own settings.
    const auto* daw = local != nullptr && local->dawEngine != nullptr ? local->dawEngine : this;
    // A negative number passed by a caller arrives as a huge unsigned value; it and anything else
    // past the table are looked up as −1, and a null result counts as a missing button.
    const auto* f = getDawFunction(function < (unsigned) dawFunctionCount ? (int) function : -1);
    if (f == nullptr || !daw->isEnabled())
        return false;
    return daw->isHui() ? f->hasHuiCode() : f->hasMackieNote();
}
} // namespace ce
