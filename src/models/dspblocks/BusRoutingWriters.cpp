// Writers of the bus side's shared routing words.
#include "models/dspblocks/BusRoutingWriters.h"

#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/DspPort.h"
#include "models/dspblocks/PanLaw.h"
#include "models/filters/FilterMath.h"

#include <algorithm>

using namespace dspaddr;

namespace
{
// Turns bus-side settings into DSP words and sends them through the table's port, or through a
// default port when the table is null. Levels go from dB to linear gain, pans to a left and right
// pair, and source choices to tap words. Addresses come mostly from a base plus a stride per item.
// Settings are not kept between calls, so a caller passes the full state of an item each time.
constexpr uint32_t u(int v)
{
    return static_cast<uint32_t>(v);
}

constexpr int delayLineWords = 24960;
constexpr int minDelay = 16;
constexpr int maxDelay = 24976;
constexpr uint32_t delayMirrorOffset = 2097152;
constexpr int busSends = 16;
constexpr int soloEntries = 32;
constexpr float oscillatorFloorDb = -98.0f;
constexpr int oscillatorSine = 0;
constexpr int oscillatorPink = 1;

constexpr uint32_t auxSendTapBase = 791130;     // + 80·s, 16 less when pre
constexpr uint32_t busSendTapBase = 791754;     // + 128·s, 64 more when post
constexpr uint32_t mainSendTapBase = 793754;    // + 128·s
constexpr uint32_t auxInsertPointBase = 791098; // + 80·strip
constexpr uint32_t busInsertPointBase = 791738; // + 128·strip + 48·position
constexpr uint32_t channelPostTapBase = 795374; // + 16·s
constexpr uint32_t channelPreTapBase = 796014;  // + 16·s

const DspPort& portOf(const BusDspTable* table)
{
    // Built on the first call and then shared, so the returned reference outlives the call.
    static const DspPort processWide;
    return table != nullptr ? table->port : processWide;
}

/** The level pair then the tap word of send b from source s. */
void writeSend(const DspPort& port, SendRoute route, int s, int b, float left, float right, uint32_t tap)
{
    // Sources share a row in pairs. With s = 5 and b = 3, pair is 2 and odd is 1, so the levels
    // start at levelBase + 2 · levelStride + 14 and the tap goes to tapBase + 2 · tapStride + 7.
    const auto& area = sendArea(route);
    const uint32_t pair = u(s >> 1);
    const uint32_t odd = u(s & 1);
    const float level[2] = {left, right};
    port.writeFloats(area.levelBase + area.levelStride * pair + 4 * u(b) + 2 * odd, 2, level, false);
    port.writeWord(area.tapBase + area.tapStride * pair + 2 * u(b) + odd, tap, false);
}

void writeSwitchGroup(const DspPort& port, uint32_t address, bool on)
{
    // On gives 1, 1, 0, 0 and off gives 0, 0, 1, 1.
    const float v = on ? 1.0f : 0.0f;
    const float w[4] = {v, v, 1.0f - v, 1.0f - v};
    port.writeFloats(address, 4, w, false);
}
} // namespace

void delayAddressPair(int line, int samples, uint32_t out[2])
{
    const int n = std::clamp(samples, minDelay, maxDelay);
    const uint32_t end = u(maxDelay) + u(delayLineWords) * u(line);
    out[0] = end - u(n);
    out[1] = end - u(n) + delayMirrorOffset;
}

void writeDelayPair(const DspPort& port, uint32_t pairAddress, int line, int samples)
{
    uint32_t pair[2];
    delayAddressPair(line, samples, pair);
    port.write(pairAddress, 2, pair, false, dspDelayPairType);
}

void writeChannelDelay(BusDspTable* table, int channel, bool on, int samples)
{
    const auto& port = portOf(table);
    writeDelayPair(port, channelDelayPair + u(channel), channel, samples);
    // The off word comes first here, the reverse of writeSwitchGroup: on gives 0, 1.
    const float w[2] = {on ? 0.0f : 1.0f, on ? 1.0f : 0.0f};
    port.writeFloats(channelDelaySwitch + 2 * u(channel), 2, w, false);
}

void writeOutputDelay(BusDspTable* table, int output, bool on, int samples)
{
    const auto& port = portOf(table);
    // The line number counts on from the strips before the outputs, while the pair and switch
    // addresses count outputs from 0.
    writeDelayPair(port, outputDelayPair + u(output), outputDelayLine + output, samples);
    writeSwitchGroup(port, outputDelaySwitch + 12 * u(output), on);
}

void writeStripSend(BusDspTable* table, int s, int b, bool pre, float levelDb, float pan)
{
    const float g = lin(levelDb);
    const auto p = panLaw(pan);
    const uint32_t tap = (pre ? channelPreTapBase : channelPostTapBase) + 16 * u(s);
    // b is passed on unreduced, so the first matrix reaches its area as 16 and its levels start 64
    // words in. writeBusMatrixSend counts matrices from 0 instead.
    writeSend(portOf(table), b < busSends ? SendRoute::channelToBus : SendRoute::channelToMatrix, s, b, p.left * g,
              p.right * g, tap);
}

void writeStripSend2(BusDspTable* table, int s, int b, bool pre, float levelDb, float pan)
{
    const float g = lin(levelDb);
    const auto p = panLaw(pan);
    // Aux 2 taps 791274 when pre and 791290 when post.
    const uint32_t tap = auxSendTapBase + 80 * u(s) - (pre ? 16 : 0);
    writeSend(portOf(table), b < busSends ? SendRoute::auxToBus : SendRoute::auxToMatrix, s, b, p.left * g, p.right * g,
              tap);
}

void writeStripSend2(int s, int b, bool pre, float levelDb, float pan)
{
    writeStripSend2(nullptr, s, b, pre, levelDb, pan);
}

void writeBusSend(int s, int b, float levelDb, bool pre)
{
    const float g = lin(levelDb);
    // There is no pan, so both sides get the same gain. Bus 1 taps 791882 when pre and 791946 when
    // post.
    writeSend(portOf(nullptr), SendRoute::busToBus, s, b, g, g, busSendTapBase + 128 * u(s) + (pre ? 0 : 64));
}

void writeBusMatrixSend(int s, int b, float levelDb, bool pre)
{
    const float g = lin(levelDb);
    writeSend(portOf(nullptr), SendRoute::busToMatrix, s, b, g, g, busSendTapBase + 128 * u(s) + (pre ? 0 : 64));
}

void writeMainMatrixSend(int s, int b, float levelDb, bool pre)
{
    const float g = lin(levelDb);
    // Main 0 taps 793802 when pre and 793850 when post; neither is the bare base, unlike a bus
    // send.
    writeSend(portOf(nullptr), SendRoute::mainToMatrix, s, b, g, g, mainSendTapBase + 128 * u(s) + (pre ? 48 : 96));
}

void writeMonitorLevels(BusDspTable* table, int m, float levelDb, float listenDb, float sourceDb, float pan,
                        float width, bool invert, float limiterDb)
{
    const auto& port = portOf(table);
    // The inversion is carried by the first pair alone; the listen and source gains stay positive.
    const float v = invert ? -lin(levelDb) : lin(levelDb);
    float w[10];
    w[0] = w[1] = v;
    panWidthWords(pan, width, w + 2);
    w[6] = w[7] = lin(listenDb);
    w[8] = w[9] = lin(sourceDb);
    port.writeFloats(monitorLevels + 10 * u(m), 10, w, false);
    // The second word is an eighth of the first: 0 dB gives 1 and 0.125.
    const float limiter[2] = {lin(limiterDb), 0.125f * lin(limiterDb)};
    port.writeFloats(monitorLimiter + 6 * u(m), 2, limiter, false);
}

void writeMonitorSource(BusDspTable* table, int m, int item)
{
    portOf(table).writeWord(monitorSource + 2 * u(m), monitorSourceTap(item), false);
}

void writeMonitorDirectInput(BusDspTable* table, int m, int item)
{
    portOf(table).writeWord(monitorDirectInput + 2 * u(m), monitorDirectInputTap(item), false);
}

void clearMonitorLevels()
{
    const float zeros[10] = {};
    for (const uint32_t run : monitorClearRuns)
        portOf(nullptr).writeFloats(run, 10, zeros, false);
}

void writeSoloRouting(BusDspTable* table, const int* codes, const float* pans)
{
    // Both input arrays must hold 32 entries, since all are read on each call.
    uint32_t taps[soloEntries];
    float gains[2 * soloEntries];
    for (int i = 0; i < soloEntries; ++i)
    {
        taps[i] = soloSourceTap(codes[i]);
        const auto p = panLaw(pans[i]);
        // Left and right are interleaved, so entry 3 fills gains 6 and 7.
        gains[2 * i] = p.left;
        gains[2 * i + 1] = p.right;
    }
    const auto& port = portOf(table);
    port.write(listenSourceMap, soloEntries, taps, false);
    port.writeFloats(listenGains, 2 * soloEntries, gains, false);
}

void writeBusInsertTap(BusDspTable* table, int fxUnit, int strip, bool isAux, int position)
{
    const uint32_t word =
        isAux ? auxInsertPointBase + 80 * u(strip) : busInsertPointBase + 128 * u(strip) + 48 * u(position);
    portOf(table).writeWord(busInsertTap + u(fxUnit), word, false);
}

void writeOscillator(BusDspTable* table, int osc, bool on, float levelDb, int mode, float freq)
{
    const auto& port = portOf(table);
    // At -98 dB and below the gain is exactly 0, not a very small level.
    const float v = on && levelDb > oscillatorFloorDb ? lin(levelDb) : 0.0f;
    const float gain[2] = {v, v};
    port.writeFloats(oscillatorGain + 2 * u(osc), 2, gain, false);
    port.writeWord(oscillatorMode + 23 * u(osc), mode != oscillatorSine ? 1 : 0, false);
    const bool pink = mode == oscillatorPink;
    // The mode word is 1 for pink and white alike, so these first two words tell them apart. The
    // third scales frequency by the port's sample rate: 1000 Hz at 48000 Hz gives about 0.0833.
    const float select[3] = {pink ? 0.0f : 1.0f, pink ? 1.0f : 0.0f, 4.0f * freq / port.sampleRate()};
    port.writeFloats(oscillatorSelect + 23 * u(osc), 3, select, false);
}
