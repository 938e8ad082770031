// The dynamic-EQ page.
#include "pages/dynamics/DynDeq.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

// With no lead rows the band's 14 controls start at index 0, so thresholdKnob is row 0 on entry 4.
constexpr auto rows = deqPageRows(std::array<WidgetRow, 0>{},
                                  {"DynamicEqualizerSwitch6_2X40Y40H80_png", "DynamicEqualizerSwitch3_2X40Y40H80_png",
                                   "DynamicEqualizerSwitch4_2X40Y40H80_png", "DynamicEqualizerSwitch7_2X40Y40H80_png",
                                   "DynamicEqualizerSwitch2_2X40Y40H80_png", "DynamicEqualizerSwitch5_2X40Y40H80_png"});
} // namespace

DynDeq::DynDeq(ncl::Cnode* meterTick) : DynDeqBase("DynEqRGB_png", rows, meterTick) {}

// A null node changes nothing: the page keeps the node it had.
void DynDeq::bind(ae::Cdynamics* nodeIn)
{
    if (nodeIn == nullptr)
        return;
    // Must come before listenToNode(), which points the listener at this field and not at the
    // argument.
    node = nodeIn;
    listenToNode();
    pageWidgets().bind(*nodeIn);
    designGraph(*nodeIn);
}

void DynDeq::designGraph(ae::Cdynamics& dyn)
{
    graph.setDynDeqNode(&dyn);
}
