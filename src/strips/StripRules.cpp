// The strips' rules as plain functions; the palette greys they name are read at the moment of the call.
#include "strips/StripRules.h"

#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"

namespace strips
{
namespace
{
using gui_modules::palette;

/** FDR INDEX 1 names the first destination. */
constexpr int lastFdrIndexOfBus = console::destinations::count;
// The insert state at which insertLook turns the value red.
constexpr int noValueState = 2;

// Fixed palette entries of the sends-on-fader colours (the named ones are in gui_modules::PaletteEntry).
constexpr int paletteSky = 13;
constexpr int paletteSendGreen = 16;
constexpr int paletteCrimson = 20;

// Send colours of the fader strips and the send field beside the shared ones of the header.
constexpr uint32_t sendPlainColour = 0xff4a90e2;
constexpr uint32_t sendOffBarColour = 0xff5f5f5f;
constexpr uint32_t sendOffLevelColour = 0xff8e8e8e;
constexpr uint32_t sendOnCapColour = 0xffffffff;
constexpr uint32_t panLinkOnColour = 0xfe41ab1f;

bool inRange(int i, int count)
{
    return i >= 0 && i < count;
}

/** The colour of a send by its "pre" switch: red before the fader, green after, blue when it has none. */
uint32_t byPre(int pre)
{
    // A pre below 0 means the send has no such switch, so it must be tested before the non-zero
    // check, which would turn it red.
    return pre < 0 ? sendPlainColour : (pre != 0 ? sendPreColour : sendPostColour);
}

/** The colour of an input strip's send to a matrix by its mode, or by "pre" when it has no mode. */
uint32_t byMode(const SendState& send)
{
    // A send without a mode arrives here as -1 and lands in the default branch.
    switch (send.mode)
    {
        case sendModePre:
            return sendPreColour;
        case sendModePost:
            return sendPostColour;
        case sendModeGroup:
            return sendGroupColour;
        default:
            return byPre(send.pre);
    }
}
} // namespace

// Tests the ranges from the highest start downwards, so the first match decides; this needs them
// to stay in the order channels, aux, buses, mains, matrices. Nothing is rejected: a negative
// index comes out as a channel and one past the table as a matrix, so callers check the range
// themselves where it matters.
Kind kindOfStrip(int strip)
{
    if (strip >= console::strips::matrices.first)
        return Kind::matrix;
    if (strip >= console::strips::mains.first)
        return Kind::main;
    if (strip >= console::strips::buses.first)
        return Kind::bus;
    if (strip >= console::strips::aux.first)
        return Kind::aux;
    return Kind::channel;
}

// Each letter's place in order gives the slot of the view it names, counted from viewGate. With
// "EGDI", EQ gets viewGate, the gate viewGate + 1, dynamics viewGate + 2 and the pre insert
// viewGate + 3. Views whose letter is absent keep the slot they came with, so the caller fills
// slotOfView beforehand.
void applyProcessOrder(const char* order, int (&slotOfView)[viewCount])
{
    if (order == nullptr)
        return;
    // Stops at the terminator as well as after four letters, so a short string is not read past
    // its end.
    for (int i = 0; i < 4 && order[i] != 0; ++i)
    {
        const int slot = viewGate + i;
        switch (order[i])
        {
            case 'G':
                slotOfView[viewGate] = slot;
                break;
            case 'D':
                slotOfView[viewDynamics] = slot;
                break;
            case 'E':
                slotOfView[viewEq] = slot;
                break;
            case 'I':
                slotOfView[viewPreInsert] = slot;
                break;
            default:
                break;
        }
    }
}

// Turns one layer slot into what its fader controls. fdrIndex counts from 1 for strips and DCA
// groups, and 0 stands for the selected strip in the channel, bus and send types. Whatever does
// not resolve returns the target as it was default-constructed, so fields are set only after the
// checks have passed.
LayerTarget decodeLayerSlot(int type, int fdrIndex, int destIndex, int selected)
{
    LayerTarget target;
    switch ((SlotType) type)
    {
        case SlotType::channel:
        case SlotType::bus:
        {
            const bool bus = type == (int) SlotType::bus;
            // Index 0 follows the selection for both types. Otherwise CH 5 is strip 4, and BUS 1
            // is the first bus strip.
            const int strip =
                fdrIndex == 0 ? selected : (bus ? fdrIndex + console::strips::buses.first - 1 : fdrIndex - 1);
            // FDR INDEX reaches 127: BUS addresses 28 destinations, CH 76 strips.
            if (!inRange(strip, console::strips::count) || (bus && fdrIndex > lastFdrIndexOfBus))
                return target;
            target.mode = LayerTarget::Mode::channel;
            target.strip = strip;
            return target;
        }
        case SlotType::dca:
            if (fdrIndex < 1)
                return target;
            target.mode = LayerTarget::Mode::dca;
            // An index past the last group falls back to the first: with 16 groups, 17 gives group
            // 0.
            target.dca = fdrIndex - 1 < console::dcaCount ? fdrIndex - 1 : 0;
            return target;
        case SlotType::midi:
            target.mode = LayerTarget::Mode::midi;
            target.midiChannel = destIndex;
            target.controller = fdrIndex;
            return target;
        case SlotType::send:
        case SlotType::sends:
        {
            // Kept counting from 1 until the end: index 0 with strip 6 selected gives 7, which
            // becomes strip 6 again below. A source past the last strip becomes strip 0, while a
            // selection of -1 gives 0 and fails the range check.
            int source = fdrIndex > 0 ? fdrIndex : selected + 1;
            if (source > console::strips::count)
                source = 1;
            if (!inRange(source - 1, console::strips::count) || !inRange(destIndex, console::destinations::count))
                return target;
            target.mode = LayerTarget::Mode::send;
            target.strip = source - 1;
            target.dest = destIndex;
            // Both send types decode alike; only this flag tells them apart.
            target.busSource = type == (int) SlotType::send;
            return target;
        }
        case SlotType::fx:
            // The upper bound is inclusive, so 0 and fxParameterCount are both accepted.
            if (!inRange(destIndex, console::fxUnitCount) || fdrIndex < 0 || fdrIndex > console::fxParameterCount)
                return target;
            target.mode = LayerTarget::Mode::fx;
            target.unit = destIndex;
            target.parameter = fdrIndex;
            return target;
        case SlotType::off:
        default:
            return target;
    }
}

// Relies on destinations running buses, mains, matrices. The range check comes first because the
// comparisons alone would call -1 a bus.
DestKind destinationKind(int dest)
{
    if (!inRange(dest, console::destinations::count))
        return DestKind::none;
    if (dest >= console::destinations::matrices.first)
        return DestKind::matrix;
    return dest >= console::destinations::mains.first ? DestKind::main : DestKind::bus;
}

// Finds which send of a strip its fader controls for the chosen destination. The index returned is
// counted within the kind: a bus keeps its destination number, a main counts from the first main,
// and a matrix becomes a send slot. A strip that cannot feed the destination gets the empty route.
// The comparisons use the order of Kind's values, so reordering that enum changes who gets a
// route.
SofRoute sendsOnFaderRoute(Kind k, int busMaster)
{
    const auto dest = destinationKind(busMaster);
    const int kind = (int) k;
    if (dest == DestKind::bus && kind <= (int) Kind::bus)
        return {dest, busMaster};
    if (dest == DestKind::main && kind <= (int) Kind::bus)
        return {dest, console::destinations::mains.offsetOf(busMaster)};
    if (dest == DestKind::matrix && kind <= (int) Kind::main)
        return {dest, console::sends::slotOf(busMaster)};
    return {};
}

// Has to agree with sendsOnFaderRoute: channels, aux and buses reach every destination, mains only
// the matrices.
bool framesForDestination(Kind k, int busMaster)
{
    if (!inRange(busMaster, console::destinations::count))
        return false;
    return (int) k <= (int) Kind::bus || (k == Kind::main && destinationKind(busMaster) == DestKind::matrix);
}

// The off state wins over everything else. For a bus, a tap point after the fader counts as post
// even when the mode says otherwise, and PRE ON matters only for a tap before it. A matrix goes by
// mode and pre alone and ignores tapPoint.
uint32_t sofFaderFill(DestKind dest, const SendState& send, int tapPoint)
{
    if (!send.on)
        return palette[gui_modules::grey4];
    switch (dest)
    {
        case DestKind::bus:
            if (send.mode < 0)
                return palette[paletteSky];
            if (send.mode == sendModePost || tapPoint > lastPreFaderTap)
                return palette[paletteSendGreen];
            return send.preOn ? palette[gui_modules::paletteYellow] : palette[paletteCrimson];
        case DestKind::main:
            return palette[gui_modules::paletteBlue];
        case DestKind::matrix:
            return byMode(send);
        case DestKind::none:
        default:
            return palette[gui_modules::paletteBlue];
    }
}

// Ignores whether the send is on, so callers that show an off state must handle it themselves.
// Only channels and aux have their mode consulted, and only towards buses and matrices.
uint32_t sendStripFill(Kind source, DestKind dest, const SendState& send)
{
    const bool inputSource = source == Kind::channel || source == Kind::aux;
    if (inputSource && (dest == DestKind::bus || dest == DestKind::matrix))
        return byMode(send);
    return byPre(send.pre);
}

// Input strips are coloured by mode and tap point, the others by their pre switch. For those
// others a missing switch (-1) counts like 0: a bus send is then green and a matrix send blue.
uint32_t sendBarFill(bool inputStrip, int send, const SendState& state, int tapPoint)
{
    if (!state.on)
        return sendOffBarColour;
    if (inputStrip)
    {
        if (state.mode == sendModePost || tapPoint > lastPreFaderTap)
            return sendPostColour;
        return state.preOn ? sendTapIgnoringMuteColour : sendPreColour;
    }
    if (state.pre > 0)
        return sendPreColour;
    return send < console::sends::matrices.first ? sendPostColour : sendPlainColour;
}

// The matrix page repeats its sends across the columns: with 8 matrix sends, column 9 shows the
// second one, since 9 % 8 is 1. On the bus page the column is the send.
int sendOfColumn(int column, bool matrixPage)
{
    return matrixPage ? console::sends::matrices.first + column % console::sends::matrices.count : column;
}

// Sends have no entries for the mains, but destinations do, so a matrix send cannot be used as a
// destination number; it is moved by its offset within its range. An index in neither range gives
// -1, which destinationKind answers with none.
int destinationOfSend(int send)
{
    if (console::sends::buses.contains(send))
        return console::destinations::buses.first + console::sends::buses.offsetOf(send);
    if (console::sends::matrices.contains(send))
        return console::destinations::matrices.first + console::sends::matrices.offsetOf(send);
    return -1;
}

int destinationOfColumn(int column, bool matrixPage)
{
    return destinationOfSend(sendOfColumn(column, matrixPage));
}

// In post mode the caption is grey whatever the tap point; in the other modes the tap point
// decides first, then PRE ON.
uint32_t tapCaptionColour(const SendState& send, int tapPoint)
{
    if (send.mode == sendModePost)
        return sendOffBarColour;
    if (tapPoint > lastPreFaderTap)
        return sendPostColour;
    return send.preOn ? sendTapIgnoringMuteColour : sendPreColour;
}

// Differs from sendBarFill in two cases: the off grey is lighter, and an input strip's send
// without a mode is blue instead of being coloured by its tap.
uint32_t sendLevelColour(bool inputStrip, int send, const SendState& state, int tapPoint)
{
    if (!state.on)
        return sendOffLevelColour;
    if (inputStrip && state.mode < 0)
        return sendGroupColour;
    return sendBarFill(inputStrip, send, state, tapPoint);
}

// Values other than 0 and 1, negative ones included, take the red.
uint32_t panLinkColour(int panLink)
{
    switch (panLink)
    {
        case 0:
            return sendOffBarColour;
        case 1:
            return panLinkOnColour;
        default:
            return sendPreColour;
    }
}

uint32_t sendCapColour(bool on)
{
    return on ? sendOnCapColour : sendOffLevelColour;
}

namespace
{
// An off dot drops the passed colour, so darkening affects only sends that are on.
SendDotLook dotLook(bool on, uint32_t colour, bool darkened)
{
    if (!on)
        return {sendDotOffColour, sendDotOffCaption};
    return {darkened ? darkenedSendColour(colour) : colour, sendDotOnCaption};
}
} // namespace

// Starts from the post colour and changes it only for a pre tap. A group send passes false for
// darkening, so its dot stays at full colour even at the lowest level.
SendDotLook sendDotLook(const SendState& send, int tapPoint, bool atLowest)
{
    if (send.mode == sendModeGroup)
        return dotLook(send.on, sendGroupColour, false);
    uint32_t colour = sendPostColour;
    // Both conditions must hold for the mode to decide. In pre mode with a tap after the fader,
    // the pre switch is asked instead, and the dot stays green unless that switch is on.
    if (send.mode == sendModePre && tapPoint <= lastPreFaderTap)
        colour = send.preOn ? sendTapIgnoringMuteColour : sendPreColour;
    else if (send.pre > 0)
        colour = sendPreColour;
    return dotLook(send.on, colour, atLowest);
}

SendDotLook mainSendDotLook(bool on, bool pre, bool atLowest)
{
    return dotLook(on, pre ? sendPreColour : sendPostColour, atLowest);
}

// The checks run by priority: off or at the lowest level first, then pre, and only then the level.
// The window around 0 dB includes its edges, so 0.5 dB is still blue, 0.6 dB turns light red and
// -0.6 dB grey.
uint32_t mainSendColour(bool on, bool aboveLowest, bool pre, float levelDb)
{
    constexpr float unityWindowDb = 0.5f;
    if (!on || !aboveLowest)
        return palette[gui_modules::grey0];
    if (pre)
        return 0xffe02040;
    if (levelDb < -unityWindowDb)
        return palette[gui_modules::grey5];
    return levelDb > unityWindowDb ? 0xffff7a7a : 0xff3e63cc;
}

// Only channels get the "Ch" prefix: channel "5" to bus "B3" reads "Ch5>B3". Mains have spaces
// around the arrow.
juce::String sendRouteText(Kind source, const juce::String& sourceLabel, int dest, const juce::String& destLabel)
{
    const juce::String from = source == Kind::channel ? "Ch" + sourceLabel : sourceLabel;
    return from + (destinationKind(dest) == DestKind::main ? " > " : ">") + destLabel;
}

// Matrix strips send nowhere and main strips only to matrices; everything before the mains may
// send to any destination. Neither index is checked against the end of its table.
bool sendAvailable(int source, int dest)
{
    if (source >= console::strips::matrices.first)
        return false;
    return source < console::strips::mains.first || dest >= console::destinations::matrices.first;
}

// Positions count from 0. Setting the lowest bit takes either half of a pair to the number of its
// first half: 2 and 3 both become 3 and read "3/4". In mode 0, position 2 reads "3".
juce::String sourceNumberText(int mode, int position)
{
    if (mode == 0)
        return juce::String(position + 1);
    const int first = position | 1;
    return juce::String(first) + "/" + juce::String(first + 1);
}

uint32_t sourceModeColour(int mode)
{
    switch (mode)
    {
        case 1:
            return 0xff829900;
        case 2:
            return 0xffbd631a;
        default:
            return 0xff4175c8;
    }
}

// A trim off centre takes over the caption and keeps the box lit even without inversion; with
// both, the text is "I/TR" in the polarity colour. With the trim centred, the box is lit only
// while inverted.
InvertLook invertLook(bool channelOffCentre, bool inverted)
{
    constexpr uint32_t polarityColour = 0xff1ee760;
    constexpr uint32_t trimColour = 0xffc06a1f;
    if (channelOffCentre)
        return {inverted ? "I/TR" : "TRM", inverted ? polarityColour : trimColour, true};
    return {"INV", polarityColour, inverted};
}

// Combines the insert's switch, its number, its mode and its state. The missing-value state
// reddens the value even while the insert is off, but the box only while it is on.
InsertLook insertLook(bool on, int ins, int mode, int state)
{
    const bool unavailable = on && state == noValueState;
    InsertLook look;
    look.boxColour = unavailable ? palette[gui_modules::paletteRed]
                                 : (on ? palette[gui_modules::paletteAmber] : palette[gui_modules::grey5]);
    look.valueColour = state == noValueState ? palette[gui_modules::paletteRed]
                                             : (on ? palette[gui_modules::grey6] : palette[gui_modules::grey5]);
    // Only mode 0 names an effects unit, and ins counts from 1: ins 5 gives unit 4 under the
    // caption "FX 5". Ins 0, a number past the last unit or another mode gives -1, which hides the
    // value unless mode 1 or 2 shows it.
    look.unit = mode == 0 && ins >= 1 && ins <= console::fxUnitCount ? ins - 1 : -1;
    look.caption = mode != 0 ? "AUTO" : (ins == 0 ? "INS" : "FX " + juce::String(ins));
    look.showValue = look.unit >= 0 || mode == 1 || mode == 2;
    look.showMeter = mode == 1 || mode == 2;
    look.autoText = mode == 1 ? "X  -" : (mode == 2 ? "Y  -" : "");
    return look;
}

// Chooses the gain meter's drawing by dynamics model. Without a processor the model id is ignored
// and the look of model 0 is used; an id not listed gets the default row. In each row the last
// flag is true exactly where the number before it is above 0, so keep the two in step when adding
// a model.
DynMeterLook dynMeterLook(int modelId, bool hasProcessor)
{
    namespace meters = graphs::meters;
    constexpr uint32_t red = 0xfff25056;
    constexpr uint32_t green = 0xff1ee760;
    if (!hasProcessor)
        return {graphs::meters::tripleScaleGain, red, 1, true};
    switch (modelId)
    {
        case 0:
            return {graphs::meters::tripleScaleGain, red, 1, true};
        case 1:
            return {graphs::meters::tripleScaleGain, red, 3, true};
        case 2:
        case 3:
        case 4:
            return {graphs::meters::gain, red, 1, true};
        case 5:
        case 6:
            return {graphs::meters::markerCentred, green, 0, false};
        case 7:
            return {graphs::meters::gainFromBottom, 0xfffac536, 0, false};
        case 8:
            return {graphs::meters::gain, 0xff4cf0fa, 0, false};
        case 9:
        case 10:
            return {graphs::meters::gain, red, 4, true};
        case 11:
            return {graphs::meters::markerCentred, 0xffe7e600, 0, false};
        case 12:
            return {graphs::meters::markerCentred, green, 2, true};
        case 22:
        case 28:
            return {graphs::meters::markerTop, red, 0, false};
        default:
            return {graphs::meters::gain, red, 0, false};
    }
}

// Modes 1 and 3 light up while meterState is 0, modes 2 and 4 while it is not, and mode 4 uses
// yellow instead of green. With on false, or in any other mode, the lamp stays dark.
uint32_t indicatorColour(int indicatorMode, bool on, int meterState)
{
    constexpr uint32_t dark = 0xff000000;
    switch (indicatorMode)
    {
        case 1:
        case 3:
            return on && meterState == 0 ? 0xff1ee760 : dark;
        case 2:
            return on && meterState != 0 ? 0xff1ee760 : dark;
        case 4:
            return on && meterState != 0 ? 0xffe7e600 : dark;
        default:
            return dark;
    }
}
} // namespace strips
