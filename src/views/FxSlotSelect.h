// The "SELECT FX PROCESSOR" overlay: sixteen small effects-slot frames with "NONE" and "CLOSE", which passes the
// user's choice on to the page that opened it.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "views/FxSlotFrame.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class IconButton;
}
namespace ncl
{
class Cpar;
}

/*
    Who calls whom: the channel section builds the one instance at start-up, hidden. A page that lets the user pick
    an effects unit calls setup and setParameter, shows the chooser and brings it to the front; the frames post
    CallbackEvent 16 to the chooser, which passes each event on, unchanged, to the page (its owner) while it was set
    up for a purpose; "NONE" posts (16, 4, the chooser). The chooser writes nothing but the pop-up index ("CLOSE");
    the page decides what a choice changes and closes the chooser. Everything runs on the message thread.
*/
class FxSlotSelect : public juce::Component, public juce::Button::Listener, public juce::MessageListener
{
public:
    /** Who opened the chooser; any other value passes no event on. */
    enum Purpose : int
    {
        noPurpose = 0,
        insertView = 1,
        effectsLibrary = 2,
        channelLibrary = 3
    };

    struct Layout
    {
        enum Child : int
        {
            noneButton,
            title,
            closeButton,
            // Four columns of four frames: slots 0-3 in the first, 4-7 in the second, and so on.
            frameColumn0,
            frameColumn1,
            frameColumn2,
            frameColumn3,
            childCount
        };
        /** For the insert view; every other purpose stands 40 pixels further right. */
        static const gui_modules::Placement insertPlacements[childCount];
        static const gui_modules::Placement otherPlacements[childCount];
    };

    static constexpr int width = 1154;
    static constexpr int height = 440;
    /** Where the chooser stands for the insert view, and for every other purpose. */
    static constexpr int insertViewX = 172;
    static constexpr int otherX = 96;

    FxSlotSelect();
    ~FxSlotSelect() override;

    /** currentChoice 0..16 (0 none, k unit k); hideNone hides "NONE". The caller then shows the chooser. */
    void setup(int currentChoice, int purpose, juce::Component* owner, bool hideNone);
    /** The parameter whose step is the chosen unit (0 none, 1..16); the frames' marks follow it. */
    void setParameter(ncl::Cpar* choice);

    int getPurpose() const { return purpose; }
    FxSlotFrame& getFrame(int slot) const { return *frames[(size_t) slot]; }
    gui_modules::IconButton& getNoneButton() const { return *noneButton; }
    gui_modules::IconButton& getCloseButton() const { return *closeButton; }

    juce::Component* childAt(int child, int n = 0) const;

    void buttonClicked(juce::Button* button) override;
    void handleMessage(const juce::Message& message) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    bool passesEvents() const;
    void markChoice();

    int purpose = noPurpose;
    juce::Component::SafePointer<juce::Component> owner;
    gui_modules::TextLabel title;
    std::unique_ptr<gui_modules::IconButton> noneButton;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::array<std::unique_ptr<FxSlotFrame>, 16> frames;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSlotSelect)
};
