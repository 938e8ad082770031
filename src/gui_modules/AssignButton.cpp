// The assignment dot of the custom-control and surface panels: a grey rounded square around a coloured one.
#include "gui_modules/AssignButton.h"

#include "gui_modules/Palette.h"

namespace gui_modules
{
namespace
{
constexpr float cornerSize = 3.0f;
}

AssignButton::AssignButton(int width, int height)
    : ZarnButton(width, height, nullptr), customColour(paletteColour(grey6)),
      outerRect(juce::Rectangle<int>(4, 4, width - 8, width - 8).toFloat()),
      innerRect(juce::Rectangle<int>(8, 8, width - 16, width - 16).toFloat())
{
}

void AssignButton::paintButton(juce::Graphics& g, bool, bool)
{
    g.setColour(paletteColour(grey2));
    g.fillRoundedRectangle(outerRect, cornerSize);
    g.setColour(useCustomColour ? customColour : paletteColour(grey4));
    g.fillRoundedRectangle(innerRect, cornerSize);
}
} // namespace gui_modules
