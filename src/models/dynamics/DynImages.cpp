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
    {16, 35, {}, 0},                                                // K560
    {17, 44, {}, 0},                                                // H241C
    {18, 43, {{5, ocl33TableBase}, {6, ocl33RecoveryBase}}, 2},     // OCL33
    {19, 64, {}, 0},                                                // 9000C
    {20, 33, {}, 0},                                                // BBUS
    {21, 30, {}, 0},                                                // MOSK3
    {22, 24, {}, 0},                                                // 76VARO
    {23, 30, {}, 0},                                                // VARO
    {24, 34, {}, 0},                                                // L670
    {25, 42, {}, 0},                                                // VESPER
    {26, 23, {{11, calmoTable}}, 1},                                // CLMO
    {27, 49, {{5, tavi2250Detector}, {6, tavi2250DetectorEnd}}, 2}, // 2250
    {28, 51, {}, 0},                                                // Q100
    {29, 57, {}, 0},                                                // O88C
    {30, 35, {}, 0},                                                // ORDO
    {31, 37, {}, 0},                                                // ONEC
    {32, 57, {}, 0},                                                // 3CMP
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
