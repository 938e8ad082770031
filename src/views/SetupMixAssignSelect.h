// The feed configuration pop-up of a bus, main or matrix: mark source tiles, choose what to change, apply at once.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "shell/MixAssignRules.h"
#include "views/SetupMixAssignDot.h"
#include "views/ViewParameters.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/*
    Who calls whom: the setup and input pages build one on each opening (880 x 630), call reset() and hand it to a
    call-out box, which owns it. It follows "selidx": another bus, main or matrix rebinds it; a channel or aux selected
    elsewhere hides it for the rest of its life. The five rows are the shared ViewParameters. Message thread only.
*/
class SetupMixAssignSelect : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int width = 880;
    static constexpr int height = 630;
    static constexpr int rowCount = 5;

    struct Layout
    {
        enum Child : int
        {
            title,
            none,
            allChannels,
            previous,
            next,
            close,
            channelRow1,
            channelRow2,
            channelRow3,
            channelRow4,
            channelRow5,
            auxTiles,
            busTiles,
            busTiles2,
            mainTiles,
            captions,
            sendMode,
            ignoreMute,
            panning,
            level,
            enable,
            apply,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    SetupMixAssignSelect(ncl::Cpar& selection, ViewParameters& choices);
    ~SetupMixAssignSelect() override;

    /** Every row back to "KEEP", no tile marked, bound to the selected strip. */
    void reset();

    SetupMixAssignDot* tile(int i) const;
    juce::Component* childAt(int child, int n = 0);
    juce::String getTitle() const { return titleLabel.getText(); }
    gui_modules::ActionButton& applyButton() { return applyKey; }
    gui_modules::IconButton& allChannelsButton() { return allKey; }
    gui_modules::IconButton& noneButton() { return noneKey; }
    gui_modules::IconButton& previousButton() { return previousKey; }
    gui_modules::IconButton& nextButton() { return nextKey; }
    gui_modules::IconButton& closeButton() { return closeKey; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    void rebind();
    void followChoices();
    void applyChoices();
    void buttonClicked(juce::Button* button) override;
    SetupMixAssignDot* tileAt(juce::Point<int> position) const;
    mixassign::Choices currentChoices() const;

    ncl::Cpar& selection;
    ViewParameters& choices;
    std::array<std::unique_ptr<SetupMixAssignDot>, mixassign::tileCount> tiles;
    bool dragging = false;
    bool paintedValue = false;
    gui_modules::IconButton noneKey;
    gui_modules::IconButton allKey;
    gui_modules::IconButton closeKey;
    gui_modules::IconButton previousKey;
    gui_modules::IconButton nextKey;
    gui_modules::ActionButton applyKey;
    gui_modules::TextLabel titleLabel;
    std::array<std::unique_ptr<gui_modules::TextLabel>, rowCount> captionLabels;
    std::array<std::unique_ptr<gui_modules::MultiSwitch>, rowCount> rows;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupMixAssignSelect)
};
