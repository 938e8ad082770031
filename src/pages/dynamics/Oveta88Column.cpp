// The Oveta 88 pages' nine-lamp gain-reduction column.
#include "pages/dynamics/Oveta88Column.h"

#include "models/dynamics/Cdynamics.h"
#include "models/graphs/DynPageMeters.h"
#include "pages/dynamics/DynPageKit.h"
#include "resources/ImageCatalogue.h"

namespace dynpages
{
namespace
{
// Works out how many lamps a node's gain reduction lights, and separately draws the column from
// such a count, so a page can keep the count between tick and paint.
constexpr const char* columnStrip = "OvetaLED1_2X24Y16H48_png";
}

int oveta88ColumnCount(ae::Cdynamics& node)
{
    if (!node.getOn().isOn())
        return 0;
    return graphs::dynmeters::oveta88Count(20.0f * node.getGainReduction(), true);
}

void paintOveta88Column(juce::Graphics& g, int count)
{
    const auto strip = resources::getImage(columnStrip);
    for (int k = 1; k <= oveta88ColumnLamps; ++k)
    {
        // For a 48 x 32 strip, lamp 1 lands at (114, 249) and lamp 9 at (114, 121).
        const auto at = oveta88ColumnLamp(k, strip.getWidth(), strip.getHeight());
        drawLamp(g, columnStrip, at.x, at.y, count >= k);
    }
}
} // namespace dynpages
