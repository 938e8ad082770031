// One 40-pixel row of the library's file browser: an entry of the folder, the folder's header, or nothing.
#pragma once

#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "shell/FileList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The browser tells each row which entry of its FileList to show (setEntry); the row keeps what it shows and
    changes nothing itself. A mouse-down becomes a CallbackEvent of code listRowClicked to the browser (its parent),
    or, on the working folder's home key, the browser's folder chooser. Message thread only.
*/
class FileBrowserEntry : public juce::Component
{
public:
    /** The row indices of the two header rows. */
    static constexpr int workingFolderHeader = -999;
    static constexpr int subfolderHeader = -1;
    /** The click codes posted to the browser (besides k and -k for the k-th entry). */
    static constexpr int goUpCode = -9999;

    static constexpr int rowHeight = 40;
    /** Colours of the rows. */
    static constexpr uint32_t folderColour = 0xffa0bae3;
    static constexpr uint32_t folderKeyColour = 0xff282e38;
    static constexpr uint32_t selectionColour = 0xfff0cb5c;
    static constexpr uint32_t lockColour = 0xfff25056;

    /** The row's children by id and where they start; setEntry moves the name and the folder's name to their line. */
    struct Layout
    {
        enum Child : int
        {
            name,
            second,
            badge,
            date,
            time,
            parent,
            folder,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit FileBrowserEntry(int width);

    /** Shows entry index of list (a header row for -999 or -1; nothing beyond the list), marked and dimmed. */
    void setEntry(const FileList* list, int index, uint32_t markColour, int filter);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent&) override {}

    juce::Component* childAt(int child, int n = 0);

    int getRowIndex() const { return rowIndex; }
    uint32_t getMarkColour() const { return markColour; }
    uint32_t getType() const { return type; }
    bool isSelected() const { return selected; }
    bool isValid() const { return valid; }
    bool isLocked() const { return locked; }
    bool isDimmed() const { return dimmed; }
    bool isHeader() const { return valid && rowIndex < 0; }

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel secondLabel;
    gui_modules::TextLabel badgeLabel;
    gui_modules::TextLabel dateLabel;
    gui_modules::TextLabel timeLabel;
    gui_modules::TextLabel parentLabel;
    gui_modules::TextLabel folderLabel;

private:
    void showHeader(const FileList& list);
    void showEntry(const FileListEntry& entry, int filter);

    int rowIndex = 0;
    uint32_t markColour = 0;
    uint32_t type = 0;
    bool selected = false;
    bool valid = false;
    bool locked = false;
    bool dimmed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FileBrowserEntry)
};
