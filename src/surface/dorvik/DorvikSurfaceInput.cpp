// What a Dorvik surface's keys, faders, V-pots and jog wheel do to the mixer.
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Cautomix.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "ae/SdRecorder.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "surface/dorvik/DorvikCommands.h"
#include "surface/dorvik/DorvikSurface.h"

#include <cmath>
#include <juce_core/juce_core.h>
#include <string>

namespace sfc
{
using namespace dorvik;

// Turns the messages of a control surface into changes of mixer parameters. handleMidiMessage
// decodes one message and passes it to the fader, V-pot, jog or key handlers; what a control does
// there depends on the shared state in mode, sendsOnFader and recorderShown. REC, V-pot and
// talkback keys start a hold at the press, which a release or tickInput later judges against the
// same time base. A value written to a strip's display stays until valueUntil, when tickInput lets
// endValue bring the usual text back. tickInput therefore has to be called regularly, or holds act
// only at the release and values stay on the display.
ncl::Seam<DorvikCommands> dorvikCommandSeam{"Dorvik surface commands"};

namespace
{
// The strip keys lie in rows of eight that start at multiples of eight. buttonPressed takes the
// strip from note & 7 and pressStrip takes the row from note / stripCount, so these first notes
// cannot be moved one by one.
constexpr int firstRecNote = 0;
constexpr int firstSoloNote = 8;
constexpr int firstMuteNote = 16;
constexpr int firstSelectNote = 24;
constexpr int firstVpotNote = 32;
constexpr int lastAssignmentNote = 45;
constexpr int customLayerDownNote = 43;
constexpr int customLayerUpNote = 45;
constexpr int eqNote = 44;
// The place in this array is the index of the talkback channel: 81 works channel 0 and 83 channel
// 1.
constexpr int talkbackNotes[] = {81, 83};
constexpr int markerPlayNote = 86;

// The channels whose REC key holds for phantom power: the input channels and the aux channels.
constexpr int lastHeadampChannel = 47;
// Value displays: a moved fader, a turned V-pot, the width of a pan.
constexpr double faderValueSeconds = 1.2;
constexpr double vpotValueSeconds = 2.4;
constexpr double widthValueSeconds = 4.8;
constexpr float fullWidth = 100.0f;

// The talkback's "mode" and "assign".
constexpr int talkAuto = 0;
// Push switches on at the press and off at the release. Latch toggles at the press and ignores the
// release.
constexpr int talkPush = 1;
constexpr int talkLatch = 2;

// The player's and the USB recorder's "$action" and "$actstate".
constexpr int playerActionStop = 1;
// Actions and states are numbered differently: play is action 2 but state 1, pause is action 3 but
// state 2. An action must not be compared with actstate.
constexpr int playerActionPlay = 2;
constexpr int playerActionPause = 3;
constexpr int playerActionNext = 4;
constexpr int playerActionPrev = 5;
constexpr int playerStateStop = 0;
constexpr int playerStatePlay = 1;
constexpr int playerStatePause = 2;
constexpr int playerStateError = 3;
constexpr int recorderActionStop = 1;
constexpr int recorderActionRec = 2;
constexpr int recorderActionPause = 3;
constexpr int recorderStateStop = 0;
constexpr int recorderStateRec = 1;
constexpr int recorderStatePause = 2;
// Tested as a lower bound: a usbstate of 2 or more lets the player and recorder keys work.
constexpr int usbReady = 2;

// The transport keys from rewind, and the browsing keys.
enum TransportKey : int
{
    // buttonPressed tests ranges from rewind to record and from up to zoom, so the order matters.
    // Notes 98 and 99 fall into the second range, and pressBrowse drops them.
    keyRewind = 91,
    keyForward = 92,
    keyStop = 93,
    keyPlay = 94,
    keyRecord = 95,
    keyUp = 96,
    keyDown = 97,
    keyZoom = 100
};

// A missing parameter reads as step 0, so callers can compare steps without testing the pointer
// first.
int stepOf(const ncl::Cpar* par)
{
    return par != nullptr ? par->getIndex() : 0;
}

// Gives null both for a missing node and for a node that is not a parameter.
ncl::Cpar* parOf(ncl::Cnode* node)
{
    return node != nullptr ? node->asPar() : nullptr;
}

// A missing parameter is skipped, so the result of parOf can be passed in untested.
void cycle(ncl::Cpar* par)
{
    if (par != nullptr)
        par->selectNext();
}

// Seconds, from JUCE's millisecond counter. Holds start with a message's time stamp and run out
// against the clock in tickInput, so both have to count seconds from the same origin.
double defaultClock()
{
    return juce::Time::getMillisecondCounterHiRes() * 0.001;
}
} // namespace

std::string DorvikSurface::shownValue(const ncl::Cpar& par)
{
    Cstr<64> text;
    par.formatValue(text, false, false, false);
    return text.getText();
}

// An empty function selects the default clock instead of leaving the surface without one.
void DorvikSurface::setClock(Clock newClock)
{
    clock = newClock ? std::move(newClock) : Clock(defaultClock);
}

// Only presses and releases get the time stamp, because the length of a hold is measured with it.
void DorvikSurface::handleMidiMessage(const uint8_t* data, int size, double timeStamp)
{
    if (!active)
        return;
    // A message without a time stamp counts from when it is handled.
    if (timeStamp <= 0)
        timeStamp = now();
    const InputEvent event = decodeInput(data, size);
    switch (event.kind)
    {
        case InputEvent::fader:
            faderMoved(event.number, event.value);
            break;
        case InputEvent::vpot:
            vpotTurned(event.number, event.value);
            break;
        case InputEvent::jog:
            jogTurned(event.value);
            break;
        case InputEvent::press:
            buttonPressed(event.number, timeStamp);
            break;
        case InputEvent::release:
            buttonReleased(event.number, timeStamp);
            break;
        case InputEvent::none:
            break;
    }
}

// ---- keys ----

void DorvikSurface::buttonPressed(int note, double timeStamp)
{
    // Tested here as well as in handleMidiMessage, so a press that arrives by another way is also
    // ignored while the surface is inactive.
    if (!active)
        return;
    // REC, SOLO, MUTE, SELECT and V-pot pushes in one range. Note 19, for example, is strip 19 & 7
    // = 3 in row 19 / 8 = 2, the mute of the fourth strip.
    if (note >= firstRecNote && note < firstVpotNote + stripCount)
    {
        pressStrip(note, note & 7, timeStamp);
        return;
    }
    if (note >= firstModeNote && note <= lastAssignmentNote)
    {
        pressAssignment(note);
        return;
    }
    const int target = sofTargetOfNote(note);
    // With sends on fader, a note that has a target selects the sends master and goes no further.
    // Without it the same note falls through to its normal function below.
    if (sendsOnFader && target >= 0)
    {
        midiNode.sofMaster->setIndex(target);
        return;
    }
    ae::Csolocfg* solo = engine.config != nullptr ? engine.config->solo : nullptr;
    switch (note)
    {
        case 46:
            midiNode.channel->stepBy(-bankStepSize);
            return;
        case 47:
            // A step to the right is taken only while moreToTheRight is set; otherwise the key
            // does nothing.
            if (moreToTheRight)
                midiNode.channel->stepBy(bankStepSize);
            return;
        case 48:
        case 49:
            local.selectedStrip->stepBy(note == 48 ? -1 : 1);
            return;
        case 50:
            midiNode.sendsToFader->selectNext();
            return;
        case 51:
            local.pageIndex->setIndex(globalViewTarget(stepOf(local.pageIndex)));
            return;
        case 52:
            if (solo != nullptr)
                solo->clearAllSolos();
            return;
        case 53:
            nextRecorder();
            return;
        case 81:
        case 83:
            talkbackPressed(note == 81 ? 0 : 1, timeStamp);
            return;
        case 82:
            cycle(prefs.mainCompact);
            return;
        case 87:
            // Which recorder window is toggled follows recorderShown: 0 is the USB recorder,
            // anything above it an SD card. Without a command object or a connection the key does
            // nothing.
            if (auto* commands = dorvikCommandSeam.get(); commands != nullptr && local.isConnected())
                commands->invokeCommandLater(recorderShown == 0 ? toggleUsbRecorderCommand : toggleSdRecorderCommand);
            return;
        case 88:
            if (engine.player != nullptr)
                engine.player->repeat.selectNext();
            return;
        case 89:
        case 90:
            if (ae::Cautomix* automix = engine.config != nullptr ? engine.config->automix : nullptr)
                cycle(note == 89 ? automix->x : automix->y);
            return;
        default:
            break;
    }
    // Eight notes for mute groups 0 to 7: note 57 toggles group 3.
    if (note >= 54 && note <= 61)
        cycle(engine.muteGroups[note - 54]->mute);
    else if (const int page = pageOfNote(note); page >= 0)
    {
        // The channel pages toggle with the global view; the others only open.
        const bool toggles = note <= 69;
        local.pageIndex->setIndex(toggles && stepOf(local.pageIndex) == page ? 24 : page);
    }
    else if (note >= 84 && note <= 86 && recorderShown > 0)
    {
        // recorderShown is 0 for USB and 1 or 2 for the cards, so the card index is one less.
        const int card = recorderShown - 1;
        // Playing from a marker spans press and release: the press passes false here, and
        // buttonReleased passes true for the same key.
        if (note == 84)
            ae::sdAddMarker(card);
        else if (note == 85)
            ae::sdMoveMarkerToPosition(card);
        else
            ae::sdPlayFromMarker(card, false);
    }
    else if (note >= keyRewind && note <= keyRecord)
        pressTransport(note);
    else if (note >= keyUp && note <= keyZoom)
        pressBrowse(note);
}

// Handles one key of a strip; the row of the note selects the function. The channel c is negative
// for a strip that shows none, and from dcaBase up it is a DCA.
void DorvikSurface::pressStrip(int note, int s, double timeStamp)
{
    Strip& strip = strips[(size_t) s];
    const int c = channelOfStrip(s);
    switch (note / stripCount)
    {
        // For channels 0 to 47 the press only starts the hold, and expireRecHold switches phantom
        // power once it has run out; a short press changes nothing. Other strips toggle their REC
        // parameter at once. In EQ mode the key does nothing, in custom mode it goes to the custom
        // controls, and with sends on fader both of these exceptions are off.
        case 0: // REC
            if (mode == modeCustom && !sendsOnFader)
                customRecPressed(s, timeStamp);
            else if (mode == modeEq && !sendsOnFader)
                break;
            else if (c >= 0 && c <= lastHeadampChannel)
                strip.recHold.start(timeStamp);
            else
                cycle(parOf(strip.rec->getNode()));
            break;
        case 1:
            soloPressed(c);
            break;
        case 2:
            mutePressed(s, c);
            break;
        case 3: // SELECT
            // Empty strips and DCAs cannot be selected.
            if (c < 0 || c >= dcaBase)
                break;
            // With selectSolos on and one of the two solo states active, selecting a channel also
            // solos it. Without an active solo SELECT only selects.
            if (ncl::isOn(local.config->selectSolos) && engine.stat != nullptr &&
                (ncl::isOn(engine.stat->solo) || ncl::isOn(engine.stat->sip)))
                engine.strips[c]->solo->setIndex(1);
            local.selectedStrip->setIndex(c);
            break;
        default: // V-pot push
            // The push is timed here only with sends on fader or in the modes up to pan.
            // vpotReleased then tells a short push from a hold.
            if ((sendsOnFader || mode <= modePan) && strip.vpot->getNode() != nullptr)
                strip.vpotHold.start(timeStamp);
            if (sendsOnFader)
                break;
            // Only the first four strips have a custom V-pot push.
            if (mode == modeCustom && s < 4)
                customVpotPressed(s);
            else if (mode == modeEq)
                eqVpotPressed(s, timeStamp);
            break;
    }
}

// Toggles the solo of a channel or DCA. With exclusive solo all other solos are cleared first.
void DorvikSurface::soloPressed(int c)
{
    if (c < 0 || c > lastChannel)
        return;
    ae::Csolocfg* soloConfig = engine.config != nullptr ? engine.config->solo : nullptr;
    const bool exclusive = ncl::isOn(local.config->exclusiveSolo) && soloConfig != nullptr;
    if (c >= dcaBase)
    {
        ncl::Cpar* solo = engine.dcas[c - dcaBase]->solo;
        // Read before the solos are cleared. Read afterwards, a soloed DCA would look off, and the
        // press would switch it on again instead of off.
        const bool wasOn = ncl::isOn(solo);
        if (exclusive)
            soloConfig->clearAllSolos();
        solo->setIndex(wasOn ? 0 : 1);
        return;
    }
    ae::Cchannel& channel = *engine.strips[c];
    // Read before clearing, for the same reason as with a DCA. With exclusive solo and channel 5
    // soloed, pressing 5 leaves nothing soloed, while pressing 6 moves the solo to 6.
    const bool wasOn = ncl::isOn(channel.solo);
    if (exclusive)
        soloConfig->clearAllSolos();
    ae::Ctalkback* talkback = engine.config != nullptr ? engine.config->talkback : nullptr;
    // The strip that carries talkback is never soloed from a surface.
    const bool isTalkback = talkback != nullptr && talkback->talkbackStrip(engine) == &channel;
    // The talkback strip is set to off rather than left alone, so a solo it got elsewhere goes
    // with the press.
    if (isTalkback || wasOn)
    {
        channel.solo->setIndex(0);
        return;
    }
    channel.solo->setIndex(1);
    // The selection follows only a solo that is switched on here; switching one off, or pressing a
    // DCA, leaves it unchanged.
    if (ncl::isOn(local.config->soloSelects))
        local.selectedStrip->setIndex(c);
}

void DorvikSurface::mutePressed(int s, int c)
{
    Strip& strip = strips[(size_t) s];
    // An inverted mute toggles the parameter the strip is bound to and skips the DCA and override
    // handling below.
    if (strip.invertedMute && strip.mute->getNode() != nullptr)
    {
        cycle(parOf(strip.mute->getNode()));
        return;
    }
    if (c < 0 || c > lastChannel)
        return;
    if (c >= dcaBase)
    {
        cycle(engine.dcas[c - dcaBase]->mute);
        return;
    }
    // Three cases in order: set the override, take it back, or toggle the channel's own mute. A
    // press that ends an override therefore leaves the mute itself as it was.
    ae::Cchannel& channel = *engine.strips[c];
    // Muted only by a mute group or a solo in place: the override lets it through instead of muting it twice.
    if (ncl::isOn(engine.controlEngine->config->muteOverride) && stepOf(channel.effectiveMute) > 1)
        channel.muteOverride->setIndex(1);
    else if (ncl::isOn(channel.muteOverride))
        channel.muteOverride->setIndex(0);
    else
        cycle(channel.mute);
}

void DorvikSurface::pressAssignment(int note)
{
    // Each assignment key first leaves sends on fader, even when the mode stays the same.
    midiNode.sendsToFader->setIndex(0);
    int newMode = note - firstModeNote;
    if (note == customLayerDownNote || note == customLayerUpNote)
    {
        if (mode == modeCustom)
        {
            // Each surface has its own layer parameter, picked by index. The layer keys change it
            // only while custom mode is already on; from another mode the first press just opens
            // custom mode on its current layer.
            ncl::CparInt* layer = prefs.customControls[4 + index];
            // The layer's listener lays the new layer out and announces it.
            layer->setInt(nextCustomLayer((int) layer->getValue(), note));
            return;
        }
        newMode = modeCustom;
    }
    else if (note == eqNote && mode == modeEq)
        newMode = savedMode;
    // Only the modes up to pan are remembered, so a second press of the EQ key returns to the last
    // of those. mode still has to hold the old value here, which is why the encoder is written
    // last.
    if (mode <= modePan)
        savedMode = mode;
    announceModeName();
    midiNode.encoder->setIndex(newMode);
}

// The press decides on or off by the channel's mode; in auto the final state is known only at the
// release.
void DorvikSurface::talkbackPressed(int which, double timeStamp)
{
    ae::Ctalkback* talkback = engine.config != nullptr ? engine.config->talkback : nullptr;
    if (talkback == nullptr)
        return;
    ae::Ctalkbackch& channel = *talkback->channels[which & 1];
    switch (stepOf(channel.mode))
    {
        // Auto toggles at once and times the key. Let go within talkbackLatchSeconds, the new
        // state stays; held longer, buttonReleased switches talkback off. A tap thus latches it, a
        // second tap ends it, and a long press talks only while held.
        case talkAuto:
            channel.on->selectNext();
            talkbackHolds[(size_t) (which & 1)].start(timeStamp);
            break;
        case talkPush:
            channel.on->setIndex(1);
            break;
        case talkLatch:
            channel.on->selectNext();
            break;
        default:
            break;
    }
}

// Ends what a press began. The strip and V-pot holds are judged by the time stamp of the release,
// not by the last tick.
void DorvikSurface::buttonReleased(int note, double timeStamp)
{
    if (note >= firstRecNote && note < firstSoloNote)
    {
        Strip& strip = strips[(size_t) note];
        // A release that comes after the hold's time acts even when no tick saw the hold run out.
        if (strip.recHold.expired(timeStamp))
            expireRecHold(note);
        // Stopped on every release, so a short press cannot run out later in tickInput.
        strip.recHold.stop();
        if (mode == modeCustom && !sendsOnFader)
            customRecReleased(note);
        return;
    }
    if (note >= firstVpotNote && note < firstVpotNote + stripCount)
    {
        vpotReleased(note - firstVpotNote, timeStamp);
        return;
    }
    if (note == talkbackNotes[0] || note == talkbackNotes[1])
    {
        const int which = note == talkbackNotes[0] ? 0 : 1;
        ae::Ctalkback* talkback = engine.config != nullptr ? engine.config->talkback : nullptr;
        Hold& hold = talkbackHolds[(size_t) which];
        // Only the auto mode starts this hold, so a push key gives false here and is switched off
        // below. The latch mode is excluded by its own test. tickInput does not watch the talkback
        // holds; they are judged only here.
        const bool latched = hold.isRunning() && !hold.expired(timeStamp, talkbackLatchSeconds);
        hold.stop();
        if (talkback != nullptr && !latched && stepOf(talkback->channels[which]->mode) != talkLatch)
            talkback->channels[which]->on->setIndex(0);
        return;
    }
    if (note == markerPlayNote && recorderShown > 0)
        ae::sdPlayFromMarker(recorderShown - 1, true);
}

// A short push ends the value display with sends on fader, and switches between pan and width in
// pan mode. In the modes up to trim a release also ends a value that is still shown, and in EQ
// mode the release goes to the EQ controls.
void DorvikSurface::vpotReleased(int s, double timeStamp)
{
    Strip& strip = strips[(size_t) s];
    const bool expired = strip.vpotHold.expired(timeStamp);
    if (expired)
        vpotHeld(s);
    // Read after the hold was asked whether it has expired: only one still running at this point
    // counts as a short push.
    const bool shortPress = strip.vpotHold.isRunning();
    strip.vpotHold.stop();
    if (sendsOnFader)
    {
        if (shortPress)
            endValue(s);
        return;
    }
    if (mode == modePan && shortPress)
    {
        // The flag outlives this push: vpotTurned and vpotHeld also work on the width while it is
        // set.
        strip.widthShown = !strip.widthShown;
        ncl::Cpar* par =
            strip.widthShown ? engine.strips[std::max(0, channelOfStrip(s))]->wid : parOf(strip.vpot->getNode());
        if (par != nullptr && channelOfStrip(s) >= 0 && channelOfStrip(s) < dcaBase)
            showValue(s, *par, true, widthValueSeconds);
    }
    else if (mode <= modeTrim && strip.valueUntil > 0)
        endValue(s);
    else if (mode == modeEq)
        eqVpotReleased(s, shortPress);
}

// Called by the tick or by a late release, and toggles phantom power. A strip without a headamp
// source is left alone, and so are the REC keys while they serve the custom controls.
void DorvikSurface::expireRecHold(int s)
{
    if (mode == modeCustom && !sendsOnFader)
        return;
    // The strip may show another channel by now: only the channel it shows at the end of the hold counts.
    if (ae::Csource* source = headampSource(channelOfStrip(s)))
        cycle(source->phantom);
}

// ---- faders, V-pots, jog ----

void DorvikSurface::faderMoved(int fader, int value)
{
    if (fader < 0 || fader > masterFader)
        return;
    // The master has its own listener; the other faders use the one of their strip.
    ncl::Clistener& listener = fader == masterFader ? *masterFaderListener : *strips[(size_t) fader].fader;
    ncl::Cpar* par = parOf(listener.getNode());
    if (par == nullptr)
        return;
    // Scales the position from 0 to 16383 onto the parameter's steps. With 1024 steps, 8192 gives
    // 512 and 16383 gives 1023, so the result stays below the step count. The product is made in
    // 64 bits before dividing, so it neither overflows nor loses the fraction too early.
    par->setIndex((int) ((int64_t) value * par->getSteps() / 16384));
    // Text is sent only when no value is on display. A fader in motion thus writes its line once
    // per display time, not with every message. The master has no strip to write to.
    if (ncl::isOn(prefs.midiFaderValue) && fader < masterFader && mode <= modePan &&
        strips[(size_t) fader].valueUntil == 0)
    {
        sendLine(fader, true, shownValue(*par));
        strips[(size_t) fader].valueUntil = now() + faderValueSeconds;
    }
}

// Steps the parameter that the V-pot stands for at the moment: an EQ control if eqVpotTurned takes
// the turn, the width if pan mode shows it, otherwise the one the strip is bound to.
void DorvikSurface::vpotTurned(int s, int delta)
{
    if (s < 0 || s >= stripCount)
        return;
    Strip& strip = strips[(size_t) s];
    if (mode == modeEq && !sendsOnFader && eqVpotTurned(s, delta))
        return;
    ncl::Cpar* par = parOf(strip.vpot->getNode());
    if (par == nullptr)
        return;
    const int c = channelOfStrip(s);
    if (mode == modePan && !sendsOnFader && strip.widthShown && c >= 0 && c < dcaBase)
        par = engine.strips[c]->wid;
    if (par == nullptr)
        return;
    // The step count goes in as well, so that the size of a turn can depend on how finely the
    // parameter is divided.
    par->stepBy(vpotStep(par->getSteps(), delta));
    const bool withModeText = sendsOnFader || mode <= modePan;
    // A time of 0 sets no end, so outside sends on fader and the modes up to custom this turn
    // starts no countdown.
    showValue(s, *par, withModeText, sendsOnFader || mode <= modeCustom ? vpotValueSeconds : 0);
}

// Runs when a V-pot has been held long enough and puts its parameter back to a fixed value: 100
// for a width, 0 for the others. These are values, not step indexes.
void DorvikSurface::vpotHeld(int s)
{
    if (sendsOnFader || mode <= modePan)
    {
        Strip& strip = strips[(size_t) s];
        const int c = channelOfStrip(s);
        if (strip.widthShown && c >= 0 && c < dcaBase && engine.strips[c]->wid != nullptr)
        {
            engine.strips[c]->wid->setValue(fullWidth);
            refreshRing(s);
        }
        else if (ncl::Cpar* par = parOf(strip.vpot->getNode()))
        {
            par->setValue(0.0f);
            showValue(s, *par, true, vpotValueSeconds);
        }
    }
    else if (mode == modeEq)
        eqVpotHeld(s);
}

// Moves the play position of the recorder shown, and only while it is stopped or paused.
void DorvikSurface::jogTurned(int delta)
{
    if (delta == 0 || !local.isConnected())
        return;
    if (recorderShown > 0 && engine.cards != nullptr)
    {
        ae::Czarnlive_stat& stat = engine.cards->stat(recorderShown - 1);
        const int state = stat.state.getIndex();
        // Whole units only: a length of 90.6 gives a limit of 90, and the position is held at 89
        // at most.
        const float limit = std::floor(stat.sessionlen.getValue());
        // Besides the state, a session has to be open (sessionpos above 0) and the position may
        // not already be past the limit.
        if ((state != ae::Czarnlive_stat::stateStop && state != ae::Czarnlive_stat::statePause) ||
            stat.sessionpos.getValue() <= 0 || stat.etime.getValue() > limit)
            return;
        stat.etime.stepBy(delta * 100);
        stat.jogLocateCountdown.store(2);
        if (stat.etime.getValue() >= limit)
            stat.etime.setValue(limit - 1, ncl::force);
        return;
    }
    if (recorderShown == 0 && engine.player != nullptr && engine.stat != nullptr &&
        stepOf(engine.stat->usbstate) >= usbReady)
    {
        ae::Caudioplayer& player = *engine.player;
        const int state = player.actstate.getIndex();
        // Unlike on a card, the position may reach the limit itself: a total of 200.4 allows 200.
        const float limit = std::floor(player.total.getValue());
        if ((state != playerStateStop && state != playerStatePause) || player.pos.getValue() > limit)
            return;
        player.pos.stepBy(delta);
        if (player.pos.getValue() >= limit)
            player.pos.setValue(limit, ncl::force);
    }
}

// ---- recorders ----

void DorvikSurface::nextRecorder()
{
    const bool connected = local.isConnected();
    bool present[2] = {false, false};
    // Without card objects the loop does not run and both cards count as absent.
    for (int card = 0; card < 2 && engine.cards != nullptr; ++card)
        present[card] = engine.cards->stat(card).sdstate.getIndex() != ae::Czarnlive_stat::sdNone;
    announceRecorderName();
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    showRecorder(dorvik::nextRecorder(recorderShown, connected, present[0], present[1]));
}

// A key that does not fit the recorder's state does nothing. While a card is shown the USB player
// is not touched.
void DorvikSurface::pressTransport(int note)
{
    if (!local.isConnected())
        return;
    if (recorderShown > 0 && engine.cards != nullptr)
    {
        const int card = recorderShown - 1;
        const int state = engine.cards->stat(card).state.getIndex();
        ncl::CparEnum& control = engine.cards->ctl(card).control;
        using S = ae::Czarnlive_stat;
        // Markers cannot be stepped while recording. Play switches between play and pause, record
        // starts only from stop, and stop is sent in every state.
        if (note == keyRewind && state != S::stateRec)
            ae::sdPrevMarker(card);
        else if (note == keyForward && state != S::stateRec)
            ae::sdNextMarker(card);
        else if (note == keyPlay && state == S::statePlay)
            control.setIndex(ae::Czarnlive_ctl::controlPause);
        else if (note == keyPlay && (state == S::stateStop || state == S::statePause))
            control.setIndex(ae::Czarnlive_ctl::controlPlay);
        else if (note == keyRecord && state == S::stateStop)
            control.setIndex(ae::Czarnlive_ctl::controlRec);
        else if (note == keyStop)
            control.setIndex(ae::Czarnlive_ctl::controlStop);
        return;
    }
    if (engine.player == nullptr || engine.recorder == nullptr || engine.stat == nullptr ||
        stepOf(engine.stat->usbstate) < usbReady)
        return;
    ae::Caudioplayer& player = *engine.player;
    ae::Caudiorecorder& recorder = *engine.recorder;
    // Both states are read because one stop key serves both: it goes to the recorder first, and
    // reaches the player only when the recorder is already stopped.
    const int playing = player.actstate.getIndex();
    const int recording = recorder.actstate.getIndex();
    if ((note == keyRewind || note == keyForward) && playing != playerStateError)
        player.action.setIndex(note == keyForward ? playerActionNext : playerActionPrev);
    else if (note == keyRecord)
    {
        // The record key starts or resumes a recording and pauses one that is running.
        if (recording == recorderStateStop || recording == recorderStatePause)
            recorder.action.setIndex(recorderActionRec);
        else if (recording == recorderStateRec)
            recorder.action.setIndex(recorderActionPause);
    }
    else if (note == keyStop && recording != recorderStateStop)
        recorder.action.setIndex(recorderActionStop);
    else if (note == keyStop && playing != playerStateStop)
        player.action.setIndex(playerActionStop);
    else if (note == keyPlay && playing == playerStatePlay)
        player.action.setIndex(playerActionPause);
    else if (note == keyPlay && (playing == playerStateStop || playing == playerStatePause))
    {
        // actionidx counts from 1 and browseIndex from 0, so the first file is passed as 1. It has
        // to be set before the action that uses it.
        player.actionidx.setInt(player.browseIndex.getIndex() + 1);
        player.action.setIndex(playerActionPlay);
    }
    else if (note == keyPlay && playing == playerStateError)
        player.action.setIndex(playerActionPlay);
}

// Up and down move the cursor in the list of sessions or files, and zoom opens or plays the entry
// under it.
void DorvikSurface::pressBrowse(int note)
{
    if (note != keyUp && note != keyDown && note != keyZoom)
        return;
    if (recorderShown > 0 && engine.cards != nullptr)
    {
        const int card = recorderShown - 1;
        ae::Czarnlive_stat& stat = engine.cards->stat(card);
        const int state = stat.state.getIndex();
        if (state != ae::Czarnlive_stat::stateStop && state != ae::Czarnlive_stat::statePause)
            return;
        ncl::Cpar* cursor = sessionCursorPar(recorderShown);
        if (cursor == nullptr)
            return;
        const int sessions = (int) stat.sessions.getValue();
        const int at = cursor->getIndex();
        if (note == keyZoom)
        {
            // Also covers an empty list: with 0 sessions a cursor at 0 fails the test and nothing
            // is opened.
            if (at < sessions)
            {
                // The list runs opposite to the session numbers: of 5 sessions, cursor 0 is
                // session 5 and cursor 4 is session 1. The number has to be set before the session
                // is opened.
                stat.sessionpos.setInt(sessions - at, ncl::force);
                ae::sdOpenSelectedSession(card);
            }
            return;
        }
        // Keeps the cursor between 0 and sessions - 1; an empty list allows no step either way.
        if (note == keyUp && at > 0)
            cursor->stepBy(-1);
        else if (note == keyDown && at < sessions - 1)
            cursor->stepBy(1);
        refreshRecorderNumber(recorderShown, true);
        return;
    }
    if (!local.isConnected() || engine.player == nullptr || engine.stat == nullptr ||
        stepOf(engine.stat->usbstate) < usbReady)
        return;
    ae::Caudioplayer& player = *engine.player;
    if (note == keyZoom)
    {
        // A file that is already the current one is not started again.
        if (player.browseIndex.getIndex() + 1 != (int) player.actidx.getValue())
        {
            player.actionidx.setInt(player.browseIndex.getIndex() + 1);
            player.action.setIndex(playerActionPlay);
        }
        return;
    }
    player.browseIndex.stepBy(note == keyUp ? -1 : 1);
    refreshRecorderNumber(0, true);
}

// ---- value displays ----

void DorvikSurface::showValue(int s, ncl::Cpar& par, bool withModeText, double seconds)
{
    // The label WIDTH belongs to pan mode only. With sends on fader the V-pot gets the text of pan
    // mode, whatever mode is.
    const bool width = mode == modePan && !sendsOnFader && strips[(size_t) s].widthShown;
    if (withModeText)
        sendLine(s, false, width ? "WIDTH" : modeText(sendsOnFader ? modePan : mode));
    sendLine(s, true, shownValue(par));
    // With 0 seconds an end time set earlier stays in force.
    if (seconds > 0)
        strips[(size_t) s].valueUntil = now() + seconds;
    refreshRing(s);
}

void DorvikSurface::endValue(int s)
{
    // Zero means that no value is shown; faderMoved waits for it before it writes the next one.
    strips[(size_t) s].valueUntil = 0;
    // Custom sections are counted 0 to 3, so strips 2 and 6 both refresh section 2.
    if (mode == modeCustom && !sendsOnFader)
        customSectionRefresh(s & 3);
    else
        refreshStrip(s);
    // The pan's ring again, after the width or the value it showed.
    if (mode == modePan && !sendsOnFader)
    {
        strips[(size_t) s].ring = -1;
        refreshRing(s);
    }
}

// Runs out the holds and value displays of the strips. One time is read for all of them, so strips
// are compared with the same moment.
void DorvikSurface::tickInput()
{
    const double t = now();
    for (int s = 0; s < stripCount; ++s)
    {
        Strip& strip = strips[(size_t) s];
        if (strip.recHold.expired(t))
            expireRecHold(s);
        // Tested before valueUntil on purpose: vpotHeld may show a new value and move its end
        // ahead. The other way round, an old value could be cleared and a new one drawn in the
        // same tick.
        if (strip.vpotHold.expired(t))
            vpotHeld(s);
        if (strip.valueUntil > 0 && t >= strip.valueUntil)
            endValue(s);
    }
}
} // namespace sfc
