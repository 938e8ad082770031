// Gallery rows of the channel editor's main sends page, drawn from a real audio-engine tree: a channel's send to
// main 1 on and pre, to main 2 on and post, and to main 3 off, each under its main's colour, name and icon.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "console/ConsoleLayout.h"
#include "views/MainStrip.h"

namespace
{
constexpr const char* setup[] = {
    "/main.1.name=PA,/main.1.col=9,/main.1.icon=105,/main.2.name=Fill,/main.2.col=3,/main.3.name=Sub,/main.3.col=14",
    "/ch.1.main.1.on=1,/ch.1.main.1.pre=1,/ch.1.main.1.lvl=-6",
    "/ch.1.main.2.on=1,/ch.1.main.2.pre=0,/ch.1.main.2.lvl=-12", "/ch.1.main.3.on=0,/ch.1.main.3.lvl=-20"};

struct MainShow
{
    MainShow() : engine(gallery::startShowEngine(setup, "main strips")) {}
    std::unique_ptr<CaudioEngine> engine;
};

void addMainStripRows(gallery::Sheet& sheet)
{
    sheet.keep(std::make_unique<MainShow>());
    auto& selection = sheet.makeParameter();
    selection.defineInt("", nullptr, 0, 1, console::strips::count);
    selection.setIndex(console::strips::channels.first);
    const auto strip = [&](int main) { return std::make_unique<MainStrip>(60, 384, main, selection); };
    sheet.addRow("MainStrip (channel 1)", gallery::cells(gallery::Cell("to main 1: on, pre", strip(0)),
                                                         gallery::Cell("to main 2: on, post", strip(1)),
                                                         gallery::Cell("to main 3: off", strip(2))));
}
} // namespace

ZARN_GALLERY_SECTION("main-sends", 63, addMainStripRows);
