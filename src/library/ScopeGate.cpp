// Reading scopes and safes.
#include "library/ScopeGate.h"

namespace library
{
ncl::CparStr* stripScope(const ce::Cscopes& scopes, int group)
{
    // The order is the group numbering, so a string moved here would gate another kind of strip. A
    // group outside 0..4 gives null, which ScopeGate reads as not marked.
    ncl::CparStr* const strings[] = {scopes.channels, scopes.aux, scopes.buses, scopes.mains, scopes.matrices};
    return group >= 0 && group < (int) std::size(strings) ? strings[group] : nullptr;
}

SectionFlags SectionFlags::of(const ce::Cscopes* scope)
{
    SectionFlags flags;
    // The two nulls mean opposite things: no scope sets every flag, while a scope that lacks the
    // string clears them.
    auto read = [scope](const ncl::CparStr* string, int position)
    { return scope == nullptr || (string != nullptr && string->isFlagSet(position)); };
    for (int i = 0; i < sectionCount; ++i)
        flags.sections[i] = read(scope != nullptr ? scope->contents : nullptr, i);
    for (int i = 0; i < mainSendCount; ++i)
        flags.mainSends[i] = read(scope != nullptr ? scope->mainSends : nullptr, i);
    for (int i = 0; i < sendCount; ++i)
        flags.sends[i] = read(scope != nullptr ? scope->busSends : nullptr, i);
    return flags;
}

bool SectionFlags::all() const
{
    // The arrays arrive as bare pointers, so each needs its count. A single cleared flag in any of
    // the three makes the result false.
    auto allSet = [](const bool* flags, int count)
    { return std::all_of(flags, flags + count, [](bool f) { return f; }); };
    return allSet(sections, sectionCount) && allSet(mainSends, mainSendCount) && allSet(sends, sendCount);
}
} // namespace library
