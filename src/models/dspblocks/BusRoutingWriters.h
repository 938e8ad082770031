// Writers of the bus side's shared routing words: delay lines, sends, monitor outputs, the solo-listen bus, the
// effects inputs fed from bus-side inserts and the oscillators. Every write has the load flag clear. A null table
// (and the writers without one) write to the process-wide driver.
#pragma once

#include "console/ConsoleLayout.h"

#include <cstdint>

struct BusDspTable;
class DspPort;

/** Lines of the delay memory: channel c is line c, aux a line 40 + a, bus-side output o line 48 + o. */
constexpr int auxDelayLine = console::strips::aux.first;
constexpr int outputDelayLine = console::strips::destinations.first;

/** The two words of a delay of samples (clamped to 16..24976) on a line. */
void delayAddressPair(int line, int samples, uint32_t out[2]);
/** Writes the delay pair (type 78) of line at pairAddress. */
void writeDelayPair(const DspPort& port, uint32_t pairAddress, int line, int samples);

void writeChannelDelay(BusDspTable* table, int channel, bool on, int samples);
void writeOutputDelay(BusDspTable* table, int output, bool on, int samples);

/** Channel s (0..39) to send b: 0..15 buses, 16..23 matrices. */
void writeStripSend(BusDspTable* table, int s, int b, bool pre, float levelDb, float pan);
/** Aux s (0..7) to send b: 0..15 buses, 16..23 matrices. */
void writeStripSend2(int s, int b, bool pre, float levelDb, float pan);
void writeStripSend2(BusDspTable* table, int s, int b, bool pre, float levelDb, float pan);
/** Bus s to bus b. */
void writeBusSend(int s, int b, float levelDb, bool pre);
/** Bus s to matrix b (0..7). */
void writeBusMatrixSend(int s, int b, float levelDb, bool pre);
/** Main s to matrix b (0..7). */
void writeMainMatrixSend(int s, int b, float levelDb, bool pre);

void writeMonitorLevels(BusDspTable* table, int m, float levelDb, float listenDb, float sourceDb, float pan,
                        float width, bool invert, float limiterDb);
void writeMonitorSource(BusDspTable* table, int m, int item);
void writeMonitorDirectInput(BusDspTable* table, int m, int item);
void clearMonitorLevels();

/** The 32 solo-listen sources from their codes and pans. */
void writeSoloRouting(BusDspTable* table, const int* codes, const float* pans);

/** The insert point that feeds fxUnit: aux strip (slot 2) or bus-side strip (insert position 0 or 1). */
void writeBusInsertTap(BusDspTable* table, int fxUnit, int strip, bool isAux, int position);

/** Oscillator 0 or 1; mode 0 sine, 1 pink, 2 white. */
void writeOscillator(BusDspTable* table, int osc, bool on, float levelDb, int mode, float freq);
