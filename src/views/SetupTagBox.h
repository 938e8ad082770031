// The setup page's tag box: the selected strip's up to eight tags as coloured labels, DCAs and mute groups by name.
#pragma once

#include "gui_modules/BindingSet.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class CparTag;
}

/** 408 x 80, four labels a row; follows its tags parameter while bound. Message thread only. */
class SetupTagBox : public juce::Component
{
public:
    static constexpr int width = 408;
    static constexpr int height = 80;
    static constexpr int slotCount = 8;

    SetupTagBox();

    /** Shows tags (null: nothing) and follows it. */
    void setTags(ae::CparTag* tags);

    const juce::String& slotText(int slot) const { return texts[(size_t) slot]; }
    /** 0 for an empty slot. */
    juce::uint32 slotColour(int slot) const { return colours[(size_t) slot]; }

    void paint(juce::Graphics& g) override;

private:
    void refresh();

    ae::CparTag* tags = nullptr;
    std::array<juce::String, slotCount> texts;
    std::array<juce::uint32, slotCount> colours{};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupTagBox)
};
