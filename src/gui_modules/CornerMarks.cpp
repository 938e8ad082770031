// The corner marks that highlighted controls draw, and the rounded bars they and the slider tracks are made of.
#include "gui_modules/CornerMarks.h"

namespace gui_modules
{
namespace
{
constexpr float barCorner = 2.0f;
} // namespace

void fillRoundedBar(juce::Graphics& g, float x, float y, float width, float height)
{
    if (width > 0.0f && height > 0.0f)
        g.fillRoundedRectangle(x, y, width, height, barCorner);
}

void paintCornerMarks(juce::Graphics& g, int w, int h, CornerMarkSize size, int topInset)
{
    const float n = (float) size.length;
    const float t = (float) size.thickness;
    const float leg = (float) size.leg;
    const float top = (float) topInset;
    const float right = (float) w;
    const float bottom = (float) h;
    fillRoundedBar(g, 0.0f, top, n, t);
    fillRoundedBar(g, 0.0f, top, t, leg);
    fillRoundedBar(g, right - n, top, n, t);
    fillRoundedBar(g, right - t, top, t, leg);
    fillRoundedBar(g, 0.0f, bottom - t, n, t);
    fillRoundedBar(g, 0.0f, bottom - leg, t, leg);
    fillRoundedBar(g, right - n, bottom - t, n, t);
    fillRoundedBar(g, right - t, bottom - leg, t, leg);
}
} // namespace gui_modules
