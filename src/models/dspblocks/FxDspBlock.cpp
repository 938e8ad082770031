// The write path of one effects unit.
#include "models/dspblocks/FxDspBlock.h"

#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/PanLaw.h"

#include <algorithm>

namespace
{
// Turns a unit number into a DSP, a slot and a premium or standard class, and derives every
// address from them. The mix words depend on state: writeOutputGain stores the gain, writeMix
// stores the kind, and outputMatrix combines both. The two writers share the start of the mix
// area, so the later call decides what stands there.
constexpr uint32_t inputSourceNotInserted = 766574;
constexpr uint32_t inputSourceBase = 616454;
} // namespace

// Bit 2 of the unit picks the DSP, bit 3 becomes slot bit 2, and the low two bits stay. Unit 6 is
// DSP 1, slot 2, premium; unit 13 is DSP 1, slot 5, standard.
FxDspBlock::FxDspBlock(int unitIndex, CaudioEngineDriver* driver)
    : port(driver), unit(unitIndex), dsp((unitIndex >> 2) & 1), slot(((unitIndex >> 1) & 4) | (unitIndex & 3)),
      standard(unitIndex >= 8)
{
}

uint32_t FxDspBlock::areaAddress(FxAreaId area) const
{
    const auto& a = fxArea(area);
    // For unit 13 the latency word is at 0x20C0CBE + 5 + 0x1000000 = 0x30C0CC3.
    return a.base + a.stride * static_cast<uint32_t>(slot) + dspaddr::fxDspStride * static_cast<uint32_t>(dsp);
}

uint32_t FxDspBlock::runWordAddress() const
{
    return areaAddress(FxAreaId::run);
}

uint32_t FxDspBlock::programAddress() const
{
    return areaAddress(standard ? FxAreaId::programStandard : FxAreaId::programPremium);
}

uint32_t FxDspBlock::coefficientAddress() const
{
    return areaAddress(FxAreaId::coefficients);
}

uint32_t FxDspBlock::coefficientCopyAddress() const
{
    // The copies on the two DSPs do not lie fxDspStride apart, so the base comes from a table by
    // DSP instead of from areaAddress.
    return dspaddr::fxCoefficientCopy[dsp] + 310u * static_cast<uint32_t>(slot);
}

void FxDspBlock::setRunning(int value)
{
    port.writeWord(runWordAddress(), static_cast<uint32_t>(value), true);
}

void FxDspBlock::writeLatency(unsigned samples)
{
    // Clamping comes before doubling, so a huge sample count cannot wrap around.
    port.writeWord(areaAddress(FxAreaId::latency), 2 * std::min(samples, maxLatency), false);
}

void FxDspBlock::outputMatrix(float* out8) const
{
    // With gain 0.5, kind 2 gives 0.25, -0.25, 0.25, 0.25, kind 1 gives 0.5, 0.5, 0, 0, and any
    // other kind gives 0.25 four times. The four values are then written out twice.
    const float g = outputGain;
    const float h = g / 2;
    float four[4];
    if (mixKind == 2)
        four[0] = h, four[1] = -h, four[2] = h, four[3] = h;
    else if (mixKind == 1)
        four[0] = g, four[1] = g, four[2] = 0.0f, four[3] = 0.0f;
    else
        four[0] = four[1] = four[2] = four[3] = h;
    std::copy(four, four + 4, out8);
    std::copy(four, four + 4, out8 + 4);
}

void FxDspBlock::writeOutputGain(float gain)
{
    // Kept so that a later writeMix of type 4 rebuilds its matrix with the same gain.
    outputGain = gain;
    float words[8];
    outputMatrix(words);
    port.writeFloats(areaAddress(FxAreaId::mix), 8, words, false);
}

void FxDspBlock::writeDelayMemoryMap(const int32_t pairs[36])
{
    // Standard units have no such map, so the call does nothing for them.
    if (standard)
        return;
    int32_t words[delayMapWords];
    for (int i = 0; i < delayMapWords / 2; ++i)
    {
        // Interleaved pairs are split: all first members fill the front half, all second members
        // the back half.
        words[i] = pairs[2 * i];
        words[delayMapWords / 2 + i] = pairs[2 * i + 1];
    }
    port.write(areaAddress(FxAreaId::delayMemoryMap), delayMapWords, words, true);
}

void FxDspBlock::writeParamPairs(int offset, int count, const int32_t* pairs, bool flag)
{
    // An odd last value is dropped, so count 7 sends 3 pairs, and anything beyond maxPairs is cut
    // off.
    const int n = std::min(count / 2, maxPairs);
    if (standard || n <= 0)
        return;
    int32_t firsts[maxPairs];
    int32_t seconds[maxPairs];
    for (int i = 0; i < n; ++i)
    {
        firsts[i] = pairs[2 * i];
        seconds[i] = pairs[2 * i + 1];
    }
    // The offset counts interleaved values, while each area holds one member per pair: offset 6
    // lands at word 3 of both.
    const auto at = static_cast<uint32_t>(offset / 2);
    port.write(areaAddress(FxAreaId::pairFirst) + at, static_cast<uint32_t>(n), firsts, flag);
    port.write(areaAddress(FxAreaId::pairSecond) + at, static_cast<uint32_t>(n), seconds, flag);
}

void FxDspBlock::writeChunked(uint32_t address, const uint32_t* words, int count, bool flag, uint32_t mirrorAddress)
{
    // Each piece goes to the main address and then to the mirror before the next piece starts.
    // Mirror address 0 means no mirror, and mirror writes carry the flag true whatever flag says.
    for (int done = 0; done < count; done += static_cast<int>(dspMaxWordsPerWrite))
    {
        const auto n = static_cast<uint32_t>(std::min(count - done, static_cast<int>(dspMaxWordsPerWrite)));
        port.write(address + static_cast<uint32_t>(done), n, words + done, flag);
        if (mirrorAddress != 0)
            port.write(mirrorAddress + static_cast<uint32_t>(done), n, words + done, true);
    }
}

void FxDspBlock::writeProgram(int offset, int count, const uint32_t* words, bool flag)
{
    writeChunked(programAddress() + static_cast<uint32_t>(offset), words, count, flag, 0);
}

void FxDspBlock::writeCoefficients(int offset, int count, const uint32_t* words, bool mirror)
{
    const auto at = static_cast<uint32_t>(offset);
    // The mirror argument also serves as the flag of the main write.
    writeChunked(coefficientAddress() + at, words, count, mirror, mirror ? coefficientCopyAddress() + at : 0);
}

void FxDspBlock::writeInputSource(int mode)
{
    uint32_t word = inputSourceNotInserted;
    // The unit number is used here, not the slot. Unit 3 gives 616454 + 48 = 616502 in mode 1 and
    // 616758 in any other non-zero mode.
    if (mode != 0)
        word = inputSourceBase + 16u * static_cast<uint32_t>(unit) + (mode != 1 ? 256u : 0u);
    port.writeWord(areaAddress(FxAreaId::inputSource), word, false);
}

void FxDspBlock::writeMix(int mixType, bool on, float fxMix, int kind)
{
    // The whole area is sent each time, so words a case leaves at zero clear what an earlier type
    // had set.
    float w[mixWords] = {};
    const WetDry law = wetDry(fxMix);
    // When off, the mix setting is ignored and the path is fully wet: dry 0, wet 1.
    const float dry = on ? law.dry : 0.0f;
    const float wet = on ? law.wet : 1.0f;
    // Only an external loop keeps its kind; the output matrix below already reads it.
    mixKind = mixType == 4 ? kind : -1;
    switch (mixType)
    {
        case 0:
            w[0] = w[1] = 1.0f;
            w[8] = w[9] = 1.0f;
            break;
        case 2:
            w[0] = w[1] = 1.0f;
            w[10] = w[11] = 1.0f;
            break;
        case 3:
            w[0] = w[1] = 1.0f;
            w[8] = w[9] = dry;
            w[10] = w[11] = wet;
            break;
        case 4:
            // Fills words 0 to 7 from the stored gain and the kind set just above, so mixKind must
            // be assigned before this point.
            outputMatrix(w);
            w[8] = w[9] = dry;
            if (kind == 2)
            {
                // Carries the same sign pattern as the kind 2 output matrix, with only the second
                // word negated.
                w[14] = wet;
                w[15] = -wet;
                w[16] = w[17] = wet;
            }
            else
            {
                w[14] = w[15] = wet;
            }
            break;
        default:
            // Type 1, and any type the unit does not know, silence the slot.
            break;
    }
    port.writeFloats(areaAddress(FxAreaId::mix), mixWords, w, false);
}
