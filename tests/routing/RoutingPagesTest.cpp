// The channel input page and the output group page on a real tree: their tables, picks patched or reverted through
// the source picker with each copy mode, the boxes' looks, auto-increment, the shared lock, the selection followed
// from the editor and from other pages, and the output groups' grids, names and marks.
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "ae/Csysconfig.h"
#include "ae/IoGroups.h"
#include "ce/Clocalprefs.h"
#include "popups/PopupTestSupport.h"
#include "routing/InputEdit.h"
#include "routing/OutputEdit.h"
#include "strips/StripTestSupport.h"

namespace
{
// Runs the input and output routing pages on a real engine and checks what their picks write to
// the model and show on screen. A pick goes through the source picker. With the lock open it
// patches the selected strip or output, and with it closed the page returns to the real
// connection. Patching involves the engine's own threads, so tests call settle() before reading
// results. Both pages are built from the same nodes and so share one lock, while the selections
// and the copy mode belong to the fixture.
constexpr int localIn = 1;
constexpr int auxIn = 2;
constexpr int aes50A = 3;
constexpr juce::uint32 stereoColour = 0xff829900;

// Holds the parameters the pages edit and helpers to reach the engine's strips and sources. A lock
// value of 1 means routing is open, and SetUp starts each test with it closed.
class RoutingPagesTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // The value runs from 1 to 48 but setIndex() counts from 0, so index 4 is channel 5 and
        // index 47 the last channel.
        selection.defineInt("inpidx", nullptr, 0, 1, 48);
        outputSelection.defineInt("outidx", nullptr, 0, 1, ae::ioOutputCount);
        outputGroup.defineInt("", nullptr, 0, 1, ae::outputGroupCount);
        copyMode.defineEnum("", nullptr, 0, patch::copyModeCount, patch::copyModeNames, false);
        lock().setIndex(0);
    }

    RoutingPageNodes nodes()
    {
        RoutingPageNodes n;
        n.tiles = RoutingTileNodes::of(engine.get(), local().tickTrigger);
        n.strips = engine->strips;
        // This is the parameter lock() returns, so a test and both pages act on the same one.
        n.routingUnlock = local().viewFlag;
        n.editorSelection = local().selectedStrip;
        n.consoleModel = local().localPrefs->consoleModel;
        return n;
    }
    ncl::Cpar& lock() { return *local().viewFlag; }
    // Positions count from 0 within a group and source numbers from 1: position 2 of the local
    // group is source 3, shown as LCL3.
    ae::Csource& source(int group, int position) { return *engine->io->source(ae::sourceNumberOf(group, position)); }
    ae::Cchinput& input(int strip) { return *engine->strips[strip]->input; }
    /** A pick on the picker as the user makes it: the group's page, then the tile. */
    void pickOn(SourceSelector& picker, int group, int position)
    {
        // The rule's offset turns a group number into a page index, so the helper works with the
        // picker of either page. On the input page group 2, the AUX inputs, is page 1.
        picker.getPageParameter().setIndex(group - picker.getRule().offset);
        // The page change has to be delivered first, since the position is then picked on the page
        // being shown.
        deliver();
        picker.selectSource(position);
        settle();
    }
    /** The tree's threads, then the notices and the posted events. */
    void settle()
    {
        // The first delivery can give the engine's threads work, and what they finish raises new
        // notices, so a second one is needed after the wait.
        deliver();
        engine->waitIdle();
        deliver();
    }

    ncl::CparInt selection{nullptr};
    ncl::CparInt outputSelection{nullptr};
    ncl::CparInt outputGroup{nullptr};
    ncl::CparEnum copyMode{nullptr};
};
} // namespace

TEST_F(RoutingPagesTest, BothPagesStandAsTheirTablesSay)
{
    InputEdit in(selection, copyMode, nodes());
    // The last argument names a placement problem that is expected here; others still fail the
    // check.
    zarn::test::expectStandsAsTableSays(in, InputEdit::Layout::placements, {}, {"child 10 lies outside its parent"});
    InputChBox& box = in.getBox(0);
    zarn::test::expectStandsAsTableSays(box, InputChBox::Layout::placements,
                                        {{InputChBox::Layout::clickArea, InputChBox::Layout::topLabel},
                                         {InputChBox::Layout::clickArea, InputChBox::Layout::bottomLabel}});
    // Boxes stand eight to a row, 62 pixels apart: box 9 is in column 1 at x = 72, and box 47 in
    // column 7 at 72 + 6 * 62 = 444.
    EXPECT_EQ(in.getBox(9).getBounds(), juce::Rectangle<int>(72, 128, 56, 56));
    EXPECT_EQ(in.getBox(47).getBounds(), juce::Rectangle<int>(444, 378, 56, 56));

    OutputEdit out(outputSelection, outputGroup, nodes());
    using OL = OutputEdit::Layout;
    zarn::test::expectStandsAsTableSays(out, OL::placements,
                                        {{OL::title, OL::groupName},
                                         {OL::groupField, OL::title},
                                         {OL::groupField, OL::groupName},
                                         {OL::viewport, OL::linkPanel}},
                                        {"child 7 lies outside its parent", "child 8 lies outside its parent"});
    // The grid's height depends on how many outputs it shows, so it is sized for eight before
    // being compared with its table.
    out.getGrid().setSize(OutputBoxes::width, OutputBoxes::heightFor(8));
    zarn::test::expectLaidOutFromTable(out.getGrid(), OutputBoxes::Layout::placements);
}

TEST_F(RoutingPagesTest, AnUnlockedPickPatchesTheStripALockedOneShowsItsRealSourceAgain)
{
    InputEdit page(selection, copyMode, nodes());
    selection.setIndex(4); // channel 5
    lock().setIndex(1);
    settle();
    // Position 2 of the local group must reach the strip in three forms, group 1, input 2 and
    // source number 3, and the box as the label LCL3.
    pickOn(page.getPicker(), localIn, 2);
    EXPECT_EQ(input(4).mainGroup->getIndex(), localIn);
    EXPECT_EQ(input(4).mainInput->getIndex(), 2);
    EXPECT_EQ(input(4).mainId->getIndex(), 3);
    EXPECT_EQ(page.getBox(4).bottomLabel.getText(), "LCL3");

    lock().setIndex(0);
    settle();
    // With the lock closed the strip keeps source 3, and the page's own group and input, which the
    // pick had moved towards AUX, must return to the local group and position 2.
    pickOn(page.getPicker(), auxIn, 0);
    EXPECT_EQ(input(4).mainId->getIndex(), 3);
    EXPECT_EQ(page.getSourceGroup().getIndex(), localIn);
    EXPECT_EQ(page.getSourceInput().getIndex(), 2);

    // Closing the lock turns the picker to the strip's group at once; so does clicking the selected box.
    page.getPicker().getPageParameter().setIndex(auxIn - 1);
    // The lock is opened while the picker stands on the AUX page, so that closing it again is what
    // has to turn the picker back.
    lock().setIndex(1);
    settle();
    lock().setIndex(0);
    settle();
    EXPECT_EQ(page.getPicker().getPage(), localIn - 1);
    // The page's group is put wrong on purpose with the lock closed. A click on the box already
    // selected does not change the selection, yet it must still restore the group.
    page.getSourceGroup().setIndex(auxIn);
    page.getBox(4).clickArea.triggerClick();
    settle();
    EXPECT_EQ(selection.getIndex(), 4);
    EXPECT_EQ(page.getSourceGroup().getIndex(), localIn);
}

TEST_F(RoutingPagesTest, CopyModesNameTheChannelOrTheSourceAndNothingDarkensTheBox)
{
    InputEdit page(selection, copyMode, nodes());
    auto& a3 = source(aes50A, 2);
    // Mode 1 makes the source a stereo pair, and with an empty name there is nothing to copy. The
    // strip must then get a name made from the pair: positions 2 and 3 count from 1 as "A 3/4".
    // The label below writes the same connection without the space, in the stereo colour.
    a3.mode->setIndex(1);
    a3.name->setFromText("");
    a3.colour->setIndex(4);
    selection.setIndex(2);
    lock().setIndex(1);
    copyMode.setIndex(patch::sourceToChannel);
    settle();
    pickOn(page.getPicker(), aes50A, 2);
    auto& box = page.getBox(2);
    EXPECT_EQ(ncl::copiedText(engine->strips[2]->name), "A 3/4");
    EXPECT_EQ(box.topLabel.getText(), "A 3/4");
    EXPECT_EQ(box.bottomLabel.getText(), "A3/4");
    EXPECT_EQ(box.bottomLabel.findColour(juce::Label::textColourId), juce::Colour(stereoColour));
    EXPECT_EQ(box.getBandColour(), gui_modules::channelColour(4));

    // CH->SRC: the source takes the strip's look.
    engine->strips[2]->name->setFromText("Vox");
    engine->strips[2]->icon->setIndex(12);
    copyMode.setIndex(patch::channelToSource);
    settle();
    // The strip is already connected to this source, so the pick changes no patch; the name and
    // icon must be copied all the same.
    pickOn(page.getPicker(), aes50A, 2);
    EXPECT_EQ(ncl::copiedText(a3.name), "Vox");
    EXPECT_EQ(a3.icon->getIndex(), 12);

    // NONE with SRC->CH: no name, a darkened band, a grey name and the strip's number below.
    copyMode.setIndex(patch::sourceToChannel);
    settle();
    page.getPicker().noneButton.triggerClick();
    settle();
    EXPECT_EQ(input(2).mainId->getIndex(), 0);
    EXPECT_EQ(ncl::copiedText(engine->strips[2]->name), "");
    EXPECT_TRUE(box.isUnconnected());
    EXPECT_EQ(box.topLabel.findColour(juce::Label::textColourId), palette(gui_modules::grey5));
    EXPECT_EQ(box.bottomLabel.getText(), "3");
    // The band colour the box reports stays as it was and the darkening happens in painting, so a
    // painted pixel is compared with it. The point lies in the band, halfway across the 56 pixel
    // wide box.
    const auto shot = zarn::test::snapshot(box);
    EXPECT_NE(shot.getPixelAt(28, 4), box.getBandColour());
    EXPECT_LT(shot.getPixelAt(28, 4).getBrightness(), box.getBandColour().getBrightness());
}

TEST_F(RoutingPagesTest, AutoIncrementWrapsUnlocksBothPagesAndAltRelabelsTheBoxes)
{
    InputEdit in(selection, copyMode, nodes());
    OutputEdit out(outputSelection, outputGroup, nodes());
    // Switching auto-increment on must open the lock by itself; the test has not touched it.
    in.getAutoIncrement().setIndex(1);
    settle();
    EXPECT_EQ(lock().getIndex(), 1);
    // From the last strip the selection has to wrap to 0, while the pick itself still lands on
    // strip 47: local position 7 is source 8.
    selection.setIndex(47);
    settle();
    pickOn(in.getPicker(), localIn, 7);
    EXPECT_EQ(selection.getIndex(), 0);
    EXPECT_EQ(input(47).mainId->getIndex(), 8);

    // ALT: every box from the alternative connections; locked, the picker on the alternative source's group.
    for (int s = 0; s < InputEdit::stripCount; ++s)
        input(s).altGroup->setIndex(auxIn);
    // Only strip 0 gets another input: position 3 reads AUX4, while strip 40, left at position 0,
    // reads AUX1.
    input(0).altInput->setIndex(3);
    lock().setIndex(0);
    in.getConnection().setIndex(patch::altConnection);
    settle();
    EXPECT_EQ(in.getBox(0).bottomLabel.getText(), "AUX4");
    EXPECT_EQ(in.getBox(40).bottomLabel.getText(), "AUX1");
    EXPECT_EQ(in.getPicker().getPage(), auxIn - 1);

    // The output page's key opens the same lock.
    out.getAutoIncrement().setIndex(1);
    settle();
    EXPECT_EQ(lock().getIndex(), 1);
}

TEST_F(RoutingPagesTest, TheInputPageFollowsOnlyTheEditorsInputStrips)
{
    InputEdit page(selection, copyMode, nodes());
    local().selectedStrip->setIndex(12);
    settle();
    EXPECT_EQ(selection.getIndex(), 12);
    EXPECT_EQ(page.selectedBox(), &page.getBox(12));
    // Input strips are 0 to 47, so 48 is the first index beyond them. The page must keep channel
    // index 12 for each of these.
    for (int bus : {48, 60, 75})
    {
        local().selectedStrip->setIndex(bus);
        settle();
        EXPECT_EQ(selection.getIndex(), 12) << bus;
    }
}

TEST_F(RoutingPagesTest, OutputGroupsSizeTheGridNameTheModuleAndScrollBackToTheTop)
{
    OutputEdit page(outputSelection, outputGroup, nodes());
    // This group has two outputs, so tiles 0 and 1 show, the third is hidden and the band shrinks
    // to fit.
    outputGroup.setIndex(10);
    settle();
    EXPECT_TRUE(page.getGrid().getTile(1).isVisible());
    EXPECT_FALSE(page.getGrid().getTile(2).isVisible());
    EXPECT_EQ(page.tileBand().getHeight(), 68);
    EXPECT_FALSE(page.getPicker().isVisible()); // the selection lies in LOCAL OUT

    outputGroup.setIndex(7);
    settle();
    EXPECT_EQ(page.getGrid().getHeight(), 504);
    EXPECT_TRUE(page.getGrid().getTile(63).isVisible());
    page.getViewport().setViewPosition(0, 120);
    // Makes sure the view did scroll, or the return to 0 after the next group change would prove
    // nothing.
    EXPECT_GT(page.getViewport().getViewPosition().y, 0);
    outputGroup.setIndex(8);
    settle();
    EXPECT_EQ(page.getViewport().getViewPosition().y, 0);
    // This group is named after the option module set in the system configuration, which reads
    // NONE here.
    EXPECT_EQ(page.groupName.getText(), juce::String(ncl::textOf(&engine->sysconfig->optMod)));
    EXPECT_EQ(page.groupName.getText(), "NONE");

    // The device chain and the link panel exclude each other: group 2 shows the first, group 5 the
    // second.
    outputGroup.setIndex(2);
    settle();
    EXPECT_TRUE(page.deviceChain.isVisible());
    EXPECT_FALSE(page.linkPanel.isVisible());
    outputGroup.setIndex(5);
    settle();
    EXPECT_TRUE(page.linkPanel.isVisible());
    EXPECT_FALSE(page.deviceChain.isVisible());
}

TEST_F(RoutingPagesTest, OutputPicksStopAtTheGroupsEndAndFollowASelectionMadeElsewhere)
{
    OutputEdit page(outputSelection, outputGroup, nodes());
    page.getAutoIncrement().setIndex(1);
    page.getGrid().getTile(6).clickArea.triggerClick(); // LOCAL OUT 7
    settle();
    EXPECT_EQ(outputSelection.getIndex(), 6);
    // The pick patches output 6 and then moves the selection on to 7. The next pick patches 7, the
    // last of the eight, and stays there, where the input page would wrap to its first strip.
    pickOn(page.getPicker(), localIn, 0);
    EXPECT_EQ(outputSelection.getIndex(), 7);
    EXPECT_EQ(engine->io->outputs[6]->sourceId->getIndex(), 1);
    pickOn(page.getPicker(), localIn, 1);
    EXPECT_EQ(outputSelection.getIndex(), 7); // the group's last output
    EXPECT_EQ(engine->io->outputs[7]->sourceId->getIndex(), 2);

    // Another page selects AES50 A 3 while LOCAL OUT shows: the picker edits it, no tile is framed.
    outputSelection.setIndex(ae::outputGroup(2).firstOutput + 2);
    settle();
    EXPECT_TRUE(page.getPicker().isVisible());
    EXPECT_EQ(page.getGrid().selectedTile(), nullptr);
    pickOn(page.getPicker(), auxIn, 1);
    // The group's first output is 16, so the third one, selected from elsewhere, is 16 + 2 = 18.
    // It is patched although the grid still shows another group.
    EXPECT_EQ(engine->io->outputs[18]->sourceId->getIndex(), ae::sourceNumberOf(auxIn, 1));
}

TEST_F(RoutingPagesTest, HeadphoneBracketsMarkTheRackModelsLocalOutputsAndTheAuxPair)
{
    OutputEdit page(outputSelection, outputGroup, nodes());
    const juce::Colour mark(0xff5f5f5f);
    // Tells whether the page paints a bracket at x in row 145, by exact colour. The viewport is
    // shown again before returning, so calls can follow one another.
    auto marked = [&](int x)
    {
        page.getViewport().setVisible(false); // the page's own paint, under the transparent grid
        const auto shot = zarn::test::snapshot(page);
        page.getViewport().setVisible(true);
        return shot.getPixelAt(x, 145) == mark;
    };
    local().localPrefs->consoleModel->setIndex(modelRack);
    outputGroup.setIndex(0);
    settle();
    EXPECT_TRUE(marked(11));
    // 3 * 124 + 127 = 499, the right end of the fourth column, where the AUX pair's bracket below
    // ends as well.
    EXPECT_TRUE(marked(3 * 124 + 127));
    // The group stays the same and only the model changes, so a bracket that disappears must
    // depend on the model.
    local().localPrefs->consoleModel->setIndex(modelFull);
    page.repaint();
    settle();
    EXPECT_FALSE(marked(11));
    outputGroup.setIndex(1);
    settle();
    // On the AUX group the bracket shows without the rack model, and it spans 383 to 499 only, so
    // x = 11 must be free of it.
    EXPECT_TRUE(marked(383));
    EXPECT_TRUE(marked(499));
    EXPECT_FALSE(marked(11));
}
