// Gallery sheets of the stereo imager, pitch correction, sub-bass, plate reverb and resonance box pages: each page
// bound to a unit of its model, its insert on; the level pages at rest and after a tick that lights their meters.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxPlateReverb.h"
#include "pages/fx/FxResobox.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxVelvetImg.h"

namespace
{
/** Each page's model on a unit of its own; the insert switch the pages show is the gallery's, on. */
struct FxInsertShow
{
    static constexpr const char* setup[] = {"/fx.1.mdl=V-IMG",  "/fx.2.mdl=PCORR", "/fx.3.mdl=SUB-M",
                                            "/fx.4.mdl=BPLATE", "/fx.5.mdl=RESO",  "/fx.2.a4=441"};

    FxInsertShow() : engine(gallery::startShowEngine(setup, "fx-insert-pages"))
    {
        insertOn.defineInt("on", "INSERT", 0, 0, 1);
        insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    }

    ae::Cfxunit& unit(int u) const { return engine->fx->unit(u); }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool insertOn{nullptr};
};

/** Levels that light part of every ladder and lift every bar, and a note 20 cents sharp corrected by 10. */
void lightMeters(ae::Cfxunit& unit)
{
    constexpr int dB = 256;
    unit.setInputMeters(-3 * dB, -10 * dB);
    unit.setOutputMeters(-dB, -20 * dB);
    unit.setExtraMeter(0, 2036);
    unit.setExtraMeter(1, 5 * 2048);
    unit.setExtraMeter(2, 6327);
    unit.setExtraMeter(3, 2048);
    unit.setExtraMeter(4, 1500);
}

template <typename Page> std::unique_ptr<Page> boundPage(FxInsertShow& show, int u, bool lit)
{
    auto page = std::make_unique<Page>();
    page->setSlot(u);
    page->bind(&show.insertOn, show.unit(u).genericParams());
    page->resized();
    if (lit)
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        lightMeters(show.unit(u));
        page->listenCallback(FxTablePage::meterTickTag, nullptr);
    }
    return page;
}

template <typename Page> void addMeterPage(gallery::Sheet& sheet, FxInsertShow& show, const char* name, int u)
{
    sheet.addRow(name, gallery::cells(gallery::Cell("at rest, before the first tick", boundPage<Page>(show, u, false)),
                                      gallery::Cell("after a tick", boundPage<Page>(show, u, true))));
}

void addFxInsertPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxInsertShow>());
    addMeterPage<FxVelvetImg>(sheet, show, "FxVelvetImg", 0);
    addMeterPage<FxPitchFix>(sheet, show, "FxPitchFix", 1);
    addMeterPage<FxSubMonster>(sheet, show, "FxSubMonster", 2);
    sheet.addRow("FxPlateReverb", gallery::cells(gallery::Cell("after bind: DECAY and DAMPING",
                                                               boundPage<FxPlateReverb>(show, 3, false))));
    sheet.addRow("FxResobox", gallery::cells(gallery::Cell("insert on", boundPage<FxResobox>(show, 4, false))));
}
} // namespace

ZARN_GALLERY_SECTION("fx-insert-pages", 96, addFxInsertPages);
