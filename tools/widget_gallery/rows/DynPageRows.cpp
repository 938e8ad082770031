// Gallery sheets of the dynamics model pages: each page bound to a fresh dynamics node of its model, switched on,
// once at rest (before any meter tick) and once after a tick at a mid-scale meter value; the dynamic-EQ pages with a
// boosted bell and a cut shelf.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/Comp76Varo.h"
#include "pages/dynamics/CompBrisa9k.h"
#include "pages/dynamics/CompBrisaG.h"
#include "pages/dynamics/CompCalmo.h"
#include "pages/dynamics/CompH241.h"
#include "pages/dynamics/CompKelm160.h"
#include "pages/dynamics/CompKelm560.h"
#include "pages/dynamics/CompLusk.h"
#include "pages/dynamics/CompMosk3.h"
#include "pages/dynamics/CompOveta.h"
#include "pages/dynamics/CompOveta88.h"
#include "pages/dynamics/CompQuin100.h"
#include "pages/dynamics/CompTavi2250.h"
#include "pages/dynamics/CompVaro.h"
#include "pages/dynamics/CompVesper.h"
#include "pages/dynamics/DynAuxCombo.h"
#include "pages/dynamics/DynBrisaWarmth.h"
#include "pages/dynamics/DynCrest.h"
#include "pages/dynamics/DynDeq.h"
#include "pages/dynamics/DynDeq2.h"
#include "pages/dynamics/DynKelm902.h"
#include "pages/dynamics/DynOneKnob.h"
#include "pages/dynamics/DynOrdoPlus.h"
#include "pages/dynamics/DynRider.h"
#include "pages/dynamics/DynTesk545.h"
#include "pages/dynamics/GateBrisa9k.h"
#include "pages/dynamics/GateHollin.h"
#include "pages/dynamics/GateOveta88.h"

#include <type_traits>

namespace
{
/** A channel dynamics slot of its own on one catalogue row, switched on. */
struct PageNode
{
    // Selects the model, then switches the dynamics on, then applies the optional settings text.
    // That text comes last so that its keys, such as "filt" or "dag", reach the model chosen here.
    // Null settings leave the model's values as they are.
    explicit PageNode(int row, const char* settings)
    {
        // A row names a model in the catalogue, while setIndex wants its position in the channel
        // slot's own list, so the list is searched for the row. If the row sits at position k, the
        // index becomes k; a row that the channel list lacks leaves the node's initial model in
        // place.
        const auto& list = ae::dynModelList(ae::dynSlotChannel);
        for (int k = 0; k < list.count; ++k)
            if (list.rows[k] == row)
                dyn.getModel().setIndex(k);
        dyn.onUpdate(5);
        dyn.getOn().setIndex(1);
        if (settings != nullptr)
            dyn.execText(settings);
    }

    // Must stay declared before dyn, which takes its address: members are built in this order and
    // destroyed in reverse, so the parent outlives its child.
    ncl::Cnode strip{nullptr, "strip", nullptr, 0};
    ae::Cdynamics dyn{&strip, ae::dynSlotChannel, 0, nullptr};
};

// Meter readings for one page, filled by position from brace lists: {0.5f, 1, 0} sets the first
// three and leaves both band gains at zero. Reordering the fields would change the meaning of the
// lists below, in some cases without a compile error.
struct MidScale
{
    // Sign and size depend on the page: Comp76Varo and CompQuin100 are given -0.25, the others
    // zero or a positive value.
    float gainReduction;
    int meterState;
    // Zero for all pages but CompKelm560 (-2560) and DynRider (-10240).
    int keyLevel;
    /** The dual dynamic EQ's live band gains, as deviations from unity. */
    float band1Gain = 0.0f;
    float band2Gain = 0.0f;
};

// Builds a page whichever constructor it has. The choice is made at compile time, so the branch
// that would not compile for a page is discarded. A page that takes a node gets null here, since
// boundPage hands over the real one through bind.
template <typename Page> std::unique_ptr<Page> makePage()
{
    if constexpr (std::is_constructible_v<Page, ncl::Cnode*>)
        return std::make_unique<Page>(nullptr);
    else
        return std::make_unique<Page>();
}

// Makes a page and binds it to the node. Null meters give the page at rest; otherwise the readings
// are written to the node and one tick is delivered.
template <typename Page> std::unique_ptr<Page> boundPage(ae::Cdynamics& node, const MidScale* meters)
{
    auto page = makePage<Page>();
    page->bind(&node);
    // Runs the layout explicitly once the node is bound, so it can depend on the chosen model.
    page->resized();
    if (meters != nullptr)
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        // The connected state is scoped to this block, so it has to cover the setters as well as
        // the tick below.
        node.setGainReduction(meters->gainReduction);
        node.setMeterState(meters->meterState);
        node.setKeyLevel(meters->keyLevel);
        node.setBand1Gain(meters->band1Gain);
        node.setBand2Gain(meters->band2Gain);
        node.setGainReduction(meters->gainReduction);
        // The tick is delivered by a direct call, after the readings are in the node, so the cell
        // does not depend on a timer.
        page->listenCallback(DynModelBase::meterTickTag, nullptr);
    }
    return page;
}

// Adds one row with two pages that share a single node. Settings belong to the node and therefore
// show in both cells, while only the second page receives a tick.
template <typename Page>
void addPage(gallery::Sheet& sheet, const char* name, int row, MidScale meters, const char* settings = nullptr)
{
    // Set before any page is built, so that colours taken during construction already use this
    // gamma.
    gui_modules::setPaletteGamma(1.0f);
    // The sheet owns the node, because the pages stay bound to it after this function has
    // returned.
    auto& node = sheet.keep(std::make_unique<PageNode>(row, settings));
    // Built before the mid-scale page, whose readings go into the same node; in the other order
    // this page would bind to a node that already holds them.
    auto rest = boundPage<Page>(node.dyn, nullptr);
    auto mid = boundPage<Page>(node.dyn, &meters);
    sheet.addRow(name, gallery::cells(gallery::Cell("at rest, before the first tick", std::move(rest)),
                                      gallery::Cell("after a tick at mid-scale", std::move(mid))));
}

// A section is registered with a function that takes only the sheet, so each page has a small
// function like this one to supply its type, title, catalogue row and readings.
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
    // The only page here with a meter state other than 0 or 1.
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
void addDynDeq(gallery::Sheet& s)
{
    // The settings give a bell at 1000 with a gain of 9 and a q of 2, applied before either page
    // binds.
    addPage<DynDeq>(s, "DynDeq: a boosted bell", ae::dynRowDynamicEq, {0.3f, 1, 0}, "filt=BP,g=9,f=1000,q=2");
}
void addDynDeq2(gallery::Sheet& s)
{
    // Overall gain reduction stays at zero and the two bands move instead: deviations of 0.4 and
    // -0.3 from unity mean live gains of 1.4 and 0.7. The prefixes "1-" and "2-" address the
    // bands, and "$page=1" brings up the second one, counting from zero.
    addPage<DynDeq2>(s, "DynDeq2: band 2 edited, a cut high shelf", ae::dynRowDualDynamicEq, {0.0f, 1, 0, 0.4f, -0.3f},
                     "1-filt=BP,1-g=9,1-f=300,1-q=2,2-filt=HP12,2-g=-9,2-f=5000,$page=1");
}
void addGateOveta88(gallery::Sheet& s)
{
    addPage<GateOveta88>(s, "GateOveta88", ae::dynRowO88Gate, {0.5f, 0, 0});
}
void addGateBrisa9k(gallery::Sheet& s)
{
    addPage<GateBrisa9k>(s, "GateBrisa9k", ae::dynRowBrisa9000Gate, {0.5f, 0, 0});
}
void addGateHollin(gallery::Sheet& s)
{
    // With all readings at zero, the second cell shows what the tick alone does to the page.
    addPage<GateHollin>(s, "GateHollin: gate idle after the tick", ae::dynRowH241Gate, {0.0f, 0, 0});
}
void addDynAuxCombo(gallery::Sheet& s)
{
    addPage<DynAuxCombo>(s, "DynAuxCombo", ae::dynRowCombo, {0.5f, 1, 0});
}
void addDynKelm902(gallery::Sheet& s)
{
    addPage<DynKelm902>(s, "DynKelm902", ae::dynRowDs902, {0.5f, 0, 0});
}
void addDynOrdoPlus(gallery::Sheet& s)
{
    addPage<DynOrdoPlus>(s, "DynOrdoPlus", ae::dynRowOrdo, {0.0f, 0, 0}, "ton=1");
}
void addDynOneKnob(gallery::Sheet& s)
{
    addPage<DynOneKnob>(s, "DynOneKnob", ae::dynRowOneKnob, {0.0f, 0, 0}, "dag=1,gr=4");
}
void addCompLusk(gallery::Sheet& s)
{
    addPage<CompLusk>(s, "CompLusk", ae::dynRowLusk, {0.25f, 0, 0});
}
void addCompVaro(gallery::Sheet& s)
{
    addPage<CompVaro>(s, "CompVaro", ae::dynRowVaro, {0.25f, 0, 0});
}
void addCompCalmo(gallery::Sheet& s)
{
    addPage<CompCalmo>(s, "CompCalmo", ae::dynRowCalmo, {0.6f, 0, 0});
}
void addCompTavi2250(gallery::Sheet& s)
{
    addPage<CompTavi2250>(s, "CompTavi2250", ae::dynRowTavi2250, {0.15f, 0, 0});
}
void addCompMosk3(gallery::Sheet& s)
{
    addPage<CompMosk3>(s, "CompMosk3", ae::dynRowMosk3, {0.25f, 0, 0});
}
void addCompBrisa9k(gallery::Sheet& s)
{
    addPage<CompBrisa9k>(s, "CompBrisa9k", ae::dynRowBrisa9000, {0.5f, 0, 0});
}
void addCompBrisaG(gallery::Sheet& s)
{
    addPage<CompBrisaG>(s, "CompBrisaG", ae::dynRowBusComp, {0.5f, 0, 0});
}
void addCompQuin100(gallery::Sheet& s)
{
    addPage<CompQuin100>(s, "CompQuin100", ae::dynRowQuin100, {-0.25f, 0, 0});
}
void addDynTesk545(gallery::Sheet& s)
{
    addPage<DynTesk545>(s, "DynTesk545", ae::dynRowTesk, {0.0f, 1, 0});
}
void addDynRider(gallery::Sheet& s)
{
    addPage<DynRider>(s, "DynRider", ae::dynRowRider, {0.2f, 1, -10240});
}
void addDynBrisaWarmth(gallery::Sheet& s)
{
    addPage<DynBrisaWarmth>(s, "DynBrisaWarmth", ae::dynRowWarmth, {0.0f, 0, 0});
}
void addDynCrest(gallery::Sheet& s)
{
    addPage<DynCrest>(s, "DynCrest", ae::dynRowWave, {0.1f, 0, 0});
}
} // namespace

// Each section runs its own add function and so builds its own node; settings made for one page do
// not reach another. A new page needs both a function above and a line here.
ZARN_GALLERY_SECTION("dyn-Comp76Varo", 64, addComp76Varo);
ZARN_GALLERY_SECTION("dyn-CompKelm160", 64, addCompKelm160);
ZARN_GALLERY_SECTION("dyn-CompKelm560", 64, addCompKelm560);
ZARN_GALLERY_SECTION("dyn-CompVesper", 64, addCompVesper);
ZARN_GALLERY_SECTION("dyn-CompH241", 64, addCompH241);
ZARN_GALLERY_SECTION("dyn-CompOveta", 64, addCompOveta);
ZARN_GALLERY_SECTION("dyn-CompOveta88", 64, addCompOveta88);
ZARN_GALLERY_SECTION("dyn-DynDeq", 68, addDynDeq);
ZARN_GALLERY_SECTION("dyn-DynDeq2", 68, addDynDeq2);
ZARN_GALLERY_SECTION("dyn-GateOveta88", 68, addGateOveta88);
ZARN_GALLERY_SECTION("dyn-GateBrisa9k", 68, addGateBrisa9k);
ZARN_GALLERY_SECTION("dyn-GateHollin", 68, addGateHollin);
ZARN_GALLERY_SECTION("dyn-DynAuxCombo", 68, addDynAuxCombo);
ZARN_GALLERY_SECTION("dyn-DynKelm902", 68, addDynKelm902);
ZARN_GALLERY_SECTION("dyn-DynOrdoPlus", 68, addDynOrdoPlus);
ZARN_GALLERY_SECTION("dyn-DynOneKnob", 68, addDynOneKnob);
ZARN_GALLERY_SECTION("dyn-CompLusk", 70, addCompLusk);
ZARN_GALLERY_SECTION("dyn-CompVaro", 70, addCompVaro);
ZARN_GALLERY_SECTION("dyn-CompCalmo", 70, addCompCalmo);
ZARN_GALLERY_SECTION("dyn-CompTavi2250", 70, addCompTavi2250);
ZARN_GALLERY_SECTION("dyn-CompMosk3", 70, addCompMosk3);
ZARN_GALLERY_SECTION("dyn-CompBrisa9k", 70, addCompBrisa9k);
ZARN_GALLERY_SECTION("dyn-CompBrisaG", 70, addCompBrisaG);
ZARN_GALLERY_SECTION("dyn-CompQuin100", 70, addCompQuin100);
ZARN_GALLERY_SECTION("dyn-DynTesk545", 70, addDynTesk545);
ZARN_GALLERY_SECTION("dyn-DynRider", 70, addDynRider);
ZARN_GALLERY_SECTION("dyn-DynBrisaWarmth", 70, addDynBrisaWarmth);
ZARN_GALLERY_SECTION("dyn-DynCrest", 70, addDynCrest);
