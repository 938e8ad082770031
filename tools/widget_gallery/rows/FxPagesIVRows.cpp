// Gallery sheets of the pitch, enhancer, exciter, graphic EQ, mood filter, phaser, rotary speaker, limiter, psycho
// bass and tinpot effects pages: each page bound to a unit of its model, its insert on; the meter pages once at rest
// (before any tick) and once after a tick at a mid-scale level.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxDualPitch.h"
#include "pages/fx/FxEnhancer.h"
#include "pages/fx/FxExciter.h"
#include "pages/fx/FxGEQ.h"
#include "pages/fx/FxMoodFilter.h"
#include "pages/fx/FxPhaser.h"
#include "pages/fx/FxPrecisionLimiter.h"
#include "pages/fx/FxPsychoBass.h"
#include "pages/fx/FxRotarySpeaker.h"
#include "pages/fx/FxTinpot.h"

namespace
{
/** Each page's model on a unit of its own; the insert switch the pages show is the gallery's, on. */
struct FxPageShow
{
    static constexpr const char* setup[] = {
        "/fx.1.mdl=D-PITCH", "/fx.2.mdl=ENHANCE",  "/fx.3.mdl=EXCITER", "/fx.4.mdl=GEQ",
        "/fx.5.mdl=MOOD",    "/fx.6.mdl=PHASER",   "/fx.7.mdl=ROTARY",  "/fx.8.mdl=TINPOT",
        "/fx.9.mdl=P-BASS",  "/fx.10.mdl=LIMITER", "/fx.4.63=6",        "/fx.4.1k=-4.5",
        "/fx.6.att=40",      "/fx.6.hld=300",      "/fx.6.rel=150",     "/fx.7.sw=SLOW"};

    FxPageShow() : engine(gallery::startShowEngine(setup, "fx-pages"))
    {
        insertOn.defineInt("on", "INSERT", 0, 0, 1);
        insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    }

    ae::Cfxunit& unit(int u) const { return engine->fx->unit(u); }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool insertOn{nullptr};
};

/** Output levels and the limiter's reduction of a mid-scale tick. */
struct MidScale
{
    int left;
    int right;
    int reduction;
};

template <typename Page> std::unique_ptr<Page> boundPage(FxPageShow& show, int u, const MidScale* meters)
{
    auto page = std::make_unique<Page>();
    page->setSlot(u);
    page->bind(&show.insertOn, show.unit(u).genericParams());
    page->resized();
    if (meters != nullptr)
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        show.unit(u).setOutputMeters(meters->left, meters->right);
        show.unit(u).setExtraMeter(0, meters->reduction);
        page->listenCallback(FxTablePage::meterTickTag, nullptr);
    }
    return page;
}

template <typename Page> void addPage(gallery::Sheet& sheet, FxPageShow& show, const char* name, int u)
{
    sheet.addRow(name, gallery::cells(gallery::Cell("bound, insert on", boundPage<Page>(show, u, nullptr))));
}

template <typename Page>
void addMeterPage(gallery::Sheet& sheet, FxPageShow& show, const char* name, int u, MidScale meters)
{
    sheet.addRow(name,
                 gallery::cells(gallery::Cell("at rest, before the first tick", boundPage<Page>(show, u, nullptr)),
                                gallery::Cell("after a tick at mid-scale", boundPage<Page>(show, u, &meters))));
}

void addFxPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxPageShow>());
    constexpr int dB = 256;
    addMeterPage<FxDualPitch>(sheet, show, "FxDualPitch", 0, {-6 * dB, -12 * dB, 0});
    addMeterPage<FxEnhancer>(sheet, show, "FxEnhancer", 1, {-6 * dB, -6 * dB, 0});
    addMeterPage<FxPrecisionLimiter>(sheet, show, "FxPrecisionLimiter", 9, {0, 0, 60});
    addMeterPage<FxPsychoBass>(sheet, show, "FxPsychoBass", 8, {-23 * dB, -12 * dB, 0});
    addPage<FxExciter>(sheet, show, "FxExciter", 2);
    addPage<FxGEQ>(sheet, show, "FxGEQ", 3);
    addPage<FxMoodFilter>(sheet, show, "FxMoodFilter", 4);
    addPage<FxPhaser>(sheet, show, "FxPhaser", 5);
    addPage<FxRotarySpeaker>(sheet, show, "FxRotarySpeaker", 6);
    addPage<FxTinpot>(sheet, show, "FxTinpot", 7);
}
} // namespace

ZARN_GALLERY_SECTION("fx-pages-iv", 72, addFxPages);
