// The channel editor's filter page: the selected channel's input filter (low cut, high cut, their slopes, and the
// tool filter whose type decides its two parameters) over the channel's EQ curve.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/FilterGraph.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RtaGraph.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <memory>

class EqSetup;

/*
    Who calls whom: the home view builds it for page 13 and keeps it; message thread only. The EQ view's FILTER key
    stores the page to return to in "_local" "oldpage"; CLOSE, and a strip without an input filter while this page is
    shown, go back there. It follows "selidx", the filter's tool type, the tool state and "eqdisp".
*/
class FilterView : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            closeButton,
            title,
            toolTypeButton,
            lowCutButton,
            highCutButton,
            toolButton,
            slopeLabels,
            lowCutSlope,
            highCutSlope,
            lowCutEncoder,
            highCutEncoder,
            toolEncoders,
            scale,
            settings,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    FilterView(int width, int height);
    ~FilterView() override;

    /** Binds or hides the four encoders: hidden for a strip without a filter and while a tool pop-up is open. */
    void updateEncoders();

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;

    std::unique_ptr<gui_modules::RtaGraph> rtaGraph;
    std::unique_ptr<gui_modules::EqGraph> eqGraph;
    std::unique_ptr<gui_modules::FilterGraph> filterGraph;
    std::unique_ptr<gui_modules::EqScale> scale;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<gui_modules::MultiButton> toolTypeButton;
    std::unique_ptr<gui_modules::IconButton> lowCutButton;
    std::unique_ptr<gui_modules::IconButton> highCutButton;
    std::unique_ptr<gui_modules::IconButton> toolButton;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 2> slopeLabels;
    std::unique_ptr<gui_modules::MultiSwitch> lowCutSlope;
    std::unique_ptr<gui_modules::MultiSwitch> highCutSlope;
    std::unique_ptr<gui_modules::Encoder> lowCutEncoder;
    std::unique_ptr<gui_modules::Encoder> highCutEncoder;
    std::array<std::unique_ptr<gui_modules::Encoder>, 2> toolEncoders;
    std::unique_ptr<EqSetup> settings;

private:
    /** A notice while the selected strip has no filter: leaves this page if it is shown. */
    bool leaveWithoutFilter();
    void selectionChanged();
    void layOut();
    void toolTypeChanged();

    std::array<const char*, 4> lowCutSlopeTexts{};
    std::array<const char*, 2> highCutSlopeTexts{};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FilterView)
};
