// Gallery rows of the shared pop-ups, bound to a real audio-engine tree set up as a small show: the icon selector, the
// name, icon and colour pop-up of a channel (link off and on), a DCA and a mute group, the EQ/RTA settings of the
// channel EQ and pre-EQ views, the key-source picker of a channel and of a bus, and the direct-source selector on its
// CH and MAIN pages.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Ciousersignal.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "models/dynamics/Cdynsidechain.h"
#include "popups/DirSourceSelector.h"
#include "popups/EqSetup.h"
#include "popups/IconSelector.h"
#include "popups/KeySourceAssign.h"
#include "popups/SetupIconColName.h"

namespace
{
/**
    The started, reset tree of the program as a small show. Every icon a pop-up edits is a drum (category 2): the icon
    selectors share one page, and this way each shows the page of its own icon.
*/
struct PopupShow
{
    PopupShow() : engine(gallery::startShowEngine(setup, "pop-ups")) {}

    static constexpr const char* setup[] = {
        "/ch.1.name=KICK,/ch.1.col=13,/ch.1.icon=200,/ch.1.led=1,/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1",
        "/ch.2.name=SNARE,/ch.2.col=1,/ch.2.icon=202,/ch.2.in.conn.grp=LCL,/ch.2.in.conn.in=2",
        "/io.in.LCL.2.name='SN TOP',/io.in.LCL.2.col=6,/io.in.LCL.2.icon=203,/ch.2.clink=1",
        "/ch.3.name='HI HAT',/ch.3.col=14,/ch.3.icon=205,/ch.4.name=TOMS,/ch.4.col=8,/ch.4.icon=206",
        "/ch.5.name=OVH,/ch.5.col=4,/ch.5.icon=210,/ch.12.name=BASS,/ch.12.col=5,/ch.12.icon=300",
        "/ch.12.dyn.on=1,/ch.12.dynsc.src=CH.5",
        "/aux.1.name=PLAYBACK,/aux.1.col=4,/aux.1.icon=606,/bus.1.name='MON 1',/bus.1.col=13,/bus.1.icon=520",
        "/bus.2.name='MON 2',/bus.2.col=13,/bus.2.icon=520,/bus.1.dynsc.src=MAIN.1",
        "/main.1.name=PA,/main.1.col=2,/main.1.icon=509,/main.2.name=FILL,/main.2.col=2,/main.2.icon=515",
        "/main.3.name=SUB,/main.3.col=2,/main.3.icon=506,/mtx.1.name='DELAY L',/mtx.1.col=6,/mtx.1.icon=514",
        "/dca.1.name=DRUMS,/dca.1.col=3,/dca.1.icon=211,/dca.1.led=1,/mgrp.3.name=BAND",
        "/io.in.USR.1.user.grp=CH,/io.in.USR.1.user.in=3,/io.in.USR.1.user.tap=POST",
        "/io.in.USR.2.user.grp=MAIN,/io.in.USR.2.user.in=2,/io.in.USR.2.user.lr=L",
    };

    CcontrolEngine& local() { return *engine->localControlEngine; }
    ce::Crtaconfig& display() { return *local().config->rta; }
    ae::Ciousersignal& user(int number)
    {
        for (int g = 0; g < ae::sourceGroupCount; ++g)
            if (ae::sourceGroup(g).kind == ae::SourceKind::userSignal)
                return *engine->io->source(ae::sourceGroup(g).start + number - 1)->userSignal;
        return *engine->io->source(0)->userSignal;
    }

    std::unique_ptr<CaudioEngine> engine;
};

void addIconSelectorRow(gallery::Sheet& sheet, PopupShow& show)
{
    auto selector = std::make_unique<gui_modules::IconSelector>();
    selector->setTarget(show.engine->strips[4]->icon, true);
    sheet.addRow("IconSelector", gallery::cells(gallery::Cell("page 2, icon 210 outlined", std::move(selector))));
}

void addNameIconColourRows(gallery::Sheet& sheet)
{
    auto channel = std::make_unique<SetupIconColName>();
    channel->setChannel(0);
    auto linked = std::make_unique<SetupIconColName>();
    linked->setChannel(1);
    sheet.addRow("SetupIconColName", gallery::cells(gallery::Cell("channel 1, link off", std::move(channel))));
    sheet.addRow("SetupIconColName",
                 gallery::cells(gallery::Cell("channel 2, link on: its source", std::move(linked))));

    auto dca = std::make_unique<SetupIconColName>();
    dca->setDca(0);
    auto muteGroup = std::make_unique<SetupIconColName>();
    muteGroup->setMuteGroup(2);
    sheet.addRow("SetupIconColName", gallery::cells(gallery::Cell("DCA 1, solo mode LIVE", std::move(dca)),
                                                    gallery::Cell("mute group 3", std::move(muteGroup))));
}

void addEqSetupRow(gallery::Sheet& sheet, PopupShow& show)
{
    // Over a narrower view than the editor's, which still holds the whole box.
    constexpr int shownWidth = 760;
    auto& rta = show.display();
    auto channelEq = std::make_unique<EqSetup>(rta.eqDisplay, rta.eqColour, rta.channelEqTap, EqSetup::channelEqView);
    auto preEq = std::make_unique<EqSetup>(rta.eqDisplay, rta.eqColour, nullptr, EqSetup::otherView);
    for (auto* setup : {channelEq.get(), preEq.get()})
        setup->setSize(shownWidth, setup->getHeight());
    sheet.addRow("EqSetup", gallery::cells(gallery::Cell("channel EQ view (mode 1), channel 1", std::move(channelEq)),
                                           gallery::Cell("pre-EQ view (mode 0, no tap)", std::move(preEq))));
}

void addKeySourceRows(gallery::Sheet& sheet, PopupShow& show)
{
    auto& selected = *show.local().selectedStrip;
    for (const int strip : {11, 48})
    {
        selected.setIndex(strip);
        auto picker = std::make_unique<KeySourceAssign>(KeySourceAssign::width, KeySourceAssign::height, 0);
        picker->setTarget(&show.engine->strips[strip]->dynKey->getSource());
        sheet.addRow("KeySourceAssign",
                     gallery::cells(
                         gallery::Cell(strip == 11 ? "channel 12, key CH.5" : "bus 1, key MAIN.1", std::move(picker))));
    }
    // The EQ settings above follow the selection: they show channel 1's bands.
    selected.setIndex(0);
}

void addDirSourceRows(gallery::Sheet& sheet, PopupShow& show)
{
    // The panel stands from x 360 on; the source editor's area to its left is only dimmed.
    constexpr int shownWidth = DirSourceSelector::panelX + 700;
    for (const int number : {1, 2})
    {
        auto selector = std::make_unique<DirSourceSelector>(shownWidth, 440, 0);
        auto& user = show.user(number);
        selector->setTarget(user.group, user.input, user.tap, user.side);
        sheet.addRow("DirSourceSelector",
                     gallery::cells(gallery::Cell(number == 1 ? "CH page, CH 3 POST" : "MAIN page, MAIN 2 L",
                                                  std::move(selector))));
    }
}

void addPopupRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<PopupShow>());
    addIconSelectorRow(sheet, show);
    addNameIconColourRows(sheet);
    addEqSetupRow(sheet, show);
    addKeySourceRows(sheet, show);
    addDirSourceRows(sheet, show);
}
} // namespace

ZARN_GALLERY_SECTION("pop-ups", 49, addPopupRows);
