// Gallery sheets of the stereo and tape delay, tape machine, vintage plate and room, tremolo, Harrow amplifier and
// multi-tap delay effects pages: each page bound to a unit of its model, its insert on; the level pages once at rest
// (before any tick) and once after a tick at a mid-scale level.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxHarrow.h"
#include "pages/fx/FxManytapDelay.h"
#include "pages/fx/FxStereoDelay.h"
#include "pages/fx/FxTapeDelay.h"
#include "pages/fx/FxTapeMachine.h"
#include "pages/fx/FxTremolo.h"
#include "pages/fx/FxVintagePlate.h"
#include "pages/fx/FxVintageRoom.h"

namespace
{
/** Each page's model on a unit of its own; the insert switch the pages show is the gallery's, on. */
struct FxPageShow
{
    static constexpr const char* setup[] = {
        "/fx.1.mdl=ST-DL",  "/fx.2.mdl=TAPE-DL", "/fx.3.mdl=TAPE",   "/fx.4.mdl=V-PLATE", "/fx.5.mdl=V-ROOM",
        "/fx.6.mdl=PANNER", "/fx.7.mdl=HARROW",  "/fx.8.mdl=TAP-DL", "/fx.6.att=40",      "/fx.6.hld=300",
        "/fx.6.rel=150",    "/fx.8.rep=6",       "/fx.8.mode=MOVE",  "/fx.8.slp=12",      "/fx.8.pdel=120"};

    FxPageShow() : engine(gallery::startShowEngine(setup, "fx-pages-v"))
    {
        insertOn.defineInt("on", "INSERT", 0, 0, 1);
        insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    }

    ae::Cfxunit& unit(int u) const { return engine->fx->unit(u); }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool insertOn{nullptr};
};

/** Input and output levels of a mid-scale tick. */
struct MidScale
{
    int inLeft;
    int inRight;
    int outLeft;
    int outRight;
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
        show.unit(u).setInputMeters(meters->inLeft, meters->inRight);
        show.unit(u).setOutputMeters(meters->outLeft, meters->outRight);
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

void addFxPagesV(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxPageShow>());
    constexpr int dB = 256;
    addMeterPage<FxStereoDelay>(sheet, show, "FxStereoDelay", 0, {0, 0, -6 * dB, -18 * dB});
    addMeterPage<FxTapeDelay>(sheet, show, "FxTapeDelay", 1, {0, 0, -6 * dB, -12 * dB});
    addMeterPage<FxTapeMachine>(sheet, show, "FxTapeMachine", 2, {-6 * dB, -8 * dB, 0, 0});
    addMeterPage<FxVintagePlate>(sheet, show, "FxVintagePlate", 3, {-8 * dB, -12 * dB, 0, 0});
    addMeterPage<FxVintageRoom>(sheet, show, "FxVintageRoom", 4, {-6 * dB, -12 * dB, -18 * dB, -30 * dB});
    addPage<FxTremolo>(sheet, show, "FxTremolo", 5);
    addPage<FxHarrow>(sheet, show, "FxHarrow", 6);
    addPage<FxManytapDelay>(sheet, show, "FxManytapDelay", 7);
}
} // namespace

ZARN_GALLERY_SECTION("fx-pages-v", 73, addFxPagesV);
