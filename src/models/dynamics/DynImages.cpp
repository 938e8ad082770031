// Initial images of the compressor rows 16 to 32.
//
// Their contents belong to the console's DSP programs, which the editor does not have: each image is zero-filled to
// the size given in the table below, and only the words the models state (the addresses that follow the slot's
// side) are patched in. The words the models compute are rewritten by computeDsp right after the load.
#include "models/dynamics/DynImages.h"

#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"

#include <algorithm>

namespace ae
{
namespace
{
struct AddressPatch
{
    int word;
    DynAddress address;
};

struct SizedImage
{
    int row;
    int size;
    AddressPatch patches[2];
    int patchCount;
};

constexpr int firstLoadedWord = 5;

constexpr SizedImage images[] = {
    {dynRowK560, 35, {}, 0},
    {dynRowH241Comp, 44, {}, 0},
    {dynRowOcl33, 43, {{5, ocl33TableBase}, {6, ocl33RecoveryBase}}, 2},
    {dynRowBrisa9000, 64, {}, 0},
    {dynRowBusComp, 33, {}, 0},
    {dynRowMosk3, 30, {}, 0},
    {dynRowLimiterAmp, 24, {}, 0},
    {dynRowVaro, 30, {}, 0},
    {dynRowLusk, 34, {}, 0},
    {dynRowVesper, 42, {}, 0},
    {dynRowCalmo, 23, {{11, calmoTable}}, 1},
    {dynRowTavi2250, 49, {{5, tavi2250Detector}, {6, tavi2250DetectorEnd}}, 2},
    {dynRowQuin100, 51, {}, 0},
    {dynRowO88Comp, 57, {}, 0},
    {dynRowOrdo, 35, {}, 0},
    {dynRowOneKnob, 37, {}, 0},
    {dynRowThreeBand, 57, {}, 0},
};

const SizedImage* findImage(int row)
{
    const auto* it = std::find_if(std::begin(images), std::end(images), [row](const auto& i) { return i.row == row; });
    return it == std::end(images) ? nullptr : it;
}
} // namespace

int dynImageSize(int row)
{
    const SizedImage* image = findImage(row);
    return image == nullptr ? 0 : image->size;
}

void loadSizedImage(const DynSlot& slot, float* state, int row)
{
    const SizedImage* image = findImage(row);
    if (image == nullptr)
        return;
    biquadSetIdentity(state, layoutA1A2B1B0B2);
    std::fill(state + firstLoadedWord, state + image->size, 0.0f);
    for (int i = 0; i < image->patchCount; ++i)
        setStateBits(state, image->patches[i].word, image->patches[i].address.forSlot(slot.slotType));
    if (slot.block != nullptr)
        slot.block->writeDynamicsWords(slot.slotType, state, false, firstLoadedWord, image->size - firstLoadedWord,
                                       true);
}
} // namespace ae
