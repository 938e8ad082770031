// The column of dB marks beside a type-2 fader, "+10" at the top to "-oo" at the bottom.
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <memory>

namespace gui_modules
{
/**
    Nine labels, "+10", "+5", "0", "-5", "-10", "-20", "-30", "-50", "-oo", at the positions 1, 7/8 .. 0 of a level
    parameter, so they are equally spaced. Pages build it 30 pixels wide, as high as the fader beside it, with
    that fader's type (Fader::Type): only Fader::roundedTrack builds labels, other types draw nothing. It takes no
    mouse input.
*/
class FaderScale : public juce::Component
{
public:
    FaderScale(int width, int height, int type);
    ~FaderScale() override;

    /** The text colour of all nine labels (type 2 only). */
    void setTextColour(juce::Colour colour);

    void resized() override;

    /** The label of mark k (0 "+10" .. 8 "-oo"), or null for types without labels. */
    TextLabel* getLabel(int k) const;

private:
    const int type;
    std::array<std::unique_ptr<TextLabel>, 9> labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderScale)
};
} // namespace gui_modules
