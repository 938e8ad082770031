// What the two dynamic-EQ pages share.
#include "pages/dynamics/DynDeqBase.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
constexpr juce::Point<int> graphPosition{644, 58};
} // namespace

DynDeqBase::DynDeqBase(const char* background, const dynpages::WidgetRow* rows, int count, ncl::Cnode* meterTick)
    : DynTablePage(background, rows, count)
{
    // Gives the knobs something to show before the first bind.
    bindKnobsTo(channelOneGate());
    graph.showGrid = true;
    graph.setTopLeftPosition(graphPosition);
    // Added after the base class has taken the rows, so the graph lies above them.
    addAndMakeVisible(graph);
    listenToMeterTick(meterTick);
}

void DynDeqBase::release()
{
    DynTablePage::release();
    pageListener.bind(nullptr);
}

void DynDeqBase::listenToNode()
{
    pageListener.bindQuietly(node);
}

bool DynDeqBase::otherChange(int, ae::Cdynamics&)
{
    // By default any other tag counts as a change; DynDeq2 overrides this to filter its band
    // selector.
    return true;
}

void DynDeqBase::onMeterTick(ae::Cdynamics&)
{
    graph.updateResponse();
}

void DynDeqBase::listenCallback(int tag, ncl::Cnode* changed)
{
    // Ticks are passed on before the null test and never redesign the static curve.
    if (tag == meterTickTag)
    {
        DynModelBase::listenCallback(tag, changed);
        return;
    }
    if (node == nullptr)
        return;
    if (tag == pageTag)
        designGraph(*node);
    else if (!otherChange(tag, *node))
        return;
    // With an editor connected, the live curve waits for the next tick.
    if (!ncl::isEditorConnected())
        graph.updateResponse();
}
