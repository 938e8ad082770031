// The processing block of one aux strip.
#include "models/dspblocks/AuxDspBlock.h"

#include "models/dspblocks/BusDspBlock.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/PanLaw.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>

using namespace dspaddr;

namespace
{
// Turns one aux strip's settings into DSP words, sent through the port with addresses computed
// from the strip index. Level, pan, insert and delay values pass straight through, while filter
// coefficients, the dynamics row and the key source stay in the object. Code that changes eq or
// listen must then call writeEqSections or writeEqSoloFilter to send them. The program record is
// built from the stored row and key source, so either setter can rebuild it.
constexpr uint32_t u(int v)
{
    return static_cast<uint32_t>(v);
}

constexpr uint32_t insertReturnTapBase = 796894; // + 16·source
constexpr uint32_t ownInsertPointBase = 791098;  // + 80·a
constexpr uint32_t sidePointBase = 628174;       // + 16·a
constexpr uint32_t keyPointBase = 626456;        // + 68·a
constexpr uint32_t dynamicsWordsBase = 919684;   // + 64·a
constexpr uint32_t eqListenPointBase = 791082;   // + 80·a
constexpr int compressorWithOffsetModel = 9;
} // namespace

AuxDspBlock::AuxDspBlock(int auxIndex, CaudioEngineDriver* driver) : index(auxIndex), port(driver)
{
    for (int i = 0; i < 6; ++i)
        biquadSetIdentity(eq + 5 * i, layoutB2B0B1A2A1);
    for (int i = 0; i < 3; ++i)
        biquadSetIdentity(listen + 5 * i, layoutB2B0B1A2A1);
    // The key section keeps its coefficients in another order than eq and listen, so code filling
    // it must use this layout.
    biquadSetIdentity(keySection, layoutA1A2B1B0B2);
}

void AuxDspBlock::writeInputMatrix(float gainDb, float balanceDb, bool invert)
{
    const float sign = invert ? -1.0f : 1.0f;
    const float w[2] = {sign * lin(gainDb - balanceDb), sign * lin(gainDb + balanceDb)};
    port.writeFloats(auxLevelWords + 16 * u(index) + 2, 2, w, false);
}

void AuxDspBlock::writeMainLevelPan(float levelDb, float pan, float width)
{
    const float level[2] = {lin(levelDb), lin(levelDb)};
    // Of the strip's 16 words, 0 and 1 hold the level, 2 and 3 the input gains, 4 to 7 the
    // dynamics mix and 12 to 15 the pan.
    port.writeFloats(auxLevelWords + 16 * u(index), 2, level, false);
    float w[4];
    panWidthWords(pan, width, w);
    port.writeFloats(auxLevelWords + 16 * u(index) + 12, 4, w, false);
}

void AuxDspBlock::writeInsertSource(int source)
{
    const uint32_t word = source != 0 ? insertReturnTapBase + 16 * u(source) : ownInsertPointBase + 80 * u(index);
    port.writeWord(auxInsertSource + u(index), word, false);
}

void AuxDspBlock::writeInsertSwitch(bool on)
{
    const float v = on ? 1.0f : 0.0f;
    // The pair for off comes first here; writeDelay puts the pair for on first.
    const float w[4] = {1.0f - v, 1.0f - v, v, v};
    port.writeFloats(auxInsertSwitch + 4 * u(index), 4, w, false);
}

void AuxDspBlock::writeDelay(bool on, int samples)
{
    writeDelayPair(port, auxDelayPair + u(index), auxDelayLine + index, samples);
    const float v = on ? 1.0f : 0.0f;
    const float w[4] = {v, v, 1.0f - v, 1.0f - v};
    port.writeFloats(auxDelaySwitch + 16 * u(index), 4, w, false);
}

void AuxDspBlock::writeEqSections(bool on)
{
    port.writeFloats(auxEqSections + 30 * u(index), 30, on ? eq : identitySections(), false);
}

uint32_t AuxDspBlock::modelProgram() const
{
    return busDynamicsProgram(modelRow).model;
}

void AuxDspBlock::setDynamicsModel(int modelId)
{
    // Row 0 means no model, so id 9 becomes row 10, and -1 or 33 becomes row 0.
    modelRow = modelId >= 0 && modelId < 33 ? modelId + 1 : 0;
    writeProgramRecord(true);
}

void AuxDspBlock::setKeySource(int source, int tap)
{
    keySourceWord = static_cast<int32_t>(busKeySourceWord(source, tap));
    writeProgramRecord(false);
}

void AuxDspBlock::writeProgramRecord(bool full)
{
    const uint32_t a = u(index);
    // The last word undoes the row shift: row 10 is model 9, whose address is 5 higher.
    const uint32_t w[5] = {
        modelProgram(),
        keySourceWord != 0 ? u(keySourceWord) : auxTapBase + 80 * a,
        sidePointBase + 16 * a,
        keyPointBase + 68 * a,
        dynamicsWordsBase + 64 * a + (modelRow - 1 == compressorWithOffsetModel ? 5 : 0),
    };
    const uint32_t at = auxProgramRecord + 5 * a;
    // A key source change skips word 0, so the program word is not sent again.
    if (full)
        port.write(at, 5, w, true);
    else
        port.write(at + 1, 4, w + 1, true);
}

void AuxDspBlock::writeDynamicsWords(const void* words, int offset, int count, bool flag)
{
    port.write(auxDynamicsArea + 64 * u(index) + u(offset), u(std::max(count, 0)), words, flag);
}

void AuxDspBlock::writeDynamicsMix(bool on, float mix, float gainDb)
{
    // With mix 0.25 the dry pair is 0.75 and the wet pair 0.25 times lin(gainDb); off gives dry 1
    // and wet 0.
    const float dry = on ? 1.0f - mix : 1.0f;
    const float wet = on ? mix * lin(gainDb) : 0.0f;
    const float w[4] = {wet, wet, dry, dry};
    port.writeFloats(auxLevelWords + 16 * u(index) + 4, 4, w, false);
}

void AuxDspBlock::writeSoloBypass()
{
    writeListenPath(port, sidePointBase + 16 * u(index), identitySections());
}

void AuxDspBlock::writeEqSoloFilter()
{
    writeListenPath(port, eqListenPointBase + 80 * u(index), listen);
}
