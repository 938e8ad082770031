// The EQ field of the channel strips.
#include "strips/EqField.h"

#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using Layout = EqField::Layout;

// Both graphs fill the black screen inside the field's grey edge; one shows at a time.
constexpr Placement Layout::placements[Layout::childCount] = {
    {eqGraph, 4, 4, -8, -8, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {filterGraph, 4, 4, -8, -8, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr const Placement& screen = Layout::placements[Layout::eqGraph];

// Hands a null strip on as a null equalizer, so neither the constructor nor setChannel has to test
// what stripAt returned.
ae::Cequalizer* eqOf(ae::Cchannel* strip)
{
    return strip != nullptr ? strip->eq : nullptr;
}

// For any kind other than a channel the answer is null, even if the strip has a filter node, and
// that null keeps the filter graph hidden.
ae::Cchfilter* filterOf(ae::Cchannel* strip)
{
    return strip != nullptr && (strips::Kind) strip->kind == strips::Kind::channel ? strip->filter : nullptr;
}
} // namespace

EqField::EqField(int width, int height)
    : eqGraph(strips::widthIn(screen, width), strips::heightIn(screen, height), eqOf(strips::stripAt(0)),
              gui_modules::EqGraph::curveOnly, nullptr),
      filterGraph(strips::widthIn(screen, width), strips::heightIn(screen, height), filterOf(strips::stripAt(0)),
                  gui_modules::FilterGraph::flagNoHandles),
      strip(strips::stripAt(0))
{
    addAndMakeVisible(eqGraph);
    addAndMakeVisible(filterGraph);
    eqGraph.setInterceptsMouseClicks(false, false);
    filterGraph.setInterceptsMouseClicks(false, false);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

EqField::~EqField() = default;

void EqField::setChannel(int index)
{
    strip = strips::stripAt(index);
    auto* eq = eqOf(strip);
    auto* filter = filterOf(strip);
    eqGraph.setParameter(eq);
    filterGraph.setVisible(filter != nullptr);
    filterGraph.setParameter(filter);
    // The binding is made quietly, so the callback is run by hand right after it. For a channel
    // with its EQ on, that call hides the filter graph shown a few lines above.
    onBinding.bindQuietly(eq != nullptr ? &eq->onSwitch() : nullptr);
    listenCallback(onTag, nullptr);
    setVisible(true);
}

// Ignores both arguments and reads the switch from the binding, so setChannel can call it with a
// null node. Taking the filter node out of the EQ graph while the EQ is off keeps the cuts from
// being drawn twice.
void EqField::listenCallback(int, ncl::Cnode*)
{
    auto* filter = filterOf(strip);
    if (ncl::isOn(onBinding.getParameter()))
    {
        eqGraph.setFilterNode(filter);
        filterGraph.setVisible(false);
    }
    else
    {
        eqGraph.setFilterNode(nullptr);
        filterGraph.setVisible(filter != nullptr);
    }
    repaint();
}

// The grey2 fill stays visible as a 4-pixel edge around the screen.
void EqField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    g.setColour(gui_modules::paletteColour(gui_modules::grey0));
    g.fillRect(screen.boundsOf(0, getWidth(), getHeight()));
}

void EqField::resized()
{
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* EqField::childAt(int child, int)
{
    // The order must follow Layout::Child, because the id picks the entry.
    juce::Component* const children[] = {&eqGraph, &filterGraph};
    return strips::childOfId<Layout::childCount>(children, child);
}
