// Gallery rows of the response graphs and the pan and trim controls, drawn from a real audio-engine tree in a few
// characteristic states: flat, a boosted bell, a low cut, a compressor with a knee, a gate, live key and meters.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/CdummyAudioEngine.h"
#include "ae/Crtacfg.h"
#include "ce/CcontrolEngine.h"
#include "engine/AudioEngineTree.h"
#include "gui_modules/DynEqGraph.h"
#include "gui_modules/DynGraph.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/FilterGraph.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Pan.h"
#include "gui_modules/RtaGraph.h"
#include "gui_modules/ScEqGraph.h"
#include "gui_modules/TimeCurve.h"
#include "gui_modules/TrimBalance.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfx.h"

#include <cmath>
#include <cstdio>

namespace
{
/** The page behind a graph: its background with the graph (and the scale under it) on top, as the views lay it. */
class Backdrop : public juce::Component
{
public:
    // The size is set here once; add() only positions a child and leaves its size alone, so each
    // caller must choose a backdrop large enough for what it lays on it.
    Backdrop(int width, int height, juce::Colour colourIn) : colour(colourIn) { setSize(width, height); }

    // Takes ownership of the child and returns a reference to it, so callers can go on configuring
    // the widget after handing it over. Later children lie in front of earlier ones, so the order
    // of the add() calls decides what covers what.
    template <typename T> T& add(std::unique_ptr<T> child, int x, int y)
    {
        // The reference has to be taken before the pointer is moved into the vector. It stays
        // valid when the vector grows, because only the pointers are relocated and not the
        // components.
        auto& shown = *child;
        shown.setTopLeftPosition(x, y);
        addAndMakeVisible(shown);
        children.push_back(std::move(child));
        return shown;
    }

    void paint(juce::Graphics& g) override { g.fillAll(colour); }

private:
    juce::Colour colour;
    std::vector<std::unique_ptr<juce::Component>> children;
};

/** The audio-engine tree the program builds at start-up, reset, and the editor counted as connected. */
struct GalleryEngine
{
    // The driver has to exist before the tree is created, and the tree before it can be started
    // and given commands. The closing wait lets the reset finish before a row changes a parameter.
    GalleryEngine()
    {
        // A driver that is already present is reused; the dummy one is only created when there is
        // none.
        if (audioEngineDriver == nullptr)
            createDummyDriver();
        createAudioEngine();
        // createAudioEngine() leaves its result in the global pointer; from here on this struct
        // owns that tree and deletes it with itself.
        engine.reset(audioEngine);
        engine->start();
        engine->execText("@");
        engine->waitIdle();
    }

    /** Runs a text command from node and stops the gallery run loudly when it is refused. */
    static void run(ncl::Cnode& node, const char* text)
    {
        // Any result other than 0 counts as refused. The message goes to stderr and the function
        // returns normally, so the rows that follow are still built, without the refused setting.
        if (node.execText(text) != 0)
            std::fprintf(stderr, "widget_gallery: graphs: \"%s\" refused\n", text);
    }

    // Called after a batch of commands and before widgets are built from the nodes, so that the
    // graphs start from the finished state.
    void settle() { engine->waitIdle(); }

    // The index counts from 0 and is not range checked here. The rows use separate strips for
    // their different states, because the graphs are given the nodes themselves and a reused strip
    // could change a picture set up earlier.
    ae::Cchannel& strip(int index) { return *engine->strips[index]; }

    std::unique_ptr<CaudioEngine> engine;

    // Members are initialised before the constructor body runs, so this is already in place while
    // the tree is created and reset. It is declared after engine and is therefore destroyed before
    // it. Graphs receive its address, so it has to stay a member and not become a temporary.
    const gallery::ShowConnected connected;
};

const juce::Colour viewBackground(0xff1a1a1a);

// Builds the equaliser graph with its scale below. names must hold six labels, one for each band
// shown; filter may be null when no input filter is to be drawn into the response.
std::unique_ptr<juce::Component> eqView(ae::Cequalizer& eq, ae::Cchfilter* filter, int selected,
                                        const char* const* names)
{
    // The width is the 840 pixel graph plus 8 on either side, 856 in all; the height is the
    // graph's 364 plus 18 for the scale.
    auto view = std::make_unique<Backdrop>(856, 364 + 18, gui_modules::paletteColour(gui_modules::grey1));
    auto& graph = view->add(
        std::make_unique<gui_modules::EqGraph>(840, 364, &eq, gui_modules::EqGraph::editorView, nullptr), 8, 0);
    graph.setBandCount(6);
    for (int b = 0; b < 6; ++b)
        graph.setBandLabel(b, names[b]);
    // The index counts from 0 in the order of the labels. As "L" takes index 0, index 2 is the
    // band labelled "2".
    graph.selectBand(selected);
    graph.setFilterNode(filter);
    // The scale spans the full 856 pixels and is passed the same 8 by which the graph is shifted,
    // so the two values have to change together.
    view->add(std::make_unique<gui_modules::EqScale>(856, 18, 8), 0, 364);
    return view;
}

// Puts four equalisers into their states, waits once, then shows them in the three sizes of graph.
// The flat and bell nodes appear in more than one row, so a change to their commands alters
// several pictures.
void addEqRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    static const char* const channelBands[] = {"L", "1", "2", "3", "4", "H"};

    auto& flat = *rig.strip(0).eq;
    GalleryEngine::run(flat, "on=0");

    auto& bell = *rig.strip(1).eq;
    GalleryEngine::run(bell, "on=1,lg=3,lf=90,leq=SHV,2g=9,2f=1k,2q=2,3g=-4.5,3f=3k2,3q=4,hg=-3,hf=9k,heq=SHV");

    auto& cut = *rig.strip(2).eq;
    GalleryEngine::run(cut, "on=1,1g=-6,1f=350,1q=1.4,4g=4,4f=5k,4q=1");
    GalleryEngine::run(*rig.strip(2).filter, "lc=1,lcf=120,lcs=24");

    // A bus equaliser has more numbered bands than the channel ones above: this command sets band
    // 5, which has no place among the six channel labels. It is therefore shown in the setup view
    // and not through eqView().
    auto& bus = *rig.strip(48).eq;
    GalleryEngine::run(bus, "on=1,leq=BW48,lf=80,3g=6,3f=800,3q=2,5g=-5,5f=4k,5q=3,heq=SHV,hg=4,hf=10k");
    rig.settle();

    sheet.addRow("EqGraph (EQ view) + EqScale",
                 gallery::cells(gallery::Cell("boosted bell, band 2 chosen", eqView(bell, nullptr, 2, channelBands)),
                                gallery::Cell("low cut (input filter) and a dip, band 1 chosen",
                                              eqView(cut, rig.strip(2).filter, 1, channelBands))));

    auto setup = std::make_unique<Backdrop>(432, 200, gui_modules::paletteColour(gui_modules::grey1));
    setup->add(std::make_unique<gui_modules::EqGraph>(432, 200, &bus, gui_modules::EqGraph::setupView, nullptr), 0, 0);
    auto flatSetup = std::make_unique<Backdrop>(432, 200, gui_modules::paletteColour(gui_modules::grey1));
    flatSetup->add(std::make_unique<gui_modules::EqGraph>(432, 200, &flat, gui_modules::EqGraph::setupView, nullptr), 0,
                   0);
    sheet.addRow("EqGraph (setup view)",
                 gallery::cells(gallery::Cell("bus EQ, 48 dB cut on band L (bands 1, 2 no cross)", std::move(setup)),
                                gallery::Cell("flat, EQ off", std::move(flatSetup))));

    std::vector<gallery::Cell> small;
    // The loop runs over addresses so that the caption can be picked by comparing the pointer with
    // the known nodes. Another equaliser added to this list would get the "dip" caption unless the
    // choice below is extended.
    for (auto* eq : {&flat, &bell, &cut})
    {
        auto send = std::make_unique<Backdrop>(148, 44, gui_modules::paletteColour(gui_modules::grey1));
        send->add(std::make_unique<gui_modules::EqGraph>(148, 44, eq, gui_modules::EqGraph::curveOnly, nullptr), 0, 0);
        small.emplace_back(eq == &flat ? "148 x 44, off" : (eq == &bell ? "148 x 44, bell" : "148 x 44, dip"),
                           std::move(send));
    }
    auto monitor = std::make_unique<Backdrop>(124, 56, gui_modules::paletteColour(gui_modules::grey1));
    monitor->add(std::make_unique<gui_modules::EqGraph>(124, 56, &bell, gui_modules::EqGraph::curveOnly, nullptr), 0,
                 0);
    small.emplace_back("124 x 56, bell", std::move(monitor));
    sheet.addRow("EqGraph (send, monitor page)", std::move(small));
}

void addFilterRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    auto& filter = *rig.strip(3).filter;
    GalleryEngine::run(filter, "lc=1,lcf=80,lcs=18,hc=1,hcf=12k,hcs=12,tf=1,mdl=AP1");
    // This strip gets no command here or in the other rows, so the graph shows its filters as the
    // reset left them.
    auto& off = *rig.strip(4).filter;
    rig.settle();

    // The filter view lays its filter graph over an equaliser graph without handles, which draws the grid.
    auto view = std::make_unique<Backdrop>(840, 364, gui_modules::paletteColour(gui_modules::grey1));
    view->add(
        std::make_unique<gui_modules::EqGraph>(840, 364, rig.strip(3).eq, gui_modules::EqGraph::editorView, nullptr), 0,
        0);
    // Added second so that it lies in front of the equaliser graph and its handles stay visible
    // over the grid.
    auto& graph = view->add(
        std::make_unique<gui_modules::FilterGraph>(840, 364, &filter, gui_modules::FilterGraph::noFlags), 0, 0);
    graph.setHandleLabel(0, "LC");
    graph.setHandleLabel(1, "HC");
    // The label is fixed text and has to match the model chosen by mdl=AP1 in the command above.
    graph.setHandleLabel(2, "AP1");
    auto idle = std::make_unique<Backdrop>(432, 200, gui_modules::paletteColour(gui_modules::grey1));
    idle->add(std::make_unique<gui_modules::FilterGraph>(432, 200, &off, gui_modules::FilterGraph::noFlags), 0, 0);
    sheet.addRow("FilterGraph", gallery::cells(gallery::Cell("low cut, high cut and an all-pass", std::move(view)),
                                               gallery::Cell("all filters off: markers only", std::move(idle))));
}

// Each key level below lies above its threshold: -4 dB against -10, -18 against -24 and -35
// against -40. Even at the low end of the 4 dB swing it stays above, at -8, -22 and -39 dB.
void addDynamicsRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    auto& comp = *rig.strip(5).dynamics;
    // The model is chosen in a command of its own, so the threshold, ratio and knee that follow
    // are set on the model already in force.
    GalleryEngine::run(comp, "on=1,mdl=COMP");
    GalleryEngine::run(comp, "thr=-10,ratio=3,knee=0");
    auto& soft = *rig.strip(6).dynamics;
    GalleryEngine::run(soft, "on=1,mdl=COMP");
    GalleryEngine::run(soft, "thr=-24,ratio=4,knee=5");
    auto& gate = *rig.strip(7).gate;
    GalleryEngine::run(gate, "on=1,mdl=GATE");
    GalleryEngine::run(gate, "thr=-40,range=40");
    rig.settle();

    auto* tick = rig.engine->meterTrigger;
    const auto& connected = rig.connected;
    // Builds one scale and graph pair and feeds it by hand. Node and graph must belong together,
    // as the levels are written to the node and the graph picks them up in its callback.
    auto panel = [&](ae::Cdynamics& node, int keyLevel)
    {
        auto view = std::make_unique<Backdrop>(24 + 404, 376, juce::Colour(gui_modules::DynGraph::backgroundColour));
        // The scale is 354 high and starts at 11, which leaves 11 pixels above and below it within
        // the graph's 376.
        auto& scale = view->add(std::make_unique<gui_modules::DynScale>(24, 354), 0, 11);
        auto& graph = view->add(std::make_unique<gui_modules::DynGraph>(404, 376, nullptr, tick, &connected), 24, 0);
        graph.setParameter(&node);
        // Read only after setParameter(), because the range belongs to the node the graph is
        // showing; the scale has to use the same one for its marks to fit the curve.
        scale.setExtendedRange(graph.getAxes().extendedRange);
        // A key signal wandering around its level, as a few meter ticks bring it in.
        for (int tick = 0; tick < 12; ++tick)
        {
            // Levels are in steps of 1/256 dB. The offset cycles through -4, 0 and +4 dB: for a
            // key at -18 dB the values are -5632, -4608 and -3584. Twelve passes make four full
            // cycles and end on the highest level.
            node.setKeyLevel(keyLevel + (tick % 3 - 1) * 256 * 4);
            node.setGainReduction(0.2f);
            // Calls the graph's handler directly in place of the meter trigger. It has to come
            // after the two setters, which supply the values for this tick.
            graph.listenCallback(gui_modules::ParameterBinding::secondTag, nullptr);
        }
        return view;
    };
    sheet.addRow("DynGraph + DynScale",
                 gallery::cells(gallery::Cell("compressor -10 dB, 3:1, hard knee", panel(comp, -256 * 4)),
                                gallery::Cell("compressor -24 dB, 4:1, knee 5, key at -18 dB", panel(soft, -256 * 18)),
                                gallery::Cell("gate -40 dB (to -80 dB)", panel(gate, -256 * 35))));

    auto time = std::make_unique<gui_modules::TimeCurve>(584, 208, &comp);
    // Changes only the times of a compressor that the graph row above also shows; its threshold,
    // ratio and knee keep their values, so that curve's settings are unaffected.
    GalleryEngine::run(soft, "att=30,hld=60,rel=600,auto=1");
    rig.settle();
    auto autoTime = std::make_unique<gui_modules::TimeCurve>(584, 208, &soft);
    sheet.addRow("TimeCurve", gallery::cells(gallery::Cell("compressor times", std::move(time)),
                                             gallery::Cell("AUTO on: grey envelope", std::move(autoTime))));
}

void addDynamicEqRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    auto& deq = *rig.strip(8).dynamics;
    GalleryEngine::run(deq, "on=1,mdl=DEQ");
    GalleryEngine::run(deq, "filt=BP,g=-6,f=2k5,q=2");
    auto& deq2 = *rig.strip(9).dynamics;
    GalleryEngine::run(deq2, "on=1,mdl=DEQ2");
    // The prefixes 1- and 2- address the two bands of the dual model, so they only fit after DEQ2
    // has been chosen.
    GalleryEngine::run(deq2, "1-filt=LP12,1-g=6,1-f=120,2-filt=BP,2-g=-8,2-f=4k,2-q=3");
    rig.settle();
    // These live values are written straight to the nodes after the commands have settled and
    // before the graphs are built, so that updateResponse() finds them in place.
    deq.setGainReduction(-0.25f);
    deq2.setBand1Gain(0.5f);
    deq2.setBand2Gain(-0.3f);

    // setUp attaches the node, which lets one builder serve the single and the dual model. The
    // response is recalculated last, once both the grid flag and the node are set.
    auto graphOf = [](auto setUp)
    {
        auto view = std::make_unique<Backdrop>(408, 220, juce::Colour(0xff2b2b2b));
        auto& graph = view->add(std::make_unique<gui_modules::DynEqGraph>(408, 220), 0, 0);
        graph.showGrid = true;
        setUp(graph);
        graph.updateResponse();
        return view;
    };
    // The 1 passed to setDynDeq2Node() counts from 0 and marks band 2.
    sheet.addRow("DynEqGraph", gallery::cells(gallery::Cell("dynamic EQ: -6 dB bell at Q 2 drawn at Q 4, live 3.75 dB",
                                                            graphOf([&](auto& g) { g.setDynDeqNode(&deq); })),
                                              gallery::Cell("dual dynamic EQ: low shelf and bell, band 2 marked",
                                                            graphOf([&](auto& g) { g.setDynDeq2Node(&deq2, 1); }))));
}

void addSideChainRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    auto& key = *rig.strip(10).dynKey;
    auto& keyDyn = *rig.strip(10).dynamics;
    GalleryEngine::run(keyDyn, "on=1,mdl=COMP");
    GalleryEngine::run(key, "type=HP12,f=160");
    auto& xover = *rig.strip(11).crossover;
    GalleryEngine::run(*rig.strip(11).dynamics, "on=1,mdl=COMP");
    GalleryEngine::run(xover, "type=LO,f=2k");
    rig.settle();

    // The graph takes a plain node, so the flag has to say which kind it is: false for the key
    // filter, true for the crossover. A mismatched pair would still compile.
    auto graphOf = [](ncl::Cnode& node, bool crossover)
    {
        auto view = std::make_unique<Backdrop>(840, 364, gui_modules::paletteColour(gui_modules::grey1));
        view->add(std::make_unique<gui_modules::ScEqGraph>(840, 364, &node, crossover), 0, 0);
        return view;
    };
    sheet.addRow("ScEqGraph", gallery::cells(gallery::Cell("key filter: high-pass 160 Hz", graphOf(key, false)),
                                             gallery::Cell("crossover: low band 2 kHz", graphOf(xover, true))));
}

void addRtaRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    auto& config = *rig.engine->config->rta;
    // Source and tap are each set twice, as the wanted and the active value, to the same number.
    // The graphs below that ask for source 1 and tap 4 thus find the analyser already on what they
    // want.
    config.activeSource->setInt(1);
    config.source->setInt(1);
    config.activeTap->setIndex(4);
    config.tap->setIndex(4);
    auto* bands = rig.engine->fx->rtaBuffer();
    for (int i = 0; i < ae::Cfx::rtaBandCount; ++i)
    {
        // A pink-ish programme: falling towards the top, with a resonance around band 52.
        const double level = -16.0 - 0.14 * i + 9.0 * std::exp(-0.02 * (i - 52) * (i - 52)) + 2.5 * std::sin(i * 0.9);
        // Stored in steps of 1/128 dB after lowering the level by 6 dB. Band 0 has a level of -16
        // dB, which gives -22 * 128 = -2816, far inside the 16-bit range.
        bands[i] = (int16_t) ((level - 6.0) * 128.0);
    }
    // The bands were written directly into the buffer, so the display has to be updated by hand
    // once all of them are filled.
    rig.engine->fx->updateRtaDisplay();

    auto* local = rig.engine->localControlEngine;
    auto* display = local->config->rta->eqDisplay;
    auto* colour = local->config->rta->eqColour;
    display->setIndex(2);
    colour->setIndex(4);

    auto& eq = *rig.strip(1).eq;
    auto view = std::make_unique<Backdrop>(840, 364, gui_modules::paletteColour(gui_modules::grey1));
    // One set of sources serves all three graphs; they differ in their colours and in the source
    // and tap they ask for.
    gui_modules::RtaGraph::Sources sources;
    sources.meterTick = rig.engine->meterTrigger;
    sources.analyser = &config;
    sources.effects = rig.engine->fx;
    sources.strips = rig.engine->strips;
    sources.selectedStrip = local->selectedStrip;
    sources.page = local->pageIndex;
    sources.preferences = local->config->rta;
    sources.connection = &rig.connected;
    // The analyser goes in before the equaliser graph, so the curve and its handles are drawn over
    // the spectrum.
    auto& rta = view->add(std::make_unique<gui_modules::RtaGraph>(840, 364, display, colour, sources), 0, 0);
    rta.wantedSource = 1;
    rta.wantedTap = 4;
    auto& graph = view->add(
        std::make_unique<gui_modules::EqGraph>(840, 364, &eq, gui_modules::EqGraph::editorView, nullptr), 0, 0);
    graph.setBandCount(6);

    auto busy = std::make_unique<Backdrop>(600, 200, gui_modules::paletteColour(gui_modules::grey1));
    // No wanted source or tap is set on this one, unlike the other two graphs; that difference
    // produces the state its caption names.
    busy->add(std::make_unique<gui_modules::RtaGraph>(600, 200, display, colour, sources), 0, 0);

    auto fixed = std::make_unique<Backdrop>(360, 70, gui_modules::paletteColour(gui_modules::grey1));
    // Takes a literal colour and numbers where the other two are given the display and colour
    // parameters set above.
    auto& combinator =
        fixed->add(std::make_unique<gui_modules::RtaGraph>(360, 70, 0x4a90e2, 155, false, sources), 0, 0);
    combinator.wantedSource = 1;
    combinator.wantedTap = 4;

    sheet.addRow("RtaGraph", gallery::cells(gallery::Cell("EQ view, amber 50 %, peak key lit", std::move(view)),
                                            gallery::Cell("600 wide, console busy elsewhere", std::move(busy)),
                                            gallery::Cell("combinator page (fixed colour)", std::move(fixed))));
}

void addControlRows(gallery::Sheet& sheet, GalleryEngine& rig)
{
    struct PanState
    {
        const char* caption;
        float pan;
        float width;
    };
    const PanState states[] = {{"centre, width 100", 0.0f, 100.0f},
                               {"pan +40, width 60", 40.0f, 60.0f},
                               {"pan -70, width -50 (reversed)", -70.0f, -50.0f}};
    std::vector<gallery::Cell> large;
    std::vector<gallery::Cell> small;
    // The count has to match the number of states. Each state uses a strip of its own, 12 to 14,
    // and the same strip feeds both the large control and the three small ones.
    for (int k = 0; k < 3; ++k)
    {
        auto& strip = rig.strip(12 + k);
        strip.pan->setValue(states[k].pan);
        strip.wid->setValue(states[k].width);
        auto main = std::make_unique<Backdrop>(520, 428, gui_modules::paletteColour(gui_modules::grey1));
        main->add(std::make_unique<gui_modules::Pan>(520, 428, gui_modules::Pan::mainView, strip.wid, strip.pan), 0, 0);
        large.emplace_back(states[k].caption, std::move(main));

        // The width ends exactly at the right edge of the last ring: 132 + 26 = 158. The smaller
        // rings are centred on the 72 pixel height, at (72 - 40) / 2 = 16 and (72 - 26) / 2 = 23.
        auto setup = std::make_unique<Backdrop>(72 + 52 + 34, 72, gui_modules::paletteColour(gui_modules::grey1));
        setup->add(std::make_unique<gui_modules::Pan>(72, 72, gui_modules::Pan::thickRing, strip.wid, strip.pan), 0, 0);
        setup->add(std::make_unique<gui_modules::Pan>(40, 40, gui_modules::Pan::thinRing, strip.wid, strip.pan), 84,
                   16);
        setup->add(std::make_unique<gui_modules::Pan>(26, 26, gui_modules::Pan::thinRing, strip.wid, strip.pan), 132,
                   23);
        small.emplace_back(states[k].caption, std::move(setup));
    }
    sheet.addRow("Pan (main view)", std::move(large));
    sheet.addRow("Pan (72, 40 and 26 pixels)", std::move(small));

    std::vector<gallery::Cell> cells;
    const float trims[] = {0.0f, 9.5f, -6.0f};
    const float balances[] = {0.0f, 0.0f, 4.5f};
    const char* captions[] = {"0 dB, centred", "trim +9.5 dB", "trim -6 dB, balance +4.5"};
    // The three arrays are read in step, so a new state needs an entry in each of them and a
    // higher count. Strips 20 to 22 are used, clear of those of the pan rows.
    for (int k = 0; k < 3; ++k)
    {
        auto& strip = rig.strip(20 + k);
        strip.input->trim->setValue(trims[k]);
        strip.input->balance->setValue(balances[k]);
        auto control = std::make_unique<gui_modules::TrimBalance>(276, 366, nullptr);
        // The control is built without a channel and attached afterwards, when the trim and
        // balance of the strip have been set.
        control->setChannel(&strip);
        cells.emplace_back(captions[k], std::move(control));
    }
    sheet.addRow("TrimBalance", std::move(cells));
}

// The sheet takes ownership of the rig first, because the widgets of all the rows refer to its
// nodes. The analyser, pan and trim rows set parameters without waiting themselves, so the final
// settle() covers them.
void addGraphRows(gallery::Sheet& sheet)
{
    auto& rig = sheet.keep(std::make_unique<GalleryEngine>());
    addEqRows(sheet, rig);
    addFilterRows(sheet, rig);
    addDynamicsRows(sheet, rig);
    addDynamicEqRows(sheet, rig);
    addSideChainRows(sheet, rig);
    addRtaRows(sheet, rig);
    addControlRows(sheet, rig);
    rig.settle();
}
} // namespace

// addGraphRows is local to this file through the unnamed namespace, so its registration has to
// stay here as well.
ZARN_GALLERY_SECTION("graphs", 23, addGraphRows);
