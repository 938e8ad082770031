// The TRIPLE DEQ page.
#include "pages/fx/FxTripleDeq.h"

#include "models/fx/Cfxunit.h"
#include "pages/dynamics/DynDeqBase.h"

namespace
{
using namespace dynpages;

// Shows one of three equaliser bands at a time on a single set of controls, with a response graph
// above the unit's parameters. The band choice is a parameter owned by the page; changing it
// rebinds every control to that band's block of unit parameters and redesigns the graph. Notices
// from the unit redesign the graph alone, and meter ticks refresh its response.
constexpr const char* backgroundImage = "DynEqRGB_png";
constexpr int bandEntry = fxpages::noEntry;
/** The controls share the dynamic-EQ page's rows, numbered as a dynamics node numbers them: its own from entry 4. */
constexpr int firstDynamicsEntry = 4;

constexpr auto rows = deqPageRows(
    std::array<WidgetRow, FxTripleDeq::bandCount>{
        radio(96, 48, 0, "DEQ_deq1X43Y19H96_png", flagOff, clickable, 0, 280, 4, bandEntry),
        radio(96, 48, 1, "DEQ_deq2X43Y19H96_png", flagOff, clickable, 1, 368, 4, bandEntry),
        radio(96, 48, 2, "DEQ_deq3X43Y19H96_png", flagOff, clickable, 2, 456, 4, bandEntry)},
    {"DynamicEqualizerSwitch6_2X40Y40H80_png", "DynamicEqualizerSwitch3_2X40Y40H80_png",
     "DynamicEqualizerSwitch4_2X40Y40H80_png", "DynamicEqualizerSwitch7_2X40Y40H80_png",
     "DynamicEqualizerSwitch2_2X40Y40H80_png", "DynamicEqualizerSwitch5_2X40Y40H80_png"});
// Catches a table whose length no longer fits the Row enum, which the code uses to index rows.
static_assert(rows.size() == FxTripleDeq::highShelf2Key + 1);
} // namespace

FxTripleDeq::FxTripleDeq() : FxTablePage(backgroundImage, rows.data(), (int) rows.size())
{
    band.defineInt("", nullptr, 0, 0, bandCount - 1);
    band.setIndex(0, ncl::noForce, ncl::editorSource);
    // The band keys are bound once, to the page's own choice; bind leaves them alone by starting
    // at thresholdKnob.
    for (int key = band1Key; key <= band3Key; ++key)
        pageWidgets().bindRow(key, &band);
    bandListener.bindQuietly(&band);
    graph.showGrid = true;
    addAndMakeVisible(graph);
    placeOthers();
    listenToMeterTick();
}

FxTripleDeq::~FxTripleDeq()
{
    // The keys go with the base, after the band choice they show.
    for (int key = band1Key; key <= band3Key; ++key)
        pageWidgets().bindRow(key, nullptr);
}

void FxTripleDeq::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    // Stores params itself instead of calling the base, which would bind row entries directly
    // without the band offset.
    params = unitParams;
    const int b = band.getIndex();
    // Quietly: the controls and the graph follow from this bind itself.
    unitListener.bindQuietly(meterUnit(slot));
    auto& widgets = pageWidgets();
    for (int i = thresholdKnob; i < widgets.size(); ++i)
    {
        // Picks the chosen band's block: a row numbered 4 binds unit parameter 0 for band 0 and
        // bandStride for band 1.
        const int entry = bandStride * b + widgets.rowAt(i).par - firstDynamicsEntry;
        widgets.bindRow(i, unitParams != nullptr ? unitParams[entry] : nullptr);
    }
    designGraph();
}

void FxTripleDeq::designGraph()
{
    if (params != nullptr)
        graph.setTripleDeqNode(params, meterUnit(slot), band.getIndex());
}

void FxTripleDeq::placeOthers()
{
    graph.setTopLeftPosition(graphPosition);
}

void FxTripleDeq::onMeterTick(ae::Cfxunit&)
{
    graph.updateResponse();
}

void FxTripleDeq::onListen(int tag)
{
    if (params != nullptr)
    {
        // Rebinding with the stored parameters moves all controls to the new band; the insert
        // argument is unused by bind, so null will do.
        if (tag == bandTag)
            bind(nullptr, params);
        else if (tag == unitTag)
            designGraph();
    }
    // Without a connected editor, each notice refreshes the response itself instead of leaving
    // that to the meter tick.
    if (!ncl::isEditorConnected())
        graph.updateResponse();
}
