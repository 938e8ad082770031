// Gallery rows of the library's file browser: its header at the working folder and below it, a folder, files with
// and without a second line, locked, selected, marked with the show and the scene colour, and dimmed by a filter.
#include "../Gallery.h"
#include "popups/FileBrowserEntry.h"

#include <cstring>

namespace
{
/** A folder's list made by hand: the rows show it without a disk. */
struct BrowserShow
{
    BrowserShow()
    {
        list.folder = &folder;
        list.medium = FileList::workingMedium;
        add("Tour~2025", true, false);
        add("Opening.snap", false, false);
        add("Act 1~Scene 3.snap", false, false);
        add("Factory.snap", false, true);
        add("Lead vocal.chn", false, false);
        add("Encore.show", false, false);
        add("Drum bus.bus", false, false);
    }

    void add(const char* name, bool isFolder, bool locked)
    {
        filebrowser::fillEntry(list.entries[(size_t) list.count++], name, isFolder, "2025-06-21T19:30:05", locked);
    }

    std::string folder = "/home/user/Documents/ZarnEdit/Library/Tour~2025";
    FileList list{8};
};

constexpr int rowWidth = 548 - 46;

gallery::Cell rowCell(const BrowserShow& show, const char* caption, int index, uint32_t mark = 0, int filter = 0)
{
    auto row = std::make_unique<FileBrowserEntry>(rowWidth);
    row->setEntry(&show.list, index, mark, filter);
    return gallery::Cell(caption, std::move(row));
}

void addFileBrowserRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<BrowserShow>());
    sheet.addRow("FileBrowserEntry header",
                 gallery::cells(rowCell(show, "at the working folder", FileBrowserEntry::workingFolderHeader),
                                rowCell(show, "below it, show inside", FileBrowserEntry::subfolderHeader,
                                        filebrowser::showMarkColour)));
    sheet.addRow("FileBrowserEntry entries",
                 gallery::cells(rowCell(show, "folder", 0), rowCell(show, "file", 1), rowCell(show, "file with ~", 2),
                                rowCell(show, "locked", 3)));

    // Selected: a copy of the list with the channel preset selected.
    auto& selected = sheet.keep(std::make_unique<BrowserShow>());
    selected.list.entries[4].selected = 1;
    sheet.addRow("FileBrowserEntry marks",
                 gallery::cells(rowCell(selected, "selected", 4),
                                rowCell(show, "active show", 5, filebrowser::showMarkColour),
                                rowCell(show, "active scene", 1, filebrowser::sceneMarkColour),
                                rowCell(show, "folder on the way to the show", 0, filebrowser::showMarkColour)));
    sheet.addRow("FileBrowserEntry filter", gallery::cells(rowCell(show, "SNAP under CHN: dimmed", 1, 0, 11),
                                                           rowCell(show, "BUS under CHN: not dimmed", 6, 0, 11),
                                                           rowCell(show, "CHN under SNAP: dimmed", 4, 0, 6)));
}
} // namespace

ZARN_GALLERY_SECTION("filebrowser", 53, addFileBrowserRows);
