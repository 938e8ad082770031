// Input filter "flt" of an input channel: low cut, high cut and one tool filter, with a cached response curve.
#pragma once

#include "ncl/Cpar.h"

#include <atomic>
#include <memory>
#include <vector>

class ChannelDspBlock;

namespace ae
{
/**
    The hooks write the filter sections into the channel's processing block (update thread); the graphs read the
    response on the message thread. The cache is recomputed lazily after any change: the update thread sets the
    dirty flag, responseAt takes it in one atomic step, and only the message thread touches the cache.
*/
class Cchfilter : public ncl::Cnode
{
public:
    static constexpr int responsePoints = 500;
    /** Frequency ratio between neighbouring cache points: 500 points span 20 Hz to about 19.7 kHz. */
    static constexpr float responseStep = 1.0139114f;

    /** Tool types of "mdl". */
    enum ToolType : int
    {
        toolTilt = 0,
        toolMaxer = 1,
        toolAllPass1 = 2,
        toolAllPass2 = 3
    };

    Cchfilter(ncl::Cnode* strip, int channel);
    ~Cchfilter() override;

    /** "mdl" changed: the tool parameters take the new tool's definitions and starting values. */
    void onChange(uint16_t code) override;
    /** Writes the cut filters (0x4, 0x8) and the tool filter (0x1, 0x2), and marks the response stale. */
    void onUpdate(uint16_t codes) override;

    /** The response in dB at a horizontal position 0..1 of the graph (outside: the nearer end). */
    float responseAt(float position);
    /** Always 0: the graphs add it to the curve. */
    float responseOffsetDb() const { return 0.0f; }
    /** The magnitude of the channel's input-filter cascade at frequency, in dB. */
    float responseDbAt(float frequency) const;
    /** Recomputes the 500 cached values without touching the dirty flag. */
    void fillResponseCache();

    const int channel;
    ncl::CparBool* lc = nullptr;
    ncl::CparLogFloat* lcf = nullptr;
    ncl::CparEnum* lcs = nullptr;
    ncl::CparBool* hc = nullptr;
    ncl::CparLogFloat* hcf = nullptr;
    ncl::CparEnum* hcs = nullptr;
    ncl::CparBool* tf = nullptr;
    ncl::CparEnum* mdl = nullptr;
    ncl::CparVar* toolParameter[2] = {};

private:
    ChannelDspBlock* block() const;
    void retypeTool();

    float cache[responsePoints] = {};
    std::atomic<bool> dirty{true};
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
