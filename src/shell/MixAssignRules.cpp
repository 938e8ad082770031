// The mix assignment pop-up's rules over the audio-engine tree.
#include "shell/MixAssignRules.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ncl/Cpar.h"

#include <cstdio>

namespace
{
namespace strips = console::strips;

/** A tap point above this ("ptap" AFL, POST) is after the fader. */
constexpr int lastPreFaderTap = 5;
constexpr float minus10Db = -10.0f;
constexpr float unityDb = 0.0f;
// Stands for -oo: it is the step written to switch a level off, and the step a fader is tested
// against before its dB value is copied.
constexpr int lowestLevelStep = 0;

/** Where a strip index of a tile lies in the tree: the tiles run through the strips up to the last main. */
ae::Cchannel* stripOf(CaudioEngine& engine, int strip)
{
    // The range test comes before the array access, so callers may pass any index and need only
    // check the result for null.
    return strip >= 0 && strip < strips::count ? engine.strips[strip] : nullptr;
}

/** Sets par to index when it has one and the index differs; counts the change. */
int writeIndex(ncl::Cpar* par, int index)
{
    // A null parameter counts as no change, which lets callers pass members that a send lacks
    // without testing them first. An equal index is not set again.
    if (par == nullptr || par->getIndex() == index)
        return 0;
    par->setIndex(index, ncl::noForce, ncl::editorSource);
    // Reads the index back instead of trusting the call, so a setting that did not take effect is
    // not counted.
    return par->getIndex() == index ? 1 : 0;
}

int writeValue(ncl::Cpar* par, float value)
{
    if (par == nullptr)
        return 0;
    // Changes are judged by step, not by value: a dB value that lands on the step already held
    // counts as 0, although setValue was still called.
    const int before = par->getIndex();
    par->setValue(value, ncl::noForce, ncl::editorSource);
    return par->getIndex() != before ? 1 : 0;
}

int writeLevel(ncl::Cpar* level, int choice, const ae::Cchannel& source)
{
    using C = mixassign::Choices;
    switch (choice)
    {
        case C::levelOff:
            return writeIndex(level, lowestLevelStep);
        case C::levelMinus10:
            return writeValue(level, minus10Db);
        case C::levelUnity:
            return writeValue(level, unityDb);
        case C::levelFromFader:
            // A fader at -oo has no value in dB to copy: the send goes to -oo too.
            if (source.fdr == nullptr)
                return 0;
            return source.fdr->getIndex() == lowestLevelStep ? writeIndex(level, lowestLevelStep)
                                                             : writeValue(level, source.fdr->getValue());
        default:
            return 0;
    }
}

int writeEnable(ncl::Cpar* on, int choice, const ae::Cchannel& source)
{
    using C = mixassign::Choices;
    switch (choice)
    {
        case C::enableOff:
            return writeIndex(on, 0);
        case C::enableOn:
            return writeIndex(on, 1);
        case C::enableFromMute:
            // Mute and enable have opposite senses: a muted source strip switches its send off, an
            // unmuted one switches it on.
            return writeIndex(on, ncl::isOn(source.mute) ? 0 : 1);
        default:
            return 0;
    }
}

/** index of steps scaled onto n positions, rounded to the nearest. */
int scaled(const ncl::Cpar* par, int n)
{
    // Fewer than two steps would make the divisor below zero, and fewer than two positions leave
    // nothing to scale onto.
    if (par == nullptr || par->getSteps() < 2 || n < 2)
        return 0;
    const int steps = par->getSteps();
    // Adding half the divisor before dividing rounds to the nearest position. Index 80 of 161
    // steps on 56 positions is (80 * 55 * 2 + 160) / 320 = 28, from an exact 27.5. The product is
    // formed in long long so that it cannot overflow an int.
    return (int) (((long long) par->getIndex() * (n - 1) * 2 + (steps - 1)) / (2 * (steps - 1)));
}
} // namespace

namespace mixassign
{
TileTarget tileTarget(CaudioEngine& engine, int selectedStrip, int tile)
{
    TileTarget target;
    auto* destination = stripOf(engine, selectedStrip);
    // Turning inputs away here is what lets the last branch below treat any strip that is neither
    // bus nor main as a matrix.
    if (destination == nullptr || tile < 0 || tile >= tileCount || strips::inputs.contains(selectedStrip))
        return target;
    auto* source = stripOf(engine, tile);
    if (source == nullptr)
        return target;
    if (strips::buses.contains(selectedStrip))
    {
        // A bus cannot feed itself, and mains do not feed buses, so these tiles stay empty.
        if (tile == selectedStrip || mainTiles.contains(tile))
            return target;
        // One send array serves both buses and matrices, so the strip's offset within its kind is
        // added to the first send of that kind.
        target.send = source->send[console::sends::buses.first + strips::buses.offsetOf(selectedStrip)];
    }
    else if (strips::mains.contains(selectedStrip))
    {
        if (mainTiles.contains(tile))
            return target;
        target.mainSend = source->mainSend[strips::mains.offsetOf(selectedStrip)];
    }
    else
        target.send = source->send[console::sends::matrices.first + strips::matrices.offsetOf(selectedStrip)];
    // Source and destination are filled in only once a send is found, so a target that is not
    // visible has all its pointers null.
    if (target.visible())
    {
        target.source = source;
        target.destination = destination;
    }
    return target;
}

std::string title(int selectedStrip)
{
    const char* kind = strips::buses.contains(selectedStrip)      ? "BUS"
                       : strips::mains.contains(selectedStrip)    ? "MAIN"
                       : strips::matrices.contains(selectedStrip) ? "MATRIX"
                                                                  : nullptr;
    if (kind == nullptr)
        return {};
    int first = strips::buses.first;
    // Finds where the strip's own kind begins, so that numbering restarts at 1 in each kind: the
    // fifth bus strip reads "BUS 5".
    for (const auto& range : strips::byKind)
        if (range.contains(selectedStrip))
            first = range.first;
    char text[48];
    std::snprintf(text, sizeof text, "%s %d FEED CONFIGURATION", kind, selectedStrip - first + 1);
    return text;
}

int previousStrip(int selectedStrip)
{
    return selectedStrip > strips::destinations.first ? selectedStrip - 1 : selectedStrip;
}

int nextStrip(int selectedStrip)
{
    return selectedStrip < strips::destinations.last() ? selectedStrip + 1 : selectedStrip;
}

TileState tileState(const TileTarget& target, int tileWidth)
{
    TileState state;
    if (target.send != nullptr)
    {
        const auto& send = *target.send;
        state.on = ncl::isOn(send.on);
        state.hasPre = send.pre != nullptr;
        // A send without a mode yields -1, which matches neither mode below, and its pre switch
        // then decides between pre and post.
        const int mode = ncl::indexOf(send.mode, -1);
        if (mode == ae::Cchsend::modeGroup)
            state.tapKind = group;
        else if (mode == ae::Cchsend::modePre)
        {
            // The tap point belongs to the source strip, not to the send. A tap of 6 gives
            // tapFromPostFader whatever preOn says; at 5 or lower, or with no tap at all, preOn
            // picks the badge.
            const int tap = target.source != nullptr ? ncl::indexOf(target.source->ptap, -1) : -1;
            state.tapKind = tap > lastPreFaderTap   ? tapFromPostFader
                            : ncl::isOn(send.preOn) ? tapIgnoringMute
                                                    : tapOrPre;
        }
        else
            state.tapKind = ncl::isOn(send.pre) ? tapOrPre : post;
        state.levelBar = scaled(send.level, tileWidth - 6);
        state.panLink = ncl::indexOf(send.panLink);
        const bool mono = target.destination != nullptr && ncl::isOn(target.destination->busmono);
        // Pan is drawn only for a send that has no pre switch, is not linked, and feeds a
        // destination that is not mono.
        state.panShown = send.pre == nullptr && state.panLink == 0 && !mono;
        const int half = tileWidth / 2;
        // Centres a travel of tileWidth - 8 positions in the tile. At width 62 the scaled pan runs
        // 0 to 53 and shifts by 31 - 27 = 4, giving 4 to 57; the middle step of 161 lands on 31,
        // the same place a send without pan gets.
        state.panPosition = send.pan != nullptr ? scaled(send.pan, tileWidth - 8) + half - (tileWidth - 8) / 2 : half;
    }
    else if (target.mainSend != nullptr)
    {
        const auto& send = *target.mainSend;
        state.on = ncl::isOn(send.on);
        // A main send has only pre or post here, and the pan fields keep their defaults, so no pan
        // is drawn.
        state.tapKind = ncl::isOn(send.pre) ? tapOrPre : post;
        state.hasPre = true;
        state.levelBar = scaled(send.level, tileWidth - 6);
    }
    return state;
}

int apply(const Choices& choices, const TileTarget& target)
{
    // Past this test at least one of send and mainSend is set, which the choices between the two
    // below rely on when they dereference send.
    if (!target.visible() || target.source == nullptr)
        return 0;
    const auto& source = *target.source;
    int changes = 0;
    const int mode = choices.sendMode;
    // Neither main sends nor the sends of buses know a group mode: "GROUP" leaves them as they are.
    if (mode > Choices::keepMode)
    {
        if (mode != Choices::groupMode)
        {
            auto* pre = target.mainSend != nullptr ? target.mainSend->pre : target.send->pre;
            if (pre != nullptr)
                changes += writeIndex(pre, mode == Choices::tapOrPreMode ? 1 : 0);
        }
        // The choices have "KEEP" in front, so they sit one above the send's mode steps: postMode,
        // 2, writes step 1.
        if (target.send != nullptr && target.send->mode != nullptr)
            changes += writeIndex(target.send->mode, mode - 1);
    }
    if (choices.ignoreMute > Choices::keepMute && target.send != nullptr)
        changes += writeIndex(target.send->preOn, choices.ignoreMute == Choices::ignoreOn ? 1 : 0);
    if (choices.level > Choices::keepLevel)
        changes +=
            writeLevel(target.mainSend != nullptr ? target.mainSend->level : target.send->level, choices.level, source);
    // The test for a pan guards the link as well: a send without pan has neither written.
    if (choices.panning > Choices::keepPan && target.send != nullptr && target.send->pan != nullptr)
    {
        auto& send = *target.send;
        switch (choices.panning)
        {
            case Choices::panCentre:
                // Link and pan are separate parameters, so centring a linked send can add 2 to the
                // count.
                changes += writeIndex(send.panLink, 0);
                changes += writeValue(send.pan, 0.0f);
                break;
            case Choices::panFromStrip:
                changes += writeIndex(send.panLink, 0);
                // A source strip without a pan still has the send's link cleared above; the send's
                // pan then stays where it was.
                if (source.pan != nullptr)
                    changes += writeValue(send.pan, source.pan->getValue());
                break;
            case Choices::panLinked:
                changes += writeIndex(send.panLink, 1);
                break;
            // Takes panReversed and any higher value.
            default:
                changes += writeIndex(send.panLink, 2);
                break;
        }
    }
    if (choices.enable > Choices::keepEnable)
        changes +=
            writeEnable(target.mainSend != nullptr ? target.mainSend->on : target.send->on, choices.enable, source);
    return changes;
}
} // namespace mixassign
