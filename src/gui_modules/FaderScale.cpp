// The column of dB marks beside a type-2 fader, "+10" at the top to "-oo" at the bottom.
#include "gui_modules/FaderScale.h"

#include "gui_modules/Palette.h"
#include "models/graphs/SliderMath.h"

namespace gui_modules
{
namespace
{
constexpr int labelWidth = 30;
constexpr int labelHeight = 14;
// Ordered from the top, as index k also selects the row in resized. The labels array in the header
// is sized 9 on its own, so a larger faderScaleMarks needs both extended.
constexpr const char* markTexts[graphs::slider_math::faderScaleMarks] = {"+10", "+5",  "0",   "-5", "-10",
                                                                         "-20", "-30", "-50", "-oo"};
} // namespace

FaderScale::FaderScale(int width, int height, int typeIn) : type(typeIn)
{
    // The second false covers the labels too, so clicks pass through to whatever lies beneath.
    setInterceptsMouseClicks(false, false);
    if (type == Fader::roundedTrack)
    {
        for (int k = 0; k < graphs::slider_math::faderScaleMarks; ++k)
        {
            labels[(size_t) k] =
                std::make_unique<TextLabel>(labelWidth, labelHeight, 12.0f, paletteColour(grey6), markTexts[k],
                                            juce::Justification::centred, juce::Font::plain);
            addAndMakeVisible(*labels[(size_t) k]);
        }
    }
    // Comes after the labels are made, because it triggers resized, which places them.
    setSize(width, height);
}

FaderScale::~FaderScale() = default;

void FaderScale::setTextColour(juce::Colour colour)
{
    // For types other than 2 all entries are null and nothing happens.
    for (auto& label : labels)
        if (label != nullptr)
            label->setColour(juce::Label::textColourId, colour);
}

void FaderScale::resized()
{
    for (int k = 0; k < graphs::slider_math::faderScaleMarks; ++k)
        if (auto* label = labels[(size_t) k].get())
            label->setBounds(0, graphs::slider_math::faderScaleMarkTop(k, getHeight()), labelWidth, labelHeight);
}

TextLabel* FaderScale::getLabel(int k) const
{
    // The range test comes first, so a bad k never indexes the array.
    return k >= 0 && k < graphs::slider_math::faderScaleMarks ? labels[(size_t) k].get() : nullptr;
}
} // namespace gui_modules
