// Gallery rows of the setup page's fields and of the feed tiles, drawn from a real audio-engine tree: send dots in
// every state, the main-send boxes, the mix assignment tiles of each tap kind on and off, and the direct-input
// tiles active and not.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "console/ConsoleLayout.h"
#include "shell/MixAssignRules.h"
#include "views/MtxDirectSource.h"
#include "views/SetupMainFaders.h"
#include "views/SetupMixAssignDot.h"
#include "views/SetupViewSendDot.h"

namespace
{
/** One send state, set on a channel's send to bus 1: on in channels 1.., off in channels 21... */
struct SendCase
{
    const char* caption;
    const char* mode;
    bool ignoresMute;
    /** "ptap": "FILT" is pre-fader, "AFL" post-fader. */
    const char* tapPoint;
    const char* level;
};

// A row's position is its channel: entry c is set on channel c + 1 and again on channel c + 21.
// Other code picks entries by position too. The mix assignment rows take the first five as the tap
// kinds, use entry 2 for the marked tile and entry 3 for the linked one, so insert new cases at
// the end.
constexpr SendCase sendCases[] = {
    {"GROUP", "GRP", false, "FILT", "-10"},      {"TAP + pon", "PRE", true, "FILT", "-10"},
    {"TAP", "PRE", false, "FILT", "-10"},        {"TAP from AFL", "PRE", false, "AFL", "-10"},
    {"POST", "POST", false, "FILT", "-10"},      {"POST at -oo", "POST", false, "FILT", "-oo"},
    {"TAP at -oo", "PRE", false, "FILT", "-oo"}, {"GROUP at -oo", "GRP", false, "FILT", "-oo"},
};
constexpr int caseCount = (int) std::size(sendCases);
// Zero-based strip index, so 20 is channel 21. With eight cases the off copies fill channels 21 to
// 28; a tenth case would reach channel 30, whose main sends have a row of their own.
constexpr int offChannelsFrom = 20;
constexpr int bus1 = console::strips::buses.first;
constexpr int bus2 = bus1 + 1;
constexpr int busSend1 = 0;

/** Channel 30's main sends, then channel 31's: unity, just below and above it, pre; off, -oo, pre at unity, low. */
constexpr const char* mainSends[] = {
    "/ch.30.main.1.on=1,/ch.30.main.1.lvl=0.3,/ch.30.main.2.on=1,/ch.30.main.2.lvl=-0.6",
    "/ch.30.main.3.on=1,/ch.30.main.3.lvl=0.6,/ch.30.main.4.on=1,/ch.30.main.4.pre=1,/ch.30.main.4.lvl=-10",
    "/ch.31.main.1.on=0,/ch.31.main.1.lvl=0,/ch.31.main.2.on=1,/ch.31.main.2.lvl=-oo",
    "/ch.31.main.3.on=1,/ch.31.main.3.pre=1,/ch.31.main.3.lvl=0,/ch.31.main.4.on=1,/ch.31.main.4.lvl=-20",
    // Bus 2's send to bus 1 is "pre"; channel 32's main send 1 is post, 2 pre, 3 at -oo, 4 off.
    "/bus.2.send.1.on=1,/bus.2.send.1.pre=1,/bus.2.send.1.lvl=-6,/bus.1.col=3",
    "/ch.32.main.1.on=1,/ch.32.main.1.lvl=0,/ch.32.main.2.on=1,/ch.32.main.2.pre=1,/ch.32.main.2.lvl=0",
    "/ch.32.main.3.on=1,/ch.32.main.3.lvl=-oo,/ch.32.main.4.on=0,/ch.32.main.4.lvl=0",
    "/ch.1.col=4,/ch.2.col=6,/ch.3.col=9,/ch.4.col=12,/ch.5.col=14,/ch.1.name=Kick,/ch.2.name=Snare,/ch.5.name=Vox",
    "/ch.1.send.1.pan=-40,/ch.5.send.1.pan=30,/ch.4.send.1.plink=1,/ch.24.send.1.plink=2"};

// Owns the engine whose tree the dots and tiles are given references into, so it has to live as
// long as the sheet's cells do.
struct SetupFieldShow
{
    // The fixed texts go in while the engine starts, and the send cases are written over them
    // afterwards. The cases leave pan, plink, names and colours alone, so those keep the values
    // from the fixed texts.
    SetupFieldShow() : engine(gallery::startShowEngine(mainSends, "setup fields"))
    {
        // Each case is written twice with only the on flag differing. Case 1 with offset 20, for
        // example, becomes
        // "/ch.22.ptap=FILT,/ch.22.send.1.mode=PRE,/ch.22.send.1.pon=1,/ch.22.send.1.lvl=-10,/ch.22.send.1.on=0".
        for (int c = 0; c < caseCount; ++c)
            for (int offset : {0, offChannelsFrom})
            {
                const auto& s = sendCases[c];
                const auto send = "/ch." + juce::String(c + 1 + offset) + ".send.1.";
                const auto text = "/ch." + juce::String(c + 1 + offset) + ".ptap=" + s.tapPoint + "," + send +
                                  "mode=" + s.mode + "," + send + "pon=" + (s.ignoresMute ? "1" : "0") + "," + send +
                                  "lvl=" + s.level + "," + send + "on=" + (offset == 0 ? "1" : "0");
                // A refused text is only reported. The loop goes on and the gallery is still
                // drawn, so a wrong-looking dot is best checked against stderr first.
                if (engine->execText(text.toRawUTF8()) != 0)
                    std::fprintf(stderr, "widget_gallery: setup fields: \"%s\" refused\n", text.toRawUTF8());
            }
        // Rows are built as soon as the constructor returns, so the wait comes after the last text
        // has been handed over.
        engine->waitIdle();
    }

    // Zero-based and unchecked: 29 is channel 30. Buses sit in the same array, which is why bus1
    // and bus2 are strip indexes and can be passed here as well.
    ae::Cchannel& strip(int i) { return *engine->strips[i]; }

    std::unique_ptr<CaudioEngine> engine;
};

// The index is zero-based while the dot's own number is one-based, so index 20 makes a dot
// numbered 21 that shows channel 21's send to bus 1.
std::unique_ptr<SetupViewSendDot> sendDot(SetupFieldShow& show, int channel)
{
    auto dot = std::make_unique<SetupViewSendDot>(channel + 1);
    dot->showSend(show.strip(channel).send[busSend1], &show.strip(channel));
    return dot;
}

// Reads channel 32 whatever the main, because the show texts give that channel one state per main
// send: post, pre, post at -oo and off, for main 0 to 3.
std::unique_ptr<SetupViewSendDot> mainSendDot(SetupFieldShow& show, int main)
{
    constexpr int channel32 = 31;
    auto dot = std::make_unique<SetupViewSendDot>(main + 1);
    dot->showMainSend(show.strip(channel32).mainSend[main]);
    return dot;
}

void addSendDotRows(gallery::Sheet& sheet, SetupFieldShow& show)
{
    std::vector<gallery::Cell> cells;
    for (int c = 0; c < caseCount; ++c)
        cells.emplace_back(sendCases[c].caption, sendDot(show, c));
    // One off dot is enough here: channel 21, the off copy of the GROUP case. The remaining off
    // copies serve the mix assignment rows.
    cells.emplace_back("off", sendDot(show, offChannelsFrom));
    auto busDot = std::make_unique<SetupViewSendDot>(2);
    // The source is a bus, so there is no channel strip to hand over and the second argument is
    // null.
    busDot->showSend(show.strip(bus2).send[busSend1], nullptr);
    cells.emplace_back("bus, pre", std::move(busDot));
    sheet.addRow("SetupViewSendDot (to bus 1)", std::move(cells));

    sheet.addRow("SetupViewSendDot (main sends)",
                 gallery::cells(gallery::Cell("post", mainSendDot(show, 0)), gallery::Cell("pre", mainSendDot(show, 1)),
                                gallery::Cell("post at -oo", mainSendDot(show, 2)),
                                gallery::Cell("off", mainSendDot(show, 3))));
}

// Takes a zero-based strip index and no reference to the show, unlike the other helpers. The
// levels named in the captions come from the show's texts, so the show has to be running before
// these boxes are made.
std::unique_ptr<SetupMainFaders> mainBoxes(int strip)
{
    auto boxes = std::make_unique<SetupMainFaders>(16, 70);
    boxes->setStrip(strip);
    return boxes;
}

void addMainSendRows(gallery::Sheet& sheet)
{
    sheet.addRow("SetupMainFaders: post +0.3, -0.6, +0.6 dB, pre",
                 gallery::cells(gallery::Cell("ch 30", mainBoxes(29))));
    sheet.addRow("SetupMainFaders: off, -oo, pre 0 dB, -20 dB", gallery::cells(gallery::Cell("ch 31", mainBoxes(30))));
}

// The source may be a channel or a bus, given as a strip index; the target is always bus 1.
// Selection is set last, on a tile that is already bound.
std::unique_ptr<SetupMixAssignDot> tile(SetupFieldShow& show, int source, bool selected = false)
{
    auto dot = std::make_unique<SetupMixAssignDot>(show.strip(source));
    dot->bind(mixassign::tileTarget(*show.engine, bus1, source));
    dot->setSelected(selected);
    return dot;
}

void addMixAssignRows(gallery::Sheet& sheet, SetupFieldShow& show)
{
    // Tap kinds: GRP, TAP ignoring the mute, TAP, TAP from a post-fader point, POST.
    constexpr int kindCases = 5;
    // The on row uses strips 0 to 4 and the off row strips 20 to 24. The cases at -oo are left
    // out, since they repeat tap kinds already shown.
    for (bool on : {true, false})
    {
        std::vector<gallery::Cell> cells;
        for (int c = 0; c < kindCases; ++c)
            cells.emplace_back(sendCases[c].caption, tile(show, c + (on ? 0 : offChannelsFrom)));
        // Extra tiles differ per row. The on row adds bus 2, whose send is set to pre, and channel
        // 3 a second time as selected. The off row adds strip 3 + 20 = 23, which is channel 24,
        // the one given plink=2 in the show texts.
        if (on)
        {
            cells.emplace_back("bus 2, PRE", tile(show, bus2));
            cells.emplace_back("marked", tile(show, 2, true));
        }
        else
            cells.emplace_back("link REV", tile(show, 3 + offChannelsFrom));
        sheet.addRow(juce::String("SetupMixAssignDot (to bus 1, ") + (on ? "on)" : "off)"), std::move(cells));
    }
}

/** The input page's four tiles: the first AES/EBU input, the phones, the speakers, the solo bus. */
struct DirectTile
{
    juce::uint32 colour;
    int icon;
    const char* title;
    const char* shortText;
};
// The AES entry must stay first, because addDirectRows gives the real input source to tile 0 and
// null to the others.
constexpr DirectTile directTiles[] = {{0xff829900, 0, "AES", "AES"},
                                      {0xff829900, 602, "PHONES", "PH"},
                                      {0xff829900, 503, "SPEAKERS", "SPK"},
                                      {0xffe7e600, 12, "SOLO BUS", "S"}};
constexpr int firstAesInput = 389;

void addDirectRows(gallery::Sheet& sheet, SetupFieldShow& show)
{
    // One selection parameter is shared by all eight tiles of both rows. The sheet makes it, so it
    // outlives this function along with the tiles that refer to it.
    auto& selection = sheet.makeParameter();
    selection.defineInt("", nullptr, 0, 1, console::strips::count);
    auto* aes = show.engine->io->source(firstAesInput);
    // Name and colour are written to the tree before any tile is built, so the AES tile in both
    // rows starts from the same named input.
    aes->name->setFromText("Studio", -1, ncl::noForce, ncl::editorSource);
    aes->colour->setIndex(6, ncl::noForce, ncl::editorSource);
    for (bool active : {true, false})
    {
        std::vector<gallery::Cell> cells;
        for (int t = 0; t < (int) std::size(directTiles); ++t)
        {
            const auto& d = directTiles[t];
            auto source = std::make_unique<MtxDirectSource>(t + 1, d.colour, d.icon, d.title, d.shortText,
                                                            t == 0 ? aes : nullptr, selection);
            source->setActive(active);
            cells.emplace_back(d.title, std::move(source));
        }
        sheet.addRow(juce::String("MtxDirectSource (") + (active ? "active)" : "not active)"), std::move(cells));
    }
}

void addSetupFieldRows(gallery::Sheet& sheet)
{
    // The sheet takes ownership first, so the references handed to the cells stay good after this
    // function returns.
    auto& show = sheet.keep(std::make_unique<SetupFieldShow>());
    addSendDotRows(sheet, show);
    addMainSendRows(sheet);
    addMixAssignRows(sheet, show);
    addDirectRows(sheet, show);
}
} // namespace

ZARN_GALLERY_SECTION("setup-fields", 63, addSetupFieldRows);
