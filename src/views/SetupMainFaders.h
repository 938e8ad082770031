// The setup page's four numbered boxes that show the state of the selected strip's main sends.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/TextStatusBox.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchmain;
}

/** Boxes "1".."4" one above the other, 18 pixels apart; hidden for a strip without main sends. */
class SetupMainFaders : public juce::Component
{
public:
    static constexpr int boxCount = console::strips::mains.count;
    static constexpr int boxPitch = 18;

    SetupMainFaders(int boxSize, int height);

    /** Follows the main sends of strip 0..75; hides itself for mains and matrices. */
    void setStrip(int stripIndex);

    gui_modules::TextStatusBox& box(int i) { return *boxes[(size_t) i]; }

private:
    void showSend(int i);

    std::array<std::unique_ptr<gui_modules::TextStatusBox>, boxCount> boxes;
    std::array<ae::Cchmain*, boxCount> sends{};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupMainFaders)
};
