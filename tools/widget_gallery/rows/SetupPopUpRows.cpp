// Gallery rows of the setup pages' pop-ups, drawn from a real audio-engine tree: the always-on-top page with one ALL
// switch off and one on, the MADI card's set-up, and the input-select editor with channels on their alt inputs and
// with automatic switching.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Ccards.h"
#include "ce/CcontrolEngine.h"
#include "setup/SetupAutoEdit.h"
#include "setup/SetupGeneral.h"
#include "setup/SetupOnTop.h"
#include "setup/ZMadiConfig.h"
#include "shell/SetupRules.h"

namespace
{
/** The started, reset tree: a few channels on their alt inputs, some switching by themselves, and the MADI card. */
struct SetupShow
{
    static constexpr const char* setup[] = {
        "/ch.2.in.set.altsrc=1,/ch.17.in.set.altsrc=1,/aux.7.in.set.altsrc=1",
        "/ch.3.in.set.srcauto=1,/ch.4.in.set.srcauto=1,/ch.33.in.set.srcauto=1,/aux.8.in.set.srcauto=1",
        "/cards.zmadi.rxclock=1"};

    SetupShow() : engine(gallery::startShowEngine(setup, "setup")) {}

    std::unique_ptr<CaudioEngine> engine;
};

void addSetupPopUpRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<SetupShow>());
    auto& prefs = *show.engine->localControlEngine->localPrefs;

    // The cells stay bound to the tree until they are painted, so each pop-up shows one state: here the custom
    // controls' ALL off (only 1 and 2 on top), the effects' ALL on, and the centre surface off.
    setup::setGroupOnTop(prefs, {11, 12}, true);
    setup::setGroupOnTop(prefs, setup::effectsOnTop, true);
    setup::setGroupOnTop(prefs, {3, 3}, false);
    sheet.addRow("SetupOnTop", gallery::cells(gallery::Cell(
                                   "custom controls 1, 2 and every effect on top, centre surface not",
                                   std::make_unique<SetupOnTop>(SetupGeneral::setupWidth, SetupGeneral::setupHeight))));

    show.engine->cards->zmadi.mode.setIndex(2);
    sheet.addRow("ZMadiConfig",
                 gallery::cells(gallery::Cell("mode BNC, RX clock on", std::make_unique<ZMadiConfig>())));

    sheet.addRow("SetupAutoEdit",
                 gallery::cells(gallery::Cell("CH 2, 17, AUX 7 on alt; CH 3, 4, 33, AUX 8 switch by themselves",
                                              std::make_unique<SetupAutoEdit>())));
}
} // namespace

ZARN_GALLERY_SECTION("setup", 55, addSetupPopUpRows);
