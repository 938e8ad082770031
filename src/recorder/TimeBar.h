// The SD card's time bar: elapsed and remaining time, progress or play range, scrubbing and locating, the range
// points of A->B and LOOP, and the locates the Dorvik jog wheel asks for.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "recorder/SdRecorderNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Whether the next range point is the second of a pair. One for the whole program: a first point on one card and
    a point on the other complete the pair on the other. Message thread only.
*/
extern bool rangeStepFlag;

/**
    Carries out one range point on the card (see sdrec::rangePoint) with forced writes as the editor; true when the
    caller shall locate the card to its position ("PLAY" mode, not stopped, or the second point of a pair).
*/
bool applyRangePoint(ae::Ccards& cards, int card);

/**
    The bar of one card. A bar built with a card below 0 follows a panel: it shows card 0 until setCard. A bar with a
    fixed card also follows the editor-local tick and, while "midiEnabled" is on, sends the position to the console
    on the two ticks after a Dorvik jog move (the card's jogLocateCountdown).

    Changes of "start" or "stop" are pulled back where they cross or reach the session's end, so the range stays
    inside the session whoever wrote it; a write that finds the range in order writes nothing, so several bars on
    one card send one correction between them. Dragging scrubs "etime" while the card is stopped or paused with a
    session; releasing locates there (or sets a range point). Message thread only.
*/
class TimeBar : public juce::Component
{
public:
    TimeBar(int width, int height, int card, const SdRecorderNodes& nodes);
    ~TimeBar() override;

    /** Follows another card: re-binds and shows the times afresh. */
    void setCard(int card);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;

    int getCard() const { return card; }
    bool hasFixedCard() const { return fixedCard; }
    const gui_modules::TextLabel& getElapsedLabel() const { return elapsed; }
    const gui_modules::TextLabel& getRemainingLabel() const { return remaining; }
    /** The bar's total in whole milliseconds, as painted. */
    unsigned getTotal() const;

private:
    void bindCard();
    void timeChanged(bool refreshSurface);
    void clampStart();
    void clampStop();
    void stateChanged();
    void playModeChanged();
    void tick();
    bool midiOn() const;

    const SdRecorderNodes nodes;
    int card;
    const bool fixedCard;
    int lastDragDistance = 0;
    gui_modules::TextLabel elapsed;
    gui_modules::TextLabel remaining;
    // Last, so that it goes first: its callbacks reach the labels above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TimeBar)
};
