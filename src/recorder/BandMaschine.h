// The tape machine of an SD card: turning reels or meter boxes, the elapsed time, the state and the battery.
#pragma once

#include "gui_modules/BindingSet.h"
#include "recorder/SDMeterBox.h"
#include "recorder/SdRecorderNodes.h"
#include "recorder/Time7seg.h"
#include "recorder/VirtuellMTR.h"

#include <memory>

/**
    Shows one SD card's slot ("zlive" -> card + 1), or both cards' channels when linked (parallel mode: two meter
    boxes, everything 194 pixels further right). "meters" of "zlive" chooses between the reels and the meter boxes;
    the boxes read the card's inputs while it plays or pauses and its outputs otherwise. It follows the slot's
    "state", "sessionpos" and "etime", "meters" and "$battstate" and keeps nothing but what it shows. Message
    thread only.
*/
class BandMaschine : public juce::Component
{
public:
    static constexpr int linkedOffset = 194;

    BandMaschine(int width, int height, int card, bool linked, const SdRecorderNodes& nodes);
    ~BandMaschine() override;

    /** Shows another card: the reels follow, the listeners move, and everything is shown afresh. */
    void setCard(int card);

    void paint(juce::Graphics& g) override;

    int getCard() const { return card; }
    bool isLinked() const { return linked; }
    int getOffset() const { return offset; }
    VirtuellMTR& getReels() { return *reels; }
    /** Box 0, and box 1 of a linked machine (null otherwise). */
    SDMeterBox* getMeterBox(int i) { return i == 0 ? firstBox.get() : secondBox.get(); }
    Time7seg& getTimeDisplay() { return *timeDisplay; }
    /** Where the state icon stands now. */
    juce::Rectangle<int> stateIconArea() const;

private:
    void bindCard();
    void showState();
    void showTime();
    void showMetersOrReels();

    const SdRecorderNodes nodes;
    std::unique_ptr<VirtuellMTR> reels;
    std::unique_ptr<SDMeterBox> firstBox;
    std::unique_ptr<SDMeterBox> secondBox;
    std::unique_ptr<Time7seg> timeDisplay;
    int card;
    const bool linked;
    const int offset;
    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BandMaschine)
};
