// Writing a library document's values into the tree: parameters only, and only below the node they are meant for.
#pragma once

#include "ncl/Json.h"

namespace ncl
{
class Cnode;
}

namespace library
{
/**
    Applies a JSON value to node, as the library applies every document section: each member of an object is a path
    relative to the node (keys separated by '.', without regard to case; an indexed child may be named by its
    number), applied in turn and recursively; a number or true/false sets the parameter it names by value, a text
    by its text. A document can only set parameters below node: paths that start at the root ("/") or climb (".")
    and keys that begin with "$" or "~" name nothing, and a text never runs as a command. A path that names
    nothing prints "EXECJSON: path not found: <node>.<key>" on the console stream and the rest still applies.

    Every write has the editor as its source and no force, so read-only parameters keep their values. A number
    that is not finite changes nothing; one beyond a parameter's range takes it to the nearer end. False when a path
    named nothing or a value did not suit its target; null or missing values change nothing.
*/
bool applyJson(ncl::Cnode& node, ncl::JsonVariant value);

/**
    Marks recorded every parameter that value names below node, by the paths of applyJson, and changes no value;
    null values mark nothing. False when a path named nothing.
*/
bool markJson(ncl::Cnode& node, ncl::JsonVariant value);

/** applyJson on target when it is not null; nothing otherwise. */
inline void applyJsonTo(ncl::Cnode* target, ncl::JsonVariant value)
{
    if (target != nullptr)
        applyJson(*target, value);
}

/**
    Sets the parameter by value from a member read as a number: true 1, false 0, numbers as they are, a text parsed
    as a number, an object or array 0. Nothing when the member is missing or null, when it reads as no finite number
    ("nan", "inf"), or when target is no parameter.
*/
void applyNumber(ncl::Cnode* target, ncl::JsonVariant value);

/** Sets the parameter from a member that is a text; anything else changes nothing. */
void applyText(ncl::Cnode* target, ncl::JsonVariant value);

/**
    The node below node at a path of keys separated by '.', each key naming a visible child (its key without regard
    to case, or its index); keys beginning with "$" are allowed here, for the library's own fixed paths. Null when a
    key names nothing or node is null.
*/
ncl::Cnode* findNode(ncl::Cnode* node, const char* path);
} // namespace library
