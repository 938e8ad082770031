// The routing pages in the running editor, reached as a user reaches them (the ROUTING page button, then the top
// bar's routing buttons): channels patched with each copy mode, the header following the selections, pictures of
// the input page and of the output page on AES50 A and on LOCAL OUT for the rack model; and a patch reaching the
// console simulator group first.
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "app/ChannelSection.h"
#include "app/PageParameters.h"
#include "app/TopView.h"
#include "ce/Clocalprefs.h"
#include "engine/ConnectionTestSupport.h"
#include "routing/InputEdit.h"
#include "routing/OutputEdit.h"
#include "support/ComponentShot.h"
#include "support/ConsoleLines.h"
#include "support/ConsoleSimulator.h"
#include "support/EditorWindowRig.h"

#include <algorithm>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

// Group numbers count from 1, while positions inside a group count from 0: position 2 of aes50A is
// that group's third source.
constexpr int localIn = 1;
constexpr int aes50A = 3;
constexpr int busGroup = 14;

/** A pick on a page's picker as the user makes it: the group's page, then the tile. */
void pickOn(SourceSelector& picker, int group, int position)
{
    // The page parameter's index starts at the picker rule's offset, so the offset comes off the
    // group number.
    picker.getPageParameter().setIndex(group - picker.getRule().offset);
    pumpPostedMessages();
    // This call names only a position, so the group's page must already have been delivered by the
    // pump above.
    picker.selectSource(position);
    pumpPostedMessages();
    // The engine finishes its work first, then the last pump delivers what it posted, so callers
    // check a settled page.
    audioEngine->waitIdle();
    pumpPostedMessages();
}

class RoutingPagesWindow : public ::testing::Test
{
protected:
    // Runs once, after the last test of the suite, not between tests.
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace

TEST_F(RoutingPagesWindow, ThePageButtonsReachBothPagesWhichPatchAndAreShot)
{
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EditorWindowRig rig;
    auto& section = rig.main().getChannelSection();
    // A page of another type gives null here, and the assertions below stop the test before either
    // pointer is used.
    auto* in = dynamic_cast<InputEdit*>(&section.getPageView(app::PageView::inputEdit));
    auto* out = dynamic_cast<OutputEdit*>(&section.getPageView(app::PageView::outputEdit));
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);

    // A triggered click is posted, not run at once, so the page can only show while messages are
    // pumped.
    section.getPageButton(app::routingButton).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return in->isShowing(); }));
    EXPECT_EQ(in->getBounds(), juce::Rectangle<int>(96, 48, 1230, 440));

    auto& pages = pageParameters();
    auto& io = *audioEngine->io;
    auto& header = section.getTopView();
    // Shared state of the local engine: it goes back to 0 at the end of the test.
    CcontrolEngine::getLocal()->viewFlag->setIndex(1);
    // Channels 1-4 each with a source mode of its own and the names their sources give.
    io.source(ae::sourceNumberOf(localIn, 0))->name->setFromText("Kick");
    io.source(ae::sourceNumberOf(localIn, 0))->colour->setIndex(8);
    io.source(ae::sourceNumberOf(aes50A, 2))->mode->setIndex(1);
    // With the name empty, the box's top label has to come from the source's place in its group,
    // checked below as "A 3/4".
    io.source(ae::sourceNumberOf(aes50A, 2))->name->setFromText("");
    io.source(ae::sourceNumberOf(localIn, 6))->mode->setIndex(2);
    pages.copyMode.setIndex(patch::sourceToChannel);
    // Strips and positions count from 0, so strip 4 is channel 5. The rows cover three copy modes:
    // sourceToChannel, keep and channelToSource.
    const struct
    {
        int strip, group, position, copy;
    } patches[] = {{0, localIn, 0, patch::sourceToChannel},
                   {1, aes50A, 2, patch::sourceToChannel},
                   {2, localIn, 6, patch::keep},
                   {3, busGroup, 4, patch::sourceToChannel},
                   {4, aes50A, 10, patch::channelToSource}};
    for (const auto& p : patches)
    {
        in->getBox(p.strip).clickArea.triggerClick();
        pumpPostedMessages();
        EXPECT_EQ(pages.inputIndex.getIndex(), p.strip);
        EXPECT_EQ(header.getNumberLabel().getText(), juce::String(p.strip + 1));
        // Set after the strip is selected and before the pick, so each patch is made under its own
        // row's mode.
        pages.copyMode.setIndex(p.copy);
        pickOn(in->getPicker(), p.group, p.position);
    }
    // Position 2 is the third source; in mode 1 it is labelled as the pair 3/4.
    EXPECT_EQ(in->getBox(1).topLabel.getText(), "A 3/4");
    EXPECT_EQ(in->getBox(1).bottomLabel.getText(), "A3/4");
    // Position 4 reads as bus 3, which fits two positions to a bus: 4 / 2 + 1 = 3.
    EXPECT_EQ(in->getBox(3).topLabel.getText(), "BUS 3");
    // Strip 4 was patched last and is still selected, so the header must show the same name as its
    // box.
    EXPECT_EQ(header.getNameLabel().getText(), in->getBox(4).topLabel.getText());
    in->getBox(9).clickArea.triggerClick();
    pumpPostedMessages();
    EXPECT_GT(zarn::test::shoot(*in, "routing-input.png"), 3u);

    // The top bar's third routing button shows the output page.
    auto* outputs = dynamic_cast<juce::Button*>(header.childAt(TopView::Layout::ioPageButtons, 2));
    ASSERT_NE(outputs, nullptr);
    outputs->triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return out->isShowing(); }));
    EXPECT_FALSE(in->isShowing());
    pages.outputGroup.setIndex(2);
    pumpPostedMessages();
    out->getGrid().getTile(2).clickArea.triggerClick();
    pumpPostedMessages();
    // The tile counts within its group, while outputIndex runs over the outputs of all groups,
    // hence the group's first output is added.
    EXPECT_EQ(pages.outputIndex.getIndex(), ae::outputGroup(2).firstOutput + 2);
    EXPECT_EQ(header.getNameLabel().getText(), "AES50 A");
    pickOn(out->getPicker(), localIn, 0);
    EXPECT_GT(zarn::test::shoot(*out, "routing-output-aes50a.png"), 3u);

    // The model is a preference outside the page, so it is set back to modelFull after the
    // picture.
    EditorWindowRig::preferences().consoleModel->setIndex(modelRack);
    pages.outputGroup.setIndex(0);
    out->getGrid().getTile(1).clickArea.triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(header.getNameLabel().getText(), "LOCAL OUT");
    EXPECT_GT(zarn::test::shoot(*out, "routing-output-local-rack.png"), 3u);
    EditorWindowRig::preferences().consoleModel->setIndex(modelFull);
    CcontrolEngine::getLocal()->viewFlag->setIndex(0);
}

namespace
{
class RoutingPagesConsole : public zarn::test::ConnectionFixture
{
};
} // namespace

TEST_F(RoutingPagesConsole, APatchReachesTheConsoleGroupFirst)
{
    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    pumpMessages(20);

    // The page gets selection and copy mode nodes made here instead of the program's; declared
    // outside the block, they outlive the page.
    ncl::CparInt selection{nullptr};
    selection.defineInt("inpidx", nullptr, 0, 1, 48);
    ncl::CparEnum copyMode{nullptr};
    copyMode.defineEnum("", nullptr, 0, patch::copyModeCount, patch::copyModeNames, false);
    {
        InputEdit page(selection, copyMode, RoutingPageNodes::ofProgram());
        selection.setIndex(4);
        local->viewFlag->setIndex(1);
        pumpPostedMessages();
        pickOn(page.getPicker(), localIn, 2);
        local->viewFlag->setIndex(0);
        pumpPostedMessages();
    }
    auto& ch5 = *audioEngine->strips[4]->input;
    // Position 2 of the first group is source number 3, as the numbers start at 1.
    EXPECT_EQ(ch5.mainId->getIndex(), 3);
    const uint32_t group = ch5.mainGroup->getPathHash();
    const uint32_t input = ch5.mainInput->getPathHash();
    std::vector<uint32_t> seen;
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            // The simulator's records are read afresh on each poll, so the list is rebuilt or
            // earlier matches would count twice.
            seen.clear();
            for (const auto& record : console.records())
                if (record.hash == group || record.hash == input)
                    seen.push_back(record.hash);
            return seen.size() >= 2;
        }));
    // Comparing the whole list checks order and count: the group's record, then the input's, and
    // no third one.
    EXPECT_EQ(seen, (std::vector<uint32_t>{group, input}));
    linkDisconnect();
}
