// The processing block of one bus, main or matrix strip.
#include "models/dspblocks/BusDspBlock.h"

#include "console/ConsoleLayout.h"
#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/PanLaw.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>

using namespace dspaddr;

namespace
{
// Drives the DSP words of one bus, main or matrix strip. The constructor turns kind and index into
// a strip number and base addresses, and the write methods add offsets to these. Choosing a model
// or key source stores it, then rebuilds two program records, one for the detector and one for the
// model. Both take their routing from the family of the current detector program, which also
// decides who may write the mix words and what a dynamics listen hears. The listen methods share
// one path, which the aux block uses too.
constexpr uint32_t u(int v)
{
    return static_cast<uint32_t>(v);
}

constexpr int stripsBeforeMain = 16;
constexpr int stripsBeforeMatrix = 20;
constexpr int busSideStrips = console::destinations::count;
constexpr uint32_t insertReturnTapBase = 796894; // + 16·source
constexpr uint32_t warmthDetector = 575646;
constexpr int compressorWithOffsetModel = 9;

// Signal points of bus-side strip k.
constexpr uint32_t keyPoint(uint32_t k)
{
    return 624512 + 68 * k;
}
constexpr uint32_t sidePoint(uint32_t k)
{
    return 627726 + 16 * k;
}
constexpr uint32_t dynamicsWordsPoint(uint32_t k)
{
    return 917892 + 64 * k;
}

// Goes into word 3 of the detector record for families without a case of their own there, such as
// the gate.
constexpr uint32_t noDetectorInput = 929844;
constexpr uint32_t threeBandMeterBase = 929386;  // + 12·k
constexpr uint32_t meterBase = 929242;           // + 4·k
constexpr uint32_t deEsserDetectorBase = 917898; // + 64·k
constexpr uint32_t listenMapEntries = 32;
} // namespace

BusDspBlock::BusDspBlock(int kindIndex, int indexInKind, CaudioEngineDriver* driver)
    : kind(kindIndex), index(indexInKind), port(driver)
{
    // Main index 2 becomes strip 18 and matrix index 5 strip 25; the records, taps and dynamics
    // words are all addressed by this number.
    strip = index + (kind == main ? stripsBeforeMain : kind == matrix ? stripsBeforeMatrix : 0);
    const auto* bases = busKindBases(kind);
    // The strip's 12 words are the input gains at 0, the dynamics mix at 2, the pan at 6 and the
    // level at 10.
    levelBase = bases != nullptr ? static_cast<int32_t>(bases->levelBase + 12 * u(index)) : 0;
    // Of these 60 words the equaliser takes the last 50, from offset 10.
    crossoverBase = bases != nullptr ? static_cast<int32_t>(bases->crossoverBase + 60 * u(index)) : 0;
    tapBase = static_cast<int32_t>(busStripTapBase + 128 * u(strip));
    for (int i = 0; i < 10; ++i)
        biquadSetIdentity(eq + 5 * i, layoutB2B0B1A2A1);
    for (int i = 0; i < 3; ++i)
        biquadSetIdentity(listen + 5 * i, layoutB2B0B1A2A1);
    biquadSetIdentity(keySection, layoutA1A2B1B0B2);
    biquadSetIdentity(crossoverSection, layoutB2B0B1A2A1);
}

void BusDspBlock::writeInputMatrix(float gainDb, float balanceDb, bool invert)
{
    const float sign = invert ? -1.0f : 1.0f;
    const float w[2] = {sign * lin(gainDb - balanceDb), sign * lin(gainDb + balanceDb)};
    port.writeFloats(u(levelBase), 2, w, false);
}

void BusDspBlock::writeMainLevelPan(float levelDb, float pan, float width)
{
    float w[6];
    panWidthWords(pan, width, w);
    // Pan and level words sit next to each other, so one write of six sends both.
    w[4] = w[5] = lin(levelDb);
    port.writeFloats(u(levelBase) + 6, 6, w, false);
}

void BusDspBlock::writeDirectGain(int side, float gainDb, bool invert)
{
    const float v = invert ? -lin(gainDb) : lin(gainDb);
    const float w[2] = {v, v};
    port.writeFloats(matrixDirectGain + 4 * u(index) + 2 * u(side), 2, w, false);
}

void BusDspBlock::writeDirectSource(int side, int source)
{
    port.writeWord(matrixDirectSource + u(side) + 2 * u(index), matrixDirectSourceTap(source), false);
}

void BusDspBlock::writeInsertSource(int insert, int source)
{
    const auto* bases = busKindBases(kind);
    if (bases == nullptr)
        return;
    // The strip's own insert points lie 48 apart: insert 0 reads tapBase + 32, insert 1 tapBase +
    // 80.
    const uint32_t word = source != 0 ? insertReturnTapBase + 16 * u(source) : u(tapBase) + 32 + 48 * u(insert);
    port.writeWord(bases->insertSourceBase + 2 * u(index) + u(insert), word, false);
}

void BusDspBlock::writeInsertSwitch(int insert, bool on)
{
    const auto* bases = busKindBases(kind);
    if (bases == nullptr)
        return;
    const float v = on ? 1.0f : 0.0f;
    const float w[4] = {v, v, 1.0f - v, 1.0f - v};
    port.writeFloats(bases->insertSwitchBase + 12 * u(index) + 4 * u(insert), 4, w, false);
}

void BusDspBlock::writeEqSections(bool on)
{
    if (busKindBases(kind) == nullptr)
        return;
    port.writeFloats(u(crossoverBase) + 10, 50, on ? eq : identitySections(), false);
}

uint32_t BusDspBlock::detectorProgram() const
{
    return busDynamicsProgram(modelRow).detector;
}

uint32_t BusDspBlock::modelProgram() const
{
    return busDynamicsProgram(modelRow).model;
}

void BusDspBlock::setDynamicsModel(int modelId)
{
    modelRow = modelId >= 0 && modelId <= 32 ? modelId + 1 : 0;
    // The row must be stored first, since both records look up their programs from it.
    writeDetectorRecord(true);
    writeModelRecord(true);
}

void BusDspBlock::setKeySource(int source, int tap)
{
    keySourceWord = static_cast<int32_t>(busKeySourceWord(source, tap));
    writeDetectorRecord(false);
    writeModelRecord(false);
}

void BusDspBlock::writeDetectorRecord(bool full)
{
    const uint32_t k = u(strip);
    const uint32_t d = detectorProgram();
    // The family comes from the detector program, not the model id; writeModelRecord uses the same
    // lookup, which keeps the two records in step.
    const auto family = busDynamicsFamily(d);
    uint32_t w[7];
    w[0] = d;
    w[1] = u(tapBase);
    w[2] = u(tapBase) + 32;
    switch (family)
    {
        case BusDynamicsFamily::deEsser:
            w[3] = deEsserDetectorBase + 64 * k;
            break;
        case BusDynamicsFamily::dynamicEq:
            w[3] = 0;
            break;
        case BusDynamicsFamily::dualDynamicEq:
            w[3] = sidePoint(k);
            break;
        case BusDynamicsFamily::compressor:
        case BusDynamicsFamily::warmth:
            w[3] = u(levelBase) + 2;
            break;
        case BusDynamicsFamily::threeBand:
            w[3] = keyPoint(k) + 24;
            break;
        default:
            w[3] = noDetectorInput;
            break;
    }
    w[4] = keyPoint(k) + 16;
    w[5] = u(crossoverBase) + (family == BusDynamicsFamily::threeBand ? 1 : 0);
    if (family == BusDynamicsFamily::warmth)
        w[6] = dynamicsWordsPoint(k);
    else if (family == BusDynamicsFamily::threeBand)
        w[6] = threeBandMeterBase + 12 * k;
    else
        w[6] = meterBase + 4 * k;
    const uint32_t at = busDetectorRecord + 7 * k;
    // Word 0 holds the program; a key source change sends just the routing after it.
    if (full)
        port.write(at, 7, w, true);
    else
        port.write(at + 1, 6, w + 1, true);
}

void BusDspBlock::writeModelRecord(bool full)
{
    const uint32_t k = u(strip);
    const uint32_t ks = u(keySourceWord);
    const uint32_t key = keyPoint(k);
    const uint32_t words = dynamicsWordsPoint(k);
    const auto family = busDynamicsFamily(detectorProgram());
    uint32_t w[5];
    w[0] = modelProgram();
    // Default for word 2; the dual dynamic equaliser alone replaces it.
    w[2] = sidePoint(k);
    switch (family)
    {
        case BusDynamicsFamily::deEsser:
            // No key source is used here, so choosing one leaves the de-esser's routing as it was.
            w[1] = key + 40;
            w[3] = key + 42;
            w[4] = words + 5;
            break;
        case BusDynamicsFamily::dualDynamicEq:
            // A chosen key source feeds both words; without one they take two different points.
            w[1] = ks != 0 ? ks : sidePoint(k);
            w[2] = ks != 0 ? ks : key + 28;
            w[3] = key + 44;
            w[4] = words + 5;
            break;
        case BusDynamicsFamily::warmth:
            w[1] = ks != 0 ? ks : u(tapBase);
            w[3] = key + 24;
            w[4] = words + 16;
            break;
        case BusDynamicsFamily::dynamicEq:
            w[1] = ks != 0 ? ks : key + 24;
            w[3] = key + 42;
            w[4] = words + 5;
            break;
        case BusDynamicsFamily::compressor:
            w[1] = ks != 0 ? ks : key + 24;
            w[3] = key + 40;
            w[4] = words + (modelRow - 1 == compressorWithOffsetModel ? 5 : 0);
            break;
        case BusDynamicsFamily::threeBand:
            w[1] = ks != 0 ? ks : u(tapBase);
            w[3] = key + 28;
            w[4] = words + 5;
            break;
        case BusDynamicsFamily::gate:
            w[1] = ks != 0 ? ks : u(tapBase);
            w[3] = key + 16;
            w[4] = words;
            break;
        default:
            w[1] = ks != 0 ? ks : u(tapBase);
            w[3] = key + 40;
            w[4] = words;
            break;
    }
    const uint32_t at = busModelRecord + 5 * k;
    if (full)
        port.write(at, 5, w, true);
    else
        port.write(at + 1, 4, w + 1, true);
}

void BusDspBlock::writeDynamicsWords(const void* words, bool crossoverArea, int offset, int count, bool flag)
{
    // Crossover writes have to end before offset 10, or they reach the equaliser sections; the
    // other area has 64 words per strip.
    const uint32_t area = crossoverArea ? u(crossoverBase) : busDynamicsArea + 64 * u(strip);
    port.write(area + u(offset), u(std::max(count, 0)), words, flag);
}

void BusDspBlock::writeDynamicsMix(bool on, float mix, float gainDb)
{
    // The warmth program has these same four words filled by writeWarmthMix, so a plain dry/wet
    // write would overwrite them.
    if (detectorProgram() == warmthDetector)
        return;
    // Dry comes first, the reverse of the aux block: mix 0.25 at 0 dB gives 0.75, 0.75, 0.25,
    // 0.25.
    const float dry = on ? 1.0f - mix : 1.0f;
    const float wet = on ? mix * lin(gainDb) : 0.0f;
    const float w[4] = {dry, dry, wet, wet};
    port.writeFloats(u(levelBase) + 2, 4, w, false);
}

void BusDspBlock::writeWarmthMix(const float* words)
{
    if (detectorProgram() != warmthDetector)
        return;
    port.writeFloats(u(levelBase) + 2, 4, words, false);
}

void BusDspBlock::writeSoloBypass(int mode)
{
    const uint32_t k = u(strip);
    const auto family = busDynamicsFamily(detectorProgram());
    uint32_t source = sidePoint(k);
    // Which point is heard depends on the family; mode matters just for the dual dynamic
    // equaliser, where 1 or more picks the second point.
    if (family == BusDynamicsFamily::deEsser || family == BusDynamicsFamily::dynamicEq)
        source = keyPoint(k) + 24;
    else if (family == BusDynamicsFamily::dualDynamicEq && mode >= 1)
        source = keyPoint(k) + 28;
    else if (family == BusDynamicsFamily::warmth)
        source = busSilence;
    writeListenPath(port, source, identitySections());
}

void BusDspBlock::writeXoverSoloFilter()
{
    // The path takes three sections, so two identity sections follow the crossover one and leave
    // its response unchanged.
    float sections[15];
    std::copy(crossoverSection, crossoverSection + 5, sections);
    std::copy(identitySections(), identitySections() + 10, sections + 5);
    writeListenPath(port, u(tapBase), sections);
}

void BusDspBlock::writeEqSoloFilter()
{
    writeListenPath(port, u(tapBase) + 64, listen);
}

// None of these addresses depends on a strip, so each call replaces whatever the last strip set
// up. sections15 must hold 15 floats.
void writeListenPath(const DspPort& port, uint32_t source, const float* sections15)
{
    port.writeWord(listenSource, source, false);
    port.writeFloats(listenSections, 15, sections15, false);
    uint32_t map[listenMapEntries];
    map[0] = listenDefaultSource;
    std::fill(map + 1, map + listenMapEntries, busSilence);
    port.write(listenSourceMap, listenMapEntries, map, false);
    const float gains[2] = {1.0f, 1.0f};
    port.writeFloats(listenGains, 2, gains, false);
}

uint32_t busKeySourceWord(int source, int tap)
{
    // A result of 0 makes the record builders fall back to the strip's own points.
    if (source < 0)
        return 0;
    // Tap 0 or below adds 0, tap 1 adds 32 and tap 2 adds 48; the slot at 16 is never chosen.
    if (source < busSideStrips)
        return busStripTapBase + 128 * u(source) + 16 * u(tap > 0 ? tap + 1 : 0);
    // Aux numbers follow the bus-side ones: with 28 of those, source 30 is aux index 2, 160 words
    // in.
    return auxTapBase + 80 * u(source - busSideStrips) + 16 * u(auxKeyTapSlot(tap));
}
