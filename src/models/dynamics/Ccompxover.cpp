// The crossover node of a channel or bus-side dynamics slot: section design, listen switch and response.
#include "models/dynamics/Ccompxover.h"

#include "models/ExclusiveSolo.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <algorithm>

namespace ae
{
namespace
{
// Turns the four filter controls of a crossover node into one biquad section of five coefficients.
// Depth, type, frequency and Q share one change code, so an update that gathers several of them
// designs the section once. The result goes first into the strip block's stored section and from
// there to the slot, so the response curve and the slot's words come from the same numbers. A
// model that owns the crossover area gets an identity in the store instead, and the node sends
// nothing.
constexpr uint16_t codeFilter = 1;
constexpr uint16_t codeSolo = 2;

constexpr float butterworthQ = 0.70710677f;

// Two runs of six names, short then long, both in the order of CrossoverType. A new type needs an
// entry in both runs and in the count given to defineEnum.
const char* const typeNames[] = {"OFF",  "LO",  "HI",   "S6",       "S12",       "PEAK",
                                 "FLAT", "LOW", "HIGH", "6 dB/Oct", "12 dB/Oct", "PEAK"};
enum CrossoverType
{
    xoverOff,
    xoverLow,
    xoverHigh,
    xoverShelf6,
    xoverShelf12,
    xoverPeak
};

// Q matters only for the peak type; the low pass takes the fixed Butterworth value.
void designSection(float* s, int type, float f, float depth, float q)
{
    constexpr unsigned layout = layoutB2B0B1A2A1;
    switch (type)
    {
        case xoverLow:
            designLowPass2Matched(s, f, butterworthQ, layout);
            break;
        case xoverHigh:
            designHighPass2Corrected(s, f, layout);
            break;
        case xoverShelf6:
            // The sign of depth picks the side and the shelf is never a boost: -6 gives a low
            // shelf of -6 dB, +6 a high shelf of -6 dB.
            if (depth < 0.0f)
                designLowShelf1Corrected(s, f, depth, layout);
            else
                designHighShelf1Corrected(s, f, -depth, layout);
            break;
        case xoverShelf12:
            if (depth < 0.0f)
                designLowShelf2Corrected(s, f, depth, layout);
            else
                designHighShelf2Corrected(s, f, -depth, layout);
            break;
        case xoverPeak:
            designPeakingMatched(s, f, -depth, q, (int) layout);
            // A negative depth designs a boost and then lowers the whole section by the same
            // amount: -6 gives a +6 dB peak scaled by -6 dB, so the centre stays at 0 dB and the
            // rest falls.
            if (depth < 0.0f)
                biquadScaleDb(s, depth, layout);
            break;
        default:
            biquadSetIdentity(s, layout);
            break;
    }
}
} // namespace

Ccompxover::Ccompxover(ncl::Cnode* strip, int slotTypeIn, int blockIndexIn, DynamicsBlockPort* blockIn)
    : ncl::Cnode(strip, "dynxo", "DYN XOVER", 0), depth(this), type(this), freq(this), q(this), solo(this),
      blockIndex(blockIndexIn), slotType(slotTypeIn), block(blockIn)
{
    depth.defineLin("depth", "DEPTH", codeFilter | ncl::unitDb, -30.0f, 30.0f, 0.5f, "%.1f", 0.0f);
    type.defineEnum("type", "TYPE", codeFilter, 6, typeNames, true);
    freq.defineLog("f", "FREQ", codeFilter | ncl::unitHz, 20.0f, 20000.0f, 901, "%kf", 1000.0f);
    q.defineLog("q", "Q", codeFilter, 0.4f, 4.0f, 121, "%.2f", 0.4f);
    solo.defineInt("$solo", "XO SOLO", codeSolo, 0, 1);
}

float Ccompxover::filterResponseDb(double freqHz) const
{
    const float* section = block != nullptr ? block->crossoverSection() : nullptr;
    // Without a stored section the curve is drawn flat.
    if (section == nullptr)
        return 0.0f;
    return cascadeResponseDb((float) freqHz, section, 1, layoutB2B0B1A2A1);
}

void Ccompxover::onUpdate(uint16_t codes)
{
    if ((codes & codeFilter) != 0 && (slotType == dynSlotChannel || slotType == dynSlotBus))
    {
        float section[5];
        designSection(section, type.getIndex(), freq.getValue(), depth.getValue(), q.getValue());
        float* stored = block != nullptr ? block->crossoverSection() : nullptr;
        if (stored != nullptr)
        {
            // Models that shape with their own crossover-area words keep this section at identity.
            if (owner != nullptr && owner->ownsCrossoverArea())
            {
                biquadSetIdentity(stored, layoutB2B0B1A2A1);
            }
            else
            {
                std::copy(section, section + 5, stored);
                // The words are sent from the stored copy, and the solo filter is refreshed after
                // it, so a running listen follows the new section.
                block->writeDynamicsWords(slotType, stored, true, 0, 5, false);
                if (solo.isOn())
                    block->writeXoverSoloFilter();
            }
        }
    }
    if ((codes & codeSolo) != 0)
        setExclusiveSolo(&solo);
}
} // namespace ae
