// The channel copy and initialise operations over the audio-engine tree.
#include "shell/ChannelCopy.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ae/Cmtxdirect.h"
#include "ae/Coutdly.h"
#include "ae/CparTag.h"
#include "ce/Cscopes.h"
#include "console/ConsoleLayout.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

namespace channeltool
{
namespace
{
using ae::Cchannel;
using ncl::Cnode;
using ncl::Cpar;

// ---- small writes: every one with the editor as source and never forced, so read-only values stay -------------

void copyNode(Cnode* to, Cnode* from)
{
    // Null on either side and a node copied onto itself are quietly skipped. The callers below
    // lean on this: they pass optional parts of two strips straight in, and a part that either
    // strip lacks leaves the other's value alone.
    if (to != nullptr && from != nullptr && to != from)
        to->copyValues(*from, ncl::noForce);
}

// Null passes through, so a lookup on an absent block chains into copyNode, setStep or setLevel
// without a test at each step.
Cnode* childOf(Cnode* node, const char* key)
{
    return node != nullptr ? node->findChild(key) : nullptr;
}

// Null both when the key is missing and when the child found is not a parameter.
Cpar* parOf(Cnode* node, const char* key)
{
    auto* child = childOf(node, key);
    return child != nullptr ? child->asPar() : nullptr;
}

void copyChild(Cnode* to, Cnode* from, const char* key)
{
    copyNode(childOf(to, key), childOf(from, key));
}

void setStep(Cpar* par, int step)
{
    if (par != nullptr)
        par->setIndex(step, ncl::noForce, ncl::editorSource);
}

void setLevel(Cpar* par, float value)
{
    if (par != nullptr)
        par->setValue(value, ncl::noForce, ncl::editorSource);
}

// ---- models by identity -----------------------------------------------------------------------------------------

/** The row of a model list whose model id is id; -1 when the list has none. */
template <typename Node> int rowOfModel(const Node& node, const Cpar& list, int id)
{
    // The first match wins, and the ids come from the node whose list is searched. copyModelled
    // therefore passes the destination here with the source's id.
    for (int row = 0; row < list.getSteps(); ++row)
        if (node.modelId(row) == id)
            return row;
    return -1;
}

/**
    Puts to on from's model, found by its id in to's own list (lists of different lengths hold a model at
    different rows, so a position would land on another model), then copies the parameters by key. The '$' values
    are state (solo, assignment), not settings, and stay. False, changing nothing, when to cannot run the model.
*/
template <typename Node> bool copyModelled(Node& to, Cpar& toList, Node& from, Cpar& fromList)
{
    // Success without a write: a block already matches itself, and a false here would make a
    // caller reset it or switch it off.
    if (&to == &from)
        return true;
    // The row is found before anything is written, so a false return leaves the destination
    // untouched. If the source runs id 6 and that id sits at row 3 of the destination's list, row
    // 3 is set whatever row the source holds it at.
    const int row = rowOfModel(to, toList, from.modelId());
    if (row < 0)
        return false;
    // The model comes before its parameters, so the keys below are looked up and written with the
    // new model already chosen.
    setStep(&toList, row);
    ncl::forEachChild(from,
                      [&](Cnode& child)
                      {
                          const char* key = child.getName();
                          // The source's list parameter is skipped because its position belongs to
                          // the source's own list and would overwrite the row just set by id. The
                          // null test has to stand before key[0] is read.
                          if (&child == &fromList || !child.isVisible() || key == nullptr || key[0] == '$')
                              return;
                          // A key the destination lacks gives null, which copyNode ignores, so
                          // models that share part of their keys exchange just that part.
                          copyNode(to.findChild(key), &child);
                      });
    return true;
}

bool copyEqualiser(ae::Cequalizer& to, ae::Cequalizer& from)
{
    // Without a model list on both sides there is no id to match, so the whole node is copied. The
    // result is then true, which keeps copyEq from resetting what was just written.
    auto* toList = to.modelParam();
    auto* fromList = from.modelParam();
    if (toList == nullptr || fromList == nullptr)
    {
        copyNode(&to, &from);
        return true;
    }
    return copyModelled(to, *toList, from, *fromList);
}

bool copyDynamics(ae::Cdynamics& to, ae::Cdynamics& from)
{
    return copyModelled(to, to.getModel(), from, from.getModel());
}

// ---- sections ---------------------------------------------------------------------------------------------------

/** What one copy needs besides the two strips. */
struct Pass
{
    CaudioEngine& engine;
    // Refers to the array built in copyChannel, so a Pass must not outlive that call.
    const bool (&sections)[sectionCount];
    const Choices& choices;
    // These three arrays already combine the user's marks with what the pair of kinds offers, so
    // the copying code tests them alone.
    bool mainSends[mainSendCount];
    bool sends[sendCount];
    bool feeds[feedCount];
};

void copyConnection(Cchannel& d, Cchannel& s, int offset)
{
    auto* to = d.input;
    auto* from = s.input;
    if (to == nullptr || from == nullptr)
        return;
    copyChild(to, from, "conn");
    // Consecutive destinations take consecutive inputs, so one copy patches a run of channels.
    if (ncl::isOn(to->mainGroup))
        setStep(to->mainInput, ncl::indexOf(from->mainInput) + offset);
    // The alternate input moves by the same offset as the main one. A source at step 5 copied onto
    // three strips gives steps 6, 7 and 8; with a single target the offset is 0 and the strip gets
    // step 5 itself.
    if (ncl::isOn(to->altGroup))
        setStep(to->altInput, ncl::indexOf(from->altInput) + offset);
    copyNode(to->srcauto, from->srcauto);
    copyNode(to->altsrc, from->altsrc);
}

void copyInput(Cchannel& d, Cchannel& s)
{
    if (d.input == nullptr || s.input == nullptr)
        return;
    copyNode(d.input->invert, s.input->invert);
    copyNode(d.input->trim, s.input->trim);
    copyNode(d.input->balance, s.input->balance);
    // Gain and phantom are copied just between channels and aux strips; the settings above go
    // between any two kinds whose inputs hold them.
    if (isChannelLike((int) d.kind) && isChannelLike((int) s.kind))
    {
        copyNode(d.input->gain, s.input->gain);
        copyNode(d.input->phantom, s.input->phantom);
    }
    if (d.kind == ae::stripMatrix && s.kind == ae::stripMatrix)
        copyNode(d.direct, s.direct);
}

void copyDelay(Cchannel& d, Cchannel& s)
{
    // Each side picks its own block, so the same three copies serve channel to bus, bus to channel
    // and channel to aux.
    const bool fromInput = isChannelLike((int) s.kind);
    const bool toInput = isChannelLike((int) d.kind);
    // The input delay and the output delay hold the same three settings under different keys.
    Cpar* fromMode = fromInput ? s.input->delayMode : s.outputDelay->mode;
    Cpar* fromOn = fromInput ? s.input->delayOn : s.outputDelay->on;
    Cpar* fromDelay = fromInput ? s.input->delay : s.outputDelay->dly;
    Cpar* toMode = toInput ? d.input->delayMode : d.outputDelay->mode;
    Cpar* toOn = toInput ? d.input->delayOn : d.outputDelay->on;
    Cpar* toDelay = toInput ? d.input->delay : d.outputDelay->dly;
    if (!fromInput && !toInput)
    {
        // Two output delays have the same layout, so the whole node goes across. Two channel-like
        // strips cannot do this: their input node also holds gain, trim and the like, which belong
        // to another section.
        copyNode(d.outputDelay, s.outputDelay);
        return;
    }
    // The mode first: it re-defines the delay's range, which the delay is then read in.
    copyNode(toMode, fromMode);
    copyNode(toOn, fromOn);
    copyNode(toDelay, fromDelay);
}

void copyDyn(Cchannel& d, Cchannel& s)
{
    const auto how = dynCopyOf((int) s.kind, (int) d.kind);
    if (how == DynCopy::none || d.dynamics == nullptr || s.dynamics == nullptr)
        return;
    if (how == DynCopy::fromAux)
    {
        auto* dyn = d.dynamics;
        // A starting point, set before copyDynamics so that copied values win over it. If the
        // destination's list lacks the aux's model, copyDynamics changes nothing and CMB at mix
        // 100 and gain 0 remains.
        dyn->getModel().setFromText("CMB", -1, ncl::noForce, ncl::editorSource);
        setLevel(parOf(dyn, "mix"), 100.0f);
        setLevel(parOf(dyn, "gain"), 0.0f);
    }
    // The result is not used: a model missing from the destination's list leaves its dynamics as
    // they stand, and the key filter and crossover still follow the rules below.
    copyDynamics(*d.dynamics, *s.dynamics);
    if (how == DynCopy::whole)
    {
        copyNode(d.dynKey, s.dynKey);
        copyNode(d.crossover, s.crossover);
        return;
    }
    if (how == DynCopy::dynamicsOnly)
        return;
    // Reached for keyOff and fromAux alone. They treat the key filter alike and differ in the
    // crossover, which keyOff copies and fromAux sets to type 0.
    setStep(parOf(d.dynKey, "type"), 0);
    setStep(parOf(d.dynKey, "src"), 0);
    if (how == DynCopy::keyOff)
        copyNode(d.crossover, s.crossover);
    else
        setStep(parOf(d.crossover, "type"), 0);
}

/** A standard EQ's band places, converted by the kinds' rule. */
void convertStandardEq(ae::Cequalizer& to, ae::Cequalizer& from, EqCopy how)
{
    // Row 0 is the standard model, which copyEq has checked on the source. The destination is put
    // on it first, so that the band places written below are those of the standard EQ.
    setStep(to.modelParam(), 0);
    copyNode(to.mixParam(), from.mixParam());
    copyNode(&to.onSwitch(), &from.onSwitch());
    const bool toBus = how == EqCopy::toBusSide;
    // Bands travel as step numbers, so a step must mean the same on both sides; the shelf types
    // are the exception handled here. Onto a bus, place 7 lands on place 10 and place 19 on place
    // 25; between channel and aux the places are equal. The loop also writes the shelf gains, so
    // the flattening at the end must come after it.
    for (int p = 0; p < inputEqPlaces; ++p)
    {
        int step = ncl::indexOf(from.band(p));
        const bool shelfType = p == lowShelfType || p == inputHighShelfType;
        // An aux low shelf at CUT (step 2, place 3) becomes step 4 on a bus and step 0 on a
        // channel.
        if (shelfType && step == cutStep && how != EqCopy::channelToAux)
            step = toBus ? bw12Step : peqStep;
        setStep(to.band(toBus ? busPlaceOf[p] : p), step);
    }
    // Bands 2 and 5 and the tilt have no counterpart in the source, so old gains there would still
    // colour the copied curve. Their other settings are left as they were.
    if (toBus)
    {
        for (const char* key : busGainsCleared)
            setLevel(parOf(&to, key), 0.0f);
        return;
    }
    // A channel has no CUT shelf: the shelf becomes a flat PEQ.
    if (how == EqCopy::auxToChannel)
        for (const int typePlace : {lowShelfType, inputHighShelfType})
            if (ncl::indexOf(from.band(typePlace)) == cutStep)
                setLevel(to.band(typePlace == lowShelfType ? lowShelfGain : inputHighShelfGain), 0.0f);
}

void copyEq(Cchannel& d, Cchannel& s)
{
    const auto how = eqCopyOf((int) s.kind, (int) d.kind);
    if (how == EqCopy::none || d.eq == nullptr || s.eq == nullptr)
        return;
    auto& to = *d.eq;
    auto& from = *s.eq;
    // Position 0 in the source's own list. Copying by key would put a standard EQ's bands on the
    // wrong bus bands, since the two sides number them differently; other models keep their keys
    // and go by identity even between kinds.
    const bool standard = ncl::indexOf(from.modelParam()) == 0;
    if (how == EqCopy::same || how == EqCopy::withPreEq || !standard)
    {
        // A model the destination's list lacks (the channel-only one) cannot run there: the EQ starts afresh.
        if (!copyEqualiser(to, from))
            to.resetToDefaults();
        // Independent of the main EQ's outcome: the pre EQ is copied even when the main one was
        // reset.
        if (how == EqCopy::withPreEq)
            copyNode(d.preEq, s.preEq);
        return;
    }
    convertStandardEq(to, from, how);
}

void switchInsertOff(ae::Cinsert& insert)
{
    setStep(insert.on, 0);
    setStep(insert.ins, 0);
    setStep(insert.mode, 0);
    setLevel(insert.weight, 0.0f);
}

void copyInsert(CaudioEngine& engine, ae::Cinsert* to, ae::Cinsert* from)
{
    if (to == nullptr || from == nullptr)
        return;
    // 0 means no unit is assigned. The whole insert can then be copied, which leaves the
    // destination without a unit too.
    const int fromUnit = ncl::indexOf(from->ins);
    if (fromUnit == 0)
    {
        copyNode(to, from);
        // The source has no mode to hand over, so the destination's old mode and weight would
        // survive the copy; they are cleared instead.
        if (to->mode != nullptr && from->mode == nullptr)
        {
            setStep(to->mode, 0);
            setLevel(to->weight, 0.0f);
        }
        return;
    }
    const int toUnit = ncl::indexOf(to->ins);
    // Steps 1 to fxUnitCount name effect units, counted from 0 in the engine: source step 3 and
    // destination step 5 copy unit(2) onto unit(4). A destination without a unit, or a step beyond
    // that range on either side, falls through to switching the insert off.
    if (toUnit > 0 && fromUnit <= console::fxUnitCount && toUnit <= console::fxUnitCount)
    {
        auto& source = engine.fx->unit(fromUnit - 1);
        auto& target = engine.fx->unit(toUnit - 1);
        // The destination keeps its own unit and takes the model and its values, where that unit can run it.
        if ((!source.isPremiumModel() || target.hasFullTable()) &&
            copyModelled(target, target.model(), source, source.model()))
        {
            // Just the switch is copied. Copying ins as well would move the destination onto the
            // source's unit.
            copyNode(to->on, from->on);
            return;
        }
    }
    // A refused copy has written nothing to the destination's unit, so that unit keeps its model
    // and values while the insert lets go of it.
    switchInsertOff(*to);
}

void copyConfig(Cchannel& d, Cchannel& s)
{
    if (d.solosafe != nullptr)
    {
        // A source without this setting counts as off, so the destination does not keep an old
        // solo safe.
        if (s.solosafe != nullptr)
            copyNode(d.solosafe, s.solosafe);
        else
            setStep(d.solosafe, 0);
    }
    copyNode(d.proc, s.proc);
    copyNode(d.busmono, s.busmono);
    copyNode(d.ptap, s.ptap);
    copyNode(d.tapwid, s.tapwid);
    copyNode(d.mon, s.mon);
}

void copyLook(Cchannel& d, Cchannel& s)
{
    copyNode(d.clink, s.clink);
    copyNode(d.col, s.col);
    copyNode(d.name, s.name);
    copyNode(d.icon, s.icon);
    copyNode(d.led, s.led);
}

/** The send slot by which other strips reach a bus or matrix; -1 for the other kinds. */
int sendSlotOf(const Cchannel& strip)
{
    // The number counts within the strip's own kind, so it is added to the start of that kind's
    // range of sends.
    if (strip.kind == ae::stripBus)
        return console::sends::buses.first + strip.number;
    if (strip.kind == ae::stripMatrix)
        return console::sends::matrices.first + strip.number;
    return -1;
}

void copyFeeds(const Pass& pass, Cchannel& d, Cchannel& s)
{
    // Here the writes go to the feeding strips, not to the destination: in each chosen feeder, the
    // send towards the source is copied over its send towards the destination.
    auto** strips = pass.engine.strips;
    if (s.kind == ae::stripMain && d.kind == ae::stripMain)
    {
        for (int j = 0; j < firstMainFeed; ++j)
            if (pass.feeds[j])
                copyNode(strips[j]->mainSend[d.number], strips[j]->mainSend[s.number]);
        return;
    }
    const int toSlot = sendSlotOf(d);
    const int fromSlot = sendSlotOf(s);
    if (toSlot < 0 || fromSlot < 0)
        return;
    // The mains send to matrices but not to buses, so the four positions from 64 on count just
    // when both strips are matrices.
    const bool matrices = s.kind == ae::stripMatrix && d.kind == ae::stripMatrix;
    const int last = matrices ? feedCount : firstMainFeed;
    for (int j = 0; j < last; ++j)
    {
        if (!pass.feeds[j])
            continue;
        // Position 65, for example, is the second main: mains.first + 1.
        auto* feeder = j < firstMainFeed ? strips[j] : strips[console::strips::mains.first + j - firstMainFeed];
        copyNode(feeder->send[toSlot], feeder->send[fromSlot]);
    }
}

void copyOnto(const Pass& pass, Cchannel& d, Cchannel& s, int offset)
{
    const auto& on = pass.sections;
    if (on[conn])
        copyConnection(d, s, offset);
    if (on[in])
        copyInput(d, s);
    if (on[filter])
        copyNode(d.filter, s.filter);
    if (on[delay])
        copyDelay(d, s);
    if (on[gate] && d.gate != nullptr && s.gate != nullptr)
    {
        copyDynamics(*d.gate, *s.gate);
        copyNode(d.gateKey, s.gateKey);
    }
    if (on[dyn])
        copyDyn(d, s);
    if (on[eq])
        copyEq(d, s);
    if (on[pre])
        copyInsert(pass.engine, d.preInsert, s.preInsert);
    if (on[post])
        copyInsert(pass.engine, d.postInsert, s.postInsert);
    if (on[config])
        copyConfig(d, s);
    if (on[cust])
        copyLook(d, s);
    if (on[tags])
        copyNode(d.tags, s.tags);
    if (on[pan])
    {
        copyNode(d.pan, s.pan);
        copyNode(d.wid, s.wid);
    }
    if (on[fdr])
        copyNode(d.fdr, s.fdr);
    if (on[mute])
        copyNode(d.mute, s.mute);
    for (int k = 0; k < mainSendCount; ++k)
        if (pass.mainSends[k])
            copyNode(d.mainSend[k], s.mainSend[k]);
    for (int k = 0; k < sendCount; ++k)
        if (pass.sends[k])
            copyNode(d.send[k], s.send[k]);
    // Called without a test, as it has its own: unmarked feeders and kinds without a slot copy
    // nothing.
    copyFeeds(pass, d, s);
}

bool isMarked(const std::string& text, int position)
{
    // A position past the end reads as unmarked, so a short or empty scope string selects nothing
    // there.
    return position >= 0 && position < (int) text.size() && text[(size_t) position] == '+';
}

/** The strip at position i of a kind's list, or null. */
Cchannel* stripOfKind(CaudioEngine& engine, int kind, int i)
{
    // countOfKind gives 0 for a kind outside the table, so this test also keeps byKind from being
    // indexed out of range.
    if (i < 0 || i >= countOfKind(kind))
        return nullptr;
    return engine.strips[console::strips::byKind[kind].first + i];
}

void mark(ncl::Cpar* string, int position)
{
    if (string != nullptr)
        string->setChar(position, '+', ncl::noForce, ncl::editorSource);
}

void clearScopes(ce::Cscopes& work)
{
    work.execText("@", -1, ncl::editorSource);
}

ncl::CparStr* stripString(ce::Cscopes& work, int kind)
{
    // Indexed by kind, so the order must stay that of the Kind enum: channel, aux, bus, main,
    // matrix.
    ncl::CparStr* strings[kindCount] = {work.channels, work.aux, work.buses, work.mains, work.matrices};
    return kind >= 0 && kind < kindCount ? strings[kind] : nullptr;
}
} // namespace

bool initChannels(CaudioEngine& engine, ce::Cscopes& work, const Choices& choices, const ApplyDefaults& apply)
{
    const int kind = choices.destKind;
    const int count = countOfKind(kind);
    bool any = false;
    clearScopes(work);
    for (int i = 0; i < count; ++i)
        if (choices.selected[(size_t) i])
        {
            mark(stripString(work, kind), i);
            any = true;
        }
    // The scopes are taken as they stand, offered for this kind or not: the factory state of a section a kind
    // lacks changes nothing.
    work.contents->setFromText(choices.sections.c_str(), -1, ncl::noForce, ncl::editorSource);
    work.mainSends->setFromText(choices.mainSends.c_str(), -1, ncl::noForce, ncl::editorSource);
    work.busSends->setFromText(choices.sends.c_str(), -1, ncl::noForce, ncl::editorSource);
    apply(&work);

    // Has to follow apply, so that the input group ends at 0 whatever the factory state put there.
    if (isChannelLike(kind) && isMarked(choices.sections, conn))
        for (int i = 0; i < count; ++i)
            if (choices.selected[(size_t) i])
                if (auto* strip = stripOfKind(engine, kind, i); strip != nullptr && strip->input != nullptr)
                    setStep(strip->input->mainGroup, 0);

    if (!isBusLike(kind))
        return any;
    // The second pass: the sends of the chosen feeding strips into the destinations, and nothing else of them.
    clearScopes(work);
    for (int j = 0; j < feedCount; ++j)
    {
        if (!isMarked(choices.feeds, j))
            continue;
        // Feed positions below the mains are global strip numbers; the mains follow them.
        const int strip = j < firstMainFeed ? j : console::strips::mains.first + j - firstMainFeed;
        // A strip is marked in its own kind's string at its offset within that kind. With 40
        // channels first, feed position 41 becomes position 1 of the aux string.
        for (int k = 0; k < kindCount; ++k)
            if (console::strips::byKind[k].contains(strip))
                mark(stripString(work, k), console::strips::byKind[k].offsetOf(strip));
    }
    for (int k = 0; k < count; ++k)
    {
        if (!choices.selected[(size_t) k])
            continue;
        // In this pass the destinations are marked as sends rather than as strips: a main by its
        // place among the main sends, a bus or matrix by its slot in the shared send string.
        if (kind == mainKind)
            mark(work.mainSends, k);
        else
            mark(work.busSends, kind == bus ? console::sends::buses.first + k : console::sends::matrices.first + k);
    }
    apply(&work);
    return any;
}

int copyChannel(CaudioEngine& engine, const Choices& choices)
{
    if (choices.source < 0 || choices.source >= console::strips::count)
        return 0;
    auto& source = *engine.strips[choices.source];
    const int b = (int) source.kind;
    const int a = choices.destKind;
    const int count = countOfKind(a);

    bool sections[sectionCount];
    // The strings may carry marks for dots that this pair does not offer. "FILTER" marked for aux
    // onto aux, for instance, is dropped here.
    for (int k = 0; k < sectionCount; ++k)
        sections[k] = dotShown(k, b, a) && isMarked(choices.sections, k);
    Pass pass{engine, sections, choices, {}, {}, {}};
    for (int k = 0; k < mainSendCount; ++k)
        pass.mainSends[k] = dotShown(mainDot, b, a) && isMarked(choices.mainSends, k);
    for (int k = 0; k < sendCount; ++k)
        pass.sends[k] = dotShown(sendDot, b, a) && isMarked(choices.sends, k);
    for (int j = 0; j < feedCount; ++j)
        pass.feeds[j] = dotShown(feedDot, b, a) && isMarked(choices.feeds, j);

    // Numbers restart with each kind, so the kinds must match too: channel 3 and bus 3 are
    // different strips.
    const auto isSource = [&](int i) { return a == b && i == source.number; };
    int targets = 0;
    // Counted ahead of the copying, because the first strip's offset already depends on whether
    // more follow.
    for (int i = 0; i < count; ++i)
        if (choices.selected[(size_t) i] && !isSource(i))
            ++targets;

    int offset = 0;
    for (int i = 0; i < count; ++i)
    {
        if (!choices.selected[(size_t) i] || isSource(i))
            continue;
        // Three targets get offsets 1, 2 and 3, continuing after the source's own input; a lone
        // target keeps 0. Skipped positions do not count, so gaps in the selection leave no gaps
        // in the inputs.
        if (targets >= 2)
            ++offset;
        if (auto* d = stripOfKind(engine, a, i))
            copyOnto(pass, *d, source, offset);
    }
    return targets;
}
} // namespace channeltool
