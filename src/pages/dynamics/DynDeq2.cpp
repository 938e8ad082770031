// The dual dynamic-EQ page.
#include "pages/dynamics/DynDeq2.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr int bandKeys = 2;
constexpr auto rows = deqPageRows(
    std::array<WidgetRow, bandKeys>{
        radio(88, 48, 0, "DEQ2_Band_1X39Y19H88_png", flagOff, clickable, 0, 419, 3, DynDeq2::bandSelector),
        radio(88, 48, 1, "DEQ2_Band_2X39Y19H88_png", flagOff, clickable, 1, 499, 3, DynDeq2::bandSelector)},
    {"SpeakerManager_DynEQ_flatX40Y40H80_png", "SpeakerManager_DynEQ_bpX40Y40H80_png",
     "SpeakerManager_DynEQ_lp6dbX40Y40H80_png", "SpeakerManager_DynEQ_lp12dbX40Y40H80_png",
     "SpeakerManager_DynEQ_hp6dbX40Y40H80_png", "SpeakerManager_DynEQ_hp12dbX40Y40H80_png"});
} // namespace

DynDeq2::DynDeq2(ncl::Cnode* meterTick) : DynDeqBase("DynEq2RGB_png", rows, meterTick)
{
    // Above both band keys, below every control after them (the frequency knob overlaps its lower edge).
    addAndMakeVisible(bandAreaButton, bandKeys);
    bandAreaButton.addListener(this);
}

int DynDeq2::selectedBand(ae::Cdynamics& dyn) const
{
    const int index = dyn.getParam(bandSelector - 4).getIndex();
    return isBand(index) ? index : band;
}

void DynDeq2::bind(ae::Cdynamics* nodeIn)
{
    if (nodeIn == nullptr)
        return;
    node = nodeIn;
    band = selectedBand(*nodeIn);
    auto& widgets = pageWidgets();
    auto* selector = parameterAt(*nodeIn, bandSelector);
    widgets.bindRow(band1Key, selector);
    widgets.bindRow(band2Key, selector);
    listenToNode();
    bandListener.bindQuietly(selector);
    for (int i = bandKeys; i < widgets.size(); ++i)
        widgets.bindRow(i, parameterAt(*nodeIn, widgets.rowAt(i).par + bandStride * band));
    designGraph(*nodeIn);
}

void DynDeq2::release()
{
    DynDeqBase::release();
    bandListener.bind(nullptr);
    bandAreaButton.removeListener(this);
}

void DynDeq2::resized()
{
    DynDeqBase::resized();
    bandAreaButton.setBounds(bandArea);
}

void DynDeq2::designGraph(ae::Cdynamics& dyn)
{
    graph.setDynDeq2Node(&dyn, selectedBand(dyn));
}

bool DynDeq2::otherChange(int tag, ae::Cdynamics& dyn)
{
    // A hidden page keeps hearing its last node after it moved to another model, whose "$page" may run past band 2:
    // such an index selects nothing here.
    if (tag != bandTag || !isBand(dyn.getParam(bandSelector - 4).getIndex()))
        return false;
    bind(&dyn);
    return true;
}

void DynDeq2::buttonClicked(juce::Button* button)
{
    if (button == &bandAreaButton && node != nullptr)
        parameterAt(*node, bandSelector)->selectNext();
}
