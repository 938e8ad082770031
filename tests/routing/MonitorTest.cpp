// The monitoring page: its table, the output it edits by the monitor selector and the console model, the talkback
// overlay, the destinations' press-and-drag, the EQ well, the tag pills and the talk channel tabs.
#include "routing/Monitor.h"

#include "ae/Caeconfig.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Ctalkback.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Fader.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "popups/SourceTagBox.h"
#include "routing/TalkButton.h"
#include "routing/TalkDestBox.h"
#include "routing/TalkOverlay.h"
#include "strips/StripTestSupport.h"

using L = Monitor::Layout;
using zarn::test::Gesture;

namespace
{
// Checks the Monitor page against the strip fixture's console model, with a selector that belongs
// to the test. Selector index 0 edits the phones and 1 the speakers, while the static talkSelect()
// chooses which talkback channel the left group edits. Tests change these or the model, call
// deliver() so the page rebinds, and then compare the parameters its controls hold. SetUp fixes
// the selector, the talk tab and the console model before the page is built.
class MonitorTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        selector.defineInt("", nullptr, 0, 0, 1);
        Monitor::talkSelect().setIndex(0);
        local().localPrefs->consoleModel->setIndex(modelFull);
        view = std::make_unique<Monitor>(selector, Monitor::Handed{{}, &tagColour});
    }

    void TearDown() override
    {
        view.reset();
        // talkSelect() belongs to the class and not to this view, so its value outlives the page
        // and is put back here.
        Monitor::talkSelect().setIndex(0);
        StripTest::TearDown();
    }

    // The index is that of the selector, one less than in a path: monitor(0) is cfg.mon.1.
    ae::Cmoncfg& monitor(int m) { return *engine->config->monitor[m]; }
    ae::Ctalkbackch& talk(int t) { return *engine->config->talkback->channels[t]; }

    ncl::CparInt selector{nullptr};
    std::unique_ptr<Monitor> view;
};
} // namespace

TEST_F(MonitorTest, ChildrenStandAsTheTableSays)
{
    // The overlay lies over the whole talkback group, and the caption under the meters; the meter column runs past
    // the page's lower edge as drawn.
    std::vector<gui_modules::AllowedOverlap> allowed{{L::meterCaption, L::meters}};
    // The loop relies on the talkback children being numbered without a gap from talkTabs to
    // mainDestinations. A child added to that group has to stay within this range, or its overlap
    // with the overlay is reported.
    for (int child = L::talkTabs; child <= L::mainDestinations; ++child)
        allowed.push_back({L::overlay, child});
    const auto problems = gui_modules::placementProblems(L::placements, view->getWidth(), view->getHeight(), allowed);
    // Problems that mention "outside" are accepted here and counted below; an overlap that is not
    // in the allowed list fails.
    for (const auto& problem : problems)
        EXPECT_NE(problem.find("outside"), std::string::npos) << problem;
    EXPECT_EQ(problems.size(), 3u) << "the meter scale and the two meters";
    zarn::test::expectLaidOutFromTable(*view, L::placements);
    // Destinations 0 and 15 are opposite corners of the four by four bus grid: 302 + 3 * 40 = 422
    // and 128 + 3 * 36 = 236. Destination 16 begins the second grid.
    EXPECT_EQ(view->destination(0).getPosition(), juce::Point<int>(302, 128));
    EXPECT_EQ(view->destination(15).getPosition(), juce::Point<int>(422, 236));
    EXPECT_EQ(view->destination(16).getPosition(), juce::Point<int>(302, 300));
    EXPECT_EQ(view->destination(27).getPosition(), juce::Point<int>(422, 398));
}

TEST_F(MonitorTest, TheMonitorSelectorMovesEveryControlOfTheRightHalf)
{
    // The page was built with the selector at 0, so starting with 1 makes both passes a real
    // change.
    for (int s : {1, 0})
    {
        selector.setIndex(s);
        deliver();
        auto& out = monitor(s);
        EXPECT_EQ(view->settingsTitle->getText(), s == 1 ? "SPEAKERS SETTINGS" : "PHONES SETTINGS");
        // Comparing parameter pointers proves that the control is bound to this output, which
        // equal values would not.
        EXPECT_EQ(view->limiter->getParameter(), out.limiter);
        EXPECT_EQ(view->sourceMix->getParameter(), out.sourceMix);
        EXPECT_EQ(view->delayFader->getParameter(), out.delay->distance);
        EXPECT_EQ(view->levelFader->getParameter(), out.ownLevel);
        for (auto& meter : view->meters)
            EXPECT_EQ(meter->sourceIndex, s);
        EXPECT_EQ(view->output(), &out);
    }
}

TEST_F(MonitorTest, OnlyTheRackSpeakersLevelIsEditedOnThePage)
{
    // With own set, the fader is expected on the output's level and can be moved; without it, the
    // fader is expected on ownLevel and ignores the mouse.
    struct Case
    {
        int model;
        int select;
        bool own;
    };
    for (const auto& c :
         {Case{modelRack, 1, true}, Case{modelRack, 0, false}, Case{modelFull, 1, false}, Case{modelCompact, 1, false}})
    {
        local().localPrefs->consoleModel->setIndex(c.model);
        selector.setIndex(c.select);
        deliver();
        auto& out = monitor(c.select);
        EXPECT_EQ(view->levelFader->getParameter(), c.own ? out.level : out.ownLevel) << c.model << c.select;
        EXPECT_EQ(view->levelFader->mouseEnabled, c.own);
        EXPECT_EQ(view->levelFader->valueBoxColour, palette(c.own ? gui_modules::grey8 : gui_modules::grey6));
        // The talk level depends on the model alone: it shows for the rack with either output
        // selected.
        EXPECT_EQ(view->talkLevel->isVisible(), c.model == modelRack) << "at once when the model changes";
    }
}

TEST_F(MonitorTest, WithoutTalkbackTheOverlayShowsAndTheDestinationsStillToggle)
{
    apply("/cfg.talk.assign=OFF");
    EXPECT_TRUE(view->overlay->isVisible());
    // Both flags start as true so that the check passes only if the overlay itself reports false
    // for each. Clicks then fall through to the destinations below it.
    bool self = true;
    bool children = true;
    view->overlay->getInterceptsMouseClicks(self, children);
    EXPECT_FALSE(self || children);
    // Destination 5 starts off, so finding it on after the click proves that the press got through
    // the visible overlay.
    talk(0).destinations[5]->setIndex(0);
    deliver();
    zarn::test::click(*view, view->destination(5).getBounds().getCentre().toFloat());
    deliver();
    EXPECT_TRUE(talk(0).destinations[5]->isOn());
    apply("/cfg.talk.assign=CH40");
    EXPECT_FALSE(view->overlay->isVisible());
}

TEST_F(MonitorTest, APressAndDragSetsARunOfDestinationsAndTheEqWellOnlyTurnsThePage)
{
    auto& channel = talk(0);
    // The third destination starts on, the others off. The press turns the first one on and the
    // drag must set that same state on the rest: 0, 0, 1, 0 becomes 1, 1, 1, 1. Toggling each one
    // crossed would give 1, 1, 0, 1.
    for (int i = 0; i < 4; ++i)
        channel.destinations[i]->setIndex(i == 2 ? 1 : 0);
    deliver();
    // The press lands on the top left corner of destination 0, which must switch at once, before
    // any drag or release.
    Gesture drag(*view, {302.0f, 128.0f});
    deliver();
    EXPECT_TRUE(channel.destinations[0]->isOn());
    for (int i = 1; i < 4; ++i)
        drag.dragTo(view->destination(i).getBounds().getCentre().toFloat());
    drag.release();
    deliver();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(channel.destinations[i]->isOn()) << "BUS " << i + 1;
    EXPECT_TRUE(view->destination(3).getFill() == juce::Colour(TalkDestBox::onFill));

    // A drag after the release sets nothing.
    view->mouseDrag(
        zarn::test::mouseEvent(*view, view->destination(4).getBounds().getCentre().toFloat(), {}, {}, {}, {}, 1));
    EXPECT_FALSE(channel.destinations[4]->isOn());

    // The well's edges count: x = 869 still opens the EQ page, while x = 870, tried below, does
    // not. The page index goes back to 0 before each press, so every point has to turn the page by
    // itself.
    for (const auto& at : {juce::Point<float>(694.0f, 164.0f), {869.0f, 217.0f}, {800.0f, 200.0f}})
    {
        page().setIndex(0);
        zarn::test::click(*view, at);
        EXPECT_EQ(page().getIndex(), Monitor::monitorEqPage) << at.toString();
    }
    page().setIndex(0);
    zarn::test::click(*view, {870.0f, 200.0f});
    EXPECT_EQ(page().getIndex(), 0) << "right of the well";
}

TEST_F(MonitorTest, TagPillsNameTheirGroupsInTheTagColour)
{
    // The tag list is quoted because commas also separate the assignments. #D3 shows the name of
    // DCA 3, FOH stands as written, and #M2 falls back to "MGRP 2" because that group has no name.
    apply("/dca.3.name=DRUMS,/cfg.mon.1.tags='#D3,FOH,#M2'");
    auto& box = *view->tagBox;
    EXPECT_EQ(box.textOf(0), "DRUMS");
    EXPECT_EQ(box.colourOf(0), tagColour(monitor(0).tags->getTagHash(0), false, nullptr, nullptr));
    EXPECT_EQ(box.textOf(1), "FOH");
    EXPECT_EQ(box.textOf(2), "MGRP 2");
    // An unused place in the box reports colour 0.
    EXPECT_EQ(box.colourOf(3), 0u) << "no fourth tag";
    apply("/dca.3.name=''");
    // Turning the selector away and back makes the page take up this output again, so the check
    // does not depend on the box noticing a rename by itself.
    selector.setIndex(1);
    deliver();
    selector.setIndex(0);
    deliver();
    EXPECT_EQ(box.textOf(0), "DCA 3") << "a group without a name";
    selector.setIndex(1);
    deliver();
    EXPECT_EQ(box.colourOf(0), 0u) << "the speakers carry no tag";
}

TEST_F(MonitorTest, TheTalkBTabRebindsTheTalkbackGroupButNotTheKeys)
{
    // The page was built on tab 0, so each control of the talkback group has to move from channel
    // A's parameters to channel B's.
    Monitor::talkSelect().setIndex(1);
    deliver();
    auto& b = talk(1);
    EXPECT_EQ(view->busDim->getParameter(), b.busDim);
    EXPECT_EQ(view->monDim->getParameter(), b.monDim);
    EXPECT_EQ(view->individual->getParameter(), b.individual);
    for (int i = 0; i < Monitor::destinationCount; ++i)
        EXPECT_EQ(view->destination(i).getParameter(), b.destinations[i]) << i;
    // The click must reach channel B alone; channel A's first destination stays off.
    zarn::test::click(*view, view->destination(0).getBounds().getCentre().toFloat());
    deliver();
    EXPECT_TRUE(b.destinations[0]->isOn());
    EXPECT_FALSE(talk(0).destinations[0]->isOn());
    // Each talk key keeps its own channel whichever tab is selected.
    EXPECT_EQ(view->talkKeys[0]->getTalkIndex(), 0);
    EXPECT_EQ(view->talkKeys[1]->getTalkIndex(), 1);
}
