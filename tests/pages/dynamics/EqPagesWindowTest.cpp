// The equaliser pages in the running editor's window, connected to the console simulator: a model chosen on the
// console shows its page in the EQ view, and a double-click on a fader reaches the console; the window is written
// as pictures and looked at.
#include "../../gui_modules/MouseGestures.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/EqModelPages.h"
#include "engine/ConnectionTestSupport.h"
#include "gui_modules/FxFader.h"
#include "models/eq/Cequalizer.h"
#include "pages/dynamics/EqOveta84.h"
#include "pages/dynamics/EqTavi560.h"
#include "support/ConsoleSimulator.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"
#include "views/EqView.h"
#include "views/HomeView.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

// Drives one editor window and a simulated console over a local link, and follows changes in both
// directions. Commands typed at the simulator change the EQ models of two strips; the selected
// strip and the page index then decide which EQ page is showing. A double-click on one fader is
// followed back into the simulator's records. The steps build on one another: the link must stand
// before a command is typed, and both models must have arrived before a strip is selected.
class EqPagesConsole : public zarn::test::ConnectionFixture
{
};

void snapshot(juce::Component& c, const char* name)
{
    zarn::test::writePicture(c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f), name);
}
} // namespace

TEST_F(EqPagesConsole, AModelChosenOnTheConsoleShowsItsPageAndAFaderDoubleClickReachesTheConsole)
{
    zarn::test::EditorWindowRig rig;
    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));

    auto& channel = *audioEngine->strips[0]->eq;
    auto& bus = *audioEngine->strips[48]->eq;
    ASSERT_TRUE(console.type("ch.1.eq.mdl 3"));
    ASSERT_TRUE(console.type("bus.1.eq.mdl 6"));
    // The console's number is a row of the strip's list, not a model id. On the channel row 3 is
    // id 3, but on the bus row 6 holds id 7.
    ASSERT_TRUE(pumpMessagesUntil([&] { return channel.modelId() == 3 && bus.modelId() == 7; }));

    auto* home = dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
    ASSERT_NE(home, nullptr);
    local->selectedStrip->setIndex(0);
    local->pageIndex->setIndex(4);
    pumpPostedMessages();
    auto* view = dynamic_cast<EqView*>(home->getView(4));
    ASSERT_NE(view, nullptr);
    auto* pages = dynamic_cast<EqModelPages*>(view->modelPage.get());
    ASSERT_NE(pages, nullptr) << "the program's pages stand where the stand-in stood";
    EXPECT_TRUE(pages->isShowing());
    auto* oveta = dynamic_cast<EqOveta84*>(pages->getContainer().pageOf(3));
    ASSERT_NE(oveta, nullptr);
    EXPECT_TRUE(oveta->isShowing());
    EXPECT_EQ(oveta->getWidgets().parameterOf(EqOveta84::inputGainKnob), channel.band(0));
    snapshot(*home, "eq-page-oveta84.png");

    // Only the strip changes. The page index stays at 4, so the same container has to swap its
    // visible page.
    local->selectedStrip->setIndex(48);
    pumpPostedMessages();
    auto* tavi = dynamic_cast<EqTavi560*>(pages->getContainer().pageOf(7));
    ASSERT_NE(tavi, nullptr);
    EXPECT_TRUE(tavi->isShowing());
    EXPECT_FALSE(oveta->isVisible());
    snapshot(*home, "eq-page-tavi560.png");

    auto& oneK = *tavi->getWidgets().faderAt(EqTavi560::firstFader + 5);
    auto* band = oneK.getParameter();
    // The sixth fader stands on band 6, not band 5: fader and band numbers differ by one here.
    ASSERT_EQ(band, bus.band(6));
    // The band is first moved away from step 120, or the double-click would have nothing to
    // change.
    band->setIndex(30, ncl::noForce, ncl::editorSource);
    pumpPostedMessages();
    const auto at = zarn::test::localCentre(oneK);
    const auto now = juce::Time::getCurrentTime();
    oneK.mouseDoubleClick(zarn::test::mouseEvent(oneK, at, zarn::test::leftButton(), at, now, now, 2));
    EXPECT_EQ(band->getIndex(), 120);
    const auto hash = band->getPathHash();
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            const auto records = console.records();
            // The newest record of the band decides. The earlier write of step 30 may have been
            // recorded too and must not be taken for the answer.
            for (auto it = records.rbegin(); it != records.rend(); ++it)
                if (it->hash == hash)
                    return it->real == 0.0f && it->integer == 0;
            return false;
        }))
        << "the console holds the band at 0.0 dB, step 120";

    // The link is closed and the page index put back while the window and the simulator still
    // exist, and the messages this causes are pumped before both are destroyed.
    linkDisconnect();
    local->pageIndex->setIndex(0);
    pumpMessages(20);
}
