// The RTA graph: requests for the console's analyser, its bars, keyboard strip and messages.
#include "gui_modules/RtaGraph.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Crtacfg.h"
#include "ce/Cconfig.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/GraphSupport.h"
#include "gui_modules/Palette.h"
#include "models/MeterSubscription.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/RtaLayout.h"

namespace gui_modules
{
namespace
{
// The RTA bands' meter group in the subscription.
constexpr int rtaMeterGroup = 10;
constexpr int messageHeight = 28;
// On these two "pageidx" values a strip or display change asks for the effects unit in the strip's
// insert instead of the strip itself.
constexpr int preInsertPage = 5;
constexpr int postInsertPage = 6;
constexpr int postTapIndex = 1;
constexpr int speakersIndex = 1;
// Display modes from OVL/3 on draw the bars over the curve, with the keyboard at the bottom.
constexpr int firstOverlayMode = 4;

// The -1 fallback differs from the post index, so a preference without an index counts as pre.
bool isPost(ncl::Cpar* preference)
{
    return ncl::indexOf(preference, -1) == postTapIndex;
}
} // namespace

RtaGraph::RtaGraph(int width, int height, ncl::Cpar* displayPar, ncl::Cpar* colourPar, const Sources& sourcesIn)
    : sources(sourcesIn), displayParameter(displayPar), colourParameter(colourPar)
{
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    bindSources();
}

// A negative rgb becomes -1, the mark of the view variant in paint. Any other value keeps only its
// low 24 bits and so stays at 0 or above, which also keeps the keyboard strip off.
RtaGraph::RtaGraph(int width, int height, int rgb, int alpha, bool messageAtBottomIn, const Sources& sourcesIn)
    : sources(sourcesIn), fixedColour(rgb < 0 ? -1 : rgb & 0xffffff), fixedAlpha(alpha),
      messageAtBottom(messageAtBottomIn)
{
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    bindSources();
}

RtaGraph::~RtaGraph() = default;

// tapBinding is left out here: what it follows depends on the page, so tapStep and
// selectInsertSource bind it.
void RtaGraph::bindSources()
{
    // While the graph is not showing the first callbacks do nothing; it picks the state up at the next notice. A
    // hidden graph did nothing on a tick either: it does not hear one, and shown again it asks on the next.
    ticks.bindWhileShowing(
        tickTag, *this, sources.meterTick, [this] { listenCallback(tickTag, nullptr); }, BindingSet::nothingOnShow);
    stripBinding.bind(sources.selectedStrip);
    pageBinding.bind(sources.page);
    displayBinding.bind(displayParameter);
}

int RtaGraph::currentPage() const
{
    return ncl::indexOf(sources.page, -1);
}

// "selidx" counts from 0 and the RTA's strip sources from 1, so index 11 gives 12. The fallback of
// -1 gives 0, which selectInsertSource turns back into -1 and rejects.
int RtaGraph::selectedStripNumber() const
{
    return ncl::indexOf(sources.selectedStrip, -1) + 1;
}

// unit counts from 0, and its range is checked before the rack is asked for it. The assigned
// channel is compared as a strip number counted from 1.
bool RtaGraph::selectedStripHoldsUnit(int unit) const
{
    auto* fx = sources.effects;
    if (fx == nullptr || unit < 0 || unit >= console::fxUnitCount)
        return false;
    return (int) fx->unit(unit).assignedChannel().getValue() == selectedStripNumber();
}

bool RtaGraph::displayOn() const
{
    return ncl::isOn(displayParameter);
}

// Without an analyser configuration the request is dropped, though wantedSource may still hold it.
void RtaGraph::writeSource(int source) const
{
    if (auto* config = sources.analyser)
        config->source->setInt(source, ncl::noForce, ncl::editorSource);
}

void RtaGraph::writeTap(int tap) const
{
    if (auto* config = sources.analyser)
        config->tap->setInt(tap, ncl::noForce, ncl::editorSource);
}

// A strip change settles the source first and then the tap, while a page change on a channel view
// starts at the tap. tapBinding shares the page's tag, so a changed tap preference or insert runs
// tapStep again.
void RtaGraph::listenCallback(int tag, ncl::Cnode* node)
{
    if (!isShowing())
        return;

    if (tag == tickTag)
    {
        // The request is repeated on each tick heard while showing, so a hidden graph stops
        // asking. A tick changes neither source nor tap and ends here.
        ae::wantMeter(rtaMeterGroup, 0, 0);
        repaint();
        return;
    }

    const int page = currentPage();
    if (tag == stripTag || tag == displayTag)
    {
        if (page == preInsertPage || page == postInsertPage || fxUnit >= 0)
        {
            selectInsertSource();
        }
        else
        {
            // The wanted source is recorded even with the display off, so that paintMessage
            // compares the console's state with the current strip. Only a graph whose display is
            // on takes the analyser over.
            wantedSource = selectedStripNumber();
            if (displayOn())
            {
                writeSource(wantedSource);
                // A new strip needs its page's tap as well. With "selidx" at 11, source 12 is
                // written above and the page step then chooses the tap.
                listenCallback(pageTag, node);
            }
        }
    }
    // A graph with an effects unit has its tap set by selectInsertSource and must not take one
    // from the page.
    if ((tag == pageTag || tag == displayTag) && fxUnit < 0)
        tapStep(page);
}

// Asks rtaTapForPage what the page needs: the insert's unit, no change, or a certain tap. In the
// last case the tap is recorded, the preference it depends on is followed, and the request is
// written if the display is on.
void RtaGraph::tapStep(int page)
{
    auto* preferences = sources.preferences;
    const bool eqPost = preferences != nullptr && isPost(preferences->channelEqTap);
    const bool filterPost = preferences != nullptr && isPost(preferences->channelFilterTap);
    const bool speakers = ncl::indexOf(monitorSelector, -1) == speakersIndex;
    const auto wanted = graphs::rtaTapForPage(page, eqPost, filterPost, speakers);

    switch (wanted.kind)
    {
        case graphs::RtaPageTap::insert:
            selectInsertSource();
            return;
        case graphs::RtaPageTap::unchanged:
            // Such a page follows no preference; wantedTap and the console's tap stay as they
            // were.
            tapBinding.bind(nullptr);
            return;
        case graphs::RtaPageTap::fixedTap:
            break;
    }

    wantedTap = wanted.tap;
    // Stays null for a tap that depends on no preference, which releases whatever the previous
    // page followed.
    ncl::Cpar* followed = nullptr;
    if (preferences != nullptr && wanted.preference == graphs::RtaPageTap::channelEqTap)
        followed = preferences->channelEqTap;
    else if (preferences != nullptr && wanted.preference == graphs::RtaPageTap::channelFilterTap)
        followed = preferences->channelFilterTap;
    // Only a new node needs binding; this step is already what its refresh would run.
    if (tapBinding.getNode() != followed)
        tapBinding.bindQuietly(followed);

    if (displayOn())
        writeTap(wantedTap);
}

// Works in two ways: for a fixed fxUnit, or through the insert of the selected strip. An early
// return in the second way leaves the wanted source and tap, and the binding, unchanged.
void RtaGraph::selectInsertSource()
{
    auto* fx = sources.effects;
    if (fx == nullptr)
        return;

    if (fxUnit >= 0)
    {
        // Sources count units from 1, so fxUnit 3 asks for source 4. The wish is recorded even
        // when the selected strip does not hold the unit, because paintMessage needs it; the
        // console is only asked when it does.
        wantedSource = fxUnit + 1;
        wantedTap = graphs::rtaTapFxIn;
        if (selectedStripHoldsUnit(fxUnit))
        {
            writeSource(fxUnit + 1);
            writeTap(graphs::rtaTapFxIn);
        }
        return;
    }

    // Back to an index from 0, checked against the strip count before the array is read.
    const int strip = selectedStripNumber() - 1;
    if (sources.strips == nullptr || strip < 0 || strip >= console::strips::count || sources.strips[strip] == nullptr)
        return;
    auto* channel = sources.strips[strip];
    auto* insert = currentPage() == preInsertPage ? channel->preInsert : channel->postInsert;
    if (insert == nullptr || insert->ins == nullptr)
        return;
    const int unit = insert->ins->getIndex();
    // Index 0 stands for no unit and must be refused before the subtraction: index 3 looks up unit
    // 2 in the rack and is itself the source number. Units whose model rtaFxModel refuses are
    // skipped too.
    if (unit == 0 || unit > console::fxUnitCount || !graphs::rtaFxModel(fx->unit(unit - 1).modelId()))
        return;

    wantedSource = unit;
    writeSource(unit);
    // Following the insert brings a later change of it back here through tapStep. Binding quietly,
    // and only to a new node, keeps this step from starting itself again.
    if (tapBinding.getNode() != insert)
        tapBinding.bindQuietly(insert);
    wantedTap = graphs::rtaTapFxIn;
    writeTap(graphs::rtaTapFxIn);
}

// Draws the message first, so the bars and keyboard lie over it. A width without a valid bar
// geometry draws nothing, not even the message.
void RtaGraph::paint(juce::Graphics& g)
{
    auto* fx = sources.effects;
    if (!editorConnected(sources.connection) || fx == nullptr)
        return;
    const int w = getWidth();
    const int h = getHeight();
    const auto geometry = graphs::rtaBarGeometry(w);
    if (!geometry.valid())
        return;

    paintMessage(g);

    // A fixedColour of -1 leaves the choice to the colour preference's index.
    const auto colour = graphs::rtaColour(fixedColour, fixedAlpha, ncl::indexOf(colourParameter, -1));
    g.setColour(juce::Colour(colour.argb).withAlpha((float) colour.alpha / 255.0f));
    const int16_t* display = fx->rtaDisplay();
    for (int i = 0; i < graphs::rtaDrawnBands; ++i)
    {
        const int bar = graphs::rtaBarHeight(display[i], h);
        // Bars stand on the bottom edge: a height of 30 in a graph 200 high starts at y 170. The
        // first bar is already one pitch in from the left.
        if (bar > 0)
            g.fillRect((i + 1) * geometry.pitch + geometry.offset, h - bar, geometry.barWidth, bar);
    }

    // Only the view variant has a keyboard, and only at these two widths; at 360 and 960 the bars
    // stand alone.
    if (fixedColour < 0 && (w == 840 || w == 600))
        paintKeyboard(g, graphs::rtaPeakBand(display, h));
}

// Collects the requested and active source, tap and decay, and lets rtaMessage weigh them against
// what this graph wants. The last two arguments tell it whether this is a unit's graph and whether
// the selected strip holds that unit.
void RtaGraph::paintMessage(juce::Graphics& g) const
{
    auto* config = sources.analyser;
    if (config == nullptr)
        return;
    graphs::RtaConfigState state;
    state.requestedSource = (int) config->source->getValue();
    state.activeSource = (int) config->activeSource->getValue();
    state.requestedTap = config->tap->getIndex();
    state.activeTap = config->activeTap->getIndex();
    state.requestedDecay = config->decay->getIndex();
    state.activeDecay = config->activeDecay->getIndex();
    const auto message =
        graphs::rtaMessage(state, wantedSource, wantedTap, fxUnit >= 0, fxUnit >= 0 && selectedStripHoldsUnit(fxUnit));
    if (message == graphs::RtaMessage::none)
        return;

    const int w = getWidth();
    const int h = getHeight();
    // At the bottom of a graph 200 high the text gets y 172 to 200; otherwise it is centred in the
    // whole graph.
    const auto area = messageAtBottom ? juce::Rectangle<int>(0, h - messageHeight, w, messageHeight) : getLocalBounds();
    g.setColour(paletteColour(grey6).withAlpha(0.5f));
    g.setFont(arialFont(w >= 401 ? 28.0f : 20.0f, juce::Font::bold));
    g.drawText(graphs::rtaMessageText(message), area, juce::Justification::centred, false);
}

void RtaGraph::paintKeyboard(juce::Graphics& g, int peakBand) const
{
    const int w = getWidth();
    const int h = getHeight();
    const bool overlay = ncl::indexOf(displayParameter) >= firstOverlayMode;

    g.setColour(paletteColour(grey0));
    // At 840 the backing strip is needed only when the bars share the area with the curve; at 600
    // it is drawn in every mode.
    if (w == 840 && overlay)
        g.fillRect(5, h - 16, 832, 16);
    else if (w == 600)
        g.fillRect(0, h - 10, 600, 10);

    const auto white = paletteColour(grey6).withAlpha(0.5f);
    const auto black = paletteColour(grey5).withAlpha(0.5f);
    const auto peak = paletteColour(grey8).withAlpha(0.5f);
    graphs::RtaKey keys[2];
    for (int band = 0; band < graphs::rtaDrawnBands; ++band)
    {
        // The first and last bands are never marked as the peak.
        const bool isPeak = band == peakBand && band >= 1 && band <= graphs::rtaDrawnBands - 2;
        g.setColour(isPeak ? peak : (graphs::rtaBlackKey(band) ? black : white));
        // A key can take up to two rectangles; count says how many entries of keys hold this
        // band's, the rest being left from earlier bands.
        const int count = graphs::rtaKeyRects(w, h, band, overlay, keys);
        for (int k = 0; k < count; ++k)
            g.fillRect(keys[k].x, keys[k].y, keys[k].width, keys[k].height);
    }
}
} // namespace gui_modules
