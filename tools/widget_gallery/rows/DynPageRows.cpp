// Gallery sheets of the dynamics model pages: each page bound to a fresh dynamics node of its model, switched on,
// once at rest (before any meter tick) and once after a tick at a mid-scale meter value.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/Comp76Varo.h"
#include "pages/dynamics/CompH241.h"
#include "pages/dynamics/CompKelm160.h"
#include "pages/dynamics/CompKelm560.h"
#include "pages/dynamics/CompOveta.h"
#include "pages/dynamics/CompOveta88.h"
#include "pages/dynamics/CompVesper.h"

namespace
{
/** A channel dynamics slot of its own on one catalogue row, switched on. */
struct PageNode
{
    explicit PageNode(int row)
    {
        const auto& list = ae::dynModelList(ae::dynSlotChannel);
        for (int k = 0; k < list.count; ++k)
            if (list.rows[k] == row)
                dyn.getModel().setIndex(k);
        dyn.onUpdate(5);
        dyn.getOn().setIndex(1);
    }

    ncl::Cnode strip{nullptr, "strip", nullptr, 0};
    ae::Cdynamics dyn{&strip, ae::dynSlotChannel, 0, nullptr};
};

struct MidScale
{
    float gainReduction;
    int meterState;
    int keyLevel;
};

template <typename Page> std::unique_ptr<Page> boundPage(ae::Cdynamics& node, const MidScale* meters)
{
    auto page = std::make_unique<Page>(nullptr);
    page->bind(&node);
    page->resized();
    if (meters != nullptr)
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        node.setGainReduction(meters->gainReduction);
        node.setMeterState(meters->meterState);
        node.setKeyLevel(meters->keyLevel);
        page->listenCallback(DynModelBase::meterTickTag, nullptr);
    }
    return page;
}

template <typename Page> void addPage(gallery::Sheet& sheet, const char* name, int row, MidScale meters)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& node = sheet.keep(std::make_unique<PageNode>(row));
    auto rest = boundPage<Page>(node.dyn, nullptr);
    auto mid = boundPage<Page>(node.dyn, &meters);
    sheet.addRow(name, gallery::cells(gallery::Cell("at rest, before the first tick", std::move(rest)),
                                      gallery::Cell("after a tick at mid-scale", std::move(mid))));
}

void addComp76Varo(gallery::Sheet& s)
{
    addPage<Comp76Varo>(s, "Comp76Varo", ae::dynRowLimiterAmp, {-0.25f, 0, 0});
}
void addCompKelm160(gallery::Sheet& s)
{
    addPage<CompKelm160>(s, "CompKelm160", ae::dynRowK160, {0.5f, 1, 0});
}
void addCompKelm560(gallery::Sheet& s)
{
    addPage<CompKelm560>(s, "CompKelm560", ae::dynRowK560, {0.5f, 1, -2560});
}
void addCompVesper(gallery::Sheet& s)
{
    addPage<CompVesper>(s, "CompVesper", ae::dynRowVesper, {0.5f, 1, 0});
}
void addCompH241(gallery::Sheet& s)
{
    addPage<CompH241>(s, "CompH241", ae::dynRowH241Comp, {0.5f, 100, 0});
}
void addCompOveta(gallery::Sheet& s)
{
    addPage<CompOveta>(s, "CompOveta", ae::dynRowOcl33, {0.5f, 0, 0});
}
void addCompOveta88(gallery::Sheet& s)
{
    addPage<CompOveta88>(s, "CompOveta88", ae::dynRowO88Comp, {0.5f, 0, 0});
}
} // namespace

ZARN_GALLERY_SECTION("dyn-Comp76Varo", 64, addComp76Varo);
ZARN_GALLERY_SECTION("dyn-CompKelm160", 64, addCompKelm160);
ZARN_GALLERY_SECTION("dyn-CompKelm560", 64, addCompKelm560);
ZARN_GALLERY_SECTION("dyn-CompVesper", 64, addCompVesper);
ZARN_GALLERY_SECTION("dyn-CompH241", 64, addCompH241);
ZARN_GALLERY_SECTION("dyn-CompOveta", 64, addCompOveta);
ZARN_GALLERY_SECTION("dyn-CompOveta88", 64, addCompOveta88);
