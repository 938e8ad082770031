// The player area of an SD card: track count, open session, sample rate, card size and recording time left, around
// the tape machine and the transport strip.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "recorder/BandControl.h"
#include "recorder/BandMaschine.h"
#include "recorder/SdRecorderNodes.h"

#include <memory>

/**
    Follows one slot (card 0 or 1), or, linked, both: the second slot's tracks, size and time left then show in the
    right half. With a session open it shows the session's tracks, name (its entry's first 20 characters when it has
    none) and rate, the rate box red while that rate is not the console's; without one it shows the tracks a new
    recording uses and the console's rate, never red. Message thread only.
*/
class PlayerField : public juce::Component
{
public:
    static constexpr juce::uint32 mismatchColour = 0xffe02040;

    PlayerField(int width, int height, int card, bool linked, const SdRecorderNodes& nodes);
    ~PlayerField() override;

    /** Follows another slot: the tape machine, the transport strip and the first slot's texts move to it. */
    void setCard(int card);

    void paint(juce::Graphics& g) override;

    int getCard() const { return card; }
    bool isLinked() const { return linked; }
    bool hasRateMismatch() const { return rateMismatch; }
    juce::Rectangle<int> rateBox() const { return {getWidth() - 72, 18, 56, 32}; }
    const gui_modules::TextLabel& getTracksLabel(int slot = 0) const { return slot == 0 ? tracks : *secondTracks; }
    const gui_modules::TextLabel& getNameLabel() const { return name; }
    const gui_modules::TextLabel& getRateLabel() const { return rate; }
    const gui_modules::TextLabel& getSizeLabel(int slot = 0) const { return slot == 0 ? size : *secondSize; }
    const gui_modules::TextLabel& getTimeLeftLabel(int slot = 0) const
    {
        return slot == 0 ? timeLeft : *secondTimeLeft;
    }
    BandMaschine& getMachine() { return *machine; }
    BandControl& getTransport() { return *transport; }

private:
    void bindCard();
    void showSession();
    void showName();
    void showSecondTracks();
    float clockRate() const;

    const SdRecorderNodes nodes;
    int card;
    gui_modules::TextLabel tracks;
    gui_modules::TextLabel name;
    gui_modules::TextLabel rate;
    gui_modules::TextLabel size;
    gui_modules::TextLabel timeLeftCaption;
    gui_modules::TextLabel timeLeft;
    std::unique_ptr<BandMaschine> machine;
    std::unique_ptr<BandControl> transport;
    std::unique_ptr<gui_modules::TextLabel> secondTracks;
    std::unique_ptr<gui_modules::TextLabel> secondSize;
    std::unique_ptr<gui_modules::TextLabel> secondTimeLeftCaption;
    std::unique_ptr<gui_modules::TextLabel> secondTimeLeft;
    const bool linked;
    bool rateMismatch = false;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PlayerField)
};
