// The key-filter node of a dynamics slot: key filter design, key source and tap, key listen switch, response.
#include "models/dynamics/Cdynsidechain.h"

#include "console/ConsoleLayout.h"
#include "models/ExclusiveSolo.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <algorithm>
#include <cstdio>

namespace ae
{
namespace
{
// Shapes and routes the signal that a gate or dynamics slot listens to. Filter changes design one
// biquad section, which is kept in the strip block for the response curve and sent to the slot
// only if the owning dynamics node's model uses a key. Source and tap go to the block together as
// plain numbers, whatever the model. The choices differ by side: gate and channel slots pick among
// the channels, the others among bus-side strips and auxes. The owner notifies the type parameter
// after a model change, which brings the filter through here again.
constexpr uint16_t codeFilter = 1;
constexpr uint16_t codeSource = 2;
constexpr uint16_t codeSolo = 4;

constexpr float butterworthQ = 0.70710677f;

// Two runs of five names, short then long, both in the order of KeyFilterType.
const char* const filterNames[] = {"OFF",  "LP12",    "HP12",     "BP",       "NOTCH",
                                   "FLAT", "LOWPASS", "HIGHPASS", "BANDPASS", "NOTCH"};
enum KeyFilterType
{
    keyOff,
    keyLowPass,
    keyHighPass,
    keyBandPass,
    keyNotch
};

// Eight short names, then the eight long ones in the same order. The position is the tap number
// handed to the block, so the order must not change.
const char* const channelTapNames[] = {"IN",    "FILT",    "3",        "4",        "5",     "PFL",
                                       "AFL",   "POST",    "INPUT",    "FILTER",   "TAP 3", "TAP 4",
                                       "TAP 5", "PRE FDR", "POST FDR", "POST PROC"};
const char* const busTapNames[] = {"BUS", "DYN",      "PFL",     "AFL",      "EQ",      "INS2",
                                   "IN",  "DYNAMICS", "PRE FDR", "POST FDR", "POST EQ", "POST INS2"};

// "SELF", then the channels; or "SELF", then the bus-side strips and the aux channels.
constexpr int channelSourceCount = 1 + console::strips::channels.count;
// The order behind this count is buses, mains, matrices, then auxes, with "SELF" in front.
constexpr int busSourceCount = 1 + console::destinations::count + console::strips::aux.count;

// "SELF" and the other strips of the slot's side, built once.
struct SourceNames
{
    // The pointer arrays below point into this text, so the object must stay where it was built; a
    // copy would still point into the first one. Each name has room for seven characters and its
    // terminator, and snprintf cuts off a longer one.
    char text[busSourceCount + channelSourceCount][8] = {};
    const char* channel[channelSourceCount] = {};
    const char* busSide[busSourceCount] = {};

    SourceNames()
    {
        // Counts the rows handed out; each call of add takes the next one.
        int used = 0;
        auto add = [this, &used](const char* prefix, int number)
        {
            char* t = text[used++];
            if (prefix == nullptr)
                std::snprintf(t, sizeof text[0], "SELF");
            else
                std::snprintf(t, sizeof text[0], "%s.%d", prefix, number);
            return t;
        };
        channel[0] = add(nullptr, 0);
        for (int i = 1; i <= console::strips::channels.count; ++i)
            channel[i] = add("CH", i);
        int k = 0;
        // Both lists share the one "SELF" text.
        busSide[k++] = channel[0];
        // The running index k joins the four groups without gaps, so a list position minus one is
        // the number passed to setKeySource.
        for (int i = 1; i <= console::destinations::buses.count; ++i)
            busSide[k++] = add("BUS", i);
        for (int i = 1; i <= console::destinations::mains.count; ++i)
            busSide[k++] = add("MAIN", i);
        for (int i = 1; i <= console::destinations::matrices.count; ++i)
            busSide[k++] = add("MTX", i);
        for (int i = 1; i <= console::strips::aux.count; ++i)
            busSide[k++] = add("AUX", i);
    }
};

const SourceNames& sourceNames()
{
    // Built on the first call and then shared by all nodes; C++ makes the initialisation of a
    // local static safe when threads race for it.
    static const SourceNames names;
    return names;
}

bool onChannel(int slotType)
{
    return slotType == dynSlotGate || slotType == dynSlotChannel;
}
} // namespace

Cdynsidechain::Cdynsidechain(ncl::Cnode* strip, int slotTypeIn, int blockIndexIn, DynamicsBlockPort* blockIn)
    : ncl::Cnode(strip, slotTypeIn == dynSlotGate ? "gatesc" : "dynsc",
                 slotTypeIn == dynSlotGate ? "GATE SIDE CHAIN" : "DYN SIDE CHAIN", 0),
      type(this), freq(this), q(this), source(this), tap(this), solo(this), blockIndex(blockIndexIn),
      slotType(slotTypeIn), block(blockIn)
{
    const bool channelSide = onChannel(slotType);
    type.defineEnum("type", "FILTER", codeFilter, 5, filterNames, true);
    freq.defineLog("f", "FREQ", codeFilter | ncl::unitHz, 20.0f, 20000.0f, 901, "%kf", 1000.0f);
    q.defineLog("q", "Q", codeFilter, 0.442f, 10.0f, 181, "%.2f", 2.0f);
    // The side is fixed at construction, so the source and tap lists are defined once and always
    // match each other.
    if (channelSide)
        source.defineEnum("src", "SC SOURCE", codeSource, channelSourceCount, sourceNames().channel, false);
    else
        source.defineEnum("src", "SC SOURCE", codeSource, busSourceCount, sourceNames().busSide, false);
    if (channelSide)
        tap.defineEnum("tap", "SC TAP", codeSource, 8, channelTapNames, true);
    else
        tap.defineEnum("tap", "SC TAP", codeSource, 6, busTapNames, true);
    solo.defineInt("$solo", "SC SOLO", codeSolo, 0, 1);
}

float Cdynsidechain::filterResponseDb(double freqHz) const
{
    if (block == nullptr)
        return 0.0f;
    // Reads the stored section rather than the controls, so it shows the flat curve while the
    // model uses no key. The layout has to match the one used by the design calls.
    return cascadeResponseDb((float) freqHz, block->keySection(slotType), 1, layoutA1A2B1B0B2);
}

void Cdynsidechain::onUpdate(uint16_t codes)
{
    if ((codes & codeFilter) != 0)
    {
        float section[5];
        const float f = freq.getValue();
        // Q acts only on the band pass and the notch; the low pass has a fixed Butterworth Q and
        // the high pass takes none.
        switch (type.getIndex())
        {
            case keyLowPass:
                designLowPass2Matched(section, f, butterworthQ, layoutA1A2B1B0B2);
                break;
            case keyHighPass:
                designHighPass2Corrected(section, f, layoutA1A2B1B0B2);
                break;
            case keyBandPass:
                designPeakingSoloBandPass(section, f, q.getValue(), layoutA1A2B1B0B2);
                break;
            case keyNotch:
                // The notch is a peaking cut of 30 dB, so about 3 % of the amplitude remains at
                // the centre (10^(-30/20) = 0.032).
                designPeakingMatched(section, f, -30.0f, q.getValue(), (int) layoutA1A2B1B0B2);
                break;
            default:
                biquadSetIdentity(section, layoutA1A2B1B0B2);
                break;
        }
        if (block != nullptr)
        {
            float* stored = block->keySection(slotType);
            // A model without a key signal keeps the key section flat, whatever the filter says.
            if (owner != nullptr && owner->usesKey())
            {
                // Stored first and sent from there, so the curve and the slot's words agree.
                std::copy(section, section + 5, stored);
                block->writeDynamicsWords(slotType, stored, false, 0, 5, false);
            }
            else
            {
                biquadSetIdentity(stored, layoutA1A2B1B0B2);
            }
        }
    }
    // Taking one off turns "SELF" into -1 and the first strip of the list into 0. Source and tap
    // share a code, so changing either sends both.
    if ((codes & codeSource) != 0 && block != nullptr)
        block->setKeySource(slotType, source.getIndex() - 1, tap.getIndex());
    // Comes last, so an update that also changes the filter has stored the new section before the
    // listen switch is handled.
    if ((codes & codeSolo) != 0)
        setExclusiveSolo(&solo);
}
} // namespace ae
