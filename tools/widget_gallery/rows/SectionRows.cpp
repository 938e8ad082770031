// Gallery rows of the main window's sections, drawn from a real audio-engine tree: the fader section with a small
// layer, the master section full and compact, the GUI scale chooser, the talk keys and the channel picker in group
// mode.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ae/Ctalkback.h"
#include "app/FaderSection.h"
#include "app/GuiScaleSelect.h"
#include "app/MasterSection.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "popups/ChannelSelect.h"
#include "routing/MeterMuteBox.h"
#include "routing/TalkButton.h"
#include "routing/TalkDestBox.h"

namespace
{
/** The started, reset tree of the program with a few named strips and a six-position editor layer. */
struct SectionShow
{
    // The "on" look of TALK A comes from the last line here; nothing sets TALK B, which therefore
    // shows as off. Names with a space are quoted.
    static constexpr const char* setup[] = {
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.1.fdr=0,/ch.1.tags=#D1",
        "/ch.2.name=GTR,/ch.2.col=4,/ch.2.icon=300,/ch.2.fdr=-5,/ch.2.tags=#D1",
        "/ch.5.name=KICK,/ch.5.col=1,/ch.5.icon=200,/ch.5.fdr=-3",
        "/bus.1.name='MON 1',/bus.1.col=13,/bus.1.fdr=-8,/bus.2.name=WEDGES,/bus.2.col=6",
        "/dca.1.name=VOCALS,/dca.1.col=9,/dca.1.fdr=-2,/main.1.name=PA,/main.1.col=2",
        "/mtx.1.name='DELAY L',/mtx.1.col=6,/mgrp.1.mute=1,/cfg.talk.A.$on=1"};

    // Prepares layer 0 of the edit area in a fixed order: choose the layer, clear it, assign six
    // faders, then update the strip count from the result.
    SectionShow() : engine(gallery::startShowEngine(setup, "sections"))
    {
        auto& local = *engine->localControlEngine;
        local.localPrefs->surfaces[7]->layer->setIndex(0);
        engine->controlEngine->clearEditLayer(0);
        auto* layer = engine->controlEngine->getArea(ce::editArea)->getLayer(0);
        // Pairs of fader type and number, with numbers from 1. The fourth pair is an unassigned
        // position, so the layer also shows a gap: CH 1, CH 2, DCA 1, -, BUS 1, CH 5.
        const int entries[][2] = {{ce::faderChannel, 1}, {ce::faderChannel, 2}, {ce::faderDca, 1},
                                  {ce::faderOff, 0},     {ce::faderBus, 1},     {ce::faderChannel, 5}};
        // The bound has to match the number of pairs above; a larger one would read past the
        // array.
        for (int i = 0; i < 6; ++i)
            layer->getFader(i)->assign(entries[i][0], entries[i][1], 1, true);
        local.localState->updateLayerStripCount(0);
        local.selectedStrip->setIndex(1);
    }

    // Owns the tree; the sheet keeps the show, so the tree is still there when the cells are
    // drawn.
    std::unique_ptr<CaudioEngine> engine;
};

void addSectionRows(gallery::Sheet& sheet)
{
    // Has to exist before the sections are made: FaderSection, MasterSection and TalkButton are
    // not passed the tree, so nothing in these calls would reveal that it is missing.
    auto& show = sheet.keep(std::make_unique<SectionShow>());
    auto& local = *show.engine->localControlEngine;

    auto faders = std::make_unique<FaderSection>();
    faders->setSize(6336, 952);
    faders->refresh();
    sheet.addRow("FaderSection",
                 gallery::cells(gallery::Cell("layer 1: CH 1, CH 2, DCA 1, -, BUS 1, CH 5", std::move(faders))));

    // The sections need the main component only for the GUI scale, which the gallery never applies.
    auto& owner = sheet.keep(std::make_unique<juce::Component>());
    // The owner is kept by the sheet because the sections take it by reference and live on in
    // their cells after this function ends.
    owner.setSize(1400, 1000);
    std::vector<gallery::Cell> masters;
    masters.emplace_back("full, MAIN LR", std::make_unique<MasterSection>(owner));
    // One preference serves the whole tree, so it is 1 only while the compact section is built and
    // sized, and goes back to 0 before the next part is made.
    local.localPrefs->mainCompact->setIndex(1);
    auto compact = std::make_unique<MasterSection>(owner);
    compact->setSize(MasterSection::compactWidth, MasterSection::height);
    masters.emplace_back("compact", std::move(compact));
    local.localPrefs->mainCompact->setIndex(0);
    masters.emplace_back("GuiScaleSelect", std::make_unique<GuiScaleSelect>(owner));
    sheet.addRow("MasterSection", std::move(masters));

    std::vector<gallery::Cell> talk;
    for (int n = 0; n < 2; ++n)
    {
        auto key = std::make_unique<TalkButton>(52, 44, n, juce::Image(), n == 0 ? "TALK A" : "TALK B");
        talk.emplace_back(n == 0 ? "TALK A on" : "TALK B off", std::move(key));
    }
    sheet.addRow("TalkButton", std::move(talk));

    // Buses and matrices share one list of destinations: index 0 is BUS 1 and index 17 is MTX 2,
    // so the matrices begin at index 16.
    auto& talkA = *show.engine->config->talkback->channels[0];
    talkA.destinations[0]->setIndex(1);
    sheet.addRow(
        "TalkDestBox",
        gallery::cells(gallery::Cell("BUS 1 on", std::make_unique<TalkDestBox>("BUS", "1", talkA.destinations[0])),
                       gallery::Cell("MTX 2 off", std::make_unique<TalkDestBox>("MTX", "2", talkA.destinations[17]))));

    std::vector<gallery::Cell> muteBoxes;
    const char* muteCaptions[] = {"unmuted", "muted", "muted by a group"};
    for (int state = 0; state < 3; ++state)
    {
        // Each box gets a parameter of its own, since the three states are shown side by side. The
        // sheet keeps it because the box receives only a plain pointer.
        auto& mute = sheet.keep(std::make_unique<ncl::CparInt>(nullptr));
        mute.defineInt("", nullptr, 0, 0, 2);
        // The state is also the index into muteCaptions, so the captions must stay in the order 0
        // unmuted, 1 muted, 2 muted by a group.
        mute.setIndex(state);
        muteBoxes.emplace_back(muteCaptions[state], std::make_unique<MeterMuteBox>(17, 17, &mute));
    }
    sheet.addRow("MeterMuteBox", std::move(muteBoxes));

    sheet.addRow("ChannelSelect", gallery::cells(gallery::Cell(
                                      "group mode: DCA 1", std::make_unique<ChannelSelect>(show.engine->dcas[0], 0))));
}
} // namespace

ZARN_GALLERY_SECTION("sections", 26, addSectionRows);
