// The lower part of the main window: the strips of the editor's current fader layer.
#include "app/FaderSection.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"

#include <vector>

namespace
{
using gui_modules::paletteColour;

// Shows one fader layer as columns of strips that are built on demand and then pointed at other
// faders. A change of layer goes through followLayer, which binds the new layer's count and then
// calls refresh; a change of count or of the move flag calls refresh directly. Refresh builds
// missing columns, sets the width, places the strips, assigns their faders and decides which ones
// show. A change of selection only repaints the frame and may set a solo. The static selectStrip
// writes shared parameters and leaves the display to those bindings.
constexpr juce::uint32 amber = 0xfffac536;
// Serves as the left margin of the first column and also as the top of the channel row.
constexpr int stripLeft = 6;
constexpr bool sectionStrip = false;
// Not fixed: the layer's fader strips turn into sends while "busmaster" names a bus.
constexpr bool fixedFader = false;

enum Binding : int
{
    selectionBinding,
    moveFlagBinding,
    layerBinding,
    // Bound again by followLayer, because each layer has a count parameter of its own.
    countBinding
};

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}

// The main window's entry is the last of the surfaces.
ncl::CparInt* layerParameter()
{
    auto* engine = local();
    if (engine == nullptr || engine->localPrefs == nullptr)
        return nullptr;
    return engine->localPrefs->surfaces[Clocalprefs::surfaceCount - 1]->layer;
}

// Accepts the -1 that shownLayer returns for no layer and answers null, so callers need not test
// first.
ncl::CparInt* countParameter(int layer)
{
    auto* engine = local();
    if (engine == nullptr || layer < 0 || layer >= Clocal::editLayers)
        return nullptr;
    return engine->localState->layerCounts[layer];
}

int shownCount()
{
    auto* counter = countParameter(FaderSection::shownLayer());
    return ncl::indexOf(counter);
}

// Copies types and indexes into plain values for the selection arithmetic. It takes all the
// layer's faders, also those past the shown count, which selectStrip passes separately.
std::vector<app::LayerEntry> layerEntries(ce::CfaderLayer* layer)
{
    std::vector<app::LayerEntry> entries;
    if (layer == nullptr)
        return entries;
    entries.reserve((size_t) layer->getFaderCount());
    for (int i = 0; i < layer->getFaderCount(); ++i)
    {
        auto* fader = layer->getFader(i);
        entries.push_back({fader->type->getIndex(), fader->index->getIndex()});
    }
    return entries;
}
} // namespace

// The bindings are quiet, so no column exists until refresh is first called or a strip is asked
// for.
FaderSection::FaderSection()
{
    setOpaque(true);
    if (auto* engine = local())
    {
        // Runs whoever changed the selection, so a pick made elsewhere moves the frame and can
        // solo the strip too.
        bindings.bindQuietly(selectionBinding, engine->selectedStrip,
                             [this]
                             {
                                 linkSelectionToSolo();
                                 repaint();
                             });
        bindings.bindQuietly(moveFlagBinding, engine->localFlag, [this] { refresh(); });
    }
    bindings.bindQuietly(layerBinding, layerParameter(), [this] { followLayer(); });
    bindings.bindQuietly(countBinding, countParameter(shownLayer()), [this] { refresh(); });
}

FaderSection::~FaderSection() = default;

// Continues from builtCount and never removes: with 8 built, 12 adds columns 8 to 11, 4 adds
// nothing and 200 stops at 96. New strips are added hidden, and refresh decides which of them
// show.
void FaderSection::buildStripsUpTo(int n)
{
    // A column is built the first time a layer reaches its position: most layers use far fewer than 96.
    for (; builtCount < n && builtCount < app::faderPositions; ++builtCount)
    {
        const int i = builtCount;
        auto& fader = faderStrips[(size_t) i];
        fader = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, i, fixedFader);
        addChildComponent(*fader);
        auto& strip = channelStrips[(size_t) i];
        strip = std::make_unique<ChannelStrip>(stripWidth, channelStripHeight, i, sectionStrip);
        // setChannelRowCovered reaches only the strips that exist, so a new one has to take over
        // the present state here.
        strip->setCovered(channelRowCovered);
        addChildComponent(*strip);
    }
}

juce::Rectangle<int> FaderSection::channelRowArea() const
{
    return {0, stripLeft, getWidth(), channelStripHeight};
}

void FaderSection::setChannelRowCovered(bool covered)
{
    if (covered == channelRowCovered)
        return;
    channelRowCovered = covered;
    for (int i = 0; i < builtCount; ++i)
        channelStrips[(size_t) i]->setCovered(covered);
}

// Also builds every column before the position, so 20 on an empty section makes 21. The position
// must be 0 to 95: building stops at 96, and the array ends there.
ChannelStrip& FaderSection::getChannelStrip(int position)
{
    buildStripsUpTo(position + 1);
    return *channelStrips[(size_t) position];
}

FaderChannelStrip& FaderSection::getFaderStrip(int position)
{
    buildStripsUpTo(position + 1);
    return *faderStrips[(size_t) position];
}

int FaderSection::shownLayer()
{
    auto* layer = layerParameter();
    const int index = ncl::indexOf(layer, -1);
    return index >= 0 && index < Clocal::editLayers ? index : -1;
}

// Null without a mirror, an editor area or a valid layer; refresh then hides every strip.
ce::CfaderLayer* FaderSection::shownLayerNode()
{
    auto* mirror = CcontrolEngine::getMirror();
    const int layer = shownLayer();
    if (mirror == nullptr || layer < 0)
        return nullptr;
    auto* area = mirror->getArea(ce::editArea);
    return area != nullptr ? area->getLayer(layer) : nullptr;
}

void FaderSection::refresh()
{
    auto* layer = shownLayerNode();
    const int shown = layer != nullptr ? shownCount() : 0;
    // Built before the layout, since resized places only columns that exist.
    buildStripsUpTo(shown);
    if (shown != count)
    {
        // Set before setSize, whose call to resized reads it.
        count = shown;
        setSize(app::faderSectionWidth(count), getHeight());
    }
    // Needed even after setSize, which lays out only when the size really changes: columns may be
    // new while the count is the same.
    resized();
    for (int i = 0; i < builtCount; ++i)
    {
        // Columns past the count get no fader; they keep their last assignment and are hidden
        // below.
        auto* fader = layer != nullptr && i < count ? layer->getFader(i) : nullptr;
        if (fader != nullptr)
        {
            channelStrips[(size_t) i]->setAssignment(fader);
            faderStrips[(size_t) i]->setAssignment(fader, -1, i);
        }
        // The strips show themselves when bound; only assigned positions inside the count stay shown.
        const bool occupied = fader != nullptr && fader->type->getIndex() != ce::faderOff;
        faderStrips[(size_t) i]->setVisible(occupied);
        channelStrips[(size_t) i]->setShown(occupied);
    }
    repaint();
}

// Column 2, for example, stands at x = 6 + 69 * 2 = 144. Columns past the count are hidden, so
// their old positions do no harm.
void FaderSection::resized()
{
    for (int i = 0; i < juce::jmin(count, builtCount); ++i)
    {
        const int x = stripLeft + app::stripPitch * i;
        channelStrips[(size_t) i]->setTopLeftPosition(x, stripLeft);
        faderStrips[(size_t) i]->setTopLeftPosition(x, faderRowTop);
    }
}

// Gives the first match, so a strip that occurs twice in the layer is framed at its lower
// position.
int FaderSection::selectedPosition() const
{
    auto* engine = local();
    auto* layer = shownLayerNode();
    if (engine == nullptr || layer == nullptr)
        return -1;
    const int selected = engine->selectedStrip->getIndex();
    for (int i = 0; i < count; ++i)
    {
        auto* fader = layer->getFader(i);
        if (fader != nullptr && app::stripOfLayerEntry(fader->type->getIndex(), fader->index->getIndex()) == selected)
            return i;
    }
    return -1;
}

void FaderSection::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(0, 2, w, 438);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, 0, 3, 440);
    // Below 13 pixels the bar would have no width left, as 12 go to the margins.
    if (w >= 13)
    {
        g.setColour(paletteColour(gui_modules::grey3));
        g.fillRect(6, 934, w - 12, 24);
    }
    const int framed = count > 0 ? selectedPosition() : -1;
    if (framed >= 0)
    {
        // Two pixels wider than the column on each side: for column 2 it runs from 142 to 210
        // around a strip at 144 to 208.
        const juce::Rectangle<float> frame(4.0f + app::stripPitch * framed, 5.0f, 68.0f, 930.0f);
        // The meters inside the frame repaint many times a second; stroking the whole tall outline for each of them
        // costs more than the meters themselves, and none of it would show.
        auto edge = frame.expanded(1.0f).getSmallestIntegerContainer();
        // The 2-pixel line lies half outside the frame, so it fills the outer two pixels of the
        // enlarged edge; the third leaves room for rounding and the corners.
        const int t = 3;
        if (g.clipRegionIntersects(edge.withHeight(t)) ||
            g.clipRegionIntersects(edge.withTrimmedTop(edge.getHeight() - t)) ||
            g.clipRegionIntersects(edge.withWidth(t)) ||
            g.clipRegionIntersects(edge.withTrimmedLeft(edge.getWidth() - t)))
        {
            g.setColour(juce::Colour(amber));
            g.drawRoundedRectangle(frame, 2.0f, 2.0f);
        }
    }
}

// Solos the selected strip if the option is on, but only while the solo or sip status is already
// on, so selecting alone never starts soloing.
void FaderSection::linkSelectionToSolo()
{
    auto* engine = local();
    if (engine == nullptr || audioEngine == nullptr || !engine->config->selectSolos->isOn())
        return;
    if (!audioEngine->stat->solo->isOn() && !audioEngine->stat->sip->isOn())
        return;
    const int selected = engine->selectedStrip->getIndex();
    if (selected < 0 || selected >= console::strips::count)
        return;
    // Cleared before the new solo is set, as the other order would clear that one too. Without the
    // exclusive option the solos add up.
    if (engine->config->exclusiveSolo->isOn())
        audioEngine->config->solo->clearAllSolos();
    audioEngine->strips[selected]->solo->setIndex(1, ncl::noForce, ncl::editorSource);
}

void FaderSection::followLayer()
{
    // Without this a later change of the new layer's count would go unnoticed, as the binding
    // would still watch the old layer.
    bindings.bindQuietly(countBinding, countParameter(shownLayer()), [this] { refresh(); });
    refresh();
}

void FaderSection::selectStrip(int step)
{
    auto* engine = local();
    auto* layer = shownLayerNode();
    if (engine == nullptr || layer == nullptr)
        return;
    const auto result =
        app::stepStripSelection(layerEntries(layer), shownCount(), engine->selectedStrip->getIndex(), step);
    // A negative strip leaves the selection as it was, while the position below is written in
    // either case.
    if (result.strip >= 0)
        engine->selectedStrip->setIndex(result.strip, ncl::noForce, ncl::editorSource);
    engine->localState->activeStrip->setInt(result.position, ncl::noForce, ncl::editorSource);
}
