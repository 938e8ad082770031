// The pen of the drawn mask pictures: a unit square laid into a cell, and the strokes, shapes and labels drawn in it.
#pragma once

#include <initializer_list>
#include <juce_graphics/juce_graphics.h>
#include <utility>

namespace resources::drawing
{
/** Maps the unit square onto the largest square centred in the cell, with a margin. */
struct Unit
{
    explicit Unit(juce::Rectangle<float> cell, float margin = 0.12f)
    {
        const float side = juce::jmin(cell.getWidth(), cell.getHeight());
        area = juce::Rectangle<float>(side, side).withCentre(cell.getCentre()).reduced(side * margin);
    }

    juce::Point<float> p(float x, float y) const
    {
        return {area.getX() + x * area.getWidth(), area.getY() + y * area.getHeight()};
    }
    float s(float v) const { return v * area.getWidth(); }
    juce::Rectangle<float> r(float x, float y, float w, float h) const { return {p(x, y).x, p(x, y).y, s(w), s(h)}; }

    juce::Rectangle<float> area;
};

/** A closed polygon through points of the unit square. */
juce::Path polygon(const Unit& u, std::initializer_list<std::pair<float, float>> points);

/** A path whose inner shapes cut holes: a mask has no black to draw them with, only transparency. */
juce::Path withHoles();

/** Strokes a path with rounded ends, width in units of the square (never thinner than 1.2 pixels). */
void stroke(juce::Graphics& g, const juce::Path& path, const Unit& u, float width = 0.1f);
void line(juce::Graphics& g, const Unit& u, float x0, float y0, float x1, float y1, float width = 0.1f);
void arc(juce::Graphics& g, const Unit& u, float cx, float cy, float radius, float from, float to, float width = 0.1f);

/** A rounded box with letters cut out of it, so that they read in the same single colour as the shapes around. */
juce::Path cutLetters(juce::Rectangle<float> box, float corner, const juce::String& letters);

/** A bold label fitted into the cell (two lines when it has a space). */
void drawLabel(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& text);
} // namespace resources::drawing
