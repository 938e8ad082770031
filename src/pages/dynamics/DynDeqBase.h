// What the two dynamic-EQ pages share: the response graph over their controls, the page's listener on its node,
// and the rule that decides when the graph's live curve is recomputed.
#pragma once

#include "gui_modules/DynEqGraph.h"
#include "pages/dynamics/DynTablePage.h"

#include <array>

namespace dynpages
{
/** The controls of one band: seven knobs, the above/below lever and the six filter-shape keys. */
constexpr int deqControlCount = 14;
/** Filter shapes in the order of their step index: flat, bell, low shelves, high shelves (first, second order). */
using DeqShapeStrips = std::array<const char*, 6>;

/**
    A dynamic-EQ page's rows: the lead rows (the dual page's band keys), then the band's controls on the entries of
    the first band (par[4] to par[12]) with the filter-shape keys drawn from shapes. Keys in a grid of three columns:
    low shelves, flat and bell, high shelves; first order (or flat) above, second order (or bell) below.
*/
template <size_t Lead>
constexpr std::array<WidgetRow, Lead + deqControlCount> deqPageRows(const std::array<WidgetRow, Lead>& lead,
                                                                    const DeqShapeStrips& shapes)
{
    constexpr const char* bigKnob = "DynamicEqualizerKnob2_65X28Y28H56_png";
    constexpr const char* smallKnob = "DynamicEqualizerKnob1_65X20Y20H40_png";
    constexpr int valueBelow = 4;
    constexpr int filter = 8;
    const WidgetRow controls[deqControlCount] = {
        knob(120, 104, bigKnob, 65, valueBelow, 80, 180, 4),
        // The ratio's scale is printed on the background.
        knob(120, 104, bigKnob, 65, 0, 432, 180, 5),
        knob(80, 96, smallKnob, 65, valueBelow, 56, 64, 6),
        knob(80, 96, smallKnob, 65, valueBelow, 144, 64, 7),
        knob(80, 96, smallKnob, 65, valueBelow, 320, 64, 9),
        knob(80, 96, smallKnob, 65, valueBelow, 408, 64, 10),
        knob(80, 96, smallKnob, 65, valueBelow, 496, 64, 11),
        toggle(64, 48, "DynamicEqualizerSwitch1_2X32Y32H64_png", flagOn, clickable, 240, 88, 12),
        radio(64, 48, 0, shapes[0], flagOff, clickable, 0, 284, 186, filter),
        radio(64, 48, 1, shapes[1], flagOff, clickable, 1, 284, 232, filter),
        radio(64, 48, 2, shapes[2], flagOff, clickable, 2, 220, 186, filter),
        radio(64, 48, 3, shapes[3], flagOff, clickable, 3, 220, 232, filter),
        radio(64, 48, 4, shapes[4], flagOff, clickable, 4, 348, 186, filter),
        radio(64, 48, 5, shapes[5], flagOff, clickable, 5, 348, 232, filter),
    };
    std::array<WidgetRow, Lead + deqControlCount> out{};
    size_t n = 0;
    for (const auto& row : lead)
        out[n++] = row;
    for (const auto& row : controls)
        out[n++] = row;
    return out;
}
} // namespace dynpages

/**
    A dynamic-EQ page: its widget rows, then the graph above them. The page hears every change of its node (tag 1)
    and the meter tick (tag 9). The live curve is recomputed on every tick; while the editor is not connected no
    ticks come, so then every change of the node recomputes it at once. A change of the node only redesigns the
    static curve. Until the first bind the knobs show channel 1's gate slot, which the program always has.
*/
class DynDeqBase : public DynTablePage
{
public:
    static constexpr int pageTag = 1;

    void release() override;
    void listenCallback(int tag, ncl::Cnode* changed) override;

    gui_modules::DynEqGraph& getGraph() { return graph; }

protected:
    template <size_t N>
    DynDeqBase(const char* background, const std::array<dynpages::WidgetRow, N>& rows, ncl::Cnode* meterTick)
        : DynDeqBase(background, rows.data(), (int) N, meterTick)
    {
    }
    DynDeqBase(const char* background, const dynpages::WidgetRow* rows, int count, ncl::Cnode* meterTick);

    /** Points the page listener at the bound node. */
    void listenToNode();
    /** Hands the bound node to the graph, which redesigns its static curve. */
    virtual void designGraph(ae::Cdynamics& node) = 0;
    /** Another of the page's own listeners (tag) fired; true when the live curve should follow as for a change. */
    virtual bool otherChange(int tag, ae::Cdynamics& node);

    void onMeterTick(ae::Cdynamics& node) override;

    gui_modules::DynEqGraph graph{408, 220};

private:
    gui_modules::ParameterBinding pageListener{*this, pageTag};
};
