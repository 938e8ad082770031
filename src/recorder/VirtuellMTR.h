// The tape machine's turning reels, shown in place of the meters when "meters" is off.
#pragma once

#include "gui_modules/BindingSet.h"
#include "recorder/SdRecorderNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    One of four reel pictures, chosen by a frame counter that steps on every tick of the editor-local engine while
    the card plays or records: the picture changes every 200 ms and stands while stopped or paused. Message thread.
*/
class VirtuellMTR : public juce::Component
{
public:
    VirtuellMTR(int width, int height, int card, const SdRecorderNodes& nodes);
    ~VirtuellMTR() override;

    void setCard(int card);
    void paint(juce::Graphics& g) override;

    int getCounter() const { return counter; }
    int getCard() const { return card; }

private:
    void bindState();
    void followState();
    void step();

    const SdRecorderNodes nodes;
    int card;
    int counter = 0;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VirtuellMTR)
};
