// The members of a strip object that each section flag covers, and how a save writes and a load reads each one.
#pragma once

#include <cstdint>

namespace library
{
/** How a save writes a member into a strip or group object. */
enum class WriteForm : uint8_t
{
    none,    ///< never written section by section
    object,  ///< the node's export, into an object the file already has
    rebuilt, ///< the object is removed, added again and the node exported into it
    flag,    ///< true/false from the step index
    integer, ///< the value cut to an integer
    number,  ///< the value in its units
    text     ///< the parameter's text (short names)
};

/** How a load reads a member into the tree. */
enum class RecallForm : uint8_t
{
    none,
    apply,  ///< the member as it is, object or value
    number, ///< read as a number
    text    ///< only when it is a text
};

/** One member: its section flag, its path below the strip (the same in document and tree), and its two forms. */
struct SectionMember
{
    int section;
    const char* path;
    WriteForm write;
    RecallForm recall;
};

/** The members of strip objects in section order, and within a section in the order they are written and read. */
extern const SectionMember stripMembers[];
extern const int stripMemberCount;

/** The members of DCA groups (all) and mute groups (name and mute only). */
struct GroupMember
{
    int section;
    const char* key;
    WriteForm write;
    RecallForm recall;
    bool dcaOnly;
};

extern const GroupMember groupMembers[];
extern const int groupMemberCount;

/** The path below a strip that must exist for section to be recalled ("in.set" for "IN"), or null. */
const char* sectionRequirement(int section);
} // namespace library
