// Gallery rows of the routing tiles on a real tree set up as a small show: source tiles large and small, output
// tiles, the group chooser of three types, an AES50 device chain and the stage-box link panel in its three forms.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciostat.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "popups/AesDevChain.h"
#include "popups/OutputBoxSmall.h"
#include "popups/SourceBox.h"
#include "popups/SourceBoxSmall.h"
#include "popups/SourceGroupSelector.h"
#include "popups/TxOptionbox.h"

namespace
{
// Brings up the tree whose state the routing tiles show. The texts in setup load names, colours,
// modes and routings, and the constructor then writes the head amp, usage, existence and device
// values directly. The row functions take source numbers from entry() and node bundles from
// nodes(), so how a tile looks is mostly decided here and not where the tile is built.
struct RoutingShow
{
    RoutingShow() : engine(gallery::startShowEngine(setup, "routing tiles"))
    {
        // Positions count from 0, while the paths in setup count from 1: position 0 of group 1 is
        // LCL.1 and position 4 is LCL.5.
        auto& local1 = source(1, 0);
        local1.setHeadampType(1);
        local1.phantom->setIndex(1, ncl::force, ncl::editorSource);
        local1.effectiveMute->setInt(1, ncl::force, ncl::editorSource);
        source(1, 4).setHeadampType(1);
        // Marks LCL 1 and both halves of the stereo pair LCL 5/6 as used. LCL 8 (position 7) is
        // not in the list, which gives the small tiles their "not in use" cell although setup
        // names and colours it.
        for (int position : {0, 4, 5})
            source(1, position).usage->setIndex(1, ncl::force, ncl::editorSource);
        source(2, 0).usage->setIndex(1, ncl::force, ncl::editorSource);
        source(1, 23).exists = false;
        // The fourth output keeps the routing that setup gives LCL.4, so its cell shows an output
        // that is unavailable in spite of an assigned source.
        engine->io->outputs[3]->exists = false;
        // The cast is to a reference, so a node of another type throws std::bad_cast instead of
        // giving a null pointer. Port index 0 is the one that the "port A" chain is set to.
        dynamic_cast<ae::Ciostat&>(*engine->stat->portStatus[0])
            .devices->setFromText("SB3216,sb1608-2,PMHUB16", -1, ncl::force, ncl::editorSource);
        // The third field is empty, so the list has four places but only three names.
        engine->stat->txDevices->setFromText("TXS3216,TXD88,,TXIO16", -1, ncl::force, ncl::editorSource);
        engine->stat->txStat->setFromText("OK", -1, ncl::force, ncl::editorSource);
        // Waits before the constructor returns, because the row functions build their tiles on
        // this state straight afterwards.
        engine->waitIdle();
    }

    static constexpr const char* setup[] = {
        "/io.in.LCL.1.name=KICK,/io.in.LCL.1.col=13,/io.in.LCL.1.icon=200",
        "/io.in.LCL.5.name=KEYS,/io.in.LCL.5.col=5,/io.in.LCL.5.icon=300,/io.in.LCL.5.mode=ST",
        "/io.in.AUX.1.name=AMBIENCE,/io.in.AUX.1.col=4,/io.in.AUX.1.mode=M/S,/io.in.AUX.1.pol=1",
        "/io.in.LCL.8.name=SPARE,/io.in.LCL.8.col=17",
        "/bus.2.name='MON 2',/bus.2.col=13,/bus.2.icon=520",
        "/io.out.LCL.1.grp=LCL,/io.out.LCL.1.in=5,/io.out.LCL.2.grp=BUS,/io.out.LCL.2.in=4",
        "/io.out.LCL.4.grp=LCL,/io.out.LCL.4.in=1",
    };

    // The looked-up pointer is dereferenced without a test, so group and position must name a
    // source that the tree has.
    ae::Csource& source(int group, int position) { return *engine->io->source(ae::sourceNumberOf(group, position)); }
    int entry(int group, int position) { return ae::sourceNumberOf(group, position); }
    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), engine->localControlEngine->tickTrigger); }

    // Owns the tree that the tiles' nodes come from, so the show has to outlast the function that
    // builds the cells; addRoutingTileRows hands it to the sheet for that.
    std::unique_ptr<CaudioEngine> engine;
};

void addSourceBoxRow(gallery::Sheet& sheet, RoutingShow& show)
{
    auto tile = [&](int group, int position)
    {
        auto box = std::make_unique<SourceBox>(1, SourceBox::withAddSymbol, show.nodes());
        box->setSource(show.entry(group, position), nullptr);
        return box;
    };
    // Source number 0 means that no source is set, which leaves the box with its add symbol.
    auto empty = std::make_unique<SourceBox>(1, SourceBox::withAddSymbol, show.nodes());
    empty->setSource(0, nullptr);
    sheet.addRow("SourceBox", gallery::cells(gallery::Cell("mono, 48V on, muted", tile(1, 0)),
                                             gallery::Cell("stereo LCL 5/6, head amp", tile(1, 4)),
                                             gallery::Cell("mid/side AUX 1/2", tile(2, 0)),
                                             gallery::Cell("BUS 3 (fixed pair)", tile(14, 2)),
                                             gallery::Cell("empty, add symbol", std::move(empty))));
}

void addSmallTileRow(gallery::Sheet& sheet, RoutingShow& show)
{
    auto tile = [&](int group, int position, bool compact)
    {
        auto small = std::make_unique<SourceBoxSmall>(1, compact, show.nodes());
        small->setSource(show.entry(group, position), nullptr);
        return small;
    };
    // The captions rely on values set in RoutingShow: LCL 24 (position 23) no longer exists there,
    // and the AUX 1 polarity and mid/side mode come from setup.
    sheet.addRow("SourceBoxSmall", gallery::cells(gallery::Cell("in use, 48V, muted", tile(1, 0, false)),
                                                  gallery::Cell("not in use", tile(1, 7, false)),
                                                  gallery::Cell("not available", tile(1, 23, false)),
                                                  gallery::Cell("compact with gain", tile(1, 4, true)),
                                                  gallery::Cell("polarity, mid/side", tile(2, 0, false)),
                                                  gallery::Cell("BUS 3L", tile(14, 4, false))));
}

void addOutputRow(gallery::Sheet& sheet, RoutingShow& show)
{
    auto tile = [&](int position)
    {
        // The constructor is given a number from 1, setOutput() an index from 0: tile(0) passes 1
        // and then 0. Output index 2 has no line in setup, hence "nothing routed".
        auto output = std::make_unique<OutputBoxSmall>(position + 1, show.nodes(), nullptr, nullptr);
        output->setOutput(position);
        return output;
    };
    sheet.addRow("OutputBoxSmall",
                 gallery::cells(gallery::Cell("LCL 5L routed", tile(0)), gallery::Cell("BUS routed", tile(1)),
                                gallery::Cell("nothing routed", tile(2)), gallery::Cell("not available", tile(3))));
}

void addChooserRow(gallery::Sheet& sheet, RoutingShow& show)
{
    // All three choosers are bound to this one parameter, so they stand on the same group and
    // differ only in their type.
    auto& group = sheet.makeParameter();
    group.defineInt("dev", nullptr, 0, 1, 18);
    group.setIndex(4, ncl::force, ncl::editorSource);
    sheet.addRow("SourceGroupSelector",
                 gallery::cells(
                     gallery::Cell("type 0", std::make_unique<SourceGroupSelector>(&group, 0, show.nodes())),
                     gallery::Cell("type 5", std::make_unique<SourceGroupSelector>(&group, 5, show.nodes())),
                     gallery::Cell("type 7, outputs", std::make_unique<SourceGroupSelector>(&group, 7, show.nodes()))));
}

void addDeviceRows(gallery::Sheet& sheet, RoutingShow& show)
{
    auto chain = std::make_unique<AesDevChain>(680, show.nodes());
    chain->setPort(0);
    // Port index 2 gets no device list in RoutingShow, so this chain is the counterpart to the
    // filled one.
    auto none = std::make_unique<AesDevChain>(680, show.nodes());
    none->setPort(2);
    sheet.addRow("AesDevChain", gallery::cells(gallery::Cell("port A, three devices", std::move(chain)),
                                               gallery::Cell("port C", std::move(none))));
    sheet.addRow(
        "TxOptionbox",
        gallery::cells(
            gallery::Cell("stand-alone 502", std::make_unique<TxOptionbox>(502, TxOptionbox::standAlone, show.nodes())),
            gallery::Cell("stand-alone 600",
                          std::make_unique<TxOptionbox>(600, TxOptionbox::standAlone, show.nodes()))));
    sheet.addRow("TxOptionbox",
                 gallery::cells(gallery::Cell(
                     "embedded 680", std::make_unique<TxOptionbox>(680, TxOptionbox::embeddedRow, show.nodes()))));
}

void addRoutingTileRows(gallery::Sheet& sheet)
{
    // Must come first: each row function takes its nodes from this show, and the sheet keeps it
    // after this function has returned.
    auto& show = sheet.keep(std::make_unique<RoutingShow>());
    addSourceBoxRow(sheet, show);
    addSmallTileRow(sheet, show);
    addOutputRow(sheet, show);
    addChooserRow(sheet, show);
    addDeviceRows(sheet, show);
}
} // namespace

ZARN_GALLERY_SECTION("routing-tiles", 51, addRoutingTileRows);
