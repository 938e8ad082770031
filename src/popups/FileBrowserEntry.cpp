// One row of the library's file browser: what it shows of an entry or of the folder, and where its clicks go.
#include "popups/FileBrowserEntry.h"

#include "popups/FileBrowser.h"
#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::Placement;
using Layout = FileBrowserEntry::Layout;

// The name starts at 12, so this width ends it 156 pixels before the right edge, 14 short of the
// badge that begins at 142.
constexpr int nameWidthInset = -168;
// From 96 the header texts run to 8 pixels before the right edge: 96 + (width - 104) = width - 8.
constexpr int headerWidthInset = -104;

} // namespace

// For the fromRight rows x is the distance of the left edge from the row's right edge, so date
// (103 - 94) and time (89 - 80) both end 9 pixels before it. The badge's 142 is repeated in
// paint(), which draws the shape behind its text; change both together.
constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::name, 12, 7, nameWidthInset, 32, 1, 0, 0, Placement::stretchWidth},
    // One pixel shorter than its 20 so that it ends with the row.
    {Layout::second, 12, 21, nameWidthInset, 19, 1, 0, 0, Placement::stretchWidth},
    {Layout::badge, 142, 3, 48, 20, 1, 0, 0, Placement::fromRight},
    {Layout::date, 103, 3, 94, 16, 1, 0, 0, Placement::fromRight},
    {Layout::time, 89, 20, 80, 16, 1, 0, 0, Placement::fromRight},
    {Layout::parent, 96, 1, headerWidthInset, 22, 1, 0, 0, Placement::stretchWidth},
    {Layout::folder, 96, 1, headerWidthInset, 32, 1, 0, 0, Placement::stretchWidth},
};

namespace
{

// Tops of the 32-pixel name: 7 when it stands alone, 2 when a second line follows at 21.
constexpr int nameTop = 7;
constexpr int raisedNameTop = 2;
constexpr int folderTopAlone = 3;
constexpr int folderTopBelowParent = 11;
/** A click this far from the left edge of the working folder's header opens the folder chooser (the row height). */
constexpr int homeKeyWidth = FileBrowserEntry::rowHeight;
/** The icon area at the right of a folder entry: a click there opens the folder. */
constexpr int openAreaWidth = 92;

// Each dimmed colour is its full colour with red, green and blue halved, as in badgeColour: 0xcb
// becomes 0x65, 0x8e becomes 0x47, 0x5f becomes 0x2f.
constexpr uint32_t nameColour = 0xffcbcbcb;
constexpr uint32_t dimmedNameColour = 0xff656565;
constexpr uint32_t secondColour = 0xff8e8e8e;
constexpr uint32_t dimmedSecondColour = 0xff474747;
constexpr uint32_t timeColour = 0xff5f5f5f;
constexpr uint32_t dimmedTimeColour = 0xff2f2f2f;

// Sets the text without notifying the label's listeners, since the change comes from the list and
// not from the user.
void setText(juce::Label& label, const std::string& text)
{
    label.setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
}

void setTextColour(juce::Label& label, uint32_t argb)
{
    label.setColour(juce::Label::textColourId, juce::Colour(argb));
}

/** An image's alpha filled with one colour. */
void drawMask(juce::Graphics& g, const char* image, int x, int y, uint32_t argb)
{
    g.setColour(juce::Colour(argb));
    constexpr bool fillAlphaWithBrush = true;
    g.drawImageAt(resources::getImage(image), x, y, fillAlphaWithBrush);
}

/** The badge colour, halved in each of red, green and blue for a dimmed row. */
juce::Colour badgeColour(uint32_t type, bool dimmed)
{
    // Indexes the table unchecked; showEntry has already turned a type beyond it into "other".
    const uint32_t argb = fileTypeTable[type].colour;
    // The shift halves all channels at once and the mask drops the bit that each channel receives
    // from the one above. 0xff806040 shifts to 0x7fc03020, is masked to 0x403020, and gets its
    // full alpha back.
    return juce::Colour(dimmed ? 0xff000000u | ((argb >> 1) & 0x7f7f7f) : argb);
}
} // namespace

// The labels are added hidden and the row starts invalid, so it paints as an empty black row until
// the first setEntry. setSize comes last and places the labels through resized().
FileBrowserEntry::FileBrowserEntry(int width)
    : nameLabel(width + nameWidthInset, 32, 24.0f, juce::Colour(nameColour), {}, juce::Justification::centredLeft, 0),
      secondLabel(width + nameWidthInset, 19, 12.0f, juce::Colour(nameColour), {}, juce::Justification::centredLeft, 0),
      badgeLabel(48, 20, 16.0f, juce::Colours::black, {}, juce::Justification::centred, 0),
      dateLabel(94, 16, 16.0f, juce::Colour(timeColour), {}, juce::Justification::centredRight, 0),
      timeLabel(80, 16, 16.0f, juce::Colour(timeColour), {}, juce::Justification::centredRight, 0),
      parentLabel(width + headerWidthInset, 22, 16.0f, juce::Colour(folderColour), {}, juce::Justification::centredLeft,
                  0),
      folderLabel(width + headerWidthInset, 32, 18.0f, juce::Colour(folderColour), {}, juce::Justification::centredLeft,
                  0)
{
    for (int c = 0; c < Layout::childCount; ++c)
        addChildComponent(childAt(c));
    setSize(width, rowHeight);
}

// There is one label of each kind, so any n but 0 gives null, as does an unknown child.
juce::Component* FileBrowserEntry::childAt(int child, int n)
{
    if (n != 0)
        return nullptr;
    switch (child)
    {
        case Layout::name:
            return &nameLabel;
        case Layout::second:
            return &secondLabel;
        case Layout::badge:
            return &badgeLabel;
        case Layout::date:
            return &dateLabel;
        case Layout::time:
            return &timeLabel;
        case Layout::parent:
            return &parentLabel;
        case Layout::folder:
            return &folderLabel;
        default:
            return nullptr;
    }
}

void FileBrowserEntry::resized()
{
    // The table holds starting positions; the final tops of the name and the folder's name depend
    // on the text and come from the next setEntry.
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

// Rows are reused for different entries, so each call must set or hide everything the previous
// entry left. For an index beyond the list the type, selection and lock keep their old values,
// which is why paint() and mouseDown() test valid first.
void FileBrowserEntry::setEntry(const FileList* list, int index, uint32_t mark, int filter)
{
    rowIndex = index;
    // Both limits guard the read of entries below. Negative indices pass this test and become
    // headers.
    if (list == nullptr || index >= list->count || index >= list->capacity)
    {
        valid = false;
        markColour = 0;
        for (int c = 0; c < Layout::childCount; ++c)
            childAt(c)->setVisible(false);
    }
    else
    {
        markColour = mark;
        if (index < 0)
            showHeader(*list);
        else
            showEntry(list->entries[(size_t) index], filter);
    }
    // The marks, frames and icons are drawn by paint() and not by labels, so changed label texts
    // alone would not refresh them.
    repaint();
}

void FileBrowserEntry::showHeader(const FileList& list)
{
    // A list without a folder is shown as an empty path.
    const auto texts = filebrowser::headerTextsOf(list.folder != nullptr ? *list.folder : std::string());
    setText(folderLabel, texts.folderName);
    // With a parent path above it the folder's name moves down to 11; alone it sits at 3.
    folderLabel.setTopLeftPosition(folderLabel.getX(), texts.hasSlash ? folderTopBelowParent : folderTopAlone);
    setText(parentLabel, texts.parent);
    type = FileTypeCode::folder;
    selected = false;
    valid = true;
    locked = false;
    dimmed = false;
    for (auto* hidden : {&nameLabel, &secondLabel, &badgeLabel, &dateLabel, &timeLabel})
        hidden->setVisible(false);
    parentLabel.setVisible(true);
    folderLabel.setVisible(true);
}

void FileBrowserEntry::showEntry(const FileListEntry& entry, int filter)
{
    valid = true;
    // An unknown type becomes "other", which keeps later table lookups in range and draws no badge
    // shape.
    type = entry.type < (uint32_t) fileTypeCount ? entry.type : FileTypeCode::other;
    selected = entry.selected != 0;
    locked = entry.locked != 0;
    dimmed = filebrowser::isDimmed(type, filter);
    // Hiding the parent label also tells mouseDown() that this row is an entry and not a header.
    parentLabel.setVisible(false);
    folderLabel.setVisible(false);
    setTextColour(dateLabel, dimmed ? dimmedTimeColour : timeColour);
    setTextColour(timeLabel, dimmed ? dimmedTimeColour : timeColour);

    // Folders keep their full name colour even when dimmed, and their date, time and badge are
    // hidden below.
    const bool isFolder = type == FileTypeCode::folder;
    if (isFolder)
    {
        setText(nameLabel, entry.displayName);
        setTextColour(nameLabel, folderColour);
        nameLabel.setTopLeftPosition(nameLabel.getX(), nameTop);
        secondLabel.setVisible(false);
    }
    else
    {
        const auto when = filebrowser::splitModified(entry.modified);
        setText(dateLabel, when.date);
        setText(timeLabel, when.time);
        // A name split in two raises its first line to 2 and shows the second; otherwise the
        // second label is hidden and the name returns to 7.
        const auto lines = filebrowser::splitDisplayName(entry.displayName);
        setText(nameLabel, lines.first);
        setTextColour(nameLabel, dimmed ? dimmedNameColour : nameColour);
        nameLabel.setTopLeftPosition(nameLabel.getX(), lines.split ? raisedNameTop : nameTop);
        setText(secondLabel, lines.second);
        setTextColour(secondLabel, dimmed ? dimmedSecondColour : secondColour);
        secondLabel.setVisible(lines.split);
    }
    nameLabel.setVisible(true);
    badgeLabel.setVisible(!isFolder);
    dateLabel.setVisible(!isFolder);
    timeLabel.setVisible(!isFolder);
    setText(badgeLabel, fileTypeName(type, true));
}

// Paints from back to front: black body, icons or badge shape, mark, selection, lock. The labels
// are child components and so appear on top.
void FileBrowserEntry::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(juce::Colours::black);
    g.fillRect(2, 2, w - 4, h - 4);
    if (!valid)
        return;

    const bool isFolder = type == FileTypeCode::folder;
    // Both headers have their key at the left: the home icon for the working folder, a left arrow
    // for a subfolder.
    if (isFolder && rowIndex < 0)
    {
        g.setColour(juce::Colour(folderKeyColour));
        g.fillRect(2, 2, 32, h - 4);
        drawMask(g, "libraryX24Y24LA_png", 39, h / 2 - 24, folderColour);
        if (rowIndex == workingFolderHeader)
            drawMask(g, "homeX16Y16_png", 1, h / 2 - 17, folderColour);
        else
            drawMask(g, "arrowLX16Y16_png", 2, h / 2 - 16, folderColour);
    }
    else if (isFolder)
    {
        g.setColour(juce::Colour(folderKeyColour));
        g.fillRect(w - 34, 2, 32, h - 4);
        drawMask(g, "libraryX24Y24LA_png", w - 87, h / 2 - 24, folderColour);
        drawMask(g, "arrowRX16Y16_png", w - 34, h / 2 - 16, folderColour);
    }
    else if (type != FileTypeCode::other)
    {
        // The 16-pixel shape is centred behind the 20-pixel label: 5 to 21 within 3 to 23.
        g.setColour(badgeColour(type, dimmed));
        g.fillRoundedRectangle(juce::Rectangle<float>((float) (w - 142), 5.0f, 48.0f, 16.0f), 2.0f);
    }

    const auto frame = getLocalBounds().toFloat();
    constexpr float corner = 2.0f;
    constexpr float frameWidth = 3.0f;
    // A marked folder gets just the bar at the left; other entries also get the tint and the
    // frame.
    if (markColour != 0)
    {
        const juce::Colour mark(markColour);
        g.setColour(mark);
        g.fillRect(2, 2, 4, h - 4);
        if (!isFolder)
        {
            g.setColour(mark.withAlpha(0.25f));
            g.fillRect(2, 2, w - 4, h - 4);
            g.setColour(mark);
            g.drawRoundedRectangle(frame, corner, frameWidth);
        }
    }
    // The selection frame covers the mark's frame, but a marked row keeps its own tint so that
    // both states stay visible.
    if (selected)
    {
        if (markColour == 0)
        {
            g.setColour(juce::Colour(selectionColour).withAlpha(0.25f));
            g.fillRect(2, 2, w - 4, h - 4);
        }
        g.setColour(juce::Colour(selectionColour));
        g.drawRoundedRectangle(frame, corner, frameWidth);
    }
    if (locked)
        drawMask(g, "lockSX9Y9_png", w - 96, 18, lockColour);
}

// Clicks are posted, so the browser handles them after this handler has returned.
void FileBrowserEntry::mouseDown(const juce::MouseEvent& event)
{
    auto* browser = dynamic_cast<FileBrowser*>(getParentComponent());
    if (browser == nullptr || !valid)
        return;
    const int x = event.getPosition().x;
    if (type == FileTypeCode::folder && parentLabel.isVisible())
    {
        if (rowIndex != workingFolderHeader)
            postCallbackEvent(browser, CallbackEvent::listRowClicked, goUpCode, nullptr);
        else if (x <= homeKeyWidth)
            browser->chooseWorkingFolder();
        // A header must not reach the code below: index -1 would post 0, which names no entry.
        return;
    }
    const bool opens = type == FileTypeCode::folder && x >= getWidth() - openAreaWidth;
    // Codes count from 1 so that the sign can tell opening from a plain click even for the first
    // entry: index 3 posts 4, or -4 when a folder is clicked in its right 92 pixels.
    postCallbackEvent(browser, CallbackEvent::listRowClicked, opens ? -(rowIndex + 1) : rowIndex + 1, nullptr);
}
