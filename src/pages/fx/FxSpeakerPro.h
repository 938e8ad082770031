// The SPEAKER MANAGER page: a loudspeaker processor's FILTER, DEQ and LIMITER sections behind three tabs, its response
// graph in every section, the limiter's threshold pointer and its level, gain-reduction and output LED bars.
#pragma once

#include "gui_modules/DynEqGraph.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxTablePage.h"

/**
    The section choice is the page's own parentless parameter (0 FILTER, 1 DEQ, 2 LIMITER; never sent or saved, FILTER
    at every start); every section keeps its bindings while hidden. The page hears the choice (tag 0), LIM THR (tag
    1), HP TYPE (tag 2), LP TYPE (tag 3), every change of its unit (tag 4) and the meter tick (tag 9). A tick redraws
    the graph's live curve and, in the LIMITER section, recounts the three bars; while the editor is not connected no
    ticks come, so then a unit change does both at once. Everything that reads the unit's parameters waits for the
    first bind.
*/
class FxSpeakerPro final : public FxTablePage, public juce::Button::Listener
{
public:
    enum Row : int
    {
        filterTab,
        deqTab,
        limiterTab,
        highPassFrequencyKnob,
        tiltKnob,
        lowPassFrequencyKnob,
        phaseKnob,
        distanceKnob,
        positionKnob,
        tiltFrequencyKnob,
        invertKey,
        deqThresholdKnob,
        deqRatioKnob,
        deqAttackKnob,
        deqReleaseKnob,
        deqGainKnob,
        deqFrequencyKnob,
        deqQKnob,
        deqModeLever,
        dynEqKey,
        flatKey,
        bellKey,
        lowShelf1Key,
        lowShelf2Key,
        highShelf1Key,
        highShelf2Key,
        limiterThresholdKnob,
        limiterReleaseKnob,
        limiterKey,
        rmsKey,
        rowCount
    };
    enum Section : int
    {
        filterSection,
        deqSection,
        limiterSection,
        sectionCount
    };
    static constexpr int sectionTag = 0;
    static constexpr int thresholdTag = 1;
    static constexpr int highPassTypeTag = 2;
    static constexpr int lowPassTypeTag = 3;
    static constexpr int unitTag = 4;
    /** Unit parameters the page reads itself. */
    static constexpr int highPassType = 1;
    static constexpr int lowPassType = 3;
    static constexpr int limiterThreshold = 21;
    /** The extra meters of the limiter's level and gain reduction. */
    static constexpr int levelMeter = 2;
    static constexpr int reductionMeter = 4;
    /** The pick lists of the filter types. */
    static constexpr int listWidth = 320;
    static constexpr int listRowHeight = 40;

    static inline const juce::Point<int> graphPosition{644, 58};
    static inline const juce::Rectangle<int> highPassTypeArea{59, 205, 80, 48};
    static inline const juce::Rectangle<int> lowPassTypeArea{275, 205, 80, 48};
    static inline const juce::Rectangle<int> levelBar{296, 79, 24, 186};
    static inline const juce::Rectangle<int> reductionBar{421, 79, 24, 186};
    static inline const juce::Rectangle<int> outputBar{546, 79, 24, 186};
    static constexpr int pointerX = 265;

    FxSpeakerPro();
    ~FxSpeakerPro() override;

    /** Binds every section to the unit's parameters and shows the chosen one. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void buttonClicked(juce::Button* button) override;

    ncl::CparInt& getSection() { return section; }
    int shownSection() const { return section.getIndex(); }
    gui_modules::DynEqGraph& getGraph() { return graph; }
    juce::Label& getHighPassTypeText() { return highPassText; }
    juce::Label& getLowPassTypeText() { return lowPassText; }
    juce::Button& getHighPassTypeArea() { return highPassClick; }
    juce::Button& getLowPassTypeArea() { return lowPassClick; }
    juce::Label& getPointer() { return pointer; }
    /** The bars' LED counts as last computed (drawn clipped to 0..31). */
    int levelLeds() const { return levelCount; }
    int reductionLeds() const { return reductionCount; }
    int outputLeds() const { return outputCount; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void onListen(int tag) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    /** Shows the widgets of the chosen section and hides the others. */
    void showSection(int s);
    void designGraph();
    void movePointer();
    void showTypeText(juce::Label& text, int index);
    void countBars(ae::Cfxunit& unit);

    ncl::CparInt section{nullptr};
    gui_modules::TextLabel highPassText;
    gui_modules::TextLabel lowPassText;
    gui_modules::jButton highPassClick;
    gui_modules::jButton lowPassClick;
    gui_modules::DynEqGraph graph{408, 220};
    gui_modules::TextLabel pointer;
    int levelCount = 0;
    int reductionCount = 0;
    int outputCount = 0;

    gui_modules::ParameterBinding unitListener{*this, unitTag};
    gui_modules::ParameterBinding highPassTypeListener{*this, highPassTypeTag};
    gui_modules::ParameterBinding lowPassTypeListener{*this, lowPassTypeTag};
    gui_modules::ParameterBinding sectionListener{*this, sectionTag};
    gui_modules::ParameterBinding thresholdListener{*this, thresholdTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSpeakerPro)
};
