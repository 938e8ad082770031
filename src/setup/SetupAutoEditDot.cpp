// One tile of the input-select editor.
#include "setup/SetupAutoEditDot.h"

#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "shell/SetupRules.h"

namespace
{
using gui_modules::paletteColour;

// Shows one parameter as a coloured tile with a small prefix above a rule and a larger number
// below it. State flows one way: the binding calls listenCallback, which reads the parameter and
// stores the fill and text colours, and paint draws from what was stored. setOn only writes the
// parameter and leaves the colours alone, so the tile changes through the callback.
constexpr float prefixPoints = 14.0f;
constexpr float numberPoints = 18.0f;
const juce::Rectangle<int> prefixArea(0, 2, SetupAutoEditDot::size, 16);
// As tall as the tile and 10 lower: the number sits under the rule, clipped at the tile's foot.
const juce::Rectangle<int> numberArea(0, 10, SetupAutoEditDot::size, SetupAutoEditDot::size);
constexpr float corner = 2.0f;
constexpr int ruleY = 20;
constexpr int ruleLeft = 4;
constexpr int ruleRightInset = 8;

std::unique_ptr<gui_modules::TextLabel> tileText(juce::Rectangle<int> area, float points, const juce::String& text)
{
    auto label = std::make_unique<gui_modules::TextLabel>(area.getWidth(), area.getHeight(), points,
                                                          paletteColour(gui_modules::grey0), text,
                                                          juce::Justification::centred, 0);
    label->setTopLeftPosition(area.getPosition());
    return label;
}
} // namespace

SetupAutoEditDot::SetupAutoEditDot(const char* prefix, int index, ncl::Cpar* parameter, Kind kindIn)
    : kind(kindIn), fill(paletteColour(gui_modules::grey1))
{
    setInterceptsMouseClicks(false, false);
    prefixLabel = tileText(prefixArea, prefixPoints, prefix);
    numberLabel = tileText(numberArea, numberPoints, juce::String(index + 1));
    addAndMakeVisible(*prefixLabel);
    addAndMakeVisible(*numberLabel);
    setSize(size, size);
    // Bound last because listenCallback sets colours on both labels, so they must exist before a
    // callback can arrive.
    binding.bind(parameter);
}

SetupAutoEditDot::~SetupAutoEditDot() = default;

bool SetupAutoEditDot::isOn() const
{
    return ncl::isOn(binding.getParameter());
}

void SetupAutoEditDot::setOn(bool on)
{
    binding.setIndex(on ? 1 : 0);
}

// A MAIN/ALT tile keeps dark text in both states, as each input has a fill of its own. On an AUTO
// tile, off changes the fill and both texts to greys.
void SetupAutoEditDot::listenCallback(int, ncl::Cnode*)
{
    const bool on = isOn();
    const auto dark = paletteColour(gui_modules::grey0);
    juce::Colour prefix = dark;
    juce::Colour number = dark;
    if (kind == Kind::mainAlt)
        fill = juce::Colour(on ? setup::altInputTile : setup::mainInputTile);
    else if (on)
        fill = juce::Colour(setup::autoOnTile);
    else
    {
        fill = paletteColour(gui_modules::grey1);
        prefix = paletteColour(gui_modules::grey4);
        number = paletteColour(gui_modules::grey5);
    }
    prefixLabel->setColour(juce::Label::textColourId, prefix);
    numberLabel->setColour(juce::Label::textColourId, number);
    repaint();
}

void SetupAutoEditDot::paint(juce::Graphics& g)
{
    g.setColour(fill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), corner);
    g.setColour(paletteColour(gui_modules::grey0));
    // The line runs from x 4 to 52 - 8 = 44. At y 20 it clears the prefix, which ends at 2 + 16 =
    // 18, and the number, centred at 10 + 26 = 36.
    g.drawHorizontalLine(ruleY, (float) ruleLeft, (float) (getWidth() - ruleRightInset));
}
