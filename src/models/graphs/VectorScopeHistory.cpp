// The vector scope's history of stereo sample blocks.
#include "models/graphs/VectorScopeHistory.h"

#include <cstring>

namespace graphs
{
void VectorScopeHistory::push(const uint8_t* source)
{
    std::memmove(bytes.data(), bytes.data() + blockBytes, (blockCount - 1) * blockBytes);
    std::memcpy(bytes.data() + (blockCount - 1) * blockBytes, source, blockBytes);
}
} // namespace graphs
