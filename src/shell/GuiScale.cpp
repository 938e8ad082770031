// The GUI scale as plain numbers.
#include "shell/GuiScale.h"

#include <cmath>

namespace app
{
float previousGuiScale = 1.0f;

float fitScale(int extent, float globalScale, int reference)
{
    const float physical = (float) extent * globalScale;
    // Exactly half the reference already takes the fallback: 1400 x 0.5 = 700 against 1400 gives
    // 0.5.
    return physical > (float) reference / 2.0f ? physical / (float) reference : smallestFitScale;
}

ScaledSize rescaledMainSize(int width, float previousScale, float scale)
{
    // A zero or negative previous scale would spoil the division below, so it counts as 1.
    const float previous = previousScale > 0.0f ? previousScale : 1.0f;
    // Width 1400 going from 1.0 to 1.25 gives 1750 x 1250.
    return {(int) ((float) width / previous * scale + 0.5f), (int) ((float) heightReference * scale + 0.5f)};
}

bool isScaled(float scale)
{
    return std::abs(scale - 1.0f) >= 0.0005f;
}
} // namespace app
