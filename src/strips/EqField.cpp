// The EQ field of the channel strips.
#include "strips/EqField.h"

#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

namespace
{
constexpr int inset = 4;

ae::Cequalizer* eqOf(ae::Cchannel* strip)
{
    return strip != nullptr ? strip->eq : nullptr;
}

ae::Cchfilter* filterOf(ae::Cchannel* strip)
{
    return strip != nullptr && (strips::Kind) strip->kind == strips::Kind::channel ? strip->filter : nullptr;
}
} // namespace

EqField::EqField(int width, int height)
    : eqGraph(width - 2 * inset, height - 2 * inset, eqOf(strips::stripAt(0)), gui_modules::EqGraph::curveOnly,
              nullptr),
      filterGraph(width - 2 * inset, height - 2 * inset, filterOf(strips::stripAt(0)),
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
    onBinding.bindQuietly(eq != nullptr ? &eq->onSwitch() : nullptr);
    listenCallback(onTag, nullptr);
    setVisible(true);
}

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

void EqField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
    g.setColour(gui_modules::paletteColour(gui_modules::grey0));
    g.fillRect(inset, inset, getWidth() - 2 * inset, getHeight() - 2 * inset);
}

void EqField::resized()
{
    eqGraph.setTopLeftPosition(inset, inset);
    filterGraph.setTopLeftPosition(inset, inset);
}
