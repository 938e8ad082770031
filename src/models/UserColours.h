// The user colour table: the colours a strip's, source's or group's colour parameter chooses by its step index.
#pragma once

#include <cstdint>

namespace models
{
/** Number of user colours. */
constexpr int userColourCount = 18;

/** The user colours as ARGB, indexed by the step index of a "col" or "$col" parameter. The editor's palette and the
    surfaces' scribble strips both read them here. */
extern const uint32_t userColours[userColourCount];
} // namespace models
