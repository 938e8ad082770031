// What the response graphs and their handles share: grid, filled curve, round handle, labels, connected flag.
#include "gui_modules/GraphSupport.h"

#include "gui_modules/Fonts.h"
#include "models/graphs/GraphAxes.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
// Draws the parts the response graphs share straight into the Graphics a graph passes in, keeping
// nothing between calls. The grid functions take their positions from the graphs helpers and use
// whatever colour the caller has set, while drawFilledCurve and RingHandle set their own. A null
// connection is tested before it is asked, so it reads as offline.
bool editorConnected(const ncl::ConnectionState* connection)
{
    return connection != nullptr && connection->isEditorConnected();
}

void styleGraphLabel(juce::Label& label, float fontHeight, int styleFlags, juce::Justification justification,
                     juce::Colour colour, const juce::String& text)
{
    label.setFont(arialFont(fontHeight, styleFlags));
    label.setJustificationType(justification);
    label.setColour(juce::Label::textColourId, colour);
    label.setText(text, juce::dontSendNotification);
    label.setInterceptsMouseClicks(false, false);
}

void drawFrequencyLines(juce::Graphics& g, int width, int top, int bottom)
{
    for (int x : graphs::gridColumns(width))
        g.fillRect(x, top, 1, bottom - top);
}

void drawLevelLines(juce::Graphics& g, int width, int height, int rangeDb)
{
    const int n = graphs::gridDivisions(rangeDb, height);
    for (int i = 1; i < n; ++i)
        g.fillRect(1, i * (height / n), width - 2, 1);
}

void drawFilledCurve(juce::Graphics& g, const std::vector<juce::Point<float>>& points, float rightX, float baseY,
                     juce::Colour colour, float thickness)
{
    if (points.empty())
        return;

    juce::Path curve;
    // Each lineTo stores three floats, a marker and two coordinates.
    curve.preallocateSpace((int) points.size() * 3 + 8);
    curve.startNewSubPath(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        curve.lineTo(points[i]);

    // Only the copy is closed along the base; stroking it would also outline the sides and the
    // bottom.
    juce::Path area(curve);
    area.lineTo(rightX, baseY);
    area.lineTo(0.0f, baseY);
    area.closeSubPath();

    g.setColour(colour.withMultipliedAlpha(0.25f));
    g.fillPath(area);
    g.setColour(colour);
    g.strokePath(curve, juce::PathStrokeType(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

RingHandle::RingHandle(juce::Colour colourIn) : colour(colourIn)
{
    setSize(size, size);
}

void RingHandle::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(colour);
    if (!pressed)
    {
        // At 40 pixels the ring runs from 8 to 33, centred on 20.5 like the pressed dot, which
        // runs from 17 to 24.
        g.drawEllipse((float) (w / 2 - 12), (float) (h / 2 - 12), 25.0f, 25.0f, 2.0f);
        return;
    }
    g.setColour(colour.withMultipliedAlpha(0.25f));
    g.fillEllipse(2.0f, 2.0f, (float) (w - 4), (float) (w - 4));
    g.setColour(colour);
    g.drawEllipse(1.0f, 1.0f, (float) (w - 2), (float) (w - 2), 2.0f);
    g.fillEllipse((float) (w / 2 - 3), (float) (h / 2 - 3), 7.0f, 7.0f);
}
} // namespace gui_modules
