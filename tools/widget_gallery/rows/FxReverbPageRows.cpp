// Gallery sheets of the RVX3 and vintage reverb pages, bound to real units: the RVX3 page resting in its upper view
// on each tab and in its lower view, and the vintage reverb with its shared faders on either parameter.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxRvx3Reverb.h"
#include "pages/fx/FxVintageReverb.h"

namespace
{
/** Units 1 to 5 run the RVX3 REVERB (1 to 4 in the upper view), units 6 and 7 the VINTAGE REVERB. */
struct FxReverbShow
{
    static constexpr const char* setup[] = {
        "/fx.1.mdl=RVX3,/fx.2.mdl=RVX3,/fx.3.mdl=RVX3,/fx.4.mdl=RVX3,/fx.5.mdl=RVX3",
        "/fx.6.mdl=V-REV,/fx.7.mdl=V-REV"};

    FxReverbShow() : engine(gallery::startShowEngine(setup, "fx-reverb-pages"))
    {
        for (int u = 0; u < 4; ++u)
            engine->fx->unit(u).param(fxrvx3::viewParam)->setIndex(1, ncl::noForce, ncl::editorSource);
        // An early-reflection pattern that uses both ER SIZE and ER POS, and a preset loaded in the lower view.
        engine->fx->unit(1).param(3)->setIndex(11, ncl::noForce, ncl::editorSource);
        engine->fx->unit(4).param(fxrvx3::presetParam)->setIndex(12, ncl::noForce, ncl::editorSource);
        engine->waitIdle();
    }

    ~FxReverbShow() { engine->stop(); }

    std::unique_ptr<CaudioEngine> engine;
};

/** The RVX3 page of unit u on tab, slid to rest (the gallery runs no timers). */
std::unique_ptr<FxRvx3Reverb> rvx3Page(FxReverbShow& show, int u, int tab)
{
    auto page = std::make_unique<FxRvx3Reverb>();
    page->getTabIndex().setIndex(tab, ncl::noForce, ncl::editorSource);
    page->bind(nullptr, show.engine->fx->unit(u).genericParams());
    for (int step = 0; step < 8 && page->getViewOffset() != page->getViewTarget(); ++step)
        page->timerCallback();
    // The tabs hear the chosen tab on the message thread, as in the program.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    return page;
}

std::unique_ptr<FxVintageReverb> vintagePage(FxReverbShow& show, int u, bool second)
{
    auto page = std::make_unique<FxVintageReverb>();
    page->bind(nullptr, show.engine->fx->unit(u).genericParams());
    page->resized();
    if (second)
        for (int x : {300, 500, 700})
            page->chooseAt(x);
    return page;
}

void addFxReverbPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxReverbShow>());
    const char* tabs[] = {"MAIN", "ER (SLAP)", "TAIL", "MOD"};
    for (int tab = 0; tab < fxrvx3::tabCount; ++tab)
        sheet.addRow("FxRvx3Reverb, upper view", gallery::cells(gallery::Cell(tabs[tab], rvx3Page(show, tab, tab))));
    sheet.addRow("FxRvx3Reverb, lower view",
                 gallery::cells(gallery::Cell("preset 12 loaded, tab TAIL kept", rvx3Page(show, 4, 2))));
    sheet.addRow("FxVintageReverb",
                 gallery::cells(gallery::Cell("faders on DECAY, LO MULT, HI MULT", vintagePage(show, 5, false))));
    sheet.addRow("FxVintageReverb",
                 gallery::cells(gallery::Cell("faders on PRE DLY, LO CUT, HI CUT", vintagePage(show, 6, true))));
}
} // namespace

ZARN_GALLERY_SECTION("fx-reverb-pages", 66, addFxReverbPages);
