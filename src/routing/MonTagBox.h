// The tags of the monitor output the monitor page edits, as coloured pills that name their groups.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class CparTag;
}

/**
    Up to eight tags of a monitor output's "tags", two a column: a DCA's or mute group's tag reads the group's name
    (or "DCA n" / "MGRP n" while it has none), any other tag its own text, each in the colour its owner's tag-colour
    function gives it. Nothing shows while unbound. Message thread only.
*/
class MonTagBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int width = 288;
    static constexpr int height = 36;
    static constexpr int slotCount = 8;

    /** The colour of a tag by its hash, and the DCA and mute group it names (-1 none). */
    using TagColour = juce::uint32 (*)(juce::uint32 tagHash, bool noDca, int* dcaIndex, int* muteGroupIndex);

    explicit MonTagBox(TagColour tagColour);

    /** Binds the tags and refreshes at once. */
    void setParameter(ae::CparTag* tags);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    const juce::String& textOf(int slot) const { return texts[(size_t) slot]; }
    juce::uint32 colourOf(int slot) const { return colours[(size_t) slot]; }

private:
    const TagColour tagColour;
    ae::CparTag* tags = nullptr;
    std::array<juce::String, slotCount> texts;
    std::array<juce::uint32, slotCount> colours{};
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MonTagBox)
};
