// Gallery sheets of the external effect, chorus, dimension, de-esser and double-vocal pages, each bound to a unit of
// its model; the meter pages once at rest and once after a tick, and the double vocal's arc knob at 0, 50 and 100.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxChorus.h"
#include "pages/fx/FxDeEsser.h"
#include "pages/fx/FxDimension.h"
#include "pages/fx/FxDoubleVocal.h"
#include "pages/fx/FxExternal.h"

#include <array>

namespace
{
// Builds one engine with a unit per page model, then wraps pages bound to those units in captioned
// cells. The sheet keeps the LoopShow, because pages and knobs are handed pointers to its
// parameters and must not outlive it. boundPage makes and binds a page, and feeds it meter values
// when given a Tick; arcKnob shows a single knob on a parameter of the show.
constexpr int sendGroup = 17;
constexpr int externalUnit = 0;

/** Each page's model on a unit of its own; the insert switch the pages show is the gallery's, on. */
struct LoopShow
{
    // Unit numbers in these paths count from 1, while unit() counts from 0: "/fx.3.mdl" sets the
    // model of unit(2).
    static constexpr const char* setup[] = {
        "/fx.1.mdl=EXT",    "/fx.2.mdl=CHORUS", "/fx.3.mdl=DIMCRS", "/fx.4.mdl=DE-S2",
        "/fx.5.mdl=DOUBLE", "/fx.1.egrp=LCL",   "/fx.1.ein=3",      "/fx.1.emode=M/S",
        "/fx.1.trim=-4.5",  "/fx.3.sw2=1",      "/fx.3.in=STEREO",  "/fx.4.gdr=m",
        "/fx.4.lo=20",      "/fx.5.mode=GROUP", "/fx.5.mix=70",     "/fx.5.sprd=35"};

    LoopShow() : engine(gallery::startShowEngine(setup, "fx-loop-pages"))
    {
        // The range comes first, so that index 1 exists when the next line switches the insert on.
        insertOn.defineInt("on", "INSERT", 0, 0, 1);
        insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
        // The left send leaves on A 5; the right one on nothing.
        auto* out = engine->io->outputs[20];
        out->group->setIndex(sendGroup, ncl::noForce, ncl::editorSource);
        // Sends are numbered in pairs, so the left one of unit 0 is 2 * 0 = 0.
        out->input->setIndex(2 * externalUnit, ncl::noForce, ncl::editorSource);
        // Lets the engine take in the routing before a page is bound to it.
        engine->waitIdle();
        for (int i = 0; i < (int) arcValues.size(); ++i)
        {
            // The range 0 to 100 has to hold 50 * i: the three values get 0, 50 and 100, and a
            // fourth would ask for 150.
            arcValues[(size_t) i].defineInt("mix", "MIX", ncl::unitPercent, 0, 100);
            arcValues[(size_t) i].setIndex(50 * i, ncl::noForce, ncl::editorSource);
        }
    }

    ae::Cfxunit& unit(int u) const { return engine->fx->unit(u); }

    // Declared first, so it is destroyed after the parameters below.
    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool insertOn{nullptr};
    std::array<ncl::CparInt, 3> arcValues{ncl::CparInt{nullptr}, ncl::CparInt{nullptr}, ncl::CparInt{nullptr}};
};

/** Output levels and extra meter words of a tick. */
struct Tick
{
    // In 256ths of a dB: -3 dB is -768.
    int left;
    int right;
    // Element i goes to the unit's extra meter i.
    std::array<int, 4> extra;
};

// A null tick leaves the page as bind and resized left it. The trailing args go to the page's
// constructor.
template <typename Page, typename... Args>
std::unique_ptr<Page> boundPage(LoopShow& show, int u, const Tick* tick, Args... args)
{
    auto page = std::make_unique<Page>(args...);
    page->setSlot(u);
    page->bind(&show.insertOn, show.unit(u).genericParams());
    page->resized();
    if (tick != nullptr)
    {
        // The model keeps meter values only while connected.
        const gallery::ShowConnected connected;
        show.unit(u).setOutputMeters(tick->left, tick->right);
        for (int i = 0; i < (int) tick->extra.size(); ++i)
            show.unit(u).setExtraMeter(i, tick->extra[(size_t) i]);
        // Called directly, so no message loop has to run. It must follow the meter writes and come
        // while connected is still in scope.
        page->listenCallback(FxTablePage::meterTickTag, nullptr);
    }
    return page;
}

// The knob gets the address of value, so the caller must keep the parameter alive as long as the
// knob.
std::unique_ptr<juce::Component> arcKnob(ncl::Cpar& value)
{
    auto knob = std::make_unique<FxDoubleVocalRotary>(FxDoubleVocal::arcKnobWidth, FxDoubleVocal::arcKnobHeight,
                                                      FxDoubleVocalRotary::arcStyle);
    knob->setParameter(&value);
    return knob;
}

void addLoopAndModulationPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<LoopShow>());
    constexpr int dB = 256;
    // The null tick must be written out here, since the false after it is for the page's
    // constructor.
    sheet.addRow("FxExternal",
                 gallery::cells(gallery::Cell("effects window, left send on A 5, return LCL 3",
                                              boundPage<FxExternal>(show, externalUnit, nullptr, false))));
    sheet.addRow("FxChorus", gallery::cells(gallery::Cell("bound, insert on", boundPage<FxChorus>(show, 1, nullptr))));
    // -1536 on the left and -768 on the right; the caption names the higher level.
    const Tick dimensionTick{-6 * dB, -3 * dB, {0, 0, 0, 0}};
    sheet.addRow(
        "FxDimension",
        gallery::cells(gallery::Cell("SW 2 on, at rest", boundPage<FxDimension>(show, 2, nullptr)),
                       gallery::Cell("after a tick at -3 dB", boundPage<FxDimension>(show, 2, &dimensionTick))));
    // Both cells share unit 3 and may be built in either order; only the second page is sent a
    // tick.
    const Tick deEsserTick{0, 0, {1001, 601, 11, 160}};
    sheet.addRow("FxDeEsser", gallery::cells(gallery::Cell("MALE, at rest", boundPage<FxDeEsser>(show, 3, nullptr)),
                                             gallery::Cell("after a tick, lamps 255 204 32 128",
                                                           boundPage<FxDeEsser>(show, 3, &deEsserTick))));
    sheet.addRow("FxDoubleVocal",
                 gallery::cells(gallery::Cell("GROUP, MIX 70, SPREAD 35", boundPage<FxDoubleVocal>(show, 4, nullptr))));
    sheet.addRow("FxDoubleVocalRotary", gallery::cells(gallery::Cell("MIX 0", arcKnob(show.arcValues[0])),
                                                       gallery::Cell("MIX 50", arcKnob(show.arcValues[1])),
                                                       gallery::Cell("MIX 100", arcKnob(show.arcValues[2]))));
}
} // namespace

ZARN_GALLERY_SECTION("fx-loop-pages", 69, addLoopAndModulationPages);
