// Gallery sheets of the flanger, gated, reverse, shimmer and spring reverb, clean and rack amplifier, stereo pitch and
// sub octaver pages, each bound to an effects unit of its model; the two reverbs with lamps also after a meter tick.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxFlanger.h"
#include "pages/fx/FxGatedReverb.h"
#include "pages/fx/FxReverseReverb.h"
#include "pages/fx/FxShimmer.h"
#include "pages/fx/FxSpringReverb.h"
#include "pages/fx/FxStereoPitch.h"
#include "pages/fx/FxSubOctaver.h"
#include "pages/fx/FxTamberClean.h"
#include "pages/fx/FxZarnAmp.h"

namespace
{
/** Units 1 to 9 on the nine models, the insert switch on. */
struct FxPageShow
{
    static constexpr const char* setup[] = {
        "/fx.1.mdl=GATED,/fx.2.mdl=REVERSE,/fx.3.mdl=SHIMMER,/fx.4.mdl=SPRING,/fx.5.mdl=FLANGER",
        "/fx.6.mdl=PITCH,/fx.7.mdl=SUB,/fx.8.mdl=RACKAMP,/fx.9.mdl=TAMBC"};

    FxPageShow() : engine(gallery::startShowEngine(setup, "effects pages II"))
    {
        insertOn.defineInt("on", "INSERT", 0, 0, 1);
        insertOn.setIndex(1);
    }
    ~FxPageShow() { engine->stop(); }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool insertOn{nullptr};
};

template <typename Page> std::unique_ptr<Page> boundPage(FxPageShow& show, int unit)
{
    auto page = std::make_unique<Page>();
    page->setSlot(unit);
    page->bind(&show.insertOn, show.engine->fx->unit(unit).genericParams());
    page->resized();
    return page;
}

template <typename Page> void addPage(gallery::Sheet& sheet, FxPageShow& show, const char* name, int unit)
{
    sheet.addRow(name, gallery::cells(gallery::Cell("bound to a unit of its model", boundPage<Page>(show, unit))));
}

/** A lamp page at rest and after one tick with its unit's louder output at raw. */
template <typename Page> void addLampPage(gallery::Sheet& sheet, FxPageShow& show, const char* name, int unit, int raw)
{
    auto rest = boundPage<Page>(show, unit);
    auto lit = boundPage<Page>(show, unit);
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        show.engine->fx->unit(unit).setOutputMeters(raw, raw - 512);
        lit->listenCallback(FxLampReverbPage::meterTickTag, nullptr);
    }
    sheet.addRow(name, gallery::cells(gallery::Cell("at rest, before the first tick", std::move(rest)),
                                      gallery::Cell("after a tick", std::move(lit))));
}

void addFxReverbAmpPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxPageShow>());
    addLampPage<FxGatedReverb>(sheet, show, "FxGatedReverb", 0, -2432);
    addLampPage<FxReverseReverb>(sheet, show, "FxReverseReverb", 1, 0);
    addPage<FxShimmer>(sheet, show, "FxShimmer", 2);
    addPage<FxSpringReverb>(sheet, show, "FxSpringReverb", 3);
    addPage<FxFlanger>(sheet, show, "FxFlanger", 4);
    addPage<FxStereoPitch>(sheet, show, "FxStereoPitch", 5);
    addPage<FxSubOctaver>(sheet, show, "FxSubOctaver", 6);
    addPage<FxZarnAmp>(sheet, show, "FxZarnAmp", 7);
    addPage<FxTamberClean>(sheet, show, "FxTamberClean", 8);
}
} // namespace

ZARN_GALLERY_SECTION("fx-pages-ii", 67, addFxReverbAmpPages);
