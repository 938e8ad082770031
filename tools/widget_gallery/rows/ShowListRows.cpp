// Gallery rows of the library's show lists: plain, active, selected, a linked pair, a skipped chain, failed, with a
// tag and a MIDI mark, and a channel preset aimed at a strip of another kind.
#include "../Gallery.h"
#include "library/pages/ShowFileEntry.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
/** A show's scene list made by hand: the rows show it without a show file. */
struct SceneList
{
    SceneList()
    {
        library.setShowFolder("/home/user/Documents/ZarnEdit/Library/Tour/");
        add("Doors", "Doors.snap", fileTypeSnapshot);                  // 0 plain
        add("Walk in", "act1/Walk in.snap", fileTypeSnapshot, "#1.2"); // 1 tagged, linked to 2
        add("Band on", "act1/Band.snap", fileTypeSnapshot);            // 2
        add("Hall", "verb.fx", fileTypeFx, "", 5);                     // 3 skipped, linked to 4
        add("Plate", "plate.fx", fileTypeFx, "", 6);                   // 4
        add("Vocal", "Vocal.chn", fileTypeChannel, "#16385", 3);       // 5 failed
        add("Bass bus", "Bass.bus", fileTypeBus, "", 3);               // 6 aimed at a channel
        add("Click", "/media/clips/click.wav", fileTypeAudio, "#300"); // 7 MIDI text
        add("Close", "Close.snap", fileTypeSnapshot);                  // 8 plain
        library.getEntry(1).flagL = 1;
        library.getEntry(3).flagS = 1;
        library.getEntry(3).flagL = 1;
        library.getEntry(5).flagE = 1;
        std::snprintf(library.getEntry(7).midiText, 64, "B0 07 7F");
        library.getEntry(0).selected = 1;
        library.setCount(count);
    }

    void add(const char* name, const char* file, int kind, const char* tag = "", int target = 0)
    {
        auto& e = library.getEntry(count++);
        std::memset(&e, 0, sizeof e);
        std::snprintf(e.name, sizeof e.name, "%s", name);
        const std::string path = std::string(file[0] == '/' ? "" : library.getShowFolder()) + file;
        std::memcpy(e.path, path.c_str(), std::min(path.size() + 1, sizeof e.path));
        std::snprintf(e.tag, sizeof e.tag, "%s", tag);
        e.kind = kind;
        e.target = target;
    }

    ce::Clibrary library{nullptr};
    int count = 0;
};

constexpr int rowWidth = 548 - 46;

gallery::Cell rowCell(SceneList& list, const char* caption, int index, juce::uint32 highlight = 0)
{
    auto row = std::make_unique<ShowFileEntry>(rowWidth, false);
    row->setEntry(list.library.listing().get(), list.library.getShowFolder(), index, highlight);
    return gallery::Cell(caption, std::move(row));
}

void addShowListRows(gallery::Sheet& sheet)
{
    auto& list = sheet.keep(std::make_unique<SceneList>());
    sheet.addRow("ShowFileEntry scenes", gallery::cells(rowCell(list, "plain", 8), rowCell(list, "selected", 0),
                                                        rowCell(list, "active", 2, showlist::activeColour),
                                                        rowCell(list, "failed, grey tag", 5)));
    sheet.addRow("ShowFileEntry links",
                 gallery::cells(rowCell(list, "linked pair: first, tag", 1), rowCell(list, "linked pair: second", 2),
                                rowCell(list, "skipped chain: head", 3), rowCell(list, "skipped chain: follower", 4)));
    sheet.addRow("ShowFileEntry targets", gallery::cells(rowCell(list, "bus preset on a channel", 6),
                                                         rowCell(list, "MIDI mark, path elsewhere", 7)));
}
} // namespace

ZARN_GALLERY_SECTION("showlists", 74, addShowListRows);
