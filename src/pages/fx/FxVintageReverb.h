// The page of the VINTAGE REVERB: a front panel of LED ladders, four faders, three of them shared by two parameters
// each, and the output and transformer switch pairs.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "pages/fx/FxModelBase.h"

#include <array>
#include <memory>

namespace fxvintage
{
constexpr int ladderCount = 7;
constexpr int sharedFaderCount = 3;
constexpr int faderCount = 4;
constexpr int switchCount = 4;
/** Presses left of this x on the panel choose nothing. */
constexpr int firstChoiceX = 160;

/** The unit parameter a ladder shows (0..6 in the panel's order). */
int ladderParameter(int ladder);
/** The LED a ladder lights for value, or -1 when the value meets none of its thresholds. */
int ladderState(int ladder, float value);
/** The area a ladder repaints. */
juce::Rectangle<int> ladderArea(int ladder);
/** The bar under shared fader 0..2 for its first (false) or second (true) parameter. */
juce::Rectangle<int> choiceBar(int fader, bool second);
} // namespace fxvintage

/**
    Each ladder lights one LED for its parameter's value, whoever moved it. A press on the panel between x 160 and
    759 chooses which of its two parameters a shared fader edits (the first with a red cap, the second with a green
    one) and moves the coloured bar under the ladders; every bind returns the shared faders to their first parameters.
*/
class FxVintageReverb final : public FxModelBase
{
public:
    /** The two switch pairs: output A and B, transformer A and B. */
    enum Switch : int
    {
        outputA,
        outputB,
        transformerA,
        transformerB
    };

    FxVintageReverb();
    ~FxVintageReverb() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    /** The panel press that chooses a shared fader's parameter; presses on the widgets never come here. */
    void mouseDown(const juce::MouseEvent& e) override;
    /** What a panel press at page x does: from x 160 to 759 a shared fader's choice; repaints from 160 on. */
    void chooseAt(int x);

    int getLadderState(int ladder) const { return ladderStates[(size_t) ladder]; }
    bool getChoice(int fader) const { return choices[(size_t) fader]; }
    gui_modules::FxFader& getFader(int i) { return *faders[(size_t) i]; }
    gui_modules::FxButton& getSwitch(int i) { return *switches[(size_t) i]; }

private:
    juce::Component* childAt(int child, int n) const;
    void ladderChanged(int ladder);
    void choose(int fader, bool second);

    std::array<int, fxvintage::ladderCount> ladderStates{};
    std::array<bool, fxvintage::sharedFaderCount> choices{};
    std::array<std::unique_ptr<gui_modules::FxButton>, fxvintage::switchCount> switches;
    std::array<std::unique_ptr<gui_modules::FxFader>, fxvintage::faderCount> faders;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxVintageReverb)
};
