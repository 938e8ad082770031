// The marker bar under an SD card's time bar: one numbered flag per marker of the open session, the current one
// highlighted.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "recorder/SdRecorderNodes.h"

#include <array>
#include <memory>

/** One numbered flag; the bar places it and says whether it is the current marker. */
class MarkerTag : public juce::Component
{
public:
    static constexpr int width = 18;
    static constexpr int height = 24;

    explicit MarkerTag(int index);
    ~MarkerTag() override;

    void setSelected(bool on);
    bool isSelected() const { return selected; }
    int getIndex() const { return index; }
    const gui_modules::TextLabel& getNumberLabel() const { return number; }

    void paint(juce::Graphics& g) override;

private:
    bool selected = false;
    const int index;
    gui_modules::TextLabel number;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MarkerTag)
};

/**
    Places a tag for each of the card's "markers" (at most the 100 tags) at its time from "markerlist" along the
    session's length, within the side margin; a malformed list entry puts its tag at time 0. Without a session
    (length 0) no tag shows. A new session length clears the highlight; "markerpos" moves it. A bar with a fixed
    card refreshes the Dorvik transport lights on every change while "midiEnabled" is on. Message thread only.
*/
class MarkerBar : public juce::Component
{
public:
    MarkerBar(int width, int height, int card, int margin, const SdRecorderNodes& nodes);
    ~MarkerBar() override;

    /** Follows another card: re-binds and places the tags afresh. */
    void setCard(int card);

    void paint(juce::Graphics& g) override;

    int getCard() const { return card; }
    MarkerTag& tag(int i) { return *tags[(size_t) i]; }

private:
    void bindCard();
    void place(bool newSession);
    void select();
    void refreshSurface();

    const SdRecorderNodes nodes;
    int card;
    const int margin;
    const bool fixedCard;
    int placedCount = 0;
    unsigned placedLength = 0;
    std::array<std::unique_ptr<MarkerTag>, 100> tags;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MarkerBar)
};
