// The SUB MONSTER page: MIX and FREQ knobs with their values, five band faders with each band's frequency, and five
// level bars.
#pragma once

#include "gui_modules/TextLabel.h"
#include "models/graphs/InsertFxMeters.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

/**
    The page hears MIX (tag 0), FREQ (tag 1) and the meter tick (tag 9). The texts read "8" until the first bind
    fills them; a tick sets and repaints every bar from the unit's extra meters 0 to 4.
*/
class FxSubMonster final : public FxTablePage
{
public:
    enum Row : int
    {
        frequencyKnob,
        mixKnob,
        firstBandFader
    };
    static constexpr int mixTag = 0;
    static constexpr int frequencyTag = 1;
    static constexpr int mixParam = 0;
    static constexpr int frequencyParam = 1;
    static constexpr int bands = graphs::insertmeters::bandCount;
    /** The bars' left edge and pitch, their bottom and width. */
    static constexpr int barX = 138;
    static constexpr int barPitch = 125;
    static constexpr int barBottom = 260;
    static constexpr int barWidth = 4;

    FxSubMonster();
    ~FxSubMonster() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    juce::Label& getMixText() { return *mixText; }
    juce::Label& getFrequencyText() { return *frequencyText; }
    juce::Label& getBandText(int k) { return *bandTexts[(size_t) k]; }
    int barHeight(int k) const { return heights[(size_t) k]; }
    /** The area a tick repaints for band k. */
    static juce::Rectangle<int> barArea(int k);

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void onListen(int tag) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    std::unique_ptr<gui_modules::TextLabel> frequencyText;
    std::unique_ptr<gui_modules::TextLabel> mixText;
    std::array<std::unique_ptr<gui_modules::TextLabel>, bands> bandTexts;
    std::array<int, bands> heights{};
    gui_modules::ParameterBinding mixListener{*this, mixTag};
    gui_modules::ParameterBinding frequencyListener{*this, frequencyTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSubMonster)
};
