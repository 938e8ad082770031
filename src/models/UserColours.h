// The user colour table: the colours a strip's, source's or group's colour parameter chooses by its step index.
#pragma once

#include <cstdint>

namespace models
{
/** Number of user colours. */
constexpr int userColourCount = 18;

/** The user colours as ARGB, indexed by the step index of a "col" or "$col" parameter. The editor's palette and the
    surfaces' scribble strips both read them here. */
inline constexpr uint32_t userColours[userColourCount] = {
    0xff3e63cc, 0xff0180ff, 0xff5a33ff, 0xff00ced1, 0xff01b23e, 0xff96cc00, 0xfff2dd00, 0xffc06a1f, 0xffe02040,
    0xffff7a7a, 0xffff33f6, 0xffa533ff, 0xffffb81a, 0xff25c3ff, 0xffff5a30, 0xff33e6a5, 0xff707070, 0xffe0e0e0};
} // namespace models
