// The PITCH FIX page: SPEED, AMOUNT and A4 PITCH knobs with their values, a one-octave keyboard of the notes the
// correction may aim at, the detected note's marker and the cents arcs around the AMOUNT knob.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "models/graphs/InsertFxMeters.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

/**
    The page hears SPEED, AMOUNT and A4 PITCH (binding tags 0 to 2) and the meter tick (tag 9). A4 PITCH also sets the
    reference ratio, the engine's sample clock over A4 (1 until the first bind). A tick reads the unit's extra meters
    0 to 2 and repaints the AMOUNT knob's square when an arc changed and the keyboard's marker row when the note
    changed; arcs and note stay between ticks, across hiding and binds.
*/
class FxPitchFix final : public FxTablePage
{
public:
    static constexpr int knobCount = 3;
    static constexpr int noteCount = 12;
    enum Row : int
    {
        speedKnob,
        amountKnob,
        pitchKnob,
        firstNoteKey
    };
    static constexpr int a4Param = 2;
    static constexpr int firstNoteParam = 3;
    static constexpr int ratioMeter = 0;
    static constexpr int noteMeter = 1;
    static constexpr int periodMeter = 2;
    static inline const juce::Rectangle<int> arcArea{468, 50, 160, 160};
    /** The marker's row: the marker stands at (92 k - 6, 199), 96 x 74. */
    static inline const juce::Rectangle<int> markerArea{0, 199, pageWidth, 74};

    FxPitchFix();
    ~FxPitchFix() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    juce::Label& getValueText(int knob) { return *texts[(size_t) knob]; }
    double getReferenceRatio() const { return reference; }
    int getDetectedNote() const { return note; }
    const graphs::insertmeters::PitchArcs& getArcs() const { return arcs; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    /** The value text of knob 0..2 and, for A4 PITCH, the reference ratio. */
    void showValue(int knob);

    std::array<std::unique_ptr<gui_modules::TextLabel>, knobCount> texts;
    int note = -1;
    double reference = 1.0;
    graphs::insertmeters::PitchArcs arcs;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxPitchFix)
};
