// Reaching members of a library document by dotted paths ("in.set.dly"), for reading and for writing.
#pragma once

#include "ncl/Json.h"

namespace library
{
/** The member at path below value (keys separated by '.'); an invalid variant when one is missing. */
ncl::JsonVariant jsonAt(ncl::JsonVariant value, const char* path);

/**
    The member at path below value, with every missing object on the way added (a null becomes an object); the
    member itself is added as null when missing. Invalid when a value on the way is neither object nor null, or
    the document ran out of memory. Variants of the members of every container that grew are invalid afterwards.
*/
ncl::JsonVariant jsonMake(ncl::JsonVariant value, const char* path);

/** True for a member that exists and is not null. */
inline bool isPresent(ncl::JsonVariant value)
{
    return value.isValid() && !value.isNull();
}

/** A member read as an integer (asInt64: a text holding a number counts), held within the int range. */
int readIntMember(ncl::JsonVariant value);

/**
    Copies the member at from (below root) to the member at to, which is created along its path; nothing when the
    source is missing or null. Both paths start at root, so that the copy is taken after the target was made.
*/
void jsonCopy(ncl::JsonVariant root, const char* from, const char* to);
} // namespace library
