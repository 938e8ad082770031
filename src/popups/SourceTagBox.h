// The tag pills of the source the source editor shows, and the colour every page gives a tag.
#pragma once

#include "gui_modules/BindingSet.h"
#include "shell/SourceSelectorRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class CparTag;
}

/**
    The colour of a tag by its hash: a DCA's tag 0xff4a90e2, a mute group's 0xfff25056, a talkback tag 0xfffac536,
    any other 0xffbd631a. With noDca neither DCAs nor talkback tags are looked up. dcaIndex and muteGroupIndex (either
    may be null) receive the group the tag names, -1 for none. The groups are the program's.
*/
juce::uint32 tagColour(juce::uint32 tagHash, bool noDca, int* dcaIndex, int* muteGroupIndex);

/** The hashes tagColour compares with, read from the program's groups (zero for groups not built). */
selector::KnownTags knownTagsOfProgram();

/**
    A 322 x 36 row of up to six pills, top to bottom then left to right, for the first six tags of a tags parameter:
    a mute group's tag reads the group's name (or "MGRP n") in the mute-group red; every other tag, DCA tags
    included, reads its text in the plain tag colour. Follows the parameter while bound. Message thread only.
*/
class SourceTagBox : public juce::Component
{
public:
    static constexpr int width = 322;
    static constexpr int height = 36;
    static constexpr int slotCount = 8;
    /** Pills shown: the seventh and eighth tags have no room. */
    static constexpr int shownSlots = 6;

    SourceTagBox();
    ~SourceTagBox() override;

    /** Shows tags (null: nothing) and follows it. */
    void setTags(ae::CparTag* tags);
    ae::CparTag* getTags() const { return tags; }

    const juce::String& slotText(int slot) const { return texts[(size_t) slot]; }
    /** The slot's colour; 0 for an empty slot. */
    juce::uint32 slotColour(int slot) const { return colours[(size_t) slot]; }

    void paint(juce::Graphics& g) override;

private:
    void refresh();

    ae::CparTag* tags = nullptr;
    std::array<juce::String, slotCount> texts;
    std::array<juce::uint32, slotCount> colours{};
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceTagBox)
};
