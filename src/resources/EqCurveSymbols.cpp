// The equaliser pages' icons.
#include "resources/EqCurveSymbols.h"

#include <cmath>
#include <functional>

namespace resources
{
namespace
{
/** A level in -1..1 (up is positive) at x in 0..1. */
using Curve = std::function<float(float)>;

// A logistic step from 0 to 1 that passes 0.5 at centre. A smaller width makes it steeper: three
// widths past the centre it has reached about 0.95. The width must not be zero.
float smoothStep(float x, float centre, float width)
{
    return 1.0f / (1.0f + std::exp(-(x - centre) / width));
}

void strokeCurve(juce::Graphics& g, juce::Rectangle<float> cell, const Curve& level)
{
    // The inset leaves room for the thick line with its round ends.
    const auto area = cell.reduced(cell.getWidth() * 0.1f, cell.getHeight() * 0.2f);
    juce::Path path;
    constexpr int steps = 32;
    for (int i = 0; i <= steps; ++i)
    {
        const float x = (float) i / steps;
        // Screen y grows downwards, so the level is subtracted from the middle. The clamp matters:
        // the low cut falls to about -1.29 at its left end and is held at -1, which draws the flat
        // floor.
        const float y = area.getCentreY() - juce::jlimit(-1.0f, 1.0f, level(x)) * area.getHeight() * 0.5f;
        const float px = area.getX() + x * area.getWidth();
        if (i == 0)
            path.startNewSubPath(px, y);
        else
            path.lineTo(px, y);
    }
    g.strokePath(path, juce::PathStrokeType(juce::jmax(1.5f, cell.getHeight() * 0.08f), juce::PathStrokeType::curved,
                                            juce::PathStrokeType::rounded));
}

struct CurveIcon
{
    const char* stem;
    Curve level;
};

// Each curve is a base level plus or minus smooth steps. The low cut is 0.3 on the right and loses
// up to 1.6 left of 0.3. The table holds std::function objects built at program start, so nothing
// may draw from it during static initialisation elsewhere.
const CurveIcon curves[] = {
    {"eqlowcut", [](float x) { return 0.3f - 1.6f * (1.0f - smoothStep(x, 0.3f, 0.06f)); }},
    {"eqhighcut", [](float x) { return 0.3f - 1.6f * smoothStep(x, 0.7f, 0.06f); }},
    {"eqlowshelf", [](float x) { return -0.5f + 1.1f * (1.0f - smoothStep(x, 0.45f, 0.08f)); }},
    {"eqhighshelf", [](float x) { return -0.5f + 1.1f * smoothStep(x, 0.55f, 0.08f); }},
    {"eqband", [](float x) { return -0.5f + 1.3f * std::exp(-(x - 0.5f) * (x - 0.5f) / 0.02f); }},
    {"eqtilt", [](float x) { return -0.7f + 1.4f * smoothStep(x, 0.5f, 0.15f); }},
    {"eqmaxer", [](float x) { return -0.4f + 0.9f * smoothStep(x, 0.2f, 0.06f) - 0.9f * smoothStep(x, 0.8f, 0.06f); }},
    // The all-pass icons draw the phase: a quarter turn and a half turn.
    {"eqallpass90", [](float x) { return 0.6f - 1.2f * smoothStep(x, 0.5f, 0.1f); }},
    {"eqallpass180", [](float x) { return 0.9f - 1.8f * smoothStep(x, 0.5f, 0.06f); }},
    {"eqfilter",
     [](float x) { return 0.2f - 1.4f * (1.0f - smoothStep(x, 0.25f, 0.05f)) - 1.4f * smoothStep(x, 0.75f, 0.05f); }},
};

void drawModelKnobs(juce::Graphics& g, juce::Rectangle<float> cell)
{
    // Three knobs of a hardware equaliser.
    const float r = cell.getWidth() * 0.13f;
    // The centres are 0.3 of the width apart and a knob is 0.26 wide, so they stay separate; the
    // middle one is raised.
    const float thickness = juce::jmax(1.5f, cell.getHeight() * 0.07f);
    for (int k = 0; k < 3; ++k)
    {
        const juce::Point<float> centre(cell.getX() + cell.getWidth() * (0.2f + 0.3f * (float) k),
                                        cell.getCentreY() + (k == 1 ? -r * 0.6f : r * 0.6f));
        g.drawEllipse(juce::Rectangle<float>(2 * r, 2 * r).withCentre(centre), thickness);
        // The pointers turn step by step, at -2.2, -0.6 and 1 radians clockwise from the top.
        const float a = -2.2f + 1.6f * (float) k;
        g.drawLine({centre, centre.getPointOnCircumference(r, a)}, thickness);
    }
}

void drawListMark(juce::Graphics& g, juce::Rectangle<float> cell)
{
    const auto area = cell.reduced(cell.getWidth() * 0.16f);
    const float row = area.getHeight() / 4.0f;
    for (int i = 0; i < 3; ++i)
    {
        // The rows start at 0.5, 1.75 and 3 row heights. Dot and bar share a centre line, 0.35 of
        // a row below y.
        const float y = area.getY() + row * (0.5f + (float) i * 1.25f);
        g.fillEllipse(area.getX(), y, row * 0.7f, row * 0.7f);
        g.fillRect(area.getX() + row * 1.2f, y + row * 0.15f, area.getWidth() - row * 1.2f, row * 0.4f);
    }
}
} // namespace

bool drawEqCurveSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& stem)
{
    if (stem == "eqmodel")
    {
        drawModelKnobs(g, cell);
        return true;
    }
    if (stem == "eqlist")
    {
        drawListMark(g, cell);
        return true;
    }
    // The stem must match exactly; a stem found nowhere draws nothing, and the false result tells
    // the caller so.
    for (const auto& icon : curves)
    {
        if (stem == icon.stem)
        {
            strokeCurve(g, cell, icon.level);
            return true;
        }
    }
    return false;
}
} // namespace resources
