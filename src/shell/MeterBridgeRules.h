// The meter bridge as data: its twelve blocks of strips and DCA groups, and which meters a column shows.
#pragma once

#include "console/ConsoleLayout.h"
#include "models/graphs/MeterLaw.h"

namespace meterbridge
{
/** The meter-point list of the console's meter page that decides a block's PRE or POST. */
enum class Point : int
{
    channels = 0,
    buses = 1,
    mains = 2,
    matrices = 3,
    dcas = 4
};
constexpr int pointCount = 5;

/** One block: its title, what it shows, its meter point and its place on the page. */
struct Block
{
    const char* title;
    /** The first strip (0..75) or, for DCA blocks, the first DCA group (0..15). */
    int first;
    int columns;
    Point point;
    int x;
    int y;
    int w;
    int h;

    constexpr bool isDca() const { return point == Point::dcas; }
};

constexpr int blockCount = 12;
constexpr int columnPitch = 23;
constexpr int blockWidth = 192;
constexpr int blockHeight = 212;
constexpr int topRow = 6;
constexpr int bottomRow = 224;

// Channels and aux across the top; buses, DCAs, mains and matrices across the bottom.
inline constexpr Block blocks[blockCount] = {
    {"CH 1-8", console::strips::channels.first, 8, Point::channels, 32, topRow, blockWidth, blockHeight},
    {"CH 9-16", console::strips::channels.first + 8, 8, Point::channels, 230, topRow, blockWidth, blockHeight},
    {"CH 17-24", console::strips::channels.first + 16, 8, Point::channels, 428, topRow, blockWidth, blockHeight},
    {"CH 25-32", console::strips::channels.first + 24, 8, Point::channels, 626, topRow, blockWidth, blockHeight},
    {"CH 33-40", console::strips::channels.first + 32, 8, Point::channels, 824, topRow, blockWidth, blockHeight},
    {"AUX", console::strips::aux.first, 8, Point::channels, 1022, topRow, blockWidth, blockHeight},
    {"BUS 1-8", console::strips::buses.first, 8, Point::buses, 32, bottomRow, blockWidth, blockHeight},
    {"BUS 9-16", console::strips::buses.first + 8, 8, Point::buses, 230, bottomRow, blockWidth, blockHeight},
    {"MAIN", console::strips::mains.first, 4, Point::mains, 916, bottomRow, 100, blockHeight},
    {"MTX", console::strips::matrices.first, 8, Point::matrices, 1022, bottomRow, blockWidth, blockHeight},
    {"DCA 1-8", 0, 8, Point::dcas, 478, bottomRow, blockWidth, blockHeight},
    {"DCA 9-16", 8, 8, Point::dcas, 676, bottomRow, blockWidth, blockHeight},
};

/** The meter slot of a block's meters: the strip or DCA pair before (PRE) or after (POST) the fader. */
constexpr int slotOf(bool dca, bool post)
{
    using namespace graphs::meters;
    if (dca)
        return post ? dcaOutput : dcaInput;
    return post ? stripOutput : stripInput;
}

/** What decides a strip column's meters. */
struct ColumnState
{
    /** Buses, mains and matrices have "busmono"; it decides whatever the meter point. */
    bool hasBusMono = false;
    bool busMono = false;
    /** Channels and aux have an input mode; step 0 is MONO. */
    bool hasInputMode = false;
    int inputMode = 0;
    bool post = true;
};

/** Whether the column shows the one wide meter instead of the left and right pair. */
constexpr bool showsMono(const ColumnState& c)
{
    if (c.hasBusMono)
        return c.busMono;
    return c.hasInputMode && !c.post && c.inputMode == 0;
}
} // namespace meterbridge
