// The information box: its labels and its painting.
#include "recorder/RecorderInfo.h"

#include "gui_modules/Palette.h"

namespace
{
using gui_modules::paletteColour;

constexpr juce::uint32 yellow = 0xffe7d600;
constexpr juce::uint32 amber = 0xfffac536;
constexpr int barsY = 144;
// Offsets from the box's left edge. Bars 8 wide and 12 apart run from 220 to 276, whose middle,
// 248, is half the box's 496.
constexpr int barsX[] = {220, 232, 244, 256, 268};
} // namespace

// Both labels are children of the full-window component, so they are placed in window coordinates
// by adding the box's position.
RecorderInfo::RecorderInfo(int width, int height)
    : title(box().getWidth(), 64, 24.0f, paletteColour(gui_modules::grey8), "SD RECORDER", juce::Justification::centred,
            0),
      message(box().getWidth(), 32, 18.0f, paletteColour(gui_modules::grey8), {}, juce::Justification::centred, 0)
{
    title.setTopLeftPosition(box().getPosition());
    // The line starts at y = 342 and ends at 374, between the title strip and the bars, which
    // start at 386.
    message.setTopLeftPosition(box().getX(), box().getY() + 100);
    addAndMakeVisible(title);
    addAndMakeVisible(message);
    setSize(width, height);
}

RecorderInfo::~RecorderInfo() = default;

void RecorderInfo::setMessage(const juce::String& text)
{
    message.setText(text, juce::dontSendNotification);
}

void RecorderInfo::paint(juce::Graphics& g)
{
    const auto box = RecorderInfo::box();
    g.fillAll(juce::Colours::black.withAlpha(0.75f));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRoundedRectangle(box.toFloat(), 3.0f);
    g.setColour(juce::Colours::black);
    // Fills y 64 to 68 of the box, directly under the title strip painted next.
    g.fillRect(box.getX(), box.getY() + 64, box.getWidth(), 4);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(box.withHeight(64).toFloat(), 3.0f);
    const juce::Colour bars[] = {paletteColour(gui_modules::grey8), juce::Colour(yellow), juce::Colour(amber),
                                 juce::Colour(amber).withAlpha(0.75f), juce::Colour(amber).withAlpha(0.5f)};
    // The same index reads bars and barsX, so both arrays must keep the same length, now five.
    for (size_t i = 0; i < std::size(bars); ++i)
    {
        g.setColour(bars[i]);
        g.fillRect(box.getX() + barsX[i], box.getY() + barsY, 8, 32);
    }
}
