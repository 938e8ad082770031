// The MIDI selector of the fader-layer page: one element per controller number.
#pragma once

#include "gui_modules/TextLabel.h"
#include "surface/pages/SelectorElement.h"

/** Controller n ("i" n, MIDI); the page writes its own MIDI channel as "dst". */
class MidiElement : public SelectorElement
{
public:
    static constexpr int width = 44;
    static constexpr int height = 40;

    MidiElement(int controller, SelectorHost& host);

    int typeCode() const override;
    void paint(juce::Graphics& g) override;

    gui_modules::TextLabel caption;
    gui_modules::TextLabel numberLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiElement)
};

/** Controllers 0..127 in eight rows of sixteen; nothing to refresh when shown again. */
class MidiSelect : public SelectorPopup
{
public:
    MidiSelect(int width, int height, SelectorHost& host);
};
