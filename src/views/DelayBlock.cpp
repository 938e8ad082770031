// The delay block of the input and main sends views.
#include "views/DelayBlock.h"

#include "driver/CaudioEngineDriver.h"
#include "ncl/Cpar.h"

namespace delayblock
{
// Binds a delay's three parameters to the widgets a view lends it, then keeps fader colour, unit
// lines and scale in step with them. A view calls bind when its delay changes, and the two show
// functions when a value or the unit does; nothing is stored here between calls.
float sampleRate()
{
    return audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
}

void bind(const Widgets& block, ncl::Cpar* amount, ncl::Cpar* on, ncl::Cpar* unit)
{
    const bool shown = amount != nullptr;
    // With a null amount the widgets are only hidden and keep the parameters they had.
    if (shown)
    {
        block.fader.setParameter(amount);
        block.onSwitch.setParameter(on);
        block.units.setParameterAndLabels(unit, nullptr);
    }
    for (auto* child :
         std::initializer_list<juce::Component*>{&block.title, &block.fader, &block.onSwitch, &block.units})
        child->setVisible(shown);
    for (auto& label : block.labels)
        label->setVisible(shown);
}

void showUnitLines(gui_modules::Fader& fader, gui_modules::MultiSwitch& units, const ncl::Cpar* on,
                   const ncl::Cpar& amount, const ncl::Cpar& unit)
{
    const auto colour = juce::Colour(ncl::isOn(on) ? onColour : offColour);
    fader.fillColour = colour;
    fader.valueBoxColour = colour;
    fader.repaint();
    // At 48 kHz, 100 in unit 2 (ms) gives "34.3 m", "112.5 ft", "100.0 ms" and "4800".
    const auto lines = delaytexts::unitLines(unit.getIndex(), amount.getValue(), sampleRate());
    for (int segment = 0; segment < delaytexts::unitCount; ++segment)
        units.setSecondLine(segment, lines[(size_t) segment].c_str());
}

void showScale(gui_modules::Fader& fader, ScaleLabels& labels, ncl::Cpar& amount, const ncl::Cpar& unit,
               bool unitChanged)
{
    amount.notifyChange();
    const auto* texts = delaytexts::scaleLabelsOf(unit.getIndex());
    for (int k = 0; k < delaytexts::scaleLabelCount; ++k)
        labels[(size_t) k]->setText(texts[k], juce::dontSendNotification);
    // The fader counts in whole steps from 0, so its range changes only when the unit does.
    if (unitChanged)
        fader.setRange(0.0, (double) amount.getSteps(), 1.0);
}
} // namespace delayblock
