// One row of a show list: a scene's number, name, file, kind, information, target, tag and its marks.
#pragma once

#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "shell/ShowList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The dimming over a skipped row. */
class ShowFileOvl : public juce::Component
{
public:
    ShowFileOvl();
    void paint(juce::Graphics& g) override;
};

/**
    Shows the entry its list hands it (showlist::rowContentOf) and paints the marks; a click on a row that shows an
    entry posts CallbackEvent listRowClicked (entry index + 1) to the parent's message listener. Message thread only.
*/
class ShowFileEntry : public juce::Component
{
public:
    static constexpr int rowHeight = showlist::rowHeight;

    /** The labels' places when the row is built; setEntry moves name, path, tag and overlay by what the row shows. */
    struct Layout
    {
        enum Child : int
        {
            name,
            path,
            type,
            info,
            target,
            tag,
            index,
            overlay,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    ShowFileEntry(int width, bool mirror);

    /** Shows entry index of listing (its paths resolved in showFolder) with the highlight colour (0 none); beyond
        the listing, or without one, the row is empty. */
    void setEntry(const ce::Clibrary::Listing* listing, const char* showFolder, int index, juce::uint32 highlight);

    const showlist::RowContent& getContent() const { return content; }
    int getEntryIndex() const { return entryIndex; }
    juce::uint32 getHighlight() const { return highlight; }

    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent&) override {}

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel pathLabel;
    gui_modules::TextLabel typeLabel;
    gui_modules::TextLabel infoLabel;
    gui_modules::TextLabel targetLabel;
    gui_modules::TextLabel tagLabel;
    gui_modules::TextLabel indexLabel;
    ShowFileOvl overlay;

private:
    const bool mirror;
    showlist::RowContent content;
    int entryIndex = -1;
    juce::uint32 highlight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ShowFileEntry)
};
