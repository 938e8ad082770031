// The dynamics slot's view of the channel, bus-side and aux DSP blocks.
#include "models/dynamics/DynamicsBlockAdapters.h"

#include "models/dspblocks/AuxDspBlock.h"
#include "models/dspblocks/BusDspBlock.h"
#include "models/dspblocks/ChannelDspBlock.h"

namespace ae
{
// The nodes hand the area's word 0 and an offset; the blocks take the first word written.

void ChannelDynamicsPort::setDynamicsModel(int slotType, int modelId)
{
    block.setDynamicsModel(slotType, modelId);
}

// The gain passes through in dB as it came, since the port does no conversion of its own.
void ChannelDynamicsPort::writeDynamicsMix(int slotType, bool on, float mix, float gainDb)
{
    block.writeDynamicsMix(slotType, on, mix, gainDb);
}

void ChannelDynamicsPort::writeWarmthMix(int slotType, const float* words)
{
    block.writeWarmthMix(slotType, words);
}

void ChannelDynamicsPort::writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                                             bool load)
{
    // The offset is used twice: it moves the source pointer and also tells the block the
    // destination. With offset 26 and count 2, words data[26] and data[27] go to positions 26 and
    // 27; dropping either use would put words in the wrong places.
    block.writeDynamicsWords(slotType, data + offset, crossoverArea, offset, count, load);
}

void ChannelDynamicsPort::setKeySource(int slotType, int source, int tap)
{
    block.setKeySource(slotType, source, tap);
}

void ChannelDynamicsPort::writeXoverSoloFilter()
{
    block.writeXoverSoloFilter();
}

float* ChannelDynamicsPort::keySection(int slotType)
{
    return block.keySection(slotType);
}

float* ChannelDynamicsPort::crossoverSection()
{
    // No copy is made here, so the caller reads the section through the pointer the block itself
    // holds.
    return block.crossoverSection;
}

// The slot type is dropped in the bus port's calls because the block's functions take none, so
// whichever type arrives reaches the same slot.
void BusDynamicsPort::setDynamicsModel(int, int modelId)
{
    block.setDynamicsModel(modelId);
}

void BusDynamicsPort::writeDynamicsMix(int, bool on, float mix, float gainDb)
{
    block.writeDynamicsMix(on, mix, gainDb);
}

void BusDynamicsPort::writeWarmthMix(int, const float* words)
{
    block.writeWarmthMix(words);
}

void BusDynamicsPort::writeDynamicsWords(int, const float* data, bool crossoverArea, int offset, int count, bool load)
{
    // Unlike the aux port, the area flag is handed on, and the block uses it to choose between its
    // two areas.
    block.writeDynamicsWords(data + offset, crossoverArea, offset, count, load);
}

void BusDynamicsPort::setKeySource(int, int source, int tap)
{
    block.setKeySource(source, tap);
}

void BusDynamicsPort::writeXoverSoloFilter()
{
    block.writeXoverSoloFilter();
}

float* BusDynamicsPort::keySection(int)
{
    return block.keySection;
}

float* BusDynamicsPort::crossoverSection()
{
    return block.crossoverSection;
}

void AuxDynamicsPort::setDynamicsModel(int, int modelId)
{
    block.setDynamicsModel(modelId);
}

void AuxDynamicsPort::writeDynamicsMix(int, bool on, float mix, float gainDb)
{
    block.writeDynamicsMix(on, mix, gainDb);
}

// The call is accepted and ignored, so a caller need not ask which kind of strip it has before
// sending warmth words.
void AuxDynamicsPort::writeWarmthMix(int, const float*) {}

// The aux block's write takes no area argument, so the flag has to be settled here before it is
// lost.
void AuxDynamicsPort::writeDynamicsWords(int, const float* data, bool crossoverArea, int offset, int count, bool load)
{
    // An aux strip has no crossover area: its words would land on the dynamics coefficients.
    if (!crossoverArea)
        block.writeDynamicsWords(data + offset, offset, count, load);
}

void AuxDynamicsPort::setKeySource(int, int source, int tap)
{
    block.setKeySource(source, tap);
}

float* AuxDynamicsPort::keySection(int)
{
    return block.keySection;
}
} // namespace ae
