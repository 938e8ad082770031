// The input page's icons.
#include "resources/InputIcons.h"

#include "resources/EqCurveSymbols.h"

#include <cstring>

namespace resources
{
namespace
{
// Turns a resource stem that begins with "input" into a drawn icon. drawInputIcon strips the
// prefix, compares the rest with its known roles and hands the cell to the matching helper; a role
// it does not know goes on to the equaliser curves. The helpers set no colour, so the caller's
// current one applies, and they scale their shapes to the cell, mostly by its width.
constexpr const char* prefix = "input";

float strokeOf(juce::Rectangle<float> cell)
{
    // Grows with the cell but stops shrinking at 1.5: a cell 50 wide gives 4, while one 10 wide
    // would give 0.8 and gets 1.5.
    return juce::jmax(1.5f, cell.getWidth() * 0.08f);
}

void drawStar(juce::Graphics& g, juce::Rectangle<float> cell)
{
    juce::Path star;
    star.addStar(cell.getCentre(), 5, cell.getWidth() * 0.18f, cell.getWidth() * 0.42f);
    g.fillPath(star);
}

void drawPolarity(juce::Graphics& g, juce::Rectangle<float> cell)
{
    // The inset is derived from the width but taken off all four sides, so a cell that is not
    // square gives an oval.
    const auto ring = cell.reduced(cell.getWidth() * 0.22f);
    g.drawEllipse(ring, strokeOf(cell));
    g.drawLine({ring.getBottomLeft().translated(-2.0f, 2.0f), ring.getTopRight().translated(2.0f, -2.0f)},
               strokeOf(cell));
}

void drawMono(juce::Graphics& g, juce::Rectangle<float> cell)
{
    // One ring around one signal: the two sides summed.
    const auto ring = cell.reduced(cell.getWidth() * 0.2f);
    g.drawEllipse(ring, strokeOf(cell));
    g.fillEllipse(ring.reduced(ring.getWidth() * 0.32f));
}

void drawClock(juce::Graphics& g, juce::Rectangle<float> cell)
{
    const auto ring = cell.reduced(cell.getWidth() * 0.16f);
    const auto c = ring.getCentre();
    g.drawEllipse(ring, strokeOf(cell));
    g.drawLine({c, c.translated(0.0f, -ring.getHeight() * 0.32f)}, strokeOf(cell));
    g.drawLine({c, c.translated(ring.getWidth() * 0.24f, ring.getHeight() * 0.12f)}, strokeOf(cell));
}

void drawDeltaT(juce::Graphics& g, juce::Rectangle<float> cell)
{
    const auto box = cell.reduced(cell.getWidth() * 0.14f);
    juce::Path delta;
    // The triangle takes the left 60 % of the box and the letter starts at 62 %, so the two do not
    // overlap.
    delta.addTriangle(box.getX(), box.getBottom(), box.getX() + box.getWidth() * 0.3f, box.getY(),
                      box.getX() + box.getWidth() * 0.6f, box.getBottom());
    g.strokePath(delta, juce::PathStrokeType(strokeOf(cell)));
    g.setFont(juce::Font(box.getHeight() * 0.8f, juce::Font::bold));
    g.drawText("t", box.withTrimmedLeft(box.getWidth() * 0.62f), juce::Justification::centredBottom, false);
}

void drawArrow(juce::Graphics& g, juce::Rectangle<float> cell, bool left)
{
    const auto box = cell.reduced(cell.getWidth() * 0.2f);
    juce::Path arrow;
    if (left)
        arrow.addTriangle(box.getRight(), box.getY(), box.getRight(), box.getBottom(), box.getX(), box.getCentreY());
    else
        arrow.addTriangle(box.getX(), box.getY(), box.getX(), box.getBottom(), box.getRight(), box.getCentreY());
    g.fillPath(arrow);
}
} // namespace

bool drawInputIcon(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& stem)
{
    if (!stem.startsWith(prefix))
        return false;
    // "inputmono" leaves "mono"; "inputlowcut" leaves "lowcut", which no helper here takes, so it
    // is asked for as "eqlowcut" and that answer becomes the result.
    const auto role = stem.substring((int) std::strlen(prefix));
    if (role == "invert")
        drawPolarity(g, cell);
    else if (role == "mono")
        drawMono(g, cell);
    else if (role == "favourite")
        drawStar(g, cell);
    else if (role == "delay")
        drawClock(g, cell);
    else if (role == "deltat")
        drawDeltaT(g, cell);
    else if (role == "arrowleft" || role == "arrowright")
        drawArrow(g, cell, role == "arrowleft");
    else
        // The filter keys share the equaliser's response curves.
        return drawEqCurveSymbol(g, cell, "eq" + role);
    return true;
}
} // namespace resources
