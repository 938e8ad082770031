// Initial images of the compressor rows 16 to 32: their sizes, the address words that follow the slot's side, and
// the loader that every one of these rows uses as its resetDsp.
#pragma once

#include "models/dynamics/DynModelInfo.h"

#include <cstdint>

namespace ae
{
/** A DSP address that differs between an input channel's block and the bus-side and aux blocks. */
struct DynAddress
{
    uint32_t channel;
    uint32_t busSide;

    constexpr uint32_t forSlot(int slotType) const
    {
        return slotType == dynSlotGate || slotType == dynSlotChannel ? channel : busSide;
    }
};

/** The recovery tables of OCL33: the ratio table its word 5 points into, and the base of its word 6. */
constexpr DynAddress ocl33TableBase{735482u, 740866u};
constexpr DynAddress ocl33RecoveryBase{735598u, 740982u};
/** The two detector addresses of 2250 (words 5 and 6). */
constexpr DynAddress tavi2250Detector{735808u, 741192u};
constexpr DynAddress tavi2250DetectorEnd{735910u, 741294u};
/** Below 46 kHz the 2250 detector address lies 102 words lower. */
constexpr DynAddress tavi2250Detector44{735706u, 741090u};
/** The table address of CLMO (word 11). */
constexpr DynAddress calmoTable{735476u, 740860u};

/** Number of words of the image of a compressor row (16..32); words 5 to size - 1 are loaded. 0 for other rows. */
int dynImageSize(int row);

/**
    Loads the image of a compressor row: the identity key section into floats 0..4, zeros up to the image size with
    the row's address words patched in for the slot's side, then writes words 5.. to the slot with the load flag.
*/
void loadSizedImage(const DynSlot& slot, float* state, int row);

/** loadSizedImage as a row's resetDsp callback. */
template <int row> void loadImageOfRow(const DynSlot& slot, float* state)
{
    loadSizedImage(slot, state, row);
}
} // namespace ae
