// The delay block that the input and main sends views both show: a fader, its on switch, a four-unit switch with the
// delay in every unit on its second lines, and six scale labels beside the fader.
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/TextLabel.h"
#include "views/DelayTexts.h"

#include <array>
#include <memory>

namespace delayblock
{
/** The fader's colours while the delay is on, and while it is off. */
constexpr juce::uint32 onColour = 0xffe7e600;
constexpr juce::uint32 offColour = 0xff8e8e8e;

using ScaleLabels = std::array<std::unique_ptr<gui_modules::TextLabel>, delaytexts::scaleLabelCount>;

/** The block's widgets in a view. */
struct Widgets
{
    juce::Component& title;
    gui_modules::Fader& fader;
    gui_modules::IconButton& onSwitch;
    gui_modules::MultiSwitch& units;
    ScaleLabels& labels;
};

/** Binds the block to a delay's amount, on switch and unit and shows it; a null amount hides the whole block. */
void bind(const Widgets& block, ncl::Cpar* amount, ncl::Cpar* on, ncl::Cpar* unit);

/** The engine driver's sample rate now (48 kHz without a driver). */
float sampleRate();

/** Colours the fader by on and writes the amount in every unit into the unit switch's second lines. */
void showUnitLines(gui_modules::Fader& fader, gui_modules::MultiSwitch& units, const ncl::Cpar* on,
                   const ncl::Cpar& amount, const ncl::Cpar& unit);

/**
    Re-announces the amount (its range follows the unit, and its notice refreshes the fader and the unit lines) and
    labels the scale for the unit; after a change of the unit itself the fader takes the amount's new step count.
*/
void showScale(gui_modules::Fader& fader, ScaleLabels& labels, ncl::Cpar& amount, const ncl::Cpar& unit,
               bool unitChanged);
} // namespace delayblock
