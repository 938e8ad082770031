// Gallery rows of the source selector on a small show: a stereo pair on LOCAL IN, the source editor's form with its
// tag pills and marks, a mute group's members on an AES50 page, the USER SIGNAL, AES50 and TELLIX pages, and the tag
// editor in both forms.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Ciostat.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "popups/SourceSelector.h"
#include "popups/TagEditor.h"

namespace
{
// Holds the engine and prepares every state the cells show. Names, colours and the stereo mode go
// in as start-up texts; tags, usage and device lists are written straight to the tree nodes
// afterwards.
struct SelectorShow
{
    SelectorShow() : engine(gallery::startShowEngine(setup, "source selector"))
    {
        source(1, 0).tags->setFromText("VOX,#M2,#D3,LEAD,STAGE,LEFT,SPARE", -1, ncl::force, ncl::editorSource);
        // Positions are zero-based, so these are local inputs 1, 2, 5, 6 and 7: the named ones,
        // both sides of the pair on 5 and 6, and input 2 without a name.
        for (int position : {0, 1, 4, 5, 6})
            source(1, position).usage->setIndex(1, ncl::force, ncl::editorSource);
        // Group 3 is the AES50 A page. The #M1 tag makes these five sources members of the first
        // mute group, the one the mode 6 cell is opened on.
        for (int position : {3, 4, 9, 17, 30})
            source(3, position).tags->setFromText("#M1", -1, ncl::force, ncl::editorSource);
        // Casting to a reference means a port status of another class throws std::bad_cast here
        // instead of giving a null pointer.
        dynamic_cast<ae::Ciostat&>(*engine->stat->portStatus[0])
            .devices->setFromText("SB3216,sb1608-2,PMHUB16", -1, ncl::force, ncl::editorSource);
        engine->stat->txDevices->setFromText("TXS3216,TXD88,,TXIO16", -1, ncl::force, ncl::editorSource);
        engine->stat->txStat->setFromText("OK", -1, ncl::force, ncl::editorSource);
        engine->config->solo->sourceSolo->setIndex(1, ncl::force, ncl::editorSource);
        // Strip 2 is channel 3, and the next line selects it. The pop-up tag editor is given no
        // target of its own, so its caption "channel 3" relies on this pair of lines.
        engine->strips[2]->tags->setFromText("#D3,#M2,TALK.ON,VOX", -1, ncl::force, ncl::editorSource);
        engine->localControlEngine->selectedStrip->setIndex(2, ncl::force, ncl::editorSource);
        engine->waitIdle();
    }

    static constexpr const char* setup[] = {
        "/io.in.LCL.1.name=KICK,/io.in.LCL.1.col=13,/io.in.LCL.1.icon=200",
        "/io.in.LCL.5.name=KEYS,/io.in.LCL.5.col=5,/io.in.LCL.5.icon=300,/io.in.LCL.5.mode=ST",
        "/io.in.LCL.7.name=GTR,/io.in.LCL.7.col=9",
        "/dca.3.name=VOCALS,/dca.3.col=3",
        "/mgrp.2.name=DRUMS",
    };

    // Both arguments are turned into one source number; the position is zero-based, so (1, 0) is
    // LOCAL IN 1. The result is dereferenced unchecked, so the pair must name an existing source.
    ae::Csource& source(int group, int position) { return *engine->io->source(ae::sourceNumberOf(group, position)); }
    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), engine->localControlEngine->tickTrigger); }

    std::unique_ptr<CaudioEngine> engine;
    /** Shown scrolled down to the device chain under its tiles. */
    SourceSelector* scrolledToChain = nullptr;
};

/** A selector of a mode on a page, pointed at (group step, index step) through the sheet's own targets. */
std::unique_ptr<SourceSelector> selectorOn(gallery::Sheet& sheet, SelectorShow& show, int mode, int groupStep,
                                           int indexStep, bool multiSelect = false)
{
    // Every selector gets its own two parameters, so several pages can stand side by side without
    // moving each other. Steps count from the lower end of the range: index step 4 in 1 to 64 is
    // input 5, where the stereo pair begins.
    auto& group = sheet.makeParameter();
    group.defineInt("srcgrp", nullptr, 0, 0, 18);
    group.setIndex(groupStep, ncl::force, ncl::editorSource);
    auto& index = sheet.makeParameter();
    index.defineInt("srcin", nullptr, 0, 1, 64);
    index.setIndex(indexStep, ncl::force, ncl::editorSource);
    auto selector = std::make_unique<SourceSelector>(mode, nullptr, multiSelect, show.nodes());
    selector->setTarget(&group, &index);
    return selector;
}

void addSelectorRows(gallery::Sheet& sheet, SelectorShow& show)
{
    // Built ahead of its row because the marks are set on its tiles, which must happen before the
    // pointer is moved into the cell.
    auto editor = selectorOn(sheet, show, selector::sourceEditor, 0, 0, true);
    editor->getGrid().tile(2).mark = true;
    editor->getGrid().tile(3).mark = true;
    sheet.addRow("SourceSelector",
                 gallery::cells(gallery::Cell("mode 0, LOCAL IN, stereo pair",
                                              selectorOn(sheet, show, selector::inputSourceOverlay, 1, 4)),
                                gallery::Cell("mode 4, tags, SRC SOLO, RENAME, marks", std::move(editor))));

    // This selector takes its page from a shared parameter instead of a target, so the page is set
    // before it is made. Its steps are numbered differently: 2 is AES50 A here, while selectorOn
    // reaches that page with group step 3.
    muteGroupSelectorPage().setIndex(2, ncl::force, ncl::editorSource);
    sheet.addRow(
        "SourceSelector",
        gallery::cells(gallery::Cell("mode 6, AES50 A, members framed",
                                     std::make_unique<SourceSelector>(selector::muteGroup, show.engine->muteGroups[0],
                                                                      false, show.nodes())),
                       gallery::Cell("USER SIGNAL", selectorOn(sheet, show, selector::outputRouting, 12, 30))));
    auto aes50 = selectorOn(sheet, show, selector::externalEffects, 3, 0);
    // The plain pointer is taken before the move, since the cell owns the selector afterwards. It
    // is used once more, to scroll the page.
    show.scrolledToChain = aes50.get();
    sheet.addRow("SourceSelector",
                 gallery::cells(gallery::Cell("AES50 A, device chain", std::move(aes50)),
                                gallery::Cell("TELLIX, stage-box panel",
                                              selectorOn(sheet, show, selector::sourceEditorOverlay, 6, 0))));
}

void addTagEditorRow(gallery::Sheet& sheet, SelectorShow& show)
{
    auto embedded = std::make_unique<TagEditor>(TagEditor::embedded);
    // The embedded form edits the node it is given, here the tags of LOCAL IN 1 set up by the
    // show.
    embedded->setTarget(show.source(1, 0).tags);
    sheet.addRow("TagEditor",
                 gallery::cells(gallery::Cell("pop-up, channel 3", std::make_unique<TagEditor>(TagEditor::popUp)),
                                gallery::Cell("embedded, LOCAL IN 1", std::move(embedded))));
}

void addSourceSelectorRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<SelectorShow>());
    addSelectorRows(sheet, show);
    addTagEditorRow(sheet, show);
    // The page jumps and the tag changes reach the selectors as notices on the message thread.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    // Scrolling waits until the notices have been delivered, so that a page jump still under way
    // cannot come after it. The pointer is filled in by addSelectorRows, which therefore has to
    // run first.
    show.scrolledToChain->viewport.setViewPosition(0, SourceBoxes::deviceChainY);
}
} // namespace

ZARN_GALLERY_SECTION("source-selector", 52, addSourceSelectorRows);
