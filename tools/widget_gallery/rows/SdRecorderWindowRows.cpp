// Gallery rows of the SD recorder window's parts, drawn from a real tree: session rows (named, unnamed, selected,
// of another rate, unreadable), marker rows, the player field without and with a session and linked, a card field
// with its sessions and with its markers, and the information box. The card's state changes between the cells, so
// each cell is the part's picture taken in its state.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Ccards.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"
#include "recorder/MarkerField.h"
#include "recorder/PlayerField.h"
#include "recorder/RecorderInfo.h"
#include "recorder/SdRecorderField.h"
#include "recorder/SessionField.h"
#include "shell/SdRecorderRules.h"

namespace
{
// A recorder tree whose values are changed step by step while the rows are made. report() sets
// single values and fill() whole lists, and both deliver the change at once, so that a part drawn
// with pictureOf() right afterwards shows the new state.
struct WindowShow
{
    static constexpr const char* setup[] = {"/ch.1.name=REC"};

    // The nodes are taken from *engine, so engine has to stay declared before nodes: members are
    // initialised in the order of their declaration, not in that of this list.
    WindowShow() : engine(gallery::startShowEngine(setup, "sd-recorder-window")), nodes(SdRecorderNodes::of(*engine)) {}

    ae::Czarnlive_stat& stat(int card) { return engine->cards->stat(card); }

    /** Values as the console would report them, delivered to the parts now. */
    void report(std::initializer_list<std::pair<ncl::Cpar*, float>> values)
    {
        for (const auto& [par, value] : values)
        {
            par->setValue(value, ncl::force, 1);
            // Delivers the change in this call instead of leaving it to the message loop, which
            // does not run between two cells; a picture taken next would otherwise still show the
            // old value.
            par->dispatchPendingMessages();
        }
        engine->waitIdle();
    }

    /** Fills a list as the console's data block does, then announces it. */
    void fill(ae::Cstringlist& list, std::initializer_list<const char*> entries)
    {
        // The count is set before the items, so that every index written below lies inside the
        // list.
        list.setCount((unsigned) entries.size());
        unsigned i = 0;
        for (const char* entry : entries)
            list.setItem(i++, entry);
        // Announced once, after the last entry, so that a part reading the list on this message
        // finds it complete.
        list.notifyChange();
        list.dispatchPendingMessages();
    }

    std::unique_ptr<CaudioEngine> engine;
    SdRecorderNodes nodes;
};

/** The part's picture now, as the cell shows it. */
std::unique_ptr<juce::Component> pictureOf(juce::Component& part)
{
    // The picture holds its own image at scale 1 and in the part's size. The part may therefore
    // change or go out of scope afterwards, which lets the rows use local parts.
    auto picture = std::make_unique<juce::ImageComponent>();
    picture->setImage(part.createComponentSnapshot(part.getLocalBounds(), true, 1.0f));
    picture->setSize(part.getWidth(), part.getHeight());
    return picture;
}

void addSessionRows(gallery::Sheet& sheet, WindowShow& show)
{
    // May be null, as the test in addSdRecorderWindowRows shows; it is handed on to the fields
    // unchecked.
    const auto* rate = show.nodes.clockRate;
    std::vector<gallery::Cell> narrow;
    SessionField plain(184, 64, 0, 0, rate);
    // The end of the entry carries what the captions name: "+11" is shown as linked, 48 kHz and 16
    // tracks, "-12" as unlinked and 8 tracks, "+00" as 44.1 kHz.
    plain.setEntry(0, 0, 7, "2026-03-11 18:05:59 +11", "");
    narrow.emplace_back("7 sessions, index 0, linked, 48 kHz", pictureOf(plain));
    SessionField selected(184, 64, 0, 1, rate);
    selected.setEntry(0, 1, 7, "2026-03-12 09:30:00 -12", "");
    selected.setSelected(true);
    narrow.emplace_back("selected, unlinked", pictureOf(selected));
    SessionField named(184, 64, 0, 2, rate);
    named.setEntry(0, 2, 7, "2026-03-13 21:00:15 +10", "SUNDAY SERVICE");
    narrow.emplace_back("named", pictureOf(named));
    SessionField foreign(184, 64, 0, 3, rate);
    foreign.setEntry(0, 3, 7, "2026-03-14 12:00:00 +00", "");
    narrow.emplace_back("44.1 kHz on a 48 kHz console", pictureOf(foreign));
    SessionField unreadable(184, 64, 0, 4, rate);
    // Only a date, without the time and the ending that the other entries have, to show the row
    // for text it cannot read.
    unreadable.setEntry(0, 4, 7, "2026-03-15", "");
    narrow.emplace_back("unreadable entry", pictureOf(unreadable));
    sheet.addRow("SessionField", std::move(narrow));

    std::vector<gallery::Cell> wide;
    SessionField tracks(304, 64, 1, 0, rate);
    tracks.setEntry(1, 0, 3, "2026-03-11 18:05:59 +11", "");
    tracks.setSelected(true);
    wide.emplace_back("panel row, 16 tracks, selected", pictureOf(tracks));
    SessionField namedWide(304, 64, 1, 1, rate);
    namedWide.setEntry(1, 1, 3, "2026-03-12 10:00:00 -12", "REHEARSAL TAKE 2");
    wide.emplace_back("panel row, named, 8 tracks", pictureOf(namedWide));
    sheet.addRow("SessionField (panel)", std::move(wide));
}

void addMarkerRows(gallery::Sheet& sheet)
{
    std::vector<gallery::Cell> cells;
    MarkerField plain(184, 64, 0, 0);
    plain.setEntry(0, "00:00:30.00");
    cells.emplace_back("M1", pictureOf(plain));
    MarkerField selected(184, 64, 0, 1);
    // The label follows the entry index and not the row: this field is made for row 1, but entry
    // 11 gives "M12", the index plus one.
    selected.setEntry(11, "01:02:03.45");
    selected.setSelected(true);
    cells.emplace_back("M12, selected", pictureOf(selected));
    MarkerField unreadable(184, 64, 0, 2);
    unreadable.setEntry(2, "00:01");
    cells.emplace_back("short time", pictureOf(unreadable));
    sheet.addRow("MarkerField", std::move(cells));
}

void addSdRecorderWindowRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<WindowShow>());
    // The console rate is set before the session rows are drawn, because the "44.1 kHz on a 48 kHz
    // console" cell depends on it.
    if (show.nodes.clockRate != nullptr)
        show.report({{show.nodes.clockRate, 48000.0f}});
    addSessionRows(sheet, show);
    addMarkerRows(sheet);

    // Both cards get the same content, as the linked player further down shows two slots. The
    // lists go in before the counts, which have to match them: 4 sessions and 3 markers.
    for (int card = 0; card < 2; ++card)
    {
        auto& stat = show.stat(card);
        show.fill(stat.sessionlist, {"2026-03-11 18:05:59 +11", "2026-03-12 09:30:00 -12", "2026-03-13 21:00:15 +00",
                                     "2026-03-14 12:00:00 +12"});
        // Runs parallel to the session list: the third name belongs to the third session, and
        // empty texts mark unnamed ones.
        show.fill(stat.snamelist, {"", "", "SUNDAY SERVICE", ""});
        show.fill(stat.markerlist, {"00:00:30.00", "00:02:00.00", "00:04:10.00"});
        show.report({{&stat.sdstate, 1},
                     {&stat.sdsize, 32},
                     {&stat.sdfree, 3723000.0f},
                     {&stat.sessionlen, 600000.0f},
                     {&stat.etime, 95000.0f},
                     {&stat.sessions, 4},
                     {&stat.markers, 3},
                     {&stat.markerpos, 2},
                     {&stat.sessionpos, 0},
                     {&stat.state, sdrec::stateStop}});
    }

    std::vector<gallery::Cell> players;
    PlayerField player(380, 396, 0, false, show.nodes);
    players.emplace_back("no session: REC TRACKS and the console's rate", pictureOf(player));
    // The session position counts from 1, and 0 means no session: 3 picks the third entry, the one
    // named "SUNDAY SERVICE". The same player is drawn again after each report.
    show.report({{&show.stat(0).sessionpos, 3}, {&show.stat(0).rate, 1}, {&show.stat(0).tracks, 1}});
    players.emplace_back("named session, 16 tracks, 48 kHz", pictureOf(player));
    show.report({{&show.stat(0).sessionpos, 4}, {&show.stat(0).rate, 0}});
    players.emplace_back("44.1 kHz session on a 48 kHz console", pictureOf(player));
    sheet.addRow("PlayerField", std::move(players));

    // Sets card 0 back to the 48 kHz rate after the mismatch cell and gives card 1 a session, so
    // that the linked player has figures for both slots.
    show.report({{&show.stat(0).rate, 1}, {&show.stat(1).sessionpos, 2}, {&show.stat(1).tracks, 2}});
    PlayerField linked(768, 396, 0, true, show.nodes);
    sheet.addRow("PlayerField (linked)", gallery::cells(gallery::Cell("both slots' figures", pictureOf(linked))));

    SdRecorderField field(628, 620, 0, false, show.nodes);
    auto sessions = pictureOf(field);
    // Switches the same field from sessions to markers, so the sessions picture has to be taken
    // before this. The dispatch makes the field follow before its second picture.
    field.getShowMarkerList().setIndex(1, ncl::noForce, ncl::editorSource);
    field.getShowMarkerList().dispatchPendingMessages();
    sheet.addRow("SdRecorderField", gallery::cells(gallery::Cell("slot 1, sessions", std::move(sessions)),
                                                   gallery::Cell("slot 1, markers", pictureOf(field))));

    RecorderInfo info(640, 300);
    info.setMessage("FINALIZING SESSION");
    sheet.addRow("RecorderInfo", gallery::cells(gallery::Cell("FINALIZING SESSION", pictureOf(info))));

    // Empties the lists of both cards once the last picture is taken; the cells hold finished
    // images and do not change.
    for (int card = 0; card < 2; ++card)
    {
        show.stat(card).sessionlist.setCount(0);
        show.stat(card).snamelist.setCount(0);
        show.stat(card).markerlist.setCount(0);
    }
}
} // namespace

ZARN_GALLERY_SECTION("sdrecorderwindow", 91, addSdRecorderWindowRows);
