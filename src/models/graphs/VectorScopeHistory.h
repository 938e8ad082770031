// The vector scope's history of stereo sample blocks and where each sample pair lands as a dot.
#pragma once

#include <array>
#include <cstdint>

namespace graphs
{
/**
    The last 16 blocks of the processing engine's scope data, oldest first. A block holds 120 pairs of bytes, each a
    signed value stored with an offset of 128: the vertical component (up positive), then the horizontal one (left
    positive). Every byte starts at 128, the centre. Fixed storage: pushing copies and allocates nothing.
*/
class VectorScopeHistory
{
public:
    static constexpr int blockBytes = 240;
    static constexpr int pairsPerBlock = blockBytes / 2;
    static constexpr int blockCount = 16;
    /** The centre of the scope's square, on both axes. */
    static constexpr int centre = 74;
    static constexpr uint8_t zeroByte = 128;

    VectorScopeHistory() { bytes.fill(zeroByte); }

    /** Moves blocks 1..15 down to 0..14 and copies the 240 bytes of source in as block 15, the newest. */
    void push(const uint8_t* source);

    /** Block 0 (oldest) to 15 (newest). */
    const uint8_t* block(int k) const { return bytes.data() + k * blockBytes; }

    /** The opacity block k is drawn with: k / 16 (block 0 is not drawn). */
    static constexpr float opacityOf(int k) { return (float) k / (float) blockCount; }

private:
    std::array<uint8_t, blockCount * blockBytes> bytes;
};

/** A dot of the scope, in its 148-pixel square. */
struct ScopeDot
{
    int x;
    int y;
};

/** Where a pair of stored bytes lands: 74 - h / 2 across and 74 - v / 2 down, the halves truncated towards zero. */
constexpr ScopeDot scopeDotOf(uint8_t vertical, uint8_t horizontal)
{
    const int v = (int) vertical - VectorScopeHistory::zeroByte;
    const int h = (int) horizontal - VectorScopeHistory::zeroByte;
    return {VectorScopeHistory::centre - h / 2, VectorScopeHistory::centre - v / 2};
}
} // namespace graphs
