// What a custom-control button does, as a table of actions by function type and one small function per action.
#include "surface/usercontrol/UserControlActions.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ae/SdRecorder.h"
#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "ce/Clibrary.h"
#include "ce/Clocalprefs.h"
#include "ce/daw/Cdawengine.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/user/AssignmentTypes.h"
#include "ce/user/CuserControls.h"
#include "ncl/Cpar.h"
#include "surface/ConsoleAudioEngine.h"
#include "surface/usercontrol/ShowNavigator.h"
#include "surface/usercontrol/UserControlLeds.h"

#include <array>

namespace sfc
{
namespace
{
using A = UserAction;

// Indexed by the function type's number, so the order of the rows must follow the enumeration:
// type 12, CHPAGE, finds channelPage. Too many rows fail to compile, but a missing last row would
// silently become the enumerator with value 0, and a row left out in the middle would shift those
// after it.
constexpr std::array<UserAction, ce::buttonTypeCount> actions = {
    A::none,         // OFF
    A::mute,         // MUTE
    A::solo,         // SOLO
    A::toggle,       // INS1
    A::toggle,       // INS2
    A::toggle,       // MGRP
    A::toggle,       // DCAMUTE
    A::sendsOnFader, // SOF
    A::spill,        // SPILL
    A::fxParameter,  // FXPAR
    A::dawButton,    // DAWBTN
    A::dawEncoder,   // DAWENC
    A::channelPage,  // CHPAGE
    A::globalPage,   // PAGE
    A::none,         // FDRPAGE
    A::none,         // VIEWPAGE
    A::other,        // OTHER
    A::gpio,         // GPIO
    A::none,         // FSTART
    A::showControl,  // SHOWCTL
    A::scenes,       // SCENES
    A::midiToggle,   // MIDICCT
    A::midiPush,     // MIDICCP
    A::midiToggle,   // MIDINT
    A::midiPush,     // MIDINP
    A::midiProgram,  // MIDIPGM
    A::usb,          // USBPR
    A::sdRecorder,   // SDRECA
    A::session,      // SESSIONA
    A::marker,       // MARKERA
    A::sdRecorder,   // SDRECB
    A::session,      // SESSIONB
    A::marker,       // MARKERB
};

/** The card of the SD functions: SD-1 for the A types, SD-2 for the B types. */
int sdCardOf(int function)
{
    // Relies on the numbering of the types: the recorder, session and marker types of the first
    // card come before buttonSdRecorderB, those of the second card from it onwards.
    return function >= ce::buttonSdRecorderB ? 1 : 0;
}

/** The CH PAGE pages a strip kind lacks (an input channel has all). */
struct MissingPages
{
    unsigned kind;
    // Unused places hold -1. They cannot match a real page, because channelPage turns negative
    // pages away before it asks stripHasPage.
    std::array<int, 5> pages;
};
constexpr int filterPage = 13, gatePage = 2, dynamicsPage = 3, postInsertPage = 6, sendPage = 8, sendEqPage = 12;
constexpr MissingPages missingPages[] = {
    {ae::stripAux, {filterPage, gatePage, dynamicsPage, postInsertPage, sendEqPage}},
    {ae::stripBus, {filterPage, gatePage, sendEqPage, -1, -1}},
    {ae::stripMain, {filterPage, gatePage, sendEqPage, -1, -1}},
    {ae::stripMatrix, {filterPage, gatePage, sendPage, sendEqPage, -1}},
};

bool stripHasPage(unsigned kind, int page)
{
    // A kind without a row has no missing pages. A bus strip is refused page 12 but allowed page
    // 8, while a matrix strip is refused both.
    for (const auto& row : missingPages)
        if (row.kind == kind)
            for (int missing : row.pages)
                if (missing == page)
                    return false;
    return true;
}

constexpr int homePage = 0;
constexpr int faderViewPage = 25;
constexpr int libraryPage = 20;
constexpr int faderViewSections = 3;
constexpr int firstSectionSlot = 8;
constexpr int virtualArea = 6;
constexpr int editorArea = 7;
constexpr int pushToTalk = 1;
constexpr int numberedLayerOffset = 6;
constexpr int ccBankLayers = 16;
constexpr int ccBankDown = 16;
constexpr int ccBankUp = 17;
constexpr int midiOn = 127;
constexpr int vpotPush = 4;
constexpr int dawPushes = 24;
// Written to gotomarker in place of a marker number when the marker function returns to the start.
constexpr int goToZero = 101;
/** The show navigation of each SHOW CONTROL item: GO, PREV, NEXT, GO PREV, GO NEXT. */
constexpr std::array<int, 5> showActions = {0, 2, 3, 4, 5};
// In this mode the show and scene buttons act on the console; in other modes they act on the show
// open in the editor.
constexpr int libraryMixerMode = 0;
constexpr const char* goTag = "GOTAG";

void set(ncl::Cpar* par, int index)
{
    // Missing nodes are skipped here, so the actions can pass optional parts of the trees without
    // testing them first.
    if (par != nullptr)
        par->setIndex(index, ncl::noForce, ncl::editorSource);
}

void setForced(ncl::Cpar& par, int index)
{
    par.setIndex(index, ncl::force, ncl::editorSource);
}

void toggle(ncl::Cpar* par)
{
    if (par != nullptr)
        par->selectNext();
}

/** Everything an action may reach; any part may be missing. */
struct Trees
{
    // The pointers are fetched anew for each event, when executeUserAction builds this object, so
    // an action works on the engines present at that moment and nothing is kept between presses.
    CaudioEngine* audio = getConsoleAudioEngine();
    CcontrolEngine* local = CcontrolEngine::getLocal();
    CcontrolEngine* mirror = CcontrolEngine::getMirror();

    ae::Cchannel* strip(int s) const
    {
        // The strip number comes from an assignment parameter and may be out of range; such a
        // number gives null, as a missing audio engine does, and callers test for that alone.
        return audio != nullptr && s >= 0 && s < CaudioEngine::stripCount ? audio->strips[s] : nullptr;
    }
    ae::Csolocfg* soloConfig() const
    {
        return audio != nullptr && audio->config != nullptr ? audio->config->solo : nullptr;
    }
    ce::CuserControls* localUser() const { return local != nullptr ? local->userControls : nullptr; }
};

/** One action's inputs. */
struct Act
{
    // Holds references to the caller's trees and page memory, so it must not outlive the call. The
    // target t is not null, because executeUserAction returns early without one; the actions use
    // it unchecked.
    const Trees& trees;
    int event;
    ncl::Cpar* t;
    int p1;
    int p2;
    int function;
    PageMemory& memory;
    int owner;

    bool pressed() const { return event == userPress; }
};

void mute(const Act& a)
{
    auto* strip = a.trees.strip(a.p1);
    if (strip == nullptr || a.trees.local == nullptr)
        return;
    // The order of the cases decides. With the preference on and an effective mute index of 2 or
    // more, the press sets the strip's override and leaves its own mute alone. Otherwise an
    // override that is on is taken back, and only without one does the strip's mute switch change.
    if (ncl::isOn(a.trees.local->config->muteOverride) && ncl::indexOf(strip->effectiveMute) >= 2)
        set(strip->muteOverride, 1);
    else if (ncl::isOn(strip->muteOverride))
        set(strip->muteOverride, 0);
    else
        toggle(strip->mute);
}

void solo(const Act& a)
{
    auto* strip = a.trees.strip(a.p1);
    if (strip == nullptr || a.trees.local == nullptr)
        return;
    // Switching a solo off ends here, so neither the exclusive clearing nor the strip selection
    // happens on that press.
    if (ncl::isOn(strip->solo))
    {
        set(strip->solo, 0);
        return;
    }
    // The other solos must be cleared before this strip's is set, or the clearing would take the
    // new one away as well.
    if (ncl::isOn(a.trees.local->config->exclusiveSolo))
        if (auto* config = a.trees.soloConfig())
            config->clearAllSolos();
    set(strip->solo, 1);
    if (ncl::isOn(a.trees.local->config->soloSelects))
        set(a.trees.local->selectedStrip, a.p1);
}

void sendsOnFader(const Act& a)
{
    // The target counts channels from 1 and uses 0 for none. With p1 = 4 a press writes 5, a
    // second press writes 0, and a press while it holds 3 moves it to 5.
    const int channel = a.p1 + 1;
    a.t->setInt((int) a.t->getValue() == channel ? 0 : channel, ncl::noForce, ncl::editorSource);
}

void spillFollowUp(const Act& a)
{
    auto* local = a.trees.local;
    // Only a target that is on, with one of the two spill areas as p1, changes the view; switching
    // a spill off leaves the page where it is.
    if (local == nullptr || !a.t->isOn() || (a.p1 != virtualArea && a.p1 != editorArea))
        return;
    // With several sections on the area the last one stays.
    for (int section = 0; section < faderViewSections; ++section)
    {
        // The sections occupy area slots 8 to 10. If sections 0 and 2 both show the area, the loop
        // runs through both and layerArea ends at 2.
        const auto* shown = local->getAreaSlot(firstSectionSlot + section);
        if (shown == nullptr || shown->getArea() != a.p1)
            continue;
        set(local->pageIndex, faderViewPage);
        set(local->layerArea, section);
    }
}

void spill(const Act& a)
{
    // The target holds the source number plus one, with 0 for no spill: p2 = 3 writes 4, and
    // pressing again writes 0. A release skips this step but still runs the follow-up, which looks
    // at the target as it then stands.
    if (a.pressed())
        set(a.t, a.t->getIndex() == a.p2 + 1 ? 0 : a.p2 + 1);
    spillFollowUp(a);
}

void channelPage(const Act& a)
{
    auto* local = a.trees.local;
    auto* strip = a.trees.strip(a.p1);
    const int page = channelPageOf(a.p2);
    if (local == nullptr || strip == nullptr || page < 0)
        return;
    const int current = local->pageIndex->getIndex();
    // A second press, with both page and strip already shown, goes back to what was saved. If the
    // saved page is the current one, going back would change nothing, so the home page is used
    // instead.
    if (current == page && local->selectedStrip->getIndex() == a.p1)
    {
        set(local->selectedStrip, a.memory.savedSelection);
        set(local->pageIndex, a.memory.savedPage == current ? homePage : a.memory.savedPage);
        return;
    }
    // Tested before the memory is written, so a refused page leaves the earlier way back intact.
    if (!stripHasPage(strip->kind, page))
        return;
    // Both values must be saved before the selection and page change. From page 2 on strip 4, a
    // button for page 2 of strip 7 saves 2 and 4; its second press selects strip 4 and, as the
    // saved page equals the current one, opens page 0.
    a.memory.savedPage = current;
    a.memory.savedSelection = local->selectedStrip->getIndex();
    set(local->selectedStrip, a.p1);
    set(local->pageIndex, page);
}

void globalPage(const Act& a)
{
    auto* local = a.trees.local;
    const int page = globalPageOf(a.p1);
    // Stateless pages are refused along with unknown ones, before the page memory is touched.
    if (local == nullptr || page < 0 || isStatelessPage(page))
        return;
    const int current = local->pageIndex->getIndex();
    if (current != page)
    {
        // Saved before the change, so that the next press finds the page that was left. The home
        // page stands in when the memory names the assigned page itself.
        a.memory.savedPage = current;
        set(local->pageIndex, page);
    }
    else
        set(local->pageIndex, a.memory.savedPage == page ? homePage : a.memory.savedPage);
}

void other(const Act& a)
{
    const int item = a.p1;
    auto* config = a.trees.audio != nullptr ? a.trees.audio->config : nullptr;
    switch (item)
    {
        case 0: // TBA
        case 1: // TBB
        {
            // The item number doubles as the talkback channel, 0 or 1. In push-to-talk mode the
            // target follows the button down and up; in another mode, or when the channel is
            // missing, it latches on the press.
            auto* talk = config != nullptr && config->talkback != nullptr ? config->talkback->channels[item] : nullptr;
            const bool push = talk != nullptr && ncl::indexOf(talk->mode) == pushToTalk;
            if (push)
                set(a.t, a.pressed() ? 1 : 0);
            else if (a.pressed())
                toggle(a.t);
            return;
        }
        case 4: // MONA
        case 5: // MONB
        case 6: // MONAB
            // Items 4, 5 and 6 write 0, 1 and 2, and the release changes nothing.
            if (a.pressed())
                set(a.t, item - 4);
            return;
        // These hold while the button is down: items 11, 12 and 13 write 1, 2 and 3, and the
        // release writes 0.
        case 11: // FDROFF
        case 12: // FDR-10DB
        case 13: // FDR0DB
            set(a.t, a.pressed() ? item - 10 : 0);
            return;
        case 16: // CHPREV
        case 17: // CHNEXT
            if (a.pressed())
                a.t->stepBy(item == 16 ? -1 : 1);
            return;
        case ce::buttonOtherCcBank:
        {
            // This item writes the owner's preference entry and not the target, so the owner index
            // must be inside the preference array.
            auto* prefs = a.trees.local != nullptr ? a.trees.local->localPrefs : nullptr;
            auto* entry = prefs != nullptr && a.owner >= 0 && a.owner < Clocalprefs::customControlCount
                              ? prefs->customControls[a.owner]
                              : nullptr;
            if (!a.pressed() || entry == nullptr)
                return;
            // Layers 0 to 15 map to entries 6 to 21, so p2 = 2 writes 8. The values 16 and 17 step
            // the entry down or up by one, and other values do nothing.
            if (a.p2 >= 0 && a.p2 < ccBankLayers)
                set(entry, a.p2 + numberedLayerOffset);
            else if (a.p2 == ccBankDown || a.p2 == ccBankUp)
                entry->stepBy(a.p2 == ccBankDown ? -1 : 1);
            return;
        }
        default:
            // Every other item toggles its switch.
            if (a.pressed())
                toggle(a.t);
            return;
    }
}

void gpio(const Act& a)
{
    constexpr int firstPulse = 4, lastPulse = 7;
    // Items 4 to 7 follow the button, on while held and off at release; the others toggle on the
    // press and ignore the release.
    if (a.p1 >= firstPulse && a.p1 <= lastPulse)
        set(a.t, a.pressed() ? 1 : 0);
    else if (a.pressed())
        toggle(a.t);
}

void showControl(const Act& a)
{
    auto* navigator = showNavigationSeam.get();
    if (navigator == nullptr || a.p1 < 0 || a.p1 >= (int) showActions.size())
        return;
    // The items are not numbered like the navigation actions: item 1, PREV, gives action 2, and
    // item 3, GO PREV, gives action 4. The range test above keeps the lookup inside the table.
    const int action = showActions[(size_t) a.p1];
    if (ce::getLibraryWindowMode().getIndex() == libraryMixerMode)
        navigator->navigateConsoleShow(action);
    else
        navigator->navigateLocalShow(action);
}

void scenes(const Act& a)
{
    // Program tags count from 1, so parameter 0 recalls tag 1.
    const int tag = a.p1 + 1;
    if (ce::getLibraryWindowMode().getIndex() == libraryMixerMode)
    {
        auto* library = a.trees.mirror != nullptr ? a.trees.mirror->library : nullptr;
        if (library == nullptr)
            return;
        // The console recalls the scene of the tag once the action names it.
        library->actionIndex->setInt(tag, ncl::noForce, ncl::editorSource);
        library->action->setFromText(goTag, -1, ncl::noForce, ncl::editorSource);
        return;
    }
    if (auto* navigator = showNavigationSeam.get())
    {
        // Load errors are shown only while the local engine is on the library page; without a
        // local engine the recall is quiet too.
        const bool quiet = a.trees.local == nullptr || a.trees.local->pageIndex->getIndex() != libraryPage;
        navigator->recallSceneByProgramTag(tag, quiet);
    }
}

void usb(const Act& a)
{
    auto* audio = a.trees.audio;
    if (audio == nullptr || audio->player == nullptr || audio->recorder == nullptr)
        return;
    auto& player = *audio->player;
    auto& recorder = *audio->recorder;
    // The player and the recorder number their actions separately: 4 is the next file for the
    // player but a new file for the recorder, so the two sets must not be mixed.
    constexpr int idleAction = 0, stop = 1, play = 2, pause = 3, next = 4, previous = 5;
    constexpr int recStop = 1, rec = 2, recPause = 3, newFile = 4;
    constexpr int playing = 1;
    // The browser counts from 0 and the active index from 1. With the list active, browse index 4
    // and active index 3, selected is 5 and playlist is true; with active index 5 it is false and
    // PLAY passes index 0.
    const int selected = player.browseIndex.getIndex() + 1;
    const bool playlist = player.actlist.isOn() && selected != player.actidx.getIndex();
    switch (a.p1)
    {
        // Stopping with a different entry selected first moves the active index to it, and the
        // stop action follows.
        case 0: // PSTOP
            if (playlist)
                setForced(player.actidx, selected);
            set(&player.action, stop);
            return;
        // The index goes in before the action, so it is already in place when the play action is
        // noticed.
        case 1: // PLAY
            set(&player.actionidx, playlist ? selected : idleAction);
            set(&player.action, play);
            return;
        case 2: // PPAUSE
            set(&player.action, pause);
            return;
        case 3: // PPLST
            set(&player.action, player.actstate.getIndex() == playing ? stop : play);
            return;
        case 4: // PPLPS
            set(&player.action, player.actstate.getIndex() == playing ? pause : play);
            return;
        case 5: // PNEXT
            set(&player.action, next);
            return;
        case 6: // PPREV
            set(&player.action, previous);
            return;
        case 7: // RSTOP
            set(&recorder.action, recStop);
            return;
        case 8: // RECORD
            set(&recorder.action, rec);
            return;
        case 9: // RPAUSE
            set(&recorder.action, recPause);
            return;
        case 10: // RNEW
            set(&recorder.action, newFile);
            return;
        default:
            return;
    }
}

bool isRecording(const ae::Czarnlive_stat& status)
{
    // Depends on the order of the states: those numbered above statePlay count as recording and
    // block opening sessions and moving between markers.
    return status.state.getIndex() > ae::Czarnlive_stat::statePlay;
}

void openSession(int card, ae::Czarnlive_stat& status, int n)
{
    // Sessions count from 1, so 0 or less means there is none to open. This covers an empty card
    // and a list position past the last session for both callers.
    if (n <= 0 || isRecording(status))
        return;
    // The position has to be written first, since the open call is given the card alone and not
    // the session number.
    setForced(status.sessionpos, n);
    ae::sdOpenSelectedSession(card);
}

void sdRecorder(const Act& a)
{
    auto* cards = ae::Ccards::getInstance();
    auto* user = a.trees.localUser();
    if (cards == nullptr)
        return;
    const int card = sdCardOf(a.function);
    auto& control = cards->ctl(card);
    auto& status = cards->stat(card);
    using C = ae::Czarnlive_ctl;
    // Read once before a command is written, so the combined play items decide on the state at the
    // moment of the press.
    const int state = status.state.getIndex();
    switch (a.p1)
    {
        case 0:
            set(&control.control, C::controlStop);
            return;
        case 1:
            set(&control.control, C::controlPlay);
            return;
        case 2:
            set(&control.control, C::controlRec);
            return;
        case 3:
            set(&control.control, C::controlPause);
            return;
        case 4: // PLAYSTOP
            set(&control.control, state == ae::Czarnlive_stat::statePlay ? C::controlStop : C::controlPlay);
            return;
        case 5: // PLAYPAUSE
            set(&control.control, state == ae::Czarnlive_stat::statePlay ? C::controlPause : C::controlPlay);
            return;
        case 6: // ADD
            set(&control.setmarker, 1);
            return;
        case 7:
            ae::sdPrevMarker(card);
            return;
        case 8:
            ae::sdNextMarker(card);
            return;
        case 9:  // PLAYMARKER
        case 10: // GOMARKER
        {
            // The list position counts from 0 and the card's marker position from 1. With 5
            // markers, position 2 goes to marker 3, while position 5 is refused. Without the user
            // controls position 0 is used, which an empty marker list refuses as well.
            const int m = user != nullptr ? user->markerPosition[card]->getIndex() : 0;
            if (m >= status.markers.getIndex() || isRecording(status))
                return;
            setForced(status.markerpos, m + 1);
            set(&control.gotomarker, status.markerpos.getIndex());
            if (a.p1 == 9)
                set(&control.control, C::controlPlay);
            return;
        }
        case 11: // SELSESSION
            // The list runs from the highest session number down: with 8 sessions, position 0
            // opens session 8 and position 7 opens session 1. A position of 8 or more gives 0 or
            // less, which openSession ignores.
            if (user != nullptr)
                openSession(card, status, status.sessions.getIndex() - user->sessionPosition[card]->getIndex());
            return;
        case 12: // PREV_S moves the session position one up, as the keyboard's command does.
            ae::sdNextSession(card);
            return;
        case 13: // NEXT_S moves it one down.
            ae::sdPrevSession(card);
            return;
        default:
            return;
    }
}

void session(const Act& a)
{
    if (auto* cards = ae::Ccards::getInstance())
    {
        const int card = sdCardOf(a.function);
        auto& status = cards->stat(card);
        // The parameter counts back from the highest session number, as in SELSESSION: with 8
        // sessions, p1 = 0 opens session 8 and p1 = 2 opens session 6.
        openSession(card, status, status.sessions.getIndex() - a.p1);
    }
}

void marker(const Act& a)
{
    auto* cards = ae::Ccards::getInstance();
    if (cards == nullptr)
        return;
    const int card = sdCardOf(a.function);
    auto& control = cards->ctl(card);
    auto& status = cards->stat(card);
    // Here p1 is the marker number itself, counted from 1, so the last marker equals the count and
    // is allowed. Zero passes this test even on a card without markers and returns to the start.
    if (a.p1 > status.markers.getIndex() || isRecording(status))
        return;
    if (a.p1 == 0)
    {
        // RETURN TO ZERO.
        setForced(status.markerpos, 0);
        control.stime.setValue(0.0f, ncl::noForce, ncl::editorSource);
        set(&control.gotomarker, goToZero);
        return;
    }
    setForced(status.markerpos, a.p1);
    set(&control.gotomarker, status.markerpos.getIndex());
}

void press(const Act& a)
{
    // Reached for presses alone, so the actions called from here need not look at the event.
    switch (userActionOf(a.function))
    {
        case A::none:
            return;
        case A::mute:
            mute(a);
            return;
        case A::solo:
            solo(a);
            return;
        case A::toggle:
            toggle(a.t);
            return;
        case A::sendsOnFader:
            sendsOnFader(a);
            return;
        case A::fxParameter:
            // A parameter with another number of steps is left unchanged by the press; a tempo
            // button gets its value through CsfcUserControl::tapTempo instead.
            if (a.t->getSteps() == 2)
                toggle(a.t);
            return;
        case A::channelPage:
            channelPage(a);
            return;
        case A::globalPage:
            globalPage(a);
            return;
        case A::showControl:
            showControl(a);
            return;
        case A::scenes:
            scenes(a);
            return;
        // Zero counts as off, so a press writes 127 from 0 and writes 0 when the target is on.
        case A::midiToggle:
            set(a.t, a.t->isOn() ? 0 : midiOn);
            return;
        case A::midiProgram:
            if (auto* midi = a.trees.mirror != nullptr ? a.trees.mirror->midiEngine : nullptr)
                midi->sendProgramChange(a.p1, a.p2);
            return;
        case A::usb:
            usb(a);
            return;
        case A::sdRecorder:
            sdRecorder(a);
            return;
        case A::session:
            session(a);
            return;
        case A::marker:
            marker(a);
            return;
        // Acting on press and release alike.
        case A::spill:
        case A::dawButton:
        case A::dawEncoder:
        case A::other:
        case A::gpio:
        case A::midiPush:
            return;
    }
}

/** The actions that run on press and release alike. */
void pressOrRelease(const Act& a)
{
    // Decides which actions see the release. One that must react to it needs its own case here;
    // those left to the default run through press, and their releases are dropped.
    switch (userActionOf(a.function))
    {
        case A::spill:
            spill(a);
            return;
        case A::dawButton:
            if (auto* user = a.trees.localUser())
                user->pressDawButton((unsigned) a.p1, a.pressed());
            return;
        case A::dawEncoder:
        {
            auto* daw = a.trees.local != nullptr ? a.trees.local->dawEngine : nullptr;
            // Only the pushes: the turns and the jog have no button.
            if (daw != nullptr && a.p1 >= 0 && a.p1 < dawPushes)
                daw->sendStripButton(daw->strips[a.p1], vpotPush, a.pressed());
            return;
        }
        case A::other:
            other(a);
            return;
        case A::gpio:
            gpio(a);
            return;
        case A::midiPush:
            set(a.t, a.pressed() ? midiOn : 0);
            return;
        default:
            if (a.pressed())
                press(a);
            return;
    }
}
} // namespace

UserAction userActionOf(int function)
{
    // A number outside the table gives none, so an unknown function type does nothing instead of
    // reading past the end.
    return function >= 0 && function < (int) actions.size() ? actions[(size_t) function] : UserAction::none;
}

void executeUserAction(int event, ncl::Cpar* target, ncl::Cpar* const params[3], int function, PageMemory& memory,
                       int owner)
{
    // The one gate for all actions: a missing target or an event other than press and release ends
    // here. Actions that do not write the target, such as the USB and SD ones, therefore still
    // need one to run.
    if (target == nullptr || (event != userPress && event != userRelease))
        return;
    const Trees trees;
    // Without a parameter array both values are 0, which the actions treat as an ordinary first
    // item or strip and not as missing.
    const int p1 = params != nullptr ? ncl::indexOf(params[0]) : 0;
    const int p2 = params != nullptr ? ncl::indexOf(params[1]) : 0;
    pressOrRelease(Act{trees, event, target, p1, p2, function, memory, owner});
}
} // namespace sfc
