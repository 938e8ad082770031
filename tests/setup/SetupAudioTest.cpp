// The AUDIO tab: its table, the clock deviation, the source-listen and talkback questions and their order of writes,
// the AES50 counters and CLEAR, the SYNC SOURCE rows, the tick refresh of the dots, and the input-select opener.
#include "setup/SetupAudio.h"

#include "SetupPagesTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cglobals.h"
#include "ae/Ciostat.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Csysconfig.h"
#include "ae/Ctalkback.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "setup/SetupAudioAutoDot.h"
#include "setup/SetupAutoEdit.h"
#include "support/RepaintRecorder.h"
#include "support/TickCounter.h"

#include <mutex>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using L = SetupAudio::Layout;

/** The keys of the parameters below the nodes watched that reach a sink, in the order the change thread hands them
    over; values the model derives ("$col") are left out. */
class WriteOrder
{
public:
    // The destructor clears this slot by its number, so only one recorder may live at a time: a
    // second one would lose its registration when the first goes.
    static constexpr int slot = 20;

    // The nodes are compared by address later on, so they must outlive the recorder.
    explicit WriteOrder(std::vector<const ncl::Cnode*> watchedIn) : watched(std::move(watchedIn))
    {
        // Only what is written from now on.
        audioEngine->waitIdle();
        audioEngine->registerSink(slot, this, &WriteOrder::sink);
    }
    ~WriteOrder()
    {
        // Unregistering comes before the wait: the other way round, a new batch could start in
        // between and still reach this object.
        audioEngine->registerSink(slot, nullptr, nullptr);
        // A batch already running may still hand this recorder a parameter: it ends before the recorder goes.
        audioEngine->waitIdle();
    }

    // Lets the engine finish what the test has written so far, then returns a copy, so the
    // caller's list no longer depends on the lock or on later writes.
    std::vector<std::string> keys()
    {
        audioEngine->waitIdle();
        const std::lock_guard<std::mutex> hold(lock);
        return written;
    }

private:
    // Called with the recorder as its context, since a plain function pointer carries no object.
    // Only direct children of a watched node count, and just the key is kept: equal keys under
    // different parents look the same in the list.
    static void sink(void* context, ncl::Cnode* node)
    {
        auto& self = *static_cast<WriteOrder*>(context);
        const char* key = node->getName();
        // The null test also guards the push below, which builds a std::string from the key.
        if (key == nullptr || key[0] == '$')
            return;
        // The loop does not stop at a match, so a node listed twice in watched would record each
        // of its writes twice.
        for (const auto* parent : self.watched)
            if (node->getParent() == parent)
            {
                // Held for the push alone; keys() takes the same lock to read the list from the
                // test's thread.
                const std::lock_guard<std::mutex> hold(self.lock);
                self.written.push_back(key);
            }
    }

    std::vector<const ncl::Cnode*> watched;
    std::mutex lock;
    std::vector<std::string> written;
};

/** The look of a strip before a test touches it, put back afterwards. */
struct StripLook
{
    // The members below are initialised in the order they are declared, so strip is bound before
    // col and icon read their values through it. The name is copied last, in the body, over its
    // zeroed buffer.
    explicit StripLook(ae::Cchannel& s) : strip(s) { strip.name->copyString(name, sizeof name); }
    ~StripLook()
    {
        // These two are not remembered: they go to 0 whatever they were before.
        for (auto* par : {strip.clink, strip.led})
            par->setIndex(0);
        strip.col->setIndex(col);
        strip.icon->setIndex(icon);
        strip.name->setFromText(name);
    }

    ae::Cchannel& strip;
    int col = strip.col->getIndex();
    int icon = strip.icon->getIndex();
    char name[17] = {};
};

// Each test gets a freshly built page on top of the common fixture. Several tests write engine
// parameters that the page mirrors, so the fixture also takes those back to 0.
class SetupAudioTest : public zarn::test::SetupPageFixture
{
protected:
    void SetUp() override
    {
        SetupPageFixture::SetUp();
        // show() takes the page over and hands back a reference; the fixture keeps only the
        // address.
        page = &show(std::make_unique<SetupAudio>());
    }

    void TearDown() override
    {
        auto& e = *audioEngine;
        // Some of these are pointers and some are members held by value, hence the addresses taken
        // in the list. A test that writes another parameter has to put it back itself.
        ncl::Cpar* const changed[] = {e.config->solo->sourceSolo, e.config->talkback->assign,
                                      e.globals->clksrc,          e.stat->lock,
                                      &e.sysconfig->optMod,       &e.cards->sync};
        for (auto* par : changed)
            par->setIndex(0, ncl::force);
        e.stat->ppm->setValue(0.0f, ncl::force);
        // The base goes last, so the writes above still run with the common fixture in place.
        SetupPageFixture::TearDown();
    }

    /** The user presses a segment of a three-segment switch 198 wide. */
    static void choose(gui_modules::MultiSwitch& segments, int segment)
    {
        // Each segment is 198 / 3 = 66 wide and is hit in its middle: segment 0 at x 33, segment 1
        // at 99, segment 2 at 165.
        zarn::test::click(segments, {33.0f + 66.0f * (float) segment, 16.0f});
    }

    // The cast result is dereferenced unchecked, so r must name an entry that really is a Ciostat;
    // the tests use 0 to 2.
    static ae::Ciostat& port(int r) { return *dynamic_cast<ae::Ciostat*>(audioEngine->stat->portStatus[r]); }

    SetupAudio* page = nullptr;
};
} // namespace

TEST_F(SetupAudioTest, StandsAsItsTableSays)
{
    // Pairs that may overlap on purpose. An overlap that is not listed here counts as a placement
    // problem, so a new control drawn over another needs its own entry.
    std::vector<gui_modules::AllowedOverlap> drawnOver = {{L::clockRateButton, L::deviationLabel},
                                                          {L::preferencesTitle, L::mainLinkButton},
                                                          {L::soloTitle, L::usbAudioTitle},
                                                          {L::soloModeLabel, L::soloModeSwitch},
                                                          {L::listenLabels, L::listenSwitches},
                                                          {L::automixLabels, L::automixSwitches},
                                                          {L::portLabels, L::correctedCounts},
                                                          {L::portLabels, L::correctedCaptions},
                                                          {L::dotClickArea, L::channelCaption},
                                                          {L::dotClickArea, L::auxCaption},
                                                          {L::dotClickArea, L::auxDots}};
    // Every row of channel dots lies under the one click area. The loop counts through the enum,
    // so the channel dot rows must stay consecutive in Layout.
    for (int row = L::channelDots1; row <= L::channelDots33; ++row)
        drawnOver.push_back({L::dotClickArea, row});
    // The automix labels reach 6 pixels past the Part's 1098; the setup window gives the page more.
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 1104, 388, drawnOver).empty());
    zarn::test::expectLaidOutFromTable(*page, L::placements);
}

// The three cases run in order on one page. The last has the same deviation and lock as the first
// and differs in its source alone, so source 0 is what hides the label.
TEST_F(SetupAudioTest, TheDeviationShowsOffTheInternalClockInGreyWhileLockedAndRedWhileNot)
{
    auto& e = *audioEngine;
    struct Case
    {
        int source;
        int ppm;
        bool locked;
        const char* text;
        juce::Colour colour;
    };
    const Case cases[] = {{1, 3, true, "+3 ppm", gui_modules::paletteColour(gui_modules::grey6)},
                          {4, -12, false, "-12 ppm", juce::Colour(0xffe02040)},
                          {0, 3, true, nullptr, {}}};
    auto& deviation = page->getDeviationLabel();
    EXPECT_FALSE(deviation.isVisible());
    for (const auto& c : cases)
    {
        // The trailing 1 marks a write as coming from the link, as if the console had changed the
        // value. The page hears of it through messages, which is why the checks below wait.
        e.stat->lock->setIndex(c.locked ? 1 : 0, ncl::force, 1);
        e.stat->ppm->setValue((float) c.ppm, ncl::force, 1);
        e.globals->clksrc->setIndex(c.source, ncl::force, 1);
        if (c.text == nullptr)
        {
            // A null text stands for "the label is hidden"; there is no text or colour to compare
            // then.
            EXPECT_TRUE(pumpMessagesUntil([&] { return !deviation.isVisible(); }));
            continue;
        }
        // An assertion, because the colour check below would mean nothing on a label that still
        // shows the previous case.
        ASSERT_TRUE(pumpMessagesUntil([&] { return deviation.isVisible() && deviation.getText() == c.text; }))
            << c.text;
        EXPECT_EQ(deviation.findColour(juce::Label::textColourId), c.colour) << c.text;
    }
}

namespace
{
/** One listen assignment as the page offers it. */
struct ListenCase
{
    // A pointer to the page's getter, as the page does not exist yet when the table is built.
    gui_modules::MultiSwitch& (SetupAudio::*segments)();
    // A function rather than the parameter itself: the table is initialised before any test runs,
    // and the engine is looked up only when the function is called.
    ncl::Cpar* (*console)();
    int choice;
    // Counted from 0 over all strips, unlike the names in the question.
    int strip;
    const char* title;
    const char* question;
    int colourStep;
    const char* name;
    int iconStep;
};

ncl::Cpar* sourceSolo()
{
    return audioEngine->config->solo->sourceSolo;
}

ncl::Cpar* talkbackAssign()
{
    return audioEngine->config->talkback->assign;
}

// Strip 38 is channel 39. The aux strips begin at 40, so strip 47 is 47 - 40 + 1 = aux 8.
const ListenCase listenCases[] = {
    {&SetupAudio::getSourceListenSwitch, &sourceSolo, 1, 38, "SET SOURCE LISTEN CHANNEL",
     "DO YOU WANT TO SET CH39 CUSTOMIZATION?", 6, "SRC SOLO", 601},
    {&SetupAudio::getTalkbackSwitch, &talkbackAssign, 2, 47, "SET TALKBACK MIC CHANNEL",
     "DO YOU WANT TO SET AUX8 CUSTOMIZATION?", 8, "TALKBACK", 604},
};
} // namespace

// Each case goes through one round answered NO and one answered YES, with OFF in between, so that
// both rounds start from an unassigned console value.
TEST_F(SetupAudioTest, YesCustomisesTheStripInOrderThenAssignsNoOnlyAssigns)
{
    for (const auto& c : listenCases)
    {
        auto& strip = *audioEngine->strips[c.strip];
        const StripLook look(strip);
        for (auto* par : {strip.clink, strip.led})
            par->setIndex(1);
        // Neither case uses colour 1 (they set 6 and 8), so a 1 after NO shows that the strip was
        // left alone, and the step after YES shows that it was written.
        strip.col->setIndex(1);
        auto* console = c.console();
        auto& segments = (page->*c.segments)();
        // The captions come from the parameter's own item names.
        EXPECT_EQ(segments.getCaption(c.choice)->getText(), console->getItemText(c.choice, true));

        // NO: the question, then the console's value alone.
        choose(segments, c.choice);
        ASSERT_TRUE(pumpMessagesUntil([&] { return boxes.openBoxes().size() == 1; })) << c.title;
        const auto& asked = boxes.openBoxes().front().box;
        EXPECT_EQ(asked.title, c.title);
        EXPECT_EQ(asked.message, c.question);
        EXPECT_EQ(asked.buttons, juce::StringArray({"YES", "NO"}));
        EXPECT_EQ(asked.icon, popups::MessageBoxIcon::question);
        // The press alone must not write: the assignment waits for whichever answer comes.
        EXPECT_EQ(console->getIndex(), 0) << "nothing is assigned before the answer";
        boxes.answer("NO");
        EXPECT_EQ(console->getIndex(), c.choice);
        EXPECT_EQ(strip.col->getIndex(), 1);
        // The mirror hears the console's value back before the user's next press.
        pumpPostedMessages();

        // Back to OFF without a question, then YES: the strip's look in order, and the assignment last.
        choose(segments, 0);
        // The recorder below starts only after OFF has reached the console value, so that write
        // cannot appear in its list.
        ASSERT_TRUE(pumpMessagesUntil([&] { return console->getIndex() == 0; }));
        EXPECT_TRUE(boxes.openBoxes().empty());
        // Watching the strip and the assignment's parent in one recorder puts both into a single
        // list, which is what lets the test see their order relative to each other.
        WriteOrder order({&strip, console->getParent()});
        choose(segments, c.choice);
        ASSERT_TRUE(pumpMessagesUntil([&] { return boxes.openBoxes().size() == 1; }));
        boxes.answer("YES");
        // The assignment's key is asked from the parameter, as it differs between the two cases.
        EXPECT_EQ(order.keys(), (std::vector<std::string>{"clink", "col", "name", "icon", "led", console->getName()}));
        EXPECT_EQ(strip.col->getIndex(), c.colourStep);
        EXPECT_EQ(strip.icon->getIndex(), c.iconStep);
        EXPECT_STREQ(strip.name->getText(false), c.name);
        EXPECT_EQ(console->getIndex(), c.choice);
        // Unassigns again before look restores the strip at the end of this round.
        console->setIndex(0);
        pumpPostedMessages();
    }
    // Two cases with a NO and a YES each make four questions; the presses on OFF added none.
    EXPECT_EQ(boxes.shown().size(), 4u);
}

TEST_F(SetupAudioTest, AStripAlreadySetUpOrAChangeFromTheConsoleAsksNothing)
{
    for (const auto& c : listenCases)
    {
        auto& strip = *audioEngine->strips[c.strip];
        const StripLook look(strip);
        // Colour, icon and name are exactly what YES would set, so there is nothing left to ask
        // about.
        strip.col->setIndex(c.colourStep);
        strip.icon->setIndex(c.iconStep);
        strip.name->setFromText(c.name);
        auto* console = c.console();
        auto& segments = (page->*c.segments)();
        choose(segments, c.choice);
        EXPECT_TRUE(pumpMessagesUntil([&] { return console->getIndex() == c.choice; })) << c.title;

        // The console moves the switch back and forth; the mirror follows, and nothing is asked.
        strip.col->setIndex(0);
        // The colour was just taken away, so the strip no longer has the full look. No question
        // may come all the same, because this change is not a press.
        console->setIndex(0, ncl::force, 1);
        ASSERT_TRUE(pumpMessagesUntil([&] { return segments.selected == 0; }));
        console->setIndex(c.choice, ncl::force, 1);
        ASSERT_TRUE(pumpMessagesUntil([&] { return segments.selected == c.choice; }));
        // A question posted late would still turn up here, before the final check that none was
        // shown.
        pumpPostedMessages();
        console->setIndex(0);
        pumpPostedMessages();
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SetupAudioTest, CountersShowTheirErrorsInTheirColoursAndClearAsksEachPortInOrder)
{
    // One line per port: corrected errors first, then uncorrected. Zero and non-zero counts occur
    // in both columns.
    const int counts[3][2] = {{0, 5}, {1, 0}, {9999, 0}};
    for (int r = 0; r < 3; ++r)
    {
        port(r).correctedErrors->setInt(counts[r][0], ncl::force, 1);
        port(r).uncorrectedErrors->setInt(counts[r][1], ncl::force, 1);
    }
    // Called directly, so the test does not depend on a tick to bring the counts in.
    page->refresh();
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
        {
            // k 0 is the corrected count, matching the first column above.
            const auto& shown = page->getErrorCount(r, k == 0);
            EXPECT_EQ(shown.getText(), juce::String(counts[r][k]));
            // The colour depends on the count alone: port 0 shows its 0 in grey and its 5 in
            // yellow.
            EXPECT_EQ(shown.findColour(juce::Label::textColourId).getARGB(),
                      counts[r][k] > 0 ? 0xfff0cb5cu : 0xff8e8e8eu);
        }

    WriteOrder order({&port(0), &port(1), &port(2)});
    auto& clear = page->getClearButton();
    zarn::test::click(clear, zarn::test::localCentre(clear));
    // The three ports share one key, so this proves three writes; the loop below proves that each
    // port received its own.
    EXPECT_EQ(order.keys(), (std::vector<std::string>{"clrerr", "clrerr", "clrerr"}));
    for (int r = 0; r < 3; ++r)
    {
        EXPECT_EQ(port(r).clearErrors->getIndex(), 1);
        // The casts give the list one common element type, which the loop needs for its deduction.
        for (ncl::Cpar* par : {(ncl::Cpar*) port(r).clearErrors, (ncl::Cpar*) port(r).correctedErrors,
                               (ncl::Cpar*) port(r).uncorrectedErrors})
            par->setIndex(0, ncl::force, 1);
    }
}

TEST_F(SetupAudioTest, SyncSourceEnablesTheCardRowWithACardThatSyncsAndTheModuleRowWithAModule)
{
    auto& e = *audioEngine;
    struct Case
    {
        bool cardSyncs;
        int module;
    };
    // The first case has neither a syncing card nor a module, the second has both.
    for (const auto& c : {Case{false, 0}, Case{true, 2}})
    {
        e.cards->sync.setIndex(c.cardSyncs ? 1 : 0);
        e.sysconfig->optMod.setIndex(c.module, ncl::force);
        page->getSyncSourceButton().triggerClick();
        auto* list = openedCallOut<gui_modules::ZarnListBox>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->rowCount, 7);
        EXPECT_EQ(list->getWidth(), 144);
        // Row 4 is enabled in both cases; only rows 5 and 6 depend on the hardware.
        EXPECT_TRUE(list->rowEnabled[4]);
        EXPECT_EQ(list->rowEnabled[5], c.cardSyncs);
        EXPECT_EQ(list->rowEnabled[6], c.module > 0);
        // The last row is named after the module, so its text changes with the case.
        EXPECT_EQ(list->rows[6]->getText(), e.sysconfig->optMod.getItemText(c.module, true));
        EXPECT_EQ(list->rows[1]->getText(), "A");

        // A disabled row cannot be chosen; an enabled one sets the source.
        const int row = c.cardSyncs ? 5 : 6;
        // Rows are 40 high. The first case clicks row 6 at y 250, disabled for want of a module,
        // and the source stays 0. The second clicks row 5 at y 210 and the source becomes 5.
        zarn::test::click(*list, {20.0f, 40.0f * (float) row + 10.0f});
        pumpPostedMessages();
        EXPECT_EQ(e.globals->clksrc->getIndex(), c.cardSyncs ? 5 : 0);
        // Closes a list that is still open, so the next round looks at its own.
        zarn::test::closeCallOutBoxes();
    }
}

TEST_F(SetupAudioTest, TheDotsRefreshOnTheFirstShownTickAndEveryThirdAndNotWhileHidden)
{
    auto* input = audioEngine->strips[16]->input;
    page->setVisible(false);
    pumpPostedMessages();
    input->altsrc->setIndex(1);
    // The page may have ticked before it was hidden, so everything below is measured against these
    // two counts.
    const int heard = page->getTicksHeard();
    const int refreshes = page->getRefreshCount();
    zarn::test::TickCounter ticks(*local().tickTrigger);
    // Three ticks go by elsewhere without the hidden page hearing one, so the dot keeps its old
    // colour despite the change of altsrc.
    EXPECT_TRUE(ticks.neverWithin(3, [&] { return page->getTicksHeard() != heard; }));
    EXPECT_NE(page->getDot(16).getColour().getARGB(), 0xff5e310du);

    // On a loaded machine the first tick waits behind the page's first paint and the ticks come late: the waits
    // allow seconds.
    page->setVisible(true);
    EXPECT_EQ(page->getTicksHeard(), heard) << "showing is no tick: the refresh waits for the first one";
    EXPECT_EQ(page->getRefreshCount(), refreshes);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->getTicksHeard() == heard + 1; }, 10000));
    EXPECT_EQ(page->getRefreshCount(), refreshes + 1);
    EXPECT_EQ(page->getDot(16).getColour().getARGB(), 0xff5e310du);
    // At least seven, not exactly: several ticks may pass before the condition is looked at again.
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->getTicksHeard() >= heard + 7; }, 10000));
    // Refreshes fall on ticks 1, 4, 7 and so on. After n ticks that makes (n + 2) / 3 in whole
    // numbers: 1 for n = 3, 2 for n = 4, 3 for n = 7.
    EXPECT_EQ(page->getRefreshCount() - refreshes, (page->getTicksHeard() - heard + 2) / 3);
    // TearDown does not cover this parameter.
    input->altsrc->setIndex(0);
}

TEST(SetupAudioAutoDotTest, ADotRepaintsOnlyWhenItsColourChanges)
{
    SetupAudioAutoDot dot(7);
    dot.setVisible(true);
    auto* recorder = new zarn::test::RepaintRecorder(dot);
    // The component takes ownership of the recorder, so the test never deletes it.
    dot.setCachedComponentImage(recorder);
    // Drops whatever was recorded while the dot was being set up.
    recorder->areas.clear();
    dot.setState(true, true);
    dot.setState(true, true);
    // Two equal calls, one repaint: the second found the colour unchanged.
    EXPECT_EQ(recorder->areas.size(), 1u);
    dot.setState(false, true);
    EXPECT_EQ(recorder->areas.size(), 2u);
    EXPECT_EQ(dot.getColour().getARGB(), 0xff4a90e2u);
}

TEST_F(SetupAudioTest, TheDotBlockOpensTheInputSelectEditor)
{
    page->getDotClickArea().triggerClick();
    auto* editor = openedCallOut<SetupAutoEdit>();
    ASSERT_NE(editor, nullptr);
    // The size the editor's own test lays its tiles out for.
    EXPECT_EQ(editor->getWidth(), 952);
    EXPECT_EQ(editor->getHeight(), 464);
}
