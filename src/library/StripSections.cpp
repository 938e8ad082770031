// The members of a strip object that each section flag covers.
#include "library/StripSections.h"

#include "library/SnapshotLayout.h"

#include <iterator>

namespace library
{
namespace
{
using W = WriteForm;
using R = RecallForm;
} // namespace

// clang-format off
const SectionMember stripMembers[] = {
    {sectionConn,     "in.conn",        W::object,  R::apply},
    {sectionIn,       "in.set.srcauto", W::flag,    R::number},
    {sectionIn,       "in.set.altsrc",  W::flag,    R::number},
    {sectionIn,       "in.set.inv",     W::flag,    R::number},
    {sectionIn,       "in.set.trim",    W::number,  R::number},
    {sectionIn,       "in.set.bal",     W::number,  R::number},
    {sectionIn,       "dir",            W::object,  R::apply},
    {sectionIn,       "in.set.$g",      W::none,    R::number},
    {sectionIn,       "in.set.$vph",    W::none,    R::number},
    {sectionFilter,   "flt",            W::rebuilt, R::apply},
    {sectionDelay,    "in.set.dlymode", W::text,    R::text},
    {sectionDelay,    "in.set.dly",     W::number,  R::number},
    {sectionDelay,    "in.set.dlyon",   W::flag,    R::number},
    {sectionDelay,    "dly",            W::object,  R::apply},
    {sectionGate,     "gate",           W::rebuilt, R::apply},
    {sectionGate,     "gatesc",         W::object,  R::apply},
    {sectionDyn,      "dyn",            W::rebuilt, R::apply},
    {sectionDyn,      "dynsc",          W::object,  R::apply},
    {sectionDyn,      "dynxo",          W::object,  R::apply},
    {sectionEq,       "eq",             W::rebuilt, R::apply},
    {sectionEq,       "peq",            W::object,  R::apply},
    {sectionInsert1,  "preins",         W::object,  R::apply},
    {sectionInsert2,  "postins",        W::object,  R::apply},
    {sectionConfig,   "solosafe",       W::flag,    R::apply},
    {sectionConfig,   "mon",            W::text,    R::apply},
    {sectionConfig,   "proc",           W::text,    R::apply},
    {sectionConfig,   "busmono",        W::flag,    R::number},
    {sectionConfig,   "ptap",           W::text,    R::apply},
    {sectionConfig,   "tapwid",         W::number,  R::apply},
    {sectionCustom,   "clink",          W::flag,    R::number},
    {sectionCustom,   "col",            W::integer, R::number},
    {sectionCustom,   "name",           W::text,    R::text},
    {sectionCustom,   "icon",           W::integer, R::number},
    {sectionCustom,   "led",            W::flag,    R::number},
    {sectionTags,     "tags",           W::text,    R::apply},
    {sectionPan,      "pan",            W::number,  R::number},
    {sectionPan,      "wid",            W::number,  R::number},
    {sectionFader,    "fdr",            W::number,  R::number},
    {sectionMute,     "mute",           W::flag,    R::number},
};

// The last field is dcaOnly: writeGroup skips those entries for groups that are not DCAs. With
// only sectionCustom set, a DCA gets "col", "name", "icon" and "led", any other group just "name".
// Keys are direct children of the group, since writeGroup looks them up with findChild; a dotted
// path as in stripMembers would not fit here.
const GroupMember groupMembers[] = {
    {sectionConfig,  "mon",  W::text,    R::text,   true},
    {sectionCustom,  "col",  W::integer, R::number, true},
    {sectionCustom,  "name", W::text,    R::text,   false},
    {sectionCustom,  "icon", W::integer, R::number, true},
    {sectionCustom,  "led",  W::flag,    R::number, true},
    {sectionFader,   "fdr",  W::number,  R::number, true},
    {sectionMute,    "mute", W::flag,    R::number, false},
};
// clang-format on

const int stripMemberCount = (int) std::size(stripMembers);
// Taken from the array itself, so a new row needs no other change for the loops to reach it. A
// const at namespace scope is private to its source file unless declared extern beforehand, so the
// header must stay included above for other files to link to the tables and counts.
const int groupMemberCount = (int) std::size(groupMembers);

// Gives the path tied to a section, or null when the section has none, so callers must test the
// result before using it as text. The text is a literal and is not to be freed.
const char* sectionRequirement(int section)
{
    // Only sectionIn has one. sectionDelay gives null although several of its entries also lie
    // under "in.set".
    return section == sectionIn ? "in.set" : nullptr;
}
} // namespace library
