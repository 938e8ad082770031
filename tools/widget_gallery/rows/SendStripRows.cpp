// Gallery rows of the channel editor's sends page, drawn from a real audio-engine tree: send columns of a channel in
// each mode and tap colour and to a mono bus, simple sends of a bus and a main, a bus's own column with its warning,
// the tap point field, the tap point picker and the send options.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "console/ConsoleLayout.h"
#include "views/PreTapPos.h"
#include "views/PreTapSelect.h"
#include "views/SendOptions.h"
#include "views/SendStrip.h"

namespace
{
/** Channel 1 taps at IN, channel 2 at POST; bus 3 is mono; bus 1's send to itself is on (as a loaded show may have). */
constexpr const char* setup[] = {
    "/ch.1.ptap=IN,/ch.2.ptap=POST,/ch.1.proc=DEGI,/bus.3.busmono=1",
    "/bus.1.col=3,/bus.2.col=6,/bus.3.col=9,/bus.4.col=14,/mtx.1.col=12,/bus.2.name=Wedges",
    "/ch.1.send.1.on=1,/ch.1.send.1.mode=PRE,/ch.1.send.1.lvl=-6",
    "/ch.1.send.2.on=1,/ch.1.send.2.mode=PRE,/ch.1.send.2.pon=1,/ch.1.send.2.lvl=-10,/ch.1.send.2.plink=1",
    "/ch.2.send.1.on=1,/ch.2.send.1.mode=PRE,/ch.2.send.1.lvl=-3,/ch.2.send.1.plink=2",
    "/ch.1.send.4.on=1,/ch.1.send.4.mode=POST,/ch.1.send.4.lvl=0,/ch.1.send.4.pan=-40",
    "/ch.1.send.5.on=1,/ch.1.send.5.mode=GRP",
    "/ch.1.send.3.on=1,/ch.1.send.3.mode=POST,/ch.1.send.3.lvl=-12",
    "/bus.1.send.2.on=1,/bus.1.send.2.pre=1,/bus.1.send.2.lvl=-8",
    "/main.1.send.MX1.on=1,/main.1.send.MX1.lvl=-4"};

struct SendShow
{
    SendShow() : engine(gallery::startShowEngine(setup, "send strips"))
    {
        // Read-only to the editor: only a loaded state sets it.
        engine->strips[console::strips::buses.first]->send[0]->on->setIndex(1, ncl::force, ncl::editorSource);
        engine->waitIdle();
    }

    std::unique_ptr<CaudioEngine> engine;
};

/** A column of strip (0..75) at column index, on the bus or matrix page, with a selection of its own. */
std::unique_ptr<SendStrip> column(gallery::Sheet& sheet, int strip, int index, bool matrixPage)
{
    auto& selection = sheet.makeParameter();
    selection.defineInt("", nullptr, 0, 1, console::strips::count);
    selection.setIndex(strip);
    auto send = std::make_unique<SendStrip>(SendStrip::width, 386, index, selection);
    send->setSend(matrixPage);
    return send;
}

void addSendStripRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<SendShow>());
    constexpr int channel1 = 0;
    constexpr int channel2 = 1;
    constexpr bool busPage = false;
    constexpr bool matrixPage = true;
    const int bus1 = console::strips::buses.first;
    const int main1 = console::strips::mains.first;

    sheet.addRow("SendStrip (channel)",
                 gallery::cells(gallery::Cell("TAP, red", column(sheet, channel1, 0, busPage)),
                                gallery::Cell("TAP + pon, yellow, link ON", column(sheet, channel1, 1, busPage)),
                                gallery::Cell("TAP at POST, green, REV", column(sheet, channel2, 0, busPage)),
                                gallery::Cell("POST", column(sheet, channel1, 3, busPage)),
                                gallery::Cell("GROUP", column(sheet, channel1, 4, busPage)),
                                gallery::Cell("to mono bus 3", column(sheet, channel1, 2, busPage)),
                                gallery::Cell("to matrix 1", column(sheet, channel1, 8, matrixPage))));
    sheet.addRow("SendStrip (bus side)",
                 gallery::cells(gallery::Cell("bus 1 to bus 2, PRE", column(sheet, bus1, 1, busPage)),
                                gallery::Cell("bus 1 to matrix 1", column(sheet, bus1, 8, matrixPage)),
                                gallery::Cell("main 1 to matrix 1", column(sheet, main1, 8, matrixPage)),
                                gallery::Cell("bus 1's own column, on", column(sheet, bus1, 0, busPage))));

    auto* ch1 = show.engine->strips[channel1];
    auto* ch2 = show.engine->strips[channel2];
    auto& inputTap = sheet.makeParameter();
    inputTap.defineInt("", nullptr, 0, 1, 8);
    sheet.addRow(
        "PreTapPos",
        gallery::cells(
            gallery::Cell("unbound", std::make_unique<PreTapPos>(164, 40, &inputTap, nullptr)),
            gallery::Cell("ch 1 at IN, order DEGI", std::make_unique<PreTapPos>(164, 40, ch1->ptap, ch1->proc)),
            gallery::Cell("ch 2 at POST", std::make_unique<PreTapPos>(164, 40, ch2->ptap, ch2->proc))));

    auto& selectFirst = sheet.makeParameter();
    selectFirst.defineInt("", nullptr, 0, 1, console::strips::count);
    auto picker = std::make_unique<PreTapSelect>(selectFirst);
    picker->setOrder(ncl::textOf(ch1->proc));
    sheet.addRow("PreTapSelect", gallery::cells(gallery::Cell("ch 1 at IN, order DEGI", std::move(picker))));

    sheet.addRow(
        "SendOptions",
        gallery::cells(
            gallery::Cell("ch 1 to bus 2: TAP, link ON", std::make_unique<SendOptions>(368, 228, ch1->send[1], 1)),
            gallery::Cell("ch 1 to bus 4: POST", std::make_unique<SendOptions>(368, 228, ch1->send[3], 3)),
            gallery::Cell("ch 1 to mono bus 3", std::make_unique<SendOptions>(368, 228, ch1->send[2], 2))));
}
} // namespace

ZARN_GALLERY_SECTION("sends", 62, addSendStripRows);
