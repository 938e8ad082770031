// The effects rack: its units, the sample-rate re-initialisation and the analyser display.
#include "models/fx/Cfx.h"

#include "models/dspblocks/DspEngineBlock.h"
#include "ncl/Cpar.h"

#include <algorithm>

namespace ae
{
// Each unit takes its block from the same index of blocks; when the array itself is null, every
// unit is built without one. Units 0 to 7 get the full model table.
Cfx::Cfx(ncl::Cnode* parent, FxDspBlock* const* blocks, DspEngineBlock* analysis, DspEngineBlock* scope)
    : ncl::Cnode(parent, "fx", "EFFECTS", 0), analysisBlock(analysis), scopeBlock(scope)
{
    for (int u = 0; u < unitCount; ++u)
        units[u] = std::make_unique<Cfxunit>(this, u, u < 8, blocks != nullptr ? blocks[u] : nullptr);
}

Cfx::~Cfx() = default;

void Cfx::reinitUnits()
{
    for (auto& u : units)
        u->restartAfterRateChange();
}

void Cfx::tickCountdowns()
{
    for (auto& u : units)
        u->countdownTick();
}

int16_t* Cfx::rtaBuffer()
{
    if (analysisBlock == nullptr)
        return ownAnalysis;
    return reinterpret_cast<int16_t*>(analysisBlock->analysisBuffer());
}

uint8_t* Cfx::scopeBuffer()
{
    return scopeBlock != nullptr ? scopeBlock->analysisBuffer() : ownScope;
}

RtaSettings Cfx::readRtaSettings() const
{
    RtaSettings s;
    // The freeze switch is read before the check for the configuration node, so it works without
    // that node. A key that isn't found leaves the default in place.
    if (freeze != nullptr)
        s.freeze = freeze->isOn();
    if (rtaConfigNode == nullptr)
        return s;
    auto par = [this](const char* key) -> ncl::Cpar*
    {
        auto* node = rtaConfigNode->findChild(key);
        return node != nullptr ? node->asPar() : nullptr;
    };
    if (auto* p = par("rtadet"))
        s.detector = p->getIndex();
    if (auto* p = par("rtarange"))
        s.rangeDb = p->getValue();
    if (auto* p = par("rtagain"))
        s.gainDb = p->getValue();
    if (auto* p = par("rtaauto"))
        s.autoGain = p->isOn();
    return s;
}

void Cfx::updateRtaDisplay()
{
    updateRtaDisplay(readRtaSettings());
}

void Cfx::updateRtaDisplay(const RtaSettings& s)
{
    const int16_t* bands = rtaBuffer();
    const double scale = s.detector == RtaSettings::peak ? 1.0 / 128.0 : 1.0 / 256.0;
    auto level = [&](int i, double offset) { return (float) ((double) bands[i] * scale + 6.0 + offset); };

    double offset = s.gainDb;
    if (s.autoGain)
    {
        // The peak is measured with the gain of the previous update. With a gain of 10 and a
        // loudest band at 4 dB, the gain drops to 6 and the offset to 4, so that band is drawn at
        // -2 dB.
        const float a = autoGain;
        float peak = -128.0f;
        for (int i = 0; i < rtaBandCount; ++i)
            peak = std::max(peak, level(i, a));
        // A band above 0 dB pulls the gain down at once; after the hold it creeps back up by 0.1 dB per update.
        if (peak > 0.0f)
        {
            // The next 41 updates without an overshoot only count the hold down; the creep starts
            // with the 42nd and stops once the gain reaches 50.
            autoGain = a - peak;
            hold = 41;
        }
        else if (hold > 0)
            --hold;
        else if (a < 50.0f)
            autoGain = a + 0.1f;
        offset = autoGain - 2.0f;
    }

    // Freeze is tested only here, so auto gain and hold keep following the signal while the
    // heights stand still.
    if (s.freeze)
        return;

    // A range of 0 would divide by zero below, so 60 dB stands in for it.
    const float range = s.rangeDb != 0.0f ? s.rangeDb : 60.0f;
    for (int i = 0; i < rtaBandCount; ++i)
    {
        // 0 dB maps to full height and -range to 0: -30 dB at a range of 60 gives 2048.
        const int n = std::clamp((int) (level(i, offset) / range * (float) rtaFullHeight + (float) rtaFullHeight), 0,
                                 rtaFullHeight);
        // The average detector moves a sixteenth of the way per update: from 1600 towards 3200 the
        // next height is 1700. The other detectors take the new height directly.
        display[i] = (int16_t) (s.detector == RtaSettings::average ? (n + 15 * display[i]) / 16 : n);
    }
}
} // namespace ae
