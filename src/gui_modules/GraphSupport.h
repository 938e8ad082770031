// What the response graphs and their handles share: the grid, the filled curve, the round drag handle, the label
// style and the connected flag they are handed; the wheel and touch-and-hold preferences come from GesturePreferences.
#pragma once

#include "gui_modules/GesturePreferences.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace ncl
{
class ConnectionState;
}

namespace gui_modules
{
/**
    True while the connected flag a graph is handed says the editor is connected to a console; a graph not handed
    the flag counts as offline.
*/
bool editorConnected(const ncl::ConnectionState* connection);

/**
    Styles a text label of the graphs and strips: "Arial" of fontHeight in the style flags, the justification, the
    text colour and the text (without notification); the label lets clicks through to the graph below.
*/
void styleGraphLabel(juce::Label& label, float fontHeight, int styleFlags, juce::Justification justification,
                     juce::Colour colour, const juce::String& text);

/** The grid's alpha: its lines are drawn at a quarter of their colour. */
constexpr float gridAlpha = 0.25f;

/** The 28 frequency lines (100 Hz, 1 kHz, then every decade's 2 to 9, 10 kHz, 20 kHz), 1 pixel wide. */
void drawFrequencyLines(juce::Graphics& g, int width, int top, int bottom);

/**
    The level lines of a graph whose height spans rangeDb: rangeDb / 5 divisions (rangeDb / 10 from 100 dB up), at
    y = i x (height / n) for i = 1 to n - 1, from x = 1 to width - 1; none when the graph is too low for them.
*/
void drawLevelLines(juce::Graphics& g, int width, int height, int rangeDb);

/**
    A response curve through one point per column: a copy closed through (rightX, baseY) and (0, baseY) is filled
    at a quarter of the colour, then the open path is stroked. An empty list draws nothing.
*/
void drawFilledCurve(juce::Graphics& g, const std::vector<juce::Point<float>>& points, float rightX, float baseY,
                     juce::Colour colour, float thickness);

/**
    The round 40 x 40 handle of the frequency and time graphs: a 25-pixel ring while idle; while pressed a
    quarter-opacity disc, a full ring and a 7 x 7 centre dot. The owner sets the colour and the pressed state.
*/
class RingHandle : public juce::Component
{
public:
    static constexpr int size = 40;

    explicit RingHandle(juce::Colour colour);

    void paint(juce::Graphics& g) override;

    bool pressed = false;
    juce::Colour colour;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RingHandle)
};
} // namespace gui_modules
