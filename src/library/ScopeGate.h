// Reading scopes and safes: which items an operation covers, which are protected, and which sections of a strip.
#pragma once

#include "ce/Cscopes.h"
#include "library/SnapshotLayout.h"

namespace library
{
/** The scope string of strip group 0..4 ("ch", "aux", "bus", "main", "mtx") of a scope node. */
ncl::CparStr* stripScope(const ce::Cscopes& scopes, int group);

/**
    Decides what is applied: an item is in when the scope marks it (no scope: everything) and the safes do not
    (no safes: nothing is safe). Scope and safes are read at the same string and position.
*/
class ScopeGate
{
public:
    ScopeGate(const ce::Cscopes* scope, const ce::Cscopes* safes) : scope(scope), safes(safes) {}

    /** pick gives the string of a scope node, as in [](const ce::Cscopes& s) { return s.fx; }. */
    template <typename Pick> bool allows(Pick&& pick, int position) const
    {
        if (scope != nullptr && !isSet(pick(*scope), position))
            return false;
        return safes == nullptr || !isSet(pick(*safes), position);
    }

    const ce::Cscopes* getScope() const { return scope; }

private:
    static bool isSet(const ncl::CparStr* string, int position)
    {
        return string != nullptr && string->isFlagSet(position);
    }

    const ce::Cscopes* scope;
    const ce::Cscopes* safes;
};

/** Which sections, main sends and bus or matrix sends of a strip are in; every one without a scope. */
struct SectionFlags
{
    bool sections[sectionCount];
    bool mainSends[mainSendCount];
    bool sends[sendCount];

    /** From the scope's "contents", "mainsend" and "bussend"; all set when scope is null. */
    static SectionFlags of(const ce::Cscopes* scope);
    /** True when all 43 are set: the strip goes as a whole. */
    bool all() const;
};

/** Calls fn with every scope string but the editor's "ZEDIT" (including "contents", "mainsend" and "bussend"). */
template <typename Fn> void forEachScopeString(const ce::Cscopes& s, Fn&& fn)
{
    for (auto* string : {s.channels, s.aux, s.buses, s.mains, s.matrices, s.dcas, s.muteGroups, s.fx})
        fn(string);
    for (auto* string : s.sources)
        fn(string);
    for (auto* string : s.outputs)
        fn(string);
    for (auto* string : s.areas)
        fn(string);
    for (auto* string : {s.custom, s.setup, s.contents, s.mainSends, s.busSends})
        fn(string);
}
} // namespace library
