// The channel tool box on an installed tree: presets by page and source, the dots each pair of kinds offers, the
// selection reset, dragging over the section dots, the source picker and the warning of a missing target.
#include "popups/ToolBox.h"

#include "ae/Cchannel.h"
#include "gui_modules/MouseGestures.h"
#include "popups/AlertWin.h"
#include "popups/ChannelSelect.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "strips/StripTestSupport.h"
#include "support/CallOutRecorder.h"
#include "support/PlacementChecks.h"

#include <string>

namespace
{
namespace tool = channeltool;
using L = ToolBox::Layout;

// Strip indexes at which the kinds begin. A strip's place within its kind is the difference, so
// strip 50 is place 2 among the buses.
constexpr int firstBus = 48;
constexpr int firstMain = 64;
constexpr int firstMatrix = 68;
constexpr int inputPage = 1;
constexpr int eqPage = 4;
constexpr int mainPage = 7;
constexpr int crossoverPage = 9;

class ToolBoxTest : public zarn::test::StripTest
{
protected:
    // The recorder keeps the contents of the pop-ups it caught, and those may be bound to
    // parameters, so they go while the tree still stands.
    void TearDown() override
    {
        recorder.launches.clear();
        StripTest::TearDown();
    }

    /** A box opened as the home view opens it, with strip selected. */
    std::unique_ptr<ToolBox> open(int strip, int page, bool copy)
    {
        // The selection is set before the box exists, because the box takes its source from it in
        // setup(). The callback counts into this fixture, so a box must not outlive the test.
        selection().setIndex(strip);
        auto box = std::make_unique<ToolBox>([this](ncl::Cnode*) { ++restores; });
        box->setup(page, copy);
        deliver();
        return box;
    }

    // Calls the box's own mouseDown() with a point in box coordinates, bypassing the children; the
    // box has to work out for itself what lies there.
    static void press(ToolBox& box, juce::Point<int> at)
    {
        const auto t = juce::Time::getCurrentTime();
        box.mouseDown(zarn::test::mouseEvent(box, at.toFloat(), zarn::test::leftButton(), at.toFloat(), t, t, 1));
    }

    // Carries the press point along with the current one, as a real drag does, but sends no press;
    // the test must call press() first.
    static void drag(ToolBox& box, juce::Point<int> from, juce::Point<int> to)
    {
        const auto t = juce::Time::getCurrentTime();
        box.mouseDrag(zarn::test::mouseEvent(box, to.toFloat(), zarn::test::leftButton(), from.toFloat(), t, t, 1));
    }

    // Bounds are relative to the parent, so the result fits press() and drag() for direct children
    // of the box.
    static juce::Point<int> centreOf(juce::Component& c) { return c.getBounds().getCentre(); }
    static std::string text(ncl::Cpar& par) { return par.getText(false); }
    static std::string sections(ToolBox& box) { return text(box.getSectionScope()); }

    zarn::test::CallOutRecorder recorder;
    int restores = 0;
};
} // namespace

TEST_F(ToolBoxTest, TheLayoutComesFromItsTable)
{
    auto box = open(0, eqPage, true);
    const auto problems = gui_modules::placementProblems(
        L::placements, 1206, 438, {{L::title, L::heading}, {L::sourceBox, L::title}, {L::initKey, L::copyKey}});
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    zarn::test::expectLaidOutFromTable(*box, L::placements);
}

TEST_F(ToolBoxTest, SetUpPreselectsByPageAndSource)
{
    struct Case
    {
        int strip, page;
        const char* sections;
        bool mainIn;
    };
    // One character per section, with + for a section that is taken. The bus row has places 1 to 3
    // set, the matrix row place 3 and the last three.
    const Case cases[] = {
        {firstBus, inputPage, " +++           ", false},
        {firstMain, inputPage, " ++            ", false},
        {firstMatrix, mainPage, "   +        +++", true},
    };
    for (const auto& c : cases)
    {
        auto box = open(c.strip, c.page, true);
        EXPECT_EQ(sections(*box), c.sections) << c.strip;
        EXPECT_EQ(box->getDot(tool::mainDot).getState() != 0, c.mainIn) << c.strip;
        EXPECT_EQ(box->getDestinationKind().getIndex(), audioEngine->strips[c.strip]->kind);
    }

    // The crossover page keeps what the previous opening and the user left, all but the feeds.
    auto box = open(firstBus, eqPage, true);
    box->getSendScope().setFromText("+ +");
    box->getFeedScope().setFromText("+++");
    box->setup(crossoverPage, true);
    EXPECT_EQ(sections(*box), "      +        ");
    EXPECT_EQ(text(box->getSendScope()), "+ +");
    EXPECT_EQ(text(box->getFeedScope()).find('+'), std::string::npos);

    box->getFeedScope().setFromText("+++");
    // ALL takes every section and the four main sends, yet it empties the feeds that were just
    // filled instead of setting them.
    box->getAllButton().triggerClick();
    deliver();
    EXPECT_EQ(sections(*box), tool::allSections);
    EXPECT_EQ(text(box->getMainSendScope()), "++++");
    EXPECT_EQ(text(box->getFeedScope()).find('+'), std::string::npos);
}

TEST_F(ToolBoxTest, InitialiseHidesTheSourceBoxAndAPressThereDoesNothing)
{
    auto box = open(3, eqPage, false);
    EXPECT_EQ(box->getTitle(), "CHANNEL INIT");
    EXPECT_FALSE(box->getSourceBox().isVisible());
    EXPECT_TRUE(box->getInitButton().isVisible());
    EXPECT_FALSE(box->getCopyButton().isVisible());
    // The hidden box still has its bounds, so the press lands exactly where it would open the
    // picker in copy mode.
    press(*box, centreOf(box->getSourceBox()));
    EXPECT_TRUE(recorder.launches.empty());

    // In copy mode the same press opens the picker on the box's source.
    box->setup(eqPage, true);
    press(*box, centreOf(box->getSourceBox()));
    auto* picker = recorder.contentOf<ChannelSelect>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), ChannelSelect::copySource);
    EXPECT_EQ(picker->getTarget(), &ToolBox::sourceParameter());
    EXPECT_EQ(picker->getDcaBox(0), nullptr) << "the copy-source picker builds no DCA tiles";
    // Strip 50 becomes the source. The destination kind follows it to buses, and its own place, 2,
    // becomes the selected destination.
    picker->choose(firstBus + 2);
    deliver();
    EXPECT_EQ(box->getDestinationKind().getIndex(), tool::bus);
    EXPECT_TRUE(box->isSelected(2));
}

TEST_F(ToolBoxTest, AKindChangeOffersItsDotsAndResetsTheDestinations)
{
    auto box = open(2, eqPage, true);
    EXPECT_TRUE(box->isSelected(2)) << "the source alone";
    // A second destination is marked so that the reset by the change of kind has something to
    // clear.
    box->setSelected(5, true);
    box->getDestinationKind().setIndex(tool::matrix);
    deliver();
    for (int dot : {(int) tool::conn, (int) tool::filter, (int) tool::gate, (int) tool::mainDot, (int) tool::sendDot,
                    (int) tool::feedDot})
        EXPECT_FALSE(box->getDot(dot).isVisible()) << dot;
    for (int dot : {tool::dyn, tool::post, tool::eq})
        EXPECT_TRUE(box->getDot(dot).isVisible()) << dot;
    // There are eight matrices, so fields 0 to 7 are in use and field 8 is the first that must be
    // hidden.
    EXPECT_EQ(box->getDestinationCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(box->isSelected(i)) << i;
    EXPECT_FALSE(box->getField(8).isVisible());

    box->getDestinationKind().setIndex(tool::channel);
    deliver();
    box->setSelected(5, true);
    box->getCopyButton().triggerClick();
    deliver();
    EXPECT_TRUE(box->isSelected(2));
    EXPECT_FALSE(box->isSelected(5)) << "after COPY the source alone again";
}

TEST_F(ToolBoxTest, ADragFromASectionDotOverSendSetsEverySend)
{
    auto box = open(0, eqPage, true);
    const auto from = centreOf(box->getDot(tool::eq));
    // Each press toggles the dot, so it takes two to leave EQ on. The drag then passes that state
    // to the dots it crosses, which turns on all 24 sends.
    press(*box, from);
    EXPECT_FALSE(box->getSectionScope().isFlagSet(tool::eq)) << "the press toggled EQ out";
    press(*box, from);
    EXPECT_TRUE(box->getSectionScope().isFlagSet(tool::eq));
    drag(*box, from, centreOf(box->getDot(tool::sendDot)));
    EXPECT_EQ(text(box->getSendScope()), std::string(24, '+'));
    // Ends the drag, so the next press starts a gesture of its own.
    box->mouseUp(zarn::test::mouseEvent(*box, {}, {}, {}, {}, {}, 1));
    EXPECT_TRUE(recorder.launches.empty()) << "the drag opens no sub-selection";

    // A press on a whole-string dot opens its sub-selection for the destination kind.
    press(*box, centreOf(box->getDot(tool::sendDot)));
    auto* popup = recorder.contentOf<SnapshotScopeSubSelect>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getGroup(), 3);
    EXPECT_EQ(popup->getHeight(), 282);
    // The pop-up is bound to the box's own scope strings, so it goes before the box does.
    recorder.launches.clear();
}

TEST_F(ToolBoxTest, CopyWithOnlyTheSourceWarnsAndClosingHidesTheWarning)
{
    AlertWin alert(AlertWin::alert);
    // The box reaches its warning through this global pointer, so it must be set before COPY is
    // pressed and cleared before the local alert goes.
    alertWin = &alert;
    auto box = open(0, eqPage, true);
    box->getCopyButton().triggerClick();
    deliver();
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.getKind(), AlertWin::warning);
    EXPECT_EQ(alert.line1Label->getText(), "COPY CHANNEL");
    EXPECT_EQ(alert.line2Label->getText(), "PLEASE SELECT AT LEAST ONE TARGET");
    box->closeAlert();
    EXPECT_FALSE(alert.isVisible());

    box->setup(eqPage, false);
    // Strip 0 was the one selected, so now there is no target at all.
    box->setSelected(0, false);
    box->getInitButton().triggerClick();
    deliver();
    EXPECT_EQ(alert.line1Label->getText(), "INIT CHANNEL");
    // One call in total: the copy without a target stopped at its warning and never reached the
    // callback, while initialise warned and went on.
    EXPECT_EQ(restores, 1) << "initialise carries on over scopes that mark no strip";
    // The box goes first, while the pointer it may use still leads to a living alert.
    box.reset();
    alertWin = nullptr;
}
