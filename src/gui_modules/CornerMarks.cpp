// The corner marks that the effects-page controls draw while highlighted.
#include "gui_modules/CornerMarks.h"

namespace gui_modules
{
namespace
{
constexpr int markLength = 24;
constexpr int markThickness = 3;
constexpr float markCorner = 2.0f;
} // namespace

void paintCornerMarks(juce::Graphics& g, int w, int h, int leg)
{
    const juce::Rectangle<int> marks[] = {
        {0, 0, markLength, markThickness},
        {0, 0, markThickness, leg},
        {w - markLength, 0, markLength, markThickness},
        {w - markThickness, 0, markThickness, leg},
        {0, h - markThickness, markLength, markThickness},
        {0, h - leg, markThickness, leg},
        {w - markLength, h - markThickness, markLength, markThickness},
        {w - markThickness, h - leg, markThickness, leg},
    };
    for (const auto& mark : marks)
        g.fillRoundedRectangle(mark.toFloat(), markCorner);
}
} // namespace gui_modules
