// The output group page's grid of output tiles, which frames the selected output.
#pragma once

#include "gui_modules/Placement.h"
#include "popups/OutputBoxSmall.h"

#include <array>
#include <memory>

/**
    64 tiles (box ids 1..64) on a transparent grid; the page binds and shows the first ones of its group and sizes
    the grid. While the selected output ("outidx") belongs to the shown group its tile carries an amber frame.
    Message thread only.
*/
class OutputBoxes : public juce::Component
{
public:
    static constexpr int tileCount = 64;
    static constexpr int columns = 8;
    static constexpr int tileStep = 62;
    static constexpr int width = 508;

    struct Layout
    {
        /** One row of eight tiles each. */
        enum Child : int
        {
            row1,
            row2,
            row3,
            row4,
            row5,
            row6,
            row7,
            row8,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** outputGroup and selection are the page's group and "outidx"; they outlive the grid. */
    OutputBoxes(const RoutingTileNodes& nodes, ncl::Cpar& outputGroup, ncl::Cpar& selection);

    /** The grid's height for rows of tiles. */
    static constexpr int heightFor(int rows) { return rows * tileStep + 8; }

    OutputBoxSmall& getTile(int i) { return *tiles[(size_t) i]; }
    /** The tile that carries the frame, or null when the selection lies outside the shown group. */
    OutputBoxSmall* selectedTile() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

private:
    ncl::Cpar& outputGroup;
    ncl::Cpar& selection;
    std::array<std::unique_ptr<OutputBoxSmall>, tileCount> tiles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OutputBoxes)
};
