// One effects DSP's shared state: its analysis buffer (analyser bands on DSP 0, vector-scope samples on DSP 1) and
// the sample-rate constants that the globals' update hook rewrites after a rate change.
#pragma once

#include "models/dspblocks/DspPort.h"

#include <cstdint>

class DspEngineBlock
{
public:
    explicit DspEngineBlock(int index, CaudioEngineDriver* driver = nullptr);

    /** Bytes of the analysis buffer: 120 signed 16-bit analyser bands, or 240 bytes of vector-scope samples. */
    static constexpr int analysisBytes = 240;
    /** Words the root's read-back registration delivers into the data area (more than the analysis buffer holds). */
    static constexpr int readbackWords = 106;

    /** Writes the DSP's constants for the 48 kHz family (fs >= 46000) or the 44.1 kHz family. */
    void writeRateConstants();

    int getIndex() const { return index; }
    /** The data area the root registers for read-back; its first 240 bytes are the analysis buffer. */
    void* dataArea() { return data; }
    uint8_t* analysisBuffer() { return reinterpret_cast<uint8_t*>(data); }
    const uint8_t* analysisBuffer() const { return reinterpret_cast<const uint8_t*>(data); }

private:
    DspPort port;
    int index;
    uint32_t data[readbackWords] = {};
};
