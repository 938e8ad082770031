// One row of an SD card's session list: number, date and time or name, tracks, link mark and selection.
#pragma once

#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "shell/SdRecorderWindowRules.h"

/**
    Shows what its list hands it: a row of entry listIndex of the card's "sessionlist" and its name. The row greys
    its texts while the session's rate is not the console's ("clkrate", null = 48 kHz). It ignores mouse clicks: the
    list handles them. Message thread only.
*/
class SessionField : public juce::Component
{
public:
    /** Rows narrower than this show the name in place of the date, and no tracks or bar. */
    static constexpr int wideRow = 240;

    SessionField(int width, int height, int card, int row, const ncl::Cpar* clockRate);
    ~SessionField() override;

    void setEntry(int card, unsigned listIndex, unsigned sessionCount, const char* entry, const char* name);
    /** Recolours the texts against the console's current rate. */
    void updateColours();
    /** Set by the list, with the number's colour. */
    void setSelected(bool on);

    void paint(juce::Graphics& g) override;

    bool isSelected() const { return selected; }
    int getCard() const { return card; }
    int getRow() const { return row; }
    unsigned getListIndex() const { return listIndex; }
    const sdrec::SessionEntry& getEntry() const { return parsed; }
    const gui_modules::TextLabel& getNumberLabel() const { return number; }
    const gui_modules::TextLabel& getDateLabel() const { return date; }
    const gui_modules::TextLabel& getNameLabel() const { return name; }
    const gui_modules::TextLabel& getTimeLabel() const { return time; }
    /** Whether the row paints in the greys of a session the console cannot play. */
    bool isGreyed() const { return greyed; }

private:
    bool selected = false;
    gui_modules::TextLabel number;
    gui_modules::TextLabel date;
    gui_modules::TextLabel name;
    gui_modules::TextLabel time;
    int card;
    const int row;
    unsigned listIndex = 0;
    sdrec::SessionEntry parsed;
    bool greyed = false;
    const ncl::Cpar* clockRate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SessionField)
};
