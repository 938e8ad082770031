// The display text of a user-control element: what its assignment acts on, in at most 15 characters.
#include "ce/user/CuserControlElement.h"
#include "ce/user/DawFunctions.h"
#include "ce/user/UserControlTargets.h"
#include "console/ConsoleLayout.h"
#include "ncl/Cstrref.h"

#include <cstddef>

namespace ce
{
namespace
{
using console::dcaCount;
using console::fxUnitCount;
using console::muteGroupCount;
// Bus sides are tested against this count before busSideLabel is called, so a step past the last
// destination never reaches the label lookup.
constexpr int busSideCount = console::destinations::count;
constexpr int firstMainStrip = console::strips::mains.first;
// Inclusive: this is the last main itself, so comparisons against it use <= and not <.
constexpr int lastMainDestination = console::destinations::mains.last();
/** The mute groups follow the DCA groups in the group numbering. */
constexpr int firstMuteGroup = console::dcaCount;
/** The item after an effects unit's parameters is its mix. */
constexpr int fxMixItem = console::fxParameterCount;

// Indexed by type - buttonMute, so the order must stay mute, solo, insert pre, insert post. Each
// entry is used as a printf format and must hold exactly one %s, for the strip label.
const char* const stripTexts[] = {"|%s MUTE", "|%s SOLO", "|%s INS1", "|%s INS2"};
// Indexed by the step of the first parameter through pick(), so the order must match that
// parameter's item list.
const char* const encoderOtherTexts[] = {"LAMP", "GLOW", "PATCH"};
const char* const sdEncoderTexts[] = {"POS", "MARKER", "SESSION"};
const char* const usbTexts[] = {"|PL STOP", "|PL PLAY",  "|PL PAUSE", "|PL PL/ST",  "|PL PL/PA", "|PL NEXT",
                                "|PL PREV", "|REC STOP", "|REC REC",  "|REC PAUSE", "|REC NEW"};
// Shared by both SD recorders; the caller puts "|SD-1 " or "|SD-2 " in front, which leaves 9 of
// the 15 characters for an entry.
const char* const sdTransportTexts[] = {"STOP",   "PLAY",   "RECORD", "PAUSE",  "PL ST",   "PL PA",  "ADD",
                                        "PREV M", "NEXT M", "PLAY M", "MARKER", "SESSION", "PREV S", "NEXT S"};

// Without registered targets the label is "?", so a fader assignment still gives a readable "|?
// FDR".
const char* stripLabel(int strip)
{
    const auto* targets = userControlTargetSeam.get();
    return targets != nullptr ? targets->getStripLabel(strip) : "?";
}

const char* busSideLabel(int busSide)
{
    const auto* targets = userControlTargetSeam.get();
    return targets != nullptr ? targets->getBusSideLabel(busSide) : "?";
}

// The text is built on the update thread while the message thread may rename the group.
std::string groupName(int group)
{
    // Returned by value: the copy lives until the end of the caller's printf statement, which is
    // what makes passing its c_str() there valid.
    const auto* targets = userControlTargetSeam.get();
    return targets != nullptr ? targets->copiedGroupName(group) : std::string();
}

/** "|FX%d %s" with the key the unit's model gives parameter p + 1, or "|FX%d MIX". */
void writeFxText(Cstrref& out, int unit, int parameter)
{
    // The parameter test uses > because fxMixItem itself is a valid choice, one past the last
    // effect parameter. Anything outside returns with the text still empty.
    if (unit < 0 || unit >= fxUnitCount || parameter < 0 || parameter > fxMixItem)
        return;
    // Handled before the key lookup, since the mix is not one of the model's parameters and has no
    // key to ask for.
    if (parameter == fxMixItem)
    {
        out.printf("|FX%d MIX", unit + 1);
        return;
    }
    const auto* targets = userControlTargetSeam.get();
    // A null key, or no targets at all, still names the unit: unit 0 then gives "|FX1 " with
    // nothing after it.
    const char* key = targets != nullptr ? targets->getFxParameterKey(unit, parameter) : nullptr;
    out.printf("|FX%d %s", unit + 1, key != nullptr ? key : "");
}

// N is deduced from the array, so the bound follows the table when entries are added. An index
// outside gives null, which callers take as "write nothing".
template <std::size_t N> const char* pick(const char* const (&texts)[N], int i)
{
    return i >= 0 && i < (int) N ? texts[i] : nullptr;
}
} // namespace

// The same type index means different things for encoders and buttons, so the encoder flag first
// chooses which of the two switches reads it.
void CuserControlElement::buildFunctionName(Cstrref& out) const
{
    // Cleared first because many branches write nothing; an unknown type or an out-of-range step
    // then gives an empty text, not the previous one.
    out.clear();
    const int type = getType();
    // s and d are zero-based steps, used for table lookups and range tests; firstValue and
    // secondValue are the parameters' own values, used where the number itself is displayed.
    const int s = parIndex(0);
    const int d = parIndex(1);
    const char* firstShort = params[0]->getText(false);
    const int firstValue = (int) params[0]->getValue();
    const int secondValue = (int) params[1]->getValue();

    if (encoder)
    {
        switch (type)
        {
            case encoderFader:
                out.printf("|%s FDR", stripLabel(s));
                break;
            case encoderPan:
                out.printf("|%s PAN", stripLabel(s));
                break;
            case encoderDca:
                if (s < dcaCount)
                    out.printf("|DCA %s", groupName(s).c_str());
                break;
            // Here the first parameter is the bus side; for the fixed send below it is the strip,
            // and the bus side moves to the second.
            case encoderSelectedSend:
                if (s < busSideCount)
                    out.printf("SEND |%s", busSideLabel(s));
                break;
            case encoderFixedSend:
                if (d < busSideCount)
                {
                    // The route is written first and "N/A" is added behind it, so an impossible
                    // pairing still shows which strip and destination were chosen.
                    out.printf("|%s -> %s", stripLabel(s), busSideLabel(d));
                    // A main sends only to the matrices.
                    if (s >= firstMainStrip && d <= lastMainDestination)
                        out.append("N/A");
                }
                break;
            case encoderFx:
                writeFxText(out, s, d);
                break;
            case encoderDawVpot:
                out.printf("|DAW %s", firstShort);
                break;
            case encoderMonitor:
                out.append(params[0]->getText(true));
                break;
            case encoderOther:
                if (const char* text = pick(encoderOtherTexts, s))
                    out.append(text);
                break;
            case encoderMidiCc:
                out.printf("CC %d:%d", firstValue, secondValue);
                break;
            case encoderSdA:
            case encoderSdB:
                if (const char* text = pick(sdEncoderTexts, s))
                    out.printf("|SD-%d %s", type == encoderSdA ? 1 : 2, text);
                break;
            default:
                break;
        }
        // Keeps an encoder's type index from being read against the button constants below.
        return;
    }

    switch (type)
    {
        case buttonMute:
        case buttonSolo:
        case buttonInsertPre:
        case buttonInsertPost:
            // Relies on the four constants being consecutive from buttonMute: mute gives entry 0,
            // insert post entry 3.
            out.printf(stripTexts[type - buttonMute], stripLabel(s));
            break;
        case buttonSendsOnFader:
            out.printf("|%s |SOF", stripLabel(s));
            break;
        case buttonFaderStart:
            out.printf("|%s START", stripLabel(s));
            break;
        // The step counts mute groups from 0, while groupName() counts across both kinds: step 2
        // asks for group dcaCount + 2.
        case buttonMuteGroup:
            if (s < muteGroupCount)
                out.printf("|MGRP %s", groupName(firstMuteGroup + s).c_str());
            break;
        case buttonDcaMute:
            if (s < dcaCount)
                out.printf("|DCA %s", groupName(s).c_str());
            break;
        // The second parameter is shown before the first, the reverse of the other two-part texts.
        case buttonSpill:
            out.printf("|%s > %s", params[1]->getText(false), firstShort);
            break;
        case buttonFxParameter:
            writeFxText(out, s, d);
            break;
        case buttonDawButton:
            if (const auto* function = getDawFunction(s))
                out.printf("|DAW %s", function->display);
            break;
        case buttonDawEncoder:
            out.printf("|DAW %s", firstShort);
            break;
        case buttonChannelPage:
            out.printf("|%s |%s", stripLabel(s), params[1]->getText(false));
            break;
        // Only the sends view has a use for the second parameter, as its bus side; other pages are
        // named by the first alone.
        case buttonGlobalPage:
            if (s == globalPageSendsView)
            {
                if (d < busSideCount)
                    out.printf("|%s SENDS", busSideLabel(d));
            }
            else
            {
                out.printf("|%s", firstShort);
            }
            break;
        case buttonFaderPage:
        case buttonViewPage:
            out.printf(type == buttonFaderPage ? "|FDR %s/%d" : "|VIEW %s/%d", firstShort, secondValue);
            break;
        case buttonOther:
            if (s == buttonOtherCcBank)
            {
                // Steps 0 to 15 show "CC 1" to "CC 16", 16 and 17 the relative "CC -1" and "CC
                // +1"; further steps leave the text empty.
                if (d < 16)
                    out.printf("CC %d", d + 1);
                else if (d < 18)
                    out.append(d == 16 ? "CC -1" : "CC +1");
            }
            else if (const char* text = getButtonOtherText(s))
            {
                out.append(text);
            }
            break;
        case buttonGpio:
            // Steps 0 to 3 give A to D and 4 to 7 the same letters starred: step 5 is 'A' + 5 - 4,
            // so "GPIO *B". Steps 8 to 14 show the parameter's own text, later ones nothing.
            if (s < 4)
                out.printf("GPIO %c", 'A' + s);
            else if (s < 8)
                out.printf("GPIO *%c", 'A' + s - 4);
            else if (s < 15)
                out.printf("DLY %s", firstShort);
            break;
        case buttonShowControl:
            out.printf("|SCN %s", firstShort);
            break;
        case buttonScenes:
            out.printf("|SCENE %d", firstValue);
            break;
        case buttonMidiCcToggle:
        case buttonMidiCcPush:
            out.printf("CC %d:%d", firstValue, secondValue);
            break;
        case buttonMidiNoteToggle:
        case buttonMidiNotePush:
            out.printf("NOTE %d:%d", firstValue, secondValue);
            break;
        case buttonMidiProgram:
            out.printf("PGM %d:%d", firstValue, secondValue);
            break;
        case buttonUsb:
            if (const char* text = pick(usbTexts, s))
                out.append(text);
            break;
        case buttonSdRecorderA:
        case buttonSdRecorderB:
            if (const char* text = pick(sdTransportTexts, s))
                out.printf("|SD-%d %s", type == buttonSdRecorderA ? 1 : 2, text);
            break;
        case buttonSessionA:
        case buttonSessionB:
            // Sessions are shown from 1, so step 0 reads "S1".
            out.printf("|SD-%d S%d", type == buttonSessionA ? 1 : 2, s + 1);
            break;
        case buttonMarkerA:
        case buttonMarkerB:
            // Step 0 is taken by return-to-zero, so markers need no + 1: step 7 shows "M7",
            // whereas session step 7 shows "S8".
            if (s == 0)
                out.printf("|SD-%d RTZ", type == buttonMarkerA ? 1 : 2);
            else
                out.printf("|SD-%d M%d", type == buttonMarkerA ? 1 : 2, s);
            break;
        default:
            break;
    }
}
} // namespace ce
