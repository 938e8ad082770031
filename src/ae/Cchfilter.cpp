// Input filter of an input channel: parameters, tool re-typing, processing writes and the response cache.
#include "ae/Cchfilter.h"

#include "ae/CaudioEngine.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/filters/ResponseEvaluation.h"
#include "ncl/NodeBuilder.h"

#include <algorithm>

namespace ae
{
namespace
{
// Holds an input channel's filter settings, writes them to its processing block and supplies the
// response curve for the graphs. A new tool type makes onChange redefine the two tool parameters,
// while onUpdate writes the sections and then raises the dirty flag. The next responseAt refills
// the cache from the block's sections, so the curve shows what was written there and not the
// parameters themselves.
const char* const lowCutSlopeNames[] = {"6", "12", "18", "24", "6 dB/Oct", "12 dB/Oct", "18 dB/Oct", "24 dB/Oct"};
// Short names come first and the long ones follow in the same order, so the count given to the
// list is half the entries.
const char* const highCutSlopeNames[] = {"6", "12", "6 dB/Oct", "12 dB/Oct"};
const char* const toolNames[] = {"TILT", "MAX", "AP1", "AP2", "TILT EQ", "MAXER", "AP 90", "AP 180"};

// Sections of the input-filter set and their coefficient layout.
constexpr int inputFilterSections = 4;
constexpr unsigned inputFilterLayout = 0x34021;

constexpr uint16_t toolCode = 0x2;

void hideToolParameter(ncl::Cpar& p)
{
    // An unused parameter is hidden and kept at 0 instead of being removed, so both pointers stay
    // valid for each tool.
    p.defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
}

void defineFrequency(ncl::Cpar& p)
{
    p.defineLog("f", "FREQ", toolCode | ncl::unitHz, 100.0f, 10000.0f, 101, "%kf");
    p.setVisible(true);
}
} // namespace

Cchfilter::Cchfilter(ncl::Cnode* strip, int channelIn) : ncl::Cnode(strip, "flt", "FILTER", 0), channel(channelIn)
{
    ncl::NodeBuilder b(this, owned);
    lc = b.boolean("lc", "LOW CUT", 0x4);
    lcf = b.logarithmic("lcf", "LC FREQ", 0x4 | ncl::unitHz, 20.0f, 2000.0f, 641, "%k.1f", 100.0f);
    lcs = b.list("lcs", "LC SLOPE", 0x4, 4, lowCutSlopeNames, true, 3);
    hc = b.boolean("hc", "HIGH CUT", 0x8);
    hcf = b.logarithmic("hcf", "HC FREQ", 0x8 | ncl::unitHz, 50.0f, 20000.0f, 833, "%k.1f", 10000.0f);
    hcs = b.list("hcs", "HC SLOPE", 0x8, 2, highCutSlopeNames, true, 1);
    tf = b.boolean("tf", "TOOL FILT", 0x2);
    mdl = b.list("mdl", "TOOL TYPE", 0x1, 4, toolNames, true);
    for (int i = 0; i < 2; ++i)
    {
        toolParameter[i] = b.make<ncl::CparVar>(i + 1);
        hideToolParameter(*toolParameter[i]);
    }
}

Cchfilter::~Cchfilter() = default;

ChannelDspBlock* Cchfilter::block() const
{
    auto* engine = CaudioEngine::of(*this);
    // Null while the strip has no root; onUpdate then skips its writes and responseDbAt reports 0
    // dB.
    return engine != nullptr ? &engine->channelBlocks->getChannelBlock(channel) : nullptr;
}

void Cchfilter::onChange(uint16_t code)
{
    if ((code & 0x1) != 0)
        retypeTool();
}

void Cchfilter::retypeTool()
{
    auto& p1 = *toolParameter[0];
    auto& p2 = *toolParameter[1];
    switch (mdl->getIndex())
    {
        case toolTilt:
            // In each case the definition comes before the starting value, so that value is set
            // against the new tool's range and not the old one.
            p1.defineLin("tilt", "TILT", toolCode | ncl::unitDb, -6.0f, 6.0f, 0.25f, "%+.2f");
            p1.setVisible(true);
            hideToolParameter(p2);
            p1.setValue(0.0f, ncl::noForce, ncl::editorSource);
            break;
        case toolMaxer:
            p1.defineLin("low", "LOW CONT", toolCode | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f");
            p1.setVisible(true);
            p2.defineLin("proc", "HIGH PROC", toolCode | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f");
            p2.setVisible(true);
            p1.setValue(0.0f, ncl::noForce, ncl::editorSource);
            p2.setValue(0.0f, ncl::noForce, ncl::editorSource);
            break;
        case toolAllPass1:
            defineFrequency(p1);
            hideToolParameter(p2);
            p1.setValue(1000.0f, ncl::noForce, ncl::editorSource);
            break;
        case toolAllPass2:
            defineFrequency(p1);
            p2.defineLin("q", "Q", toolCode, 0.5f, 5.0f, 0.1f, "%.1f");
            p2.setVisible(true);
            p1.setValue(1000.0f, ncl::noForce, ncl::editorSource);
            p2.setValue(2.5f, ncl::noForce, ncl::editorSource);
            break;
        default:
            break;
    }
}

void Cchfilter::onUpdate(uint16_t codes)
{
    if (auto* b = block())
    {
        // One call carries both cuts, so changing either rewrites the pair.
        if ((codes & 0xc) != 0)
            b->writeCutFilters(lc->isOn(), lcf->getValue(), lcs->getIndex(), hc->isOn(), hcf->getValue(),
                               hcs->getIndex());
        // 0 means no tool, so types are shifted by one: toolTilt goes out as 1 and toolAllPass2 as
        // 4. Bit 0x1 is included because a new type must be written as well.
        if ((codes & 0x3) != 0)
            b->writeToolFilter(tf->isOn() ? mdl->getIndex() + 1 : 0, toolParameter[0]->getValue(),
                               toolParameter[1]->getValue());
    }
    // Set after the writes, with release order that pairs with the exchange in responseAt: a
    // reader that takes the flag also sees the new sections.
    dirty.store(true, std::memory_order_release);
}

float Cchfilter::responseDbAt(float frequency) const
{
    const auto* b = block();
    if (b == nullptr)
        return 0.0f;
    return cascadeResponseDb(frequency, b->inputFilterSections, inputFilterSections, inputFilterLayout);
}

void Cchfilter::fillResponseCache()
{
    // Multiplying by a fixed ratio spaces the points evenly on a logarithmic axis: point 0 is 20
    // Hz and point 250 about 632 Hz.
    float f = 20.0f;
    for (auto& value : cache)
    {
        value = responseDbAt(f);
        f *= responseStep;
    }
}

float Cchfilter::responseAt(float position)
{
    // The flag is taken before the refill, so a change arriving meanwhile raises it again and the
    // next call refills once more.
    if (dirty.exchange(false, std::memory_order_acq_rel))
        fillResponseCache();

    // Positions outside the graph take the value at its nearer end instead of extrapolating.
    const float p = std::clamp(position, 0.0f, 1.0f) * (float) responsePoints;
    const int i = (int) p;
    const int k = std::clamp(i, 0, responsePoints - 1);
    // The last point has no right neighbour to blend with. Position 1 gives i = 500, which k
    // limits to 499.
    if (i > responsePoints - 2)
        return cache[k];
    // Position 0.5005 gives p = 250.25, so the result is 0.75 of point 250 plus 0.25 of point 251.
    const float t = p - (float) i;
    return (1.0f - t) * cache[k] + t * cache[k + 1];
}
} // namespace ae
