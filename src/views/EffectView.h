// The effects overview page: the sixteen effects units as full slot frames, and a row of numbered keys that open
// and close each unit's floating window.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "views/FxSlotFrame.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class TxtButton;
}

/*
    Who calls whom: the channel section builds one page at start-up and shows it while "pageidx" is 14. Everything
    runs on the message thread. The window keys follow the open marks ("actpage") of the effects windows' states in
    the local preferences, shown or hidden, without notifying: only a click on a key opens or closes a window, through
    the toggle the page is handed; the window then sets or clears its mark, which the key shows.
*/
class EffectView : public juce::Component, public juce::Button::Listener
{
public:
    /** Opens (open true) or closes the floating window of effects unit 0..15. */
    using WindowToggle = std::function<void(int unit, bool open)>;

    struct Layout
    {
        enum Child : int
        {
            premiumKeys,
            standardKeys,
            frameColumn0,
            frameColumn1,
            frameColumn2,
            frameColumn3,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int width = 1230;
    static constexpr int height = 440;
    static constexpr int unitCount = 16;

    explicit EffectView(WindowToggle toggleWindow);
    /** The open mark ("actpage") of effects unit 0..15's window in the local preferences; null outside 0..15. */
    static ncl::Cpar* windowMarkOf(int unit);
    ~EffectView() override;

    gui_modules::TxtButton& getWindowKey(int unit) const { return *windowKeys[(size_t) unit]; }
    FxSlotFrame& getFrame(int slot) const { return *frames[(size_t) slot]; }

    juce::Component* childAt(int child, int n = 0) const;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        windowsTag
    };

    void showWindowMarks();

    const WindowToggle toggleWindow;
    std::array<std::unique_ptr<gui_modules::TxtButton>, unitCount> windowKeys;
    std::array<std::unique_ptr<FxSlotFrame>, unitCount> frames;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EffectView)
};
