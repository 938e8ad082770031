// How a user control is lit, as tables read by small functions.
#include "surface/usercontrol/UserControlLeds.h"

#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "ce/user/AssignmentTypes.h"
#include "models/TapTempo.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "surface/ConsoleAudioEngine.h"

#include <array>

namespace sfc
{
namespace
{
using R = LedRule;

// A row's position is the button function type itself: ledRuleOf indexes the table directly, so
// rows must stay in the order of that numbering. Type 5 (MGRP), for instance, reads the sixth row
// and is lit as a mute. A row left out at the end would quietly become off, the enum's zero value.
constexpr std::array<LedRule, ce::buttonTypeCount> ledRules = {
    R::off,         // OFF
    R::mute,        // MUTE
    R::solo,        // SOLO
    R::onOff,       // INS1
    R::onOff,       // INS2
    R::mute,        // MGRP
    R::mute,        // DCAMUTE
    R::stateless,   // SOF
    R::stateless,   // SPILL
    R::fxParameter, // FXPAR
    R::dawIndex,    // DAWBTN
    R::dawIndex,    // DAWENC
    R::channelPage, // CHPAGE
    R::globalPage,  // PAGE
    R::stateless,   // FDRPAGE
    R::stateless,   // VIEWPAGE
    R::other,       // OTHER
    R::onOff,       // GPIO
    R::onOff,       // FSTART
    R::showControl, // SHOWCTL
    R::scenes,      // SCENES
    R::onOff,       // MIDICCT
    R::onOff,       // MIDICCP
    R::onOff,       // MIDINT
    R::onOff,       // MIDINP
    R::onOff,       // MIDIPGM
    R::usb,         // USBPR
    R::sdRecorder,  // SDRECA
    R::idle,        // SESSIONA
    R::idle,        // MARKERA
    R::sdRecorder,  // SDRECB
    R::idle,        // SESSIONB
    R::idle,        // MARKERB
};

// Items are not in page order: item 2 opens page 13 and item 3 opens page 2, so an item must go
// through channelPageOf before it is compared with a page index.
constexpr std::array<int, 11> channelPages = {0, 1, 13, 2, 3, 4, 5, 6, 7, 8, 12};
// Items 9, 10, 12 and 13 map to 29, 28, 25 and 30, the pages listed in statelessPages; their
// buttons therefore show ledStateless whichever page is open.
constexpr std::array<int, 16> globalPages = {14, 15, 16, 17, 18, 19, 20, 21, 22, 29, 28, 24, 25, 30, 26, 27};
constexpr std::array<int, 4> statelessPages = {25, 28, 29, 30};

/** The OTHER items that do not read their target. */
enum OtherItem : int
{
    // Items 4 to 6 are tested as one range, and the distance from this first item is the target
    // step that lights the button.
    monitorPhones = 4,
    monitorBoth = 6,
    firstFixedFader = 11,
    lastFixedFader = 13,
    channelPrevious = 16,
    channelNext = 17,
    ccBank = ce::buttonOtherCcBank
};
// Added to a CC BANK number to get its "customcontrol" step: bank 0 is step 6 and bank 15 is step
// 21.
constexpr int numberedLayerOffset = 6;
constexpr int ccBankLayers = 16;

struct SecondaryRow
{
    // Part of the search key, because encoder and button types are numbered separately and the
    // same number can occur in both.
    bool encoder;
    int function;
    SecondaryNode node;
};

// A pair of control kind and function type that has no row here resolves to SecondaryNode::none.
// The first matching row wins.
constexpr SecondaryRow secondaryRows[] = {
    {false, ce::buttonChannelPage, SecondaryNode::selectedStrip},
    {false, ce::buttonFaderPage, SecondaryNode::layerNode},
    {false, ce::buttonViewPage, SecondaryNode::layerNode},
    {true, ce::encoderFx, SecondaryNode::fxModel},
    {false, ce::buttonFxParameter, SecondaryNode::fxModel},
    {true, ce::encoderSelectedSend, SecondaryNode::selectedStrip},
    {true, ce::encoderDca, SecondaryNode::dcaName},
    {false, ce::buttonDcaMute, SecondaryNode::dcaName},
    {false, ce::buttonMuteGroup, SecondaryNode::muteGroupName},
};

int targetIndex(const ncl::Cpar* target)
{
    // Null reads as step 0, which usbState and sdState both take for stop, so a stop button
    // without a target is lit as active.
    return target != nullptr ? target->getIndex() : 0;
}

// Tells three cases apart: no target gives ledNone, a target that is off gives ledIdle, and one
// that is on gives the caller's colour.
int onOff(const ncl::Cpar* target, int on)
{
    if (target == nullptr)
        return ledNone;
    return target->isOn() ? on : ledIdle;
}

int otherState(const LedInputs& in)
{
    const int item = in.p1;
    if (item >= monitorPhones && item <= monitorBoth)
    {
        if (in.target == nullptr)
            return ledNone;
        // Item 5 lights when the target stands at step 1, item 6 when it stands at step 2.
        return in.target->getIndex() == item - monitorPhones ? ledActive : ledIdle;
    }
    if (item >= firstFixedFader && item <= lastFixedFader)
        return ledStateless;
    if (item == channelPrevious || item == channelNext)
        return ledIdle;
    // Bank 3 lights only while layerEntry is 9. The default layerEntry of -1 matches no bank,
    // since the smallest sum is 6.
    if (item == ccBank)
        return in.p2 >= 0 && in.p2 < ccBankLayers && in.layerEntry == in.p2 + numberedLayerOffset ? ledActive : ledIdle;
    return onOff(in.target, ledActive);
}

/** USB player and recorder, by item; s is the player's or the recorder's "$actstate" (0 STOP .. 3 ERROR). */
int usbState(int item, int s)
{
    constexpr int stop = 0, play = 1, pause = 2, error = 3;
    switch (item)
    {
        case 0: // PSTOP
        case 7: // RSTOP
            // An error is shown on the stop buttons in the muted colour; stop itself counts as
            // their active state.
            return s == error ? ledMuted : s == stop ? ledActive : ledIdle;
        case 1: // PLAY
        case 2: // PPAUSE
        case 3: // PPLST
        case 4: // PPLPS
            // The four play items share one answer, so PLAY and PPAUSE look the same while the
            // player runs or is paused.
            return s == play ? ledPlaying : s == error ? ledMuted : s == pause ? ledSoloed : ledIdle;
        case 8: // RECORD
        case 9: // RPAUSE
            // State 1 means recording here, hence the muted colour instead of the playing one. An
            // error leaves these two idle and shows on RSTOP.
            return s == play ? ledMuted : s == pause ? ledSoloed : ledIdle;
        default:
            return ledIdle;
    }
}

/** SD recorder, by item; s is the card's "state" (0 STOP, 1 PPAUSE, 2 PLAY, 3 REC) or the item's own target. */
int sdState(int item, int s, bool setMarker)
{
    // Pause and play are numbered the other way round from usbState (1 is pause, 2 is play), so
    // the two sets of constants cannot be shared.
    constexpr int stop = 0, pause = 1, play = 2, rec = 3;
    switch (item)
    {
        case 0: // STOP
            return s == stop ? ledActive : ledIdle;
        case 1: // PLAY
        case 4: // PLAYSTOP
            return s == play ? ledPlaying : ledIdle;
        case 2: // REC
            return s == rec ? ledMuted : ledIdle;
        case 3: // PAUSE
            return s == pause ? ledSoloed : ledIdle;
        case 5: // PLAYPAUSE
        case 9: // PLAYMARKER
            return s == pause ? ledSoloed : s == play ? ledPlaying : ledIdle;
        case 6: // ADD
            // ADD ignores the card's state and follows the marker flag alone.
            return setMarker ? ledActive : ledIdle;
        default:
            // Items up to 13 without a case of their own, such as 7 and 8, stay idle; above 13
            // nothing is lit.
            return item <= 13 ? ledIdle : ledNone;
    }
}
} // namespace

LedRule ledRuleOf(int function)
{
    // The range is checked while the number is still signed, so a negative type gives off instead
    // of becoming a huge index.
    return function >= 0 && function < (int) ledRules.size() ? ledRules[(size_t) function] : LedRule::off;
}

int channelPageOf(int item)
{
    return item >= 0 && item < (int) channelPages.size() ? channelPages[(size_t) item] : -1;
}

int globalPageOf(int item)
{
    return item >= 0 && item < (int) globalPages.size() ? globalPages[(size_t) item] : -1;
}

bool isStatelessPage(int page)
{
    for (int p : statelessPages)
        if (p == page)
            return true;
    return false;
}

int ledStateOf(const LedInputs& in)
{
    const auto* t = in.target;
    switch (ledRuleOf(in.function))
    {
        case R::off:
            return ledNone;
        case R::mute:
            return onOff(t, ledMuted);
        case R::solo:
            return onOff(t, ledSoloed);
        case R::onOff:
            return onOff(t, ledActive);
        case R::stateless:
            return ledStateless;
        case R::fxParameter:
            if (t == nullptr)
                return ledNone;
            // Only a two-step parameter can be shown as on or off; one with more steps stays idle
            // at every value.
            return t->getSteps() == 2 ? onOff(t, ledActive) : ledIdle;
        case R::dawIndex:
            // The shift by one keeps 0 free for a missing target: step 0 gives 1 (idle) and step 1
            // gives 2 (active).
            return t != nullptr ? t->getIndex() + 1 : ledNone;
        case R::channelPage:
            // Both must match: with p1 = 5 and p2 = 2 the button lights only while page 13 is open
            // and strip 5 is selected.
            return in.pageIndex == channelPageOf(in.p2) && in.selectedStrip == in.p1 ? ledActive : ledIdle;
        case R::globalPage:
        {
            const int page = globalPageOf(in.p1);
            // Tested before the comparison below, so such a button never turns active, even while
            // its own page is open.
            if (isStatelessPage(page))
                return ledStateless;
            return in.pageIndex == page ? ledActive : ledIdle;
        }
        case R::other:
            return otherState(in);
        case R::showControl:
            return t != nullptr && t->isOn() ? ledIdle : ledNone;
        case R::scenes:
            if (t == nullptr)
                return ledNone;
            // The target counts scenes from 1 and p1 from 0: p1 = 0 lights at step 1, and step 0
            // lights no scene button.
            return t->getIndex() == in.p1 + 1 ? ledActive : ledIdle;
        case R::usb:
            return usbState(in.p1, targetIndex(t));
        case R::sdRecorder:
            return sdState(in.p1, targetIndex(t), in.setMarker);
        case R::idle:
            return ledIdle;
    }
    return ledNone;
}

int blinkIntervalOf(int function, const ncl::Cpar* target)
{
    // The name is examined last, after the null test that makes reading it possible. A hidden tap
    // key does not flash.
    if (function != ce::buttonFxParameter || target == nullptr || !target->isVisible() ||
        !ae::isTapKey(target->getName()))
        return 0;
    return ae::tapIntervalMs(target);
}

SecondaryNode secondaryNodeOf(bool encoder, int function)
{
    for (const auto& row : secondaryRows)
        if (row.encoder == encoder && row.function == function)
            return row.node;
    return SecondaryNode::none;
}

ncl::Cnode* findSecondaryNode(bool encoder, int function, int p1)
{
    auto* local = CcontrolEngine::getLocal();
    auto* audio = getConsoleAudioEngine();
    // The engines are looked up anew on each call, and either may be null. Only the effects, DCA
    // and mute group kinds use p1, as an index checked against the count before the access; the
    // strip and layer kinds ignore it.
    switch (secondaryNodeOf(encoder, function))
    {
        case SecondaryNode::none:
            return nullptr;
        case SecondaryNode::selectedStrip:
            return local != nullptr ? local->selectedStrip : nullptr;
        case SecondaryNode::layerNode:
            return local != nullptr ? local->layerNode : nullptr;
        case SecondaryNode::fxModel:
            if (audio == nullptr || audio->fx == nullptr || p1 < 0 || p1 >= CaudioEngine::fxUnitCount)
                return nullptr;
            // Points into the effects unit, which keeps ownership; the caller must not delete it.
            return &audio->fx->unit(p1).model();
        case SecondaryNode::dcaName:
            return audio != nullptr && p1 >= 0 && p1 < CaudioEngine::dcaCount ? audio->dcas[p1]->name : nullptr;
        case SecondaryNode::muteGroupName:
            return audio != nullptr && p1 >= 0 && p1 < CaudioEngine::muteGroupCount ? audio->muteGroups[p1]->name
                                                                                    : nullptr;
    }
    return nullptr;
}
} // namespace sfc
