// The Oveta 88 pages' nine-lamp gain-reduction column, shared by the compressor and the gate page.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cdynamics;
}

namespace dynpages
{
/** The column's lamps and what a tick repaints of it. */
constexpr int oveta88ColumnLamps = 9;
inline const juce::Rectangle<int> oveta88ColumnArea{102, 121, 48, 160};

/** Lamp k (1..9) of the column for a strip of w x h (two frames side by side): half a lamp apart. */
inline juce::Point<int> oveta88ColumnLamp(int k, int w, int h)
{
    return {126 - w / 4, 265 - 16 * (k - 1) - h / 2};
}

/** The column's count from the node's meters; 0 while the dynamics is off, when the meter is not read either. */
int oveta88ColumnCount(ae::Cdynamics& node);

/** Draws the column with the lamps up to count lit. */
void paintOveta88Column(juce::Graphics& g, int count);
} // namespace dynpages
