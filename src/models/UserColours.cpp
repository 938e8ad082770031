// The user colour table.
#include "models/UserColours.h"

namespace models
{
// Lists eighteen opaque ARGB colours by step index, so the order must hold: moving an entry
// recolours whatever has that step stored.
const uint32_t userColours[userColourCount] = {0xff3e63cc, 0xff0180ff, 0xff5a33ff, 0xff00ced1, 0xff01b23e, 0xff96cc00,
                                               0xfff2dd00, 0xffc06a1f, 0xffe02040, 0xffff7a7a, 0xffff33f6, 0xffa533ff,
                                               0xffffb81a, 0xff25c3ff, 0xffff5a30, 0xff33e6a5, 0xff707070, 0xffe0e0e0};
} // namespace models
