// Record marks by scope: the strip sections come from the snapshot section table, so a snippet and a snapshot
// agree on what a section is; only the custom controls, fader areas and the marks themselves are new here.
#include "library/ScopeMarking.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "library/DocumentApply.h"
#include "library/ScopeGate.h"
#include "library/SnapshotLayout.h"
#include "library/StripSections.h"

#include <string>

namespace library
{
namespace
{
/** Sends of a strip kind that exist: from first to last (exclusive); mains have only the matrix sends. */
struct SendRange
{
    int first;
    int last;
};

// It is constexpr so that the assertion below can check it at compile time. A matrix strip gets
// the empty range 0 to 0, so the send loop in markStrip does not run for it.
constexpr SendRange sendRangeOf(int group)
{
    switch (group)
    {
        case mainGroup:
            return {console::sends::matrices.first, sendCount};
        case matrixGroup:
            return {0, 0};
        default:
            return {0, sendCount};
    }
}
// Pins the positions that the send flags are read by: the matrix sends start at 16 and the sends
// end before 24. If the layout constants move, the build stops here instead of marking other
// sends.
static_assert(sendRangeOf(mainGroup).first == 16 && sendRangeOf(channelGroup).last == 24);

// Null is accepted because callers pass the result of a tree lookup straight in, and a strip or
// group may lack the item. Anything but focus sets the recorded mark outright: on for add, off for
// remove.
void apply(ncl::Cnode* item, RecordMark mark)
{
    if (item == nullptr)
        return;
    if (mark == RecordMark::focus)
        item->setRecordFocus(true);
    else
        item->setRecorded(mark == RecordMark::add);
}

// A text the scope lacks counts as nothing in, so a missing text leaves its items unmarked.
bool isIn(const ncl::CparStr* text, int position)
{
    return text != nullptr && text->isFlagSet(position);
}

// Marks the parts of one strip in three passes: table members by section, main sends, then bus and
// matrix sends. The caller has already checked that the strip itself is in scope; flags only
// choose among its parts.
void markStrip(ae::Cchannel& strip, int group, const SectionFlags& flags, RecordMark mark)
{
    for (int m = 0; m < stripMemberCount; ++m)
    {
        const auto& member = stripMembers[m];
        // Members the table reads but never writes are the model's own values, not the user's.
        if (member.write != WriteForm::none && flags.sections[member.section])
            apply(findNode(&strip, member.path), mark);
    }
    // Flags count from 0 but the child keys from 1: flag 0 belongs to child "1".
    auto* mainSends = strip.findChild("main");
    for (int p = 0; p < mainSendCount; ++p)
        if (flags.mainSends[p] && mainSends != nullptr)
            apply(mainSends->findChild(std::to_string(p + 1).c_str()), mark);
    auto* sends = strip.findChild("send");
    const auto range = sendRangeOf(group);
    // j indexes the flags and the send keys alike, so a narrowed range must keep the original
    // numbers. For a main strip j runs from 16 to 23, and flags 0 to 15 have no effect even when
    // set.
    for (int j = range.first; j < range.last; ++j)
        if (flags.sends[j] && sends != nullptr)
            apply(findNode(sends, sendKey(j)), mark);
}

void markStrips(CaudioEngine& engine, const ce::Cscopes& scope, RecordMark mark)
{
    // Read once for all strips: the contents and send texts belong to the scope as a whole, not to
    // a strip.
    const auto flags = SectionFlags::of(&scope);
    // Position n in a group's text stands for the strip at firstStrip + n, so the texts are read
    // group by group while the engine keeps one flat array. Positions without a strip are passed
    // over.
    for (int g = 0; g < (int) std::size(stripGroups); ++g)
        for (int n = 0; n < stripGroups[g].count; ++n)
            if (isIn(stripScope(scope, g), n) && engine.strips[stripGroups[g].firstStrip + n] != nullptr)
                markStrip(*engine.strips[stripGroups[g].firstStrip + n], g, flags, mark);
}

void markGroups(CaudioEngine& engine, const ce::Cscopes& scope, RecordMark mark)
{
    const auto flags = SectionFlags::of(&scope);
    // Both kinds of group share one member table. A mute group passes dca as false, which leaves
    // out the members flagged dcaOnly; the section flag must be set in either case.
    auto markGroup = [&](ae::Cgroup* group, bool dca)
    {
        for (int i = 0; i < groupMemberCount; ++i)
            if (flags.sections[groupMembers[i].section] && (dca || !groupMembers[i].dcaOnly))
                apply(group != nullptr ? group->findChild(groupMembers[i].key) : nullptr, mark);
    };
    for (int n = 0; n < dcaCount; ++n)
        if (isIn(scope.dcas, n))
            markGroup(engine.dcas[n], true);
    for (int n = 0; n < muteGroupCount; ++n)
        if (isIn(scope.muteGroups, n))
            markGroup(engine.muteGroups[n], false);
}

void markSignals(CaudioEngine& engine, const ce::Cscopes& scope, RecordMark mark)
{
    // Walks one group of signals: position k of text decides for the child at index k + 1. A group
    // the tree lacks ends the loop before its first turn.
    auto walk = [&](const std::string& path, int count, const ncl::CparStr* text)
    {
        auto* groupNode = findNode(&engine, path.c_str());
        for (int k = 0; k < count && groupNode != nullptr; ++k)
            if (isIn(text, k))
                apply(groupNode->findChildByIndex(k + 1), mark);
    };
    for (int g = 0; g < inputGroupCount; ++g)
        walk(std::string("io.in.") + inputGroupKey(g), inputGroupSize(g), scope.sources[g]);
    for (int g = 0; g < outputGroupCount; ++g)
        walk(std::string("io.out.") + outputGroupKey(g), outputGroupSize(g), scope.outputs[g]);
}

void markUserControls(CcontrolEngine& mirror, const ce::Cscopes& scope, RecordMark mark)
{
    // The "sel" node is shared by the layers from firstSelectingUserLayer on, so it is marked
    // after the loop, and only when at least one of them is in scope.
    bool selecting = false;
    for (int i = 0; i < userLayerCount; ++i)
    {
        if (!isIn(scope.custom, i))
            continue;
        apply(findNode(mirror.userControls, userLayerKeys[i]), mark);
        selecting = selecting || i >= firstSelectingUserLayer;
    }
    if (selecting)
        apply(findNode(mirror.userControls, "sel"), mark);
}

void markFaderAreas(CcontrolEngine& mirror, const ce::Cscopes& scope, RecordMark mark)
{
    for (int a = 0; a < faderAreaCount; ++a)
    {
        auto* area = mirror.getArea(a);
        if (area == nullptr)
            continue;
        // The area's selected item follows its layers: it is marked only when at least one layer
        // of this area is in, so an area outside the scope keeps its own mark.
        bool any = false;
        for (int h = 0; h < area->getLayerCount(); ++h)
        {
            if (!isIn(scope.areas[a], h))
                continue;
            apply(area->getLayer(h), mark);
            any = true;
        }
        if (any)
            apply(area->selected, mark);
    }
}
} // namespace

void markScope(const ce::Cscopes* scope, RecordMark mark)
{
    if (scope == nullptr)
        return;
    // The engine and the mirror are handled apart: without an engine the mirror's items are still
    // marked, and without a mirror the engine's marks stand.
    auto* engine = audioEngine;
    if (engine != nullptr)
    {
        markStrips(*engine, *scope, mark);
        auto* units = engine->findChild("fx");
        for (int n = 0; n < fxUnitCount; ++n)
            if (isIn(scope->fx, n) && units != nullptr)
                apply(units->findChildByIndex(n + 1), mark);
        markGroups(*engine, *scope, mark);
        // One setup position covers three nodes. The casts give the braced list a single element
        // type, which the range loop needs; a null node is passed over by apply.
        if (isIn(scope->setup, setupConfig))
            for (ncl::Cnode* node :
                 {(ncl::Cnode*) engine->config, (ncl::Cnode*) engine->cards, (ncl::Cnode*) engine->globals})
                apply(node, mark);
        markSignals(*engine, *scope, mark);
    }
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr)
        return;
    if (isIn(scope->setup, setupSurface))
        apply(mirror->config, mark);
    markUserControls(*mirror, *scope, mark);
    markFaderAreas(*mirror, *scope, mark);
    if (isIn(scope->setup, setupPrefs))
        for (ncl::Cnode* node :
             {(ncl::Cnode*) mirror->globals, (ncl::Cnode*) mirror->dawEngine, (ncl::Cnode*) mirror->midiEngine})
            apply(node, mark);
}

void setScopeAll(ce::Cscopes* scope, bool in)
{
    if (scope == nullptr)
        return;
    const char c = in ? '+' : ' ';
    // Writes position by position over the text's own length, so it fits texts whose length
    // differs from group to group, such as sources, outputs and areas.
    auto eachCharacter = [c](ncl::CparStr* text)
    {
        if (text != nullptr)
            for (int i = 0; i < text->getSteps(); ++i)
                text->setChar(i, c, ncl::noForce, ncl::editorSource);
    };
    // Replaces the text in one write with length equal characters, so the caller must give the
    // length. With length 3 and in true the text written is "+++".
    auto whole = [c](ncl::CparStr* text, int length)
    {
        if (text != nullptr)
            text->setFromText(std::string((size_t) length, c).c_str(), -1, ncl::noForce, ncl::editorSource, false);
    };
    for (auto* text :
         {scope->channels, scope->aux, scope->buses, scope->mains, scope->matrices, scope->dcas, scope->muteGroups})
        eachCharacter(text);
    whole(scope->fx, fxUnitCount);
    for (auto* text : scope->sources)
        eachCharacter(text);
    for (auto* text : scope->outputs)
        eachCharacter(text);
    for (auto* text : scope->areas)
        eachCharacter(text);
    eachCharacter(scope->custom);
    // The setup text keeps what fits: three positions, or four with the console's safes.
    whole(scope->setup, setupSafes + 1);
    whole(scope->contents, sectionCount);
    eachCharacter(scope->mainSends);
    eachCharacter(scope->busSends);
}

bool recordFocusCoversAll(const ce::Cscopes& scope)
{
    bool all = true;
    // A text that is missing counts as not covered. Once all is false it stays false, and the
    // later texts are no longer read.
    auto check = [&all](const ncl::CparStr* text) { all = all && text != nullptr && text->allFlagsSet(); };
    for (auto* text : {scope.channels, scope.aux, scope.buses, scope.mains, scope.matrices, scope.dcas,
                       scope.muteGroups, scope.fx, scope.custom, scope.contents, scope.setup})
        check(text);
    for (auto* text : scope.sources)
        check(text);
    for (auto* text : scope.outputs)
        check(text);
    for (auto* text : scope.areas)
        check(text);
    return all;
}
} // namespace library
