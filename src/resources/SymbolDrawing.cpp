// The pen of the drawn mask pictures.
#include "resources/SymbolDrawing.h"

namespace resources::drawing
{
// Builds and strokes shapes given in unit-square coordinates, which Unit turns into pixels. The
// polygon moves to its first point, draws lines to the others and closes itself; line and arc
// build a path the same way and finish in stroke, so they share its minimum width and round ends.
// The label functions work on pixel rectangles instead.
juce::Path polygon(const Unit& u, std::initializer_list<std::pair<float, float>> points)
{
    juce::Path path;
    bool first = true;
    for (const auto& [x, y] : points)
    {
        if (first)
            path.startNewSubPath(u.p(x, y));
        else
            path.lineTo(u.p(x, y));
        first = false;
    }
    path.closeSubPath();
    return path;
}

juce::Path withHoles()
{
    juce::Path path;
    // With even-odd filling a point inside two nested shapes counts as outside, whichever way the
    // outlines run.
    path.setUsingNonZeroWinding(false);
    return path;
}

void stroke(juce::Graphics& g, const juce::Path& path, const Unit& u, float width)
{
    // In a cell of 10 pixels with the default margin the square is 7.6 wide, so a width of 0.1
    // would be 0.76 and is raised to 1.2.
    g.strokePath(path, juce::PathStrokeType(juce::jmax(1.2f, u.s(width)), juce::PathStrokeType::curved,
                                            juce::PathStrokeType::rounded));
}

void line(juce::Graphics& g, const Unit& u, float x0, float y0, float x1, float y1, float width)
{
    juce::Path path;
    path.startNewSubPath(u.p(x0, y0));
    path.lineTo(u.p(x1, y1));
    stroke(g, path, u, width);
}

void arc(juce::Graphics& g, const Unit& u, float cx, float cy, float radius, float from, float to, float width)
{
    juce::Path path;
    path.addCentredArc(u.p(cx, cy).x, u.p(cx, cy).y, u.s(radius), u.s(radius), 0.0f, from, to, true);
    stroke(g, path, u, width);
}

juce::Path cutLetters(juce::Rectangle<float> box, float corner, const juce::String& letters)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText(juce::Font(box.getHeight() * 0.86f, juce::Font::bold), letters, box.getX(), box.getY(),
                         box.getWidth(), box.getHeight(), juce::Justification::centred, 1, 0.6f);
    auto path = withHoles();
    // Box and glyphs must share one path for the letters to become holes; the inside of an "O" is
    // filled again.
    path.addRoundedRectangle(box, corner);
    glyphs.createPath(path);
    return path;
}

void drawLabel(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& text)
{
    if (text.isEmpty())
        return;
    const auto area =
        cell.reduced(juce::jmax(1.0f, cell.getWidth() * 0.06f), juce::jmax(1.0f, cell.getHeight() * 0.1f));
    // A cell 20 high leaves 16 and gives 13.6; one 60 high would give 40.8 and is held at 30.
    const float fontHeight = juce::jmin(area.getHeight() * 0.85f, 30.0f);
    g.setFont(juce::Font(juce::jmax(6.0f, fontHeight), juce::Font::bold));
    g.drawFittedText(text, area.toNearestInt(), juce::Justification::centred, text.containsChar(' ') ? 2 : 1, 0.5f);
}
} // namespace resources::drawing
