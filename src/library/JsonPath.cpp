// Reaching members of a library document by dotted paths.
#include "library/JsonPath.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace library
{
namespace
{
/** Calls step with each key of path in turn; stops when step returns false. */
template <typename Step> void forEachKey(const char* path, Step&& step)
{
    // The end of the text closes a key just as a dot does, so "in.set.dly" yields "in", "set" and
    // "dly". Two dots in a row yield an empty key.
    std::string key;
    for (const char* p = path;; ++p)
    {
        if (*p == '.' || *p == 0)
        {
            if (!step(key.c_str()))
                return;
            key.clear();
            if (*p == 0)
                return;
        }
        else
        {
            key += *p;
        }
    }
}
} // namespace

ncl::JsonVariant jsonAt(ncl::JsonVariant value, const char* path)
{
    forEachKey(path,
               [&](const char* key)
               {
                   // A missing member turns value invalid, which both ends the walk and becomes
                   // the result.
                   value = value.getMember(key);
                   return value.isValid();
               });
    return value;
}

ncl::JsonVariant jsonMake(ncl::JsonVariant value, const char* path)
{
    forEachKey(path,
               [&](const char* key)
               {
                   value = value.getOrAddMember(key);
                   return value.isValid();
               });
    return value;
}

int readIntMember(ncl::JsonVariant value)
{
    // Bounded while still 64 bits wide: 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return (int) std::clamp<int64_t>(value.asInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void jsonCopy(ncl::JsonVariant root, const char* from, const char* to)
{
    // Tested before jsonMake, so a missing source adds no empty target.
    if (!isPresent(jsonAt(root, from)))
        return;
    auto target = jsonMake(root, to);
    // The source is looked up again because making the target may have invalidated variants
    // obtained earlier.
    target.setCopyOf(jsonAt(root, from));
}
} // namespace library
