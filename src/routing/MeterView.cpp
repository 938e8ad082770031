// The meter bridge page.
#include "routing/MeterView.h"

#include "gui_modules/Meter.h"

using gui_modules::Placement;
using L = MeterView::Layout;

// The blocks take their places from the bridge's block table; the pop-up covers the page.
constexpr Placement L::placements[L::childCount] = {
    {scales, 6, 66, 30, 120, 2, 0, meterbridge::bottomRow - meterbridge::topRow},
    {setup, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
constexpr juce::uint32 scaleBand = 0xff2b2b2b;
}

MeterView::MeterView(ncl::Cpar* toolSelectionIn, ncl::Cpar* popupLevel, const ae::MeterReadings& readings)
    : toolSelection(toolSelectionIn)
{
    // It fills itself black first: painting a meter's change need not paint the page behind it.
    setOpaque(true);
    for (int b = 0; b < meterbridge::blockCount; ++b)
    {
        blocks[(size_t) b] = std::make_unique<MeterBlock>(b, readings);
        const auto& row = meterbridge::blocks[b];
        // Blocks get their position only here; resized places just the scales and the pop-up, so a
        // block's place does not depend on the page size.
        blocks[(size_t) b]->setTopLeftPosition(row.x, row.y);
        addAndMakeVisible(*blocks[(size_t) b]);
    }
    for (auto& scale : scales)
    {
        // The scale uses the same level curve as the meters, so that its marks agree with their
        // bars.
        scale = std::make_unique<gui_modules::MeterScale>(30, 120, graphs::meters::level37Slim, false);
        addAndMakeVisible(*scale);
    }
    setup = std::make_unique<MeterSetup>(toolSelection, popupLevel);
    addChildComponent(*setup);
    // Setting the size triggers resized, which places the scales and the pop-up, so both must
    // exist by now.
    setSize(1230, 440);
    bindings.bind(0, toolSelection,
                  [this]
                  {
                      // Any tool other than settingsTool hides the pop-up, which is also how its
                      // own close takes effect. It is raised above the blocks without taking
                      // keyboard focus.
                      const bool shown = ncl::indexOf(toolSelection) == settingsTool;
                      setup->setVisible(shown);
                      if (shown)
                          setup->toFront(false);
                  });
}

MeterView::~MeterView() = default;

void MeterView::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(scaleBand));
    for (const int y : {meterbridge::topRow, meterbridge::bottomRow})
    {
        // A 24 high band and a body starting at 30 repeat MeterBlock's proportions, so the scale
        // column lines up with the blocks beside it.
        g.fillRect(6, y, 32, 24);
        g.fillRect(6, y + 30, 32, 180);
    }
}

void MeterView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MeterView::childAt(int child, int n)
{
    // The blocks are not in the table, so they are never asked for here.
    if (child == L::scales)
        return scales[(size_t) n].get();
    return child == L::setup ? setup.get() : nullptr;
}
