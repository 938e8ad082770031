// The gate, dynamics, key filter and crossover pages in the running editor's window: the editor strip's gate and
// dynamics fields open them where the stand-ins stood, KEY FILTER and XOVER MODE lead on, the model key opens the
// chooser; the window is written as pictures and looked at.
#include "ViewWindowSupport.h"
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "engine/EngineStart.h"
#include "strips/ChannelStrip.h"
#include "strips/DynField.h"
#include "support/CallOutRecorder.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"
#include "views/CrossOver.h"
#include "views/DynSelect.h"
#include "views/DynView.h"
#include "views/HomeView.h"
#include "views/KeyFilter.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

void run(const char* commands)
{
    zarn::test::runOnProgram(commands);
}

void clickField(ChannelStrip& strip, const juce::Component* field)
{
    zarn::test::clickStripField(strip, field);
}

void snapshot(juce::Component& c, const char* name)
{
    zarn::test::writeSnapshot(c, name);
}

// Adds nothing to its base; it gives the suite its own name.
class DynViewWindow : public zarn::test::ViewWindowTest
{
};
} // namespace

// The steps build on each other: each click starts from the page the one before it opened, so
// their order cannot be changed freely.
TEST_F(DynViewWindow, TheGateAndDynamicsFieldsOpenTheirPagesWhichLeadToKeyFilterCrossoverAndModels)
{
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    auto* home = zarn::test::homeViewOf(rig);
    ASSERT_NE(home, nullptr);
    run("/ch.1.name=Vocal,/ch.1.dyn.on=1,/ch.1.dyn.mdl=COMP");
    // Sent after the model is set, so that threshold, ratio and knee land on the compressor.
    run("/ch.1.dyn.thr=-24,/ch.1.dyn.ratio=4,/ch.1.dyn.knee=3,/ch.1.dyn.att=20,/ch.1.dyn.rel=250,"
        "/ch.1.dynxo.type=PEAK,/ch.1.dynxo.f=2k,/ch.1.dynxo.depth=-8,/ch.1.dynsc.src=CH.2,/ch.1.gate.mdl=GATE");

    auto& strip = home->getEditorStrip();
    clickField(strip, strip.getGateField());
    // In the home view, page 2 is the gate variant of DynView and page 3 the dynamics variant.
    EXPECT_EQ(local.pageIndex->getIndex(), 2);
    auto* gate = zarn::test::shownView<DynView>(*home, 2);
    ASSERT_NE(gate, nullptr) << "the gate page stands where the stand-in stood";
    EXPECT_TRUE(gate->isShowing());
    EXPECT_TRUE(gate->accentEncoder->isVisible());

    clickField(strip, strip.getDynField());
    EXPECT_EQ(local.pageIndex->getIndex(), 3);
    auto* dynamics = zarn::test::shownView<DynView>(*home, 3);
    ASSERT_NE(dynamics, nullptr);
    ASSERT_TRUE(dynamics->isShowing());
    EXPECT_TRUE(dynamics->timeCurve->isVisible());
    EXPECT_TRUE(dynamics->encoders[2]->isVisible()) << "the knee";
    snapshot(*home, "dynamics-compressor.png");

    // Must exist before the model key is clicked, or the launch would not be recorded.
    zarn::test::CallOutRecorder recorder;
    dynamics->modelButton->triggerClick();
    // triggerClick() posts the click instead of running it, so messages are pumped until the
    // launch arrives.
    ASSERT_TRUE(pumpMessagesUntil([&] { return !recorder.launches.empty(); }));
    auto* chooser = recorder.contentOf<DynSelect>();
    ASSERT_NE(chooser, nullptr);
    // The recorder keeps the chooser from being put on screen, so it is made visible by hand for
    // the picture.
    chooser->setVisible(true);
    snapshot(*chooser, "dyn-model-chooser.png");

    dynamics->keyFilterButton->triggerClick();
    auto* keyFilter = zarn::test::shownView<KeyFilter>(*home, 10);
    // Read after shownView(), not straight after the click, which was only posted.
    EXPECT_EQ(local.pageIndex->getIndex(), 10);
    ASSERT_NE(keyFilter, nullptr);
    EXPECT_TRUE(keyFilter->isShowing());

    keyFilter->closeButton->triggerClick();
    // Comparing pointers shows that page 3 still has the same view object and that no new one was
    // built on the way back.
    ASSERT_EQ(zarn::test::shownView<DynView>(*home, 3), dynamics) << "closing leads back to the dynamics page";
    dynamics->crossoverButton->triggerClick();
    auto* crossover = zarn::test::shownView<CrossOver>(*home, 11);
    EXPECT_EQ(local.pageIndex->getIndex(), 11);
    ASSERT_NE(crossover, nullptr);
    ASSERT_TRUE(crossover->isShowing());
    EXPECT_TRUE(crossover->qEncoder->isVisible());
    snapshot(*home, "crossover.png");

    // The recorded chooser goes while the window still stands. Then the page returns to 0, and
    // pumping lets the notices out before the rig is torn down.
    recorder.launches.clear();
    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
