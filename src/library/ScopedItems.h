// Walking the items of "ae_data" that a scope lets through: strips, DCA and mute groups, sources and outputs, each
// with its node in the audio-engine tree and its object in the document. The save and the load share these walks.
#pragma once

#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "library/DocumentApply.h"
#include "library/JsonPath.h"
#include "library/ScopeGate.h"

#include <string>

namespace library
{
/** Calls fn(strip, object) for every strip in the strip table's order whose object the document has and the gate
    lets through. */
template <typename Fn>
void forEachStripInScope(CaudioEngine& engine, ncl::JsonVariant audioData, const ScopeGate& gate, Fn&& fn)
{
    for (int g = 0; g < (int) std::size(stripGroups); ++g)
    {
        const auto members = audioData.getMember(stripGroups[g].key);
        for (int n = 0; n < stripGroups[g].count; ++n)
        {
            const auto object = members.getMember(std::to_string(n + 1).c_str());
            if (object.isObject() && gate.allows([g](const ce::Cscopes& s) { return stripScope(s, g); }, n))
                fn(*engine.strips[stripGroups[g].firstStrip + n], object);
        }
    }
}

/** Calls fn(group, object, isDca) for every DCA group, then every mute group, whose object the document has and
    the gate lets through. */
template <typename Fn>
void forEachGroupInScope(CaudioEngine& engine, ncl::JsonVariant audioData, const ScopeGate& gate, Fn&& fn)
{
    for (int n = 0; n < dcaCount; ++n)
    {
        const auto object = jsonAt(audioData, ("dca." + std::to_string(n + 1)).c_str());
        if (object.isObject() && gate.allows([](const ce::Cscopes& s) { return s.dcas; }, n))
            fn(*engine.dcas[n], object, true);
    }
    for (int n = 0; n < muteGroupCount; ++n)
    {
        const auto object = jsonAt(audioData, ("mgrp." + std::to_string(n + 1)).c_str());
        if (object.isObject() && gate.allows([](const ce::Cscopes& s) { return s.muteGroups; }, n))
            fn(*engine.muteGroups[n], object, false);
    }
}

/** Calls fn(node, member) for every source, then every output, that the gate lets through, where the document
    has its group's object; node is null where the tree lacks the item, member invalid where the document does. */
template <typename Fn>
void forEachSignalInScope(CaudioEngine& engine, ncl::JsonVariant audioData, const ScopeGate& gate, Fn&& fn)
{
    auto walk = [&](const std::string& path, int count, auto pick)
    {
        const auto groupObject = jsonAt(audioData, path.c_str());
        if (!groupObject.isObject())
            return;
        auto* groupNode = findNode(&engine, path.c_str());
        for (int k = 0; k < count; ++k)
            if (gate.allows(pick, k))
                fn(findNode(groupNode, std::to_string(k + 1).c_str()),
                   groupObject.getMember(std::to_string(k + 1).c_str()));
    };
    for (int g = 0; g < inputGroupCount; ++g)
        walk(std::string("io.in.") + inputGroupKey(g), inputGroupSize(g),
             [g](const ce::Cscopes& s) { return s.sources[g]; });
    for (int g = 0; g < outputGroupCount; ++g)
        walk(std::string("io.out.") + outputGroupKey(g), outputGroupSize(g),
             [g](const ce::Cscopes& s) { return s.outputs[g]; });
}
} // namespace library
