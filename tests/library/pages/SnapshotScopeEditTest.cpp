// The scope dots, the sub-selection pop-up and the scope editor over a started engine: dot states and writes, the
// pop-up's layout and closing, the editor's modes over the console's safes, its keys and sweeps, its action's
// notice after the panel has gone, and a safes edit reaching the console simulator as a node write.
#include "library/pages/SnapshotScopeEdit.h"

#include "../../gui_modules/MouseGestures.h"
#include "ce/CcontrolEngine.h"
#include "engine/ConnectionTestSupport.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/IconButton.h"
#include "library/ScopeGate.h"
#include "resources/ImageCatalogue.h"
#include "support/ConsoleSimulator.h"
#include "support/PlacementChecks.h"
#include "views/CallbackEvent.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using L = SnapshotScopeEdit::Layout;

/** A scope string that counts its own writes. */
struct CountedString : ncl::CparStr
{
    CountedString(const char* key, int length) : ncl::CparStr(nullptr) { defineString(key, nullptr, 0, length); }
    void onChange(uint16_t code) override
    {
        // Counts before passing the change on, whatever its code, so writes is the number of
        // onChange calls and not of changed characters.
        ++writes;
        ncl::CparStr::onChange(code);
    }
    int writes = 0;
};

// Each character stands for one position of the string, '+' for in and a space for out: "  +"
// switches position 2 alone.
void fill(ncl::Cpar* string, const char* text)
{
    string->setFromText(text, -1, ncl::noForce, ncl::editorSource);
}

// The flag needs its own reset because forEachScopeString hands over just the strings.
void clearScope(ce::Cscopes& scope)
{
    library::forEachScopeString(scope, [](ncl::CparStr* s) { fill(s, ""); });
    scope.flag->setIndex(0, ncl::noForce, ncl::editorSource);
}

/** A target that keeps the scope editor's notices. */
struct NoticeTarget : juce::Component, juce::MessageListener
{
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message))
            notices.push_back({event->code, event->value});
    }
    std::vector<std::pair<int, int>> notices;
};

TEST(SnapshotScopeDotTest, StatesFollowScopeAndCompareStrings)
{
    CountedString scope("s", 6), compare("c", 6);
    SnapshotScopeDot dot("CH", 5, false);
    EXPECT_EQ(dot.getState(), scopes::out);
    // Position 5 is the sixth character, counted from 0; the dot's number label counts from 1 and
    // so reads "6" below.
    fill(&scope, "     +");
    dot.bind(&scope, nullptr, 5, false);
    EXPECT_EQ(dot.getState(), scopes::in);
    EXPECT_TRUE(dot.isIn());
    fill(&compare, "     +");
    // The same position is '+' in both strings, which turns the state from in to covered. Binding
    // shows at once, while later writes to a bound string are read after pumping.
    dot.bind(&scope, &compare, 5, false);
    EXPECT_EQ(dot.getState(), scopes::covered);
    fill(&compare, "      ");
    pumpPostedMessages();
    EXPECT_EQ(dot.getState(), scopes::in) << "follows its compare string";
    EXPECT_EQ(dot.getCaptionLabel().findColour(juce::Label::textColourId), juce::Colours::black);

    fill(&scope, "      ");
    pumpPostedMessages();
    EXPECT_EQ(dot.getState(), scopes::out) << "follows its scope string";
    EXPECT_EQ(dot.getNumberLabel()->findColour(juce::Label::textColourId), juce::Colour(0xff8e8e8e));
    EXPECT_EQ(dot.getNumberLabel()->getText(), "6");
}

TEST(SnapshotScopeDotTest, AGroupDotWritesEachCharacterAndIsNeverIn)
{
    CountedString scope("s", 4);
    SnapshotScopeDot dot("SRC", nullptr, false);
    // Position -1 binds the dot to the whole string instead of one character, and the given text
    // takes the place of a number.
    dot.bindWithCaptionAndText("SRC", "LCL", &scope, nullptr, -1, true);
    EXPECT_TRUE(dot.isGroup());
    EXPECT_EQ(dot.getNumberLabel()->getText(), "LCL");
    dot.setIn(true);
    EXPECT_STREQ(scope.getText(false), "++++");
    // One write per character, 4 for a string of length 4, so the number of notices grows with the
    // length of the string.
    EXPECT_EQ(scope.writes, 4);
    // For a group, isIn() stays false even with each character set; getState() is what tells how
    // the group stands.
    EXPECT_FALSE(dot.isIn());
    pumpPostedMessages();
    EXPECT_EQ(dot.getState(), scopes::in);

    // Unbound, it writes nothing.
    dot.bind(nullptr, nullptr, -1, false);
    dot.setIn(false);
    EXPECT_STREQ(scope.getText(false), "++++");
    // Without a string the dot reads out, although the string it was bound to before still holds
    // "++++".
    EXPECT_EQ(dot.getState(), scopes::out);
}

TEST(SnapshotScopeSubSelectTest, CustomControlsLayOutNameAndSweep)
{
    CcontrolEngine console(nullptr);
    ce::Cscopes scope(nullptr, false, 0);
    SnapshotScopeSubSelect popup(false, &console);
    popup.setBounds(0, 0, 1260, 740);
    // The frame opens to the left of the x asked for, 1142 giving 780, and keeps the y.
    popup.showAt(1142, 183, scope.custom, nullptr, scopes::customGroup, nullptr);
    EXPECT_EQ(popup.getFrame().x, 780);
    EXPECT_EQ(popup.getFrame().y, 183);
    EXPECT_EQ(popup.getFrame().h, 326);
    EXPECT_EQ(popup.getTitle(), "CUSTOM CONTROLS");
    // Six dots stand in a row: 0 and 5 share a y, and 6 starts the next row under 0. The 31 items,
    // 0 to 30, therefore fill five rows and leave item 30 alone in a sixth.
    EXPECT_EQ(popup.getDot(5).getY(), popup.getDot(0).getY());
    EXPECT_EQ(popup.getDot(6).getX(), popup.getDot(0).getX());
    EXPECT_GT(popup.getDot(6).getY(), popup.getDot(5).getY());
    EXPECT_TRUE(popup.getDot(30).isVisible());
    EXPECT_FALSE(popup.getDot(31).isVisible());
    EXPECT_EQ(popup.getDot(0).getCaptionLabel().getText(), "GPIO");
    EXPECT_EQ(popup.getDot(0).getNumberLabel()->getText(), "A-D");
    EXPECT_EQ(popup.getDot(26).getNumberLabel()->getText(), "M/M");
    EXPECT_EQ(popup.getDot(30).getNumberLabel()->getText(), "D4");

    // A press on item 2 and a sweep to item 5 switch 2..5; ALL and NONE act on the shown items.
    const auto centre = [&](int i) { return popup.getDot(i).getBounds().getCentre().toFloat(); };
    zarn::test::Gesture sweep(popup, centre(2));
    for (int i = 3; i <= 5; ++i)
        sweep.dragTo(centre(i));
    sweep.release();
    // The text ends at the last position written: 0 and 1 read as spaces, 2 to 5 as '+', and the
    // later items do not show in it.
    EXPECT_STREQ(scope.custom->getText(false), "  ++++");
    popup.getAllButton().triggerClick();
    // triggerClick() only posts the click, so the string changes once the messages are pumped.
    pumpPostedMessages();
    EXPECT_TRUE(scope.custom->allFlagsSet());
    popup.getNoneButton().triggerClick();
    pumpPostedMessages();
    EXPECT_TRUE(scope.custom->noFlagsSet());
}

TEST(SnapshotScopeSubSelectTest, APressOutsideHidesItOverTheEditorAndEndsTheBoxInACallOut)
{
    ce::Cscopes scope(nullptr, false, 0);
    // The same press is tried in both setups, because what closes differs: the pop-up itself over
    // the editor, or the modal state of its holder in a box.
    for (bool inBox : {false, true})
    {
        juce::Component holder;
        holder.setBounds(0, 0, 1260, 740);
        SnapshotScopeSubSelect popup(inBox);
        holder.addAndMakeVisible(popup);
        popup.setBounds(holder.getLocalBounds());
        popup.showAt(100, 100, scope.busSends, nullptr, scopes::busSendGroup, nullptr);
        // Modal state is entered only so that its end can be observed below.
        if (inBox)
            holder.enterModalState(false);
        // The pop-up was asked to open at y 100, so y 40 lies above its frame; no bus send may
        // switch from this press.
        zarn::test::click(popup, {40.0f, 40.0f});
        EXPECT_TRUE(scope.busSends->noFlagsSet());
        if (inBox)
        {
            EXPECT_FALSE(holder.isCurrentlyModal()) << "the box's modal state ends";
            // In a box the pop-up does not hide itself; ending the holder's modal state is all it
            // does.
            EXPECT_TRUE(popup.isVisible());
        }
        else
            EXPECT_FALSE(popup.isVisible());
    }
}

// Runs the editor against the mirror engine, whose scopes serve as the console's safes. They
// outlive a single test, so they are cleared on both sides of each one; a safe left set would turn
// dots from in to covered in the next test.
class SnapshotScopeEditTest : public zarn::test::ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        // The mirror is fetched after the base SetUp has run, and anew for each test.
        mirror = CcontrolEngine::getMirror();
        clearScope(*mirror->scopes);
        pumpPostedMessages();
    }

    void TearDown() override
    {
        // The editor goes first because it is bound to the mirror and may be bound to its scopes,
        // which are cleared next, before the base class takes the connection down.
        editor.reset();
        clearScope(*mirror->scopes);
        ConnectionFixture::TearDown();
    }

    SnapshotScopeEdit& open(ce::Cscopes& scopes, int mode, juce::Button* owner = nullptr)
    {
        // A second open() in one test deletes the earlier editor here, so references to its dots,
        // buttons or pop-up must not be used afterwards.
        editor = std::make_unique<SnapshotScopeEdit>(owner, mirror);
        editor->bindScopes(&scopes, mode);
        return *editor;
    }

    /** A standalone scope node that outlives the editor bound to it. */
    ce::Cscopes& makeScope(unsigned setupExtra)
    {
        // A second call deletes the scope made before, so an editor must not still be bound to it.
        // The tests call this once, ahead of open().
        ownScope = std::make_unique<ce::Cscopes>(nullptr, false, setupExtra);
        return *ownScope;
    }

    // The point is in the editor's coordinates. It also serves for presses on the pop-up, because
    // the pop-up covers the editor exactly.
    juce::Point<float> centreOf(int dot) { return editor->getDot(dot).getBounds().getCentre().toFloat(); }

    CcontrolEngine* mirror = nullptr;
    // Declared before editor so that it is destroyed after it, should the editor still exist then.
    std::unique_ptr<ce::Cscopes> ownScope;
    std::unique_ptr<SnapshotScopeEdit> editor;
};

TEST_F(SnapshotScopeEditTest, StandsAsItsTableSaysInEveryMode)
{
    auto& scope = makeScope(1);
    open(scope, scopes::libraryScope);
    EXPECT_EQ(editor->getWidth(), 1260);
    const auto problems =
        gui_modules::placementProblems(L::placements, 1260, 740, {{scopes::safesDot, scopes::editAreaDot}});
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
    // The pop-up covers the panel and the action key moves with the mode.
    zarn::test::expectLaidOutFromTable(*editor, L::placements, {&editor->getPopup(), &editor->getActionButton()});
    EXPECT_EQ(editor->getPopup().getBounds(), editor->getLocalBounds());

    // SAFES and the editor's own fader area share a place: each mode shows one of them.
    for (int mode = 0; mode < 4; ++mode)
    {
        // Binding the living editor again is enough to change its mode; no new panel is built.
        editor->bindScopes(&scope, mode);
        EXPECT_EQ(editor->getDot(scopes::safesDot).isVisible(), mode == scopes::consoleInit) << mode;
        EXPECT_EQ(editor->getDot(scopes::editAreaDot).isVisible(), mode != scopes::consoleInit) << mode;
        EXPECT_EQ(editor->getButton(L::noGlobButton).isVisible(), mode == scopes::safeLoad) << mode;
        // The action key stands further left in safeLoad, the one mode that also shows the NO GLOB
        // button: x is 1260 - 252 = 1008 there and 1048 in the others.
        EXPECT_EQ(editor->getActionButton().getX(), 1260 - (mode == scopes::safeLoad ? 252 : 212)) << mode;
        EXPECT_EQ(editor->getActionButton().getY(), 740 - 80) << mode;
    }
    EXPECT_EQ(editor->getDot(scopes::safesDot).getPosition(), 3);
    EXPECT_EQ(editor->getDot(scopes::safesDot).getBounds().getTopLeft(), juce::Point<int>(1178, 127));
}

TEST_F(SnapshotScopeEditTest, ConsoleSafesShowRedAndPartlySafeGroupsWithoutContents)
{
    auto& safes = *mirror->scopes;
    fill(safes.channels, "  +");
    // Twelve set positions do not fill this source string, so its group dot reads partlySafe and
    // not covered.
    fill(safes.sources[0], "++++++++++++");
    pumpPostedMessages();
    open(safes, scopes::consoleSafes);
    // With the safes themselves as the bound scope, a set position reads covered, not in.
    EXPECT_EQ(editor->getDot(2).getState(), scopes::covered);
    EXPECT_EQ(editor->getDot(0).getState(), scopes::out);
    auto& local = editor->getDot(scopes::firstSourceDot);
    EXPECT_EQ(local.getState(), scopes::partlySafe);
    EXPECT_EQ(scopes::dotFillOf(local.getState(), local.isAlternate()), 0xfec67676u);
    EXPECT_EQ(local.getNumberLabel()->getText(), "LCL");
    EXPECT_FALSE(editor->showsContents());
    EXPECT_FALSE(editor->getDot(scopes::firstContentsDot).isVisible());
    EXPECT_FALSE(editor->getButton(L::smallAll).isVisible());
    EXPECT_FALSE(editor->getButton(L::noGlobButton).isVisible());

    // A press writes the console's safes at once.
    zarn::test::click(*editor, centreOf(0));
    // The press changes position 0 alone; the '+' at position 2 stays, and position 1 between them
    // is still a space.
    EXPECT_STREQ(safes.channels->getText(false), "+ +");
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor->getDot(0).getState() == scopes::covered; }));
}

TEST_F(SnapshotScopeEditTest, NoGlobDropsTheSafesComparison)
{
    auto& scope = makeScope(0);
    // Channel 0 is set both in the scope and in the console's safes, which is what makes its dot
    // covered.
    fill(scope.channels, "+");
    fill(mirror->scopes->channels, "+");
    pumpPostedMessages();
    open(scope, scopes::safeLoad);
    EXPECT_EQ(editor->getDot(0).getState(), scopes::covered);
    EXPECT_TRUE(editor->showsContents());
    auto& noGlob = editor->getButton(L::noGlobButton);
    ASSERT_TRUE(noGlob.isVisible());
    noGlob.triggerClick();
    // The button turns the scope's flag on, and the dots are then bound without a compare string.
    // The same '+' in the scope now reads in, although the safes have not changed.
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor->getDot(0).getState() == scopes::in; }));
    EXPECT_TRUE(ncl::isOn(scope.flag));
    EXPECT_EQ(editor->getDot(0).getCompare(), nullptr);
    // A second click restores the comparison, so the button toggles.
    noGlob.triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor->getDot(0).getState() == scopes::covered; }));
}

TEST_F(SnapshotScopeEditTest, AllAndNoneWriteWhatTheShownDotsHold)
{
    auto& scope = makeScope(0);
    open(scope, scopes::libraryScope);
    editor->getButton(L::largeAll).triggerClick();
    // The wait watches busSends alone, and the other strings are then checked without more
    // pumping, so one click has to have filled them by the time busSends is full.
    ASSERT_TRUE(pumpMessagesUntil([&] { return scope.busSends->allFlagsSet(); }));
    library::forEachScopeString(scope, [](ncl::CparStr* s) { EXPECT_TRUE(s->allFlagsSet()) << s->getName(); });
    EXPECT_EQ(editor->getDot(scopes::firstSourceDot + 12).getState(), scopes::in);

    // The small keys reach only the contents and the two kinds of sends. The strings checked as
    // kept are a sample of the rest and must still be full from the large ALL.
    editor->getButton(L::smallNone).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return scope.contents->noFlagsSet(); }));
    for (auto* cleared : {scope.contents, scope.mainSends, scope.busSends})
        EXPECT_TRUE(cleared->noFlagsSet()) << cleared->getName();
    for (auto* kept : {scope.channels, scope.custom, scope.setup, scope.areas[7], scope.outputs[10]})
        EXPECT_TRUE(kept->allFlagsSet()) << kept->getName();
}

TEST_F(SnapshotScopeEditTest, ASweepGivesEveryDotItCrossesTheOppositeOfTheFirst)
{
    auto& scope = makeScope(0);
    // Channel 0 is out, so the whole sweep switches in. Channels 1, 3 and 5 are in already and
    // must stay so; a sweep that toggled each dot would take them out.
    fill(scope.channels, " + + +  ");
    open(scope, scopes::libraryScope);
    zarn::test::Gesture sweep(*editor, centreOf(0));
    for (int ch = 1; ch < 8; ++ch)
        sweep.dragTo(centreOf(ch));
    sweep.release();
    EXPECT_STREQ(scope.channels->getText(false), "++++++++");

    // From a channel that is in, the sweep takes them all out; a group dot crossed goes with them.
    zarn::test::Gesture back(*editor, centreOf(0));
    // This drag jumps from channel 0 straight to 7 with no stop between, so only the two ends go
    // out and 1 to 6 keep their '+'.
    back.dragTo(centreOf(7));
    back.release();
    EXPECT_STREQ(scope.channels->getText(false), " ++++++ ");
}

TEST_F(SnapshotScopeEditTest, AGroupDotOpensItsPopupBesideItAndThePopupTakesThePresses)
{
    auto& scope = makeScope(0);
    open(scope, scopes::libraryScope);
    EXPECT_EQ(editor->getDot(scopes::customDot).getBounds().getTopLeft(), juce::Point<int>(1178, 183));
    // Two pixels inside the corner of the custom dot at (1178, 183), so the press lands on a group
    // dot, which opens its pop-up instead of switching.
    zarn::test::click(*editor, {1180.0f, 185.0f});
    auto& popup = editor->getPopup();
    ASSERT_TRUE(popup.isVisible());
    // The frame numbers are those the pop-up gives on its own when asked for (1142, 183).
    EXPECT_EQ(popup.getGroup(), scopes::customGroup);
    EXPECT_EQ(popup.getFrame().x, 780);
    EXPECT_EQ(popup.getFrame().y, 183);
    EXPECT_EQ(popup.getFrame().h, 326);
    EXPECT_TRUE(scope.custom->noFlagsSet()) << "opening switches nothing";

    // Outside its frame: it hides and nothing under it switches (CH 1 lies there).
    zarn::test::click(popup, centreOf(0));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(scope.channels->noFlagsSet());

    // A source group's pop-up names the items the console model lacks.
    zarn::test::click(*editor, centreOf(scopes::firstSourceDot));
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.getTitle(), "LOCAL IN");
    // The number of sources depends on the console model, so it is asked for and not written down.
    // Items 0 to available - 1 carry the group's name, and the next one reads "N/A".
    const int available = scopes::availableSources(0);
    EXPECT_EQ(popup.getDot(available - 1).getCaptionLabel().getText(), "LCL");
    EXPECT_EQ(popup.getDot(available).getCaptionLabel().getText(), "N/A");
}

TEST_F(SnapshotScopeEditTest, TheActionClicksTheOwnerOrNotifiesWithoutTheGonePanel)
{
    auto& scope = makeScope(1);
    // Declared first so that it outlives the holder and the notices posted to it.
    NoticeTarget target;

    // Notify mode 0 with an owner: the owner is clicked, nothing is posted, the holder's modal state ends.
    juce::TextButton owner;
    int clicks = 0;
    owner.onClick = [&] { ++clicks; };
    juce::Component holder;
    open(scope, scopes::consoleInit, &owner);
    // The 9999 must not turn up in the target: with notify mode 0 the press goes to the owner
    // alone.
    editor->setActionButton("INIT", resources::getImage("consoleX24Y24_png"), &target, 9999, 0);
    holder.addAndMakeVisible(*editor);
    holder.enterModalState(false);
    ASSERT_TRUE(editor->getActionButton().isVisible());
    // Calls the handler directly, so the press itself needs no pumping; the owner's click is still
    // waited for, as it may come by message.
    editor->buttonClicked(&editor->getActionButton());
    ASSERT_TRUE(pumpMessagesUntil([&] { return clicks == 1; }));
    EXPECT_FALSE(holder.isCurrentlyModal());
    EXPECT_TRUE(target.notices.empty());

    // Notify mode 1: the notice arrives with its code although the panel is deleted before it is handled.
    open(scope, scopes::libraryScope);
    // This editor was opened without an owner, so the notice is the one sign of the press.
    editor->setActionButton("UPDATE", {}, &target, 7, 1);
    holder.addAndMakeVisible(*editor);
    editor->buttonClicked(&editor->getActionButton());
    // The panel is deleted after the press but before messages are pumped, so the notice must
    // carry its code and value itself and must not reach back into the panel.
    editor.reset();
    ASSERT_TRUE(pumpMessagesUntil([&] { return !target.notices.empty(); }));
    EXPECT_EQ(target.notices[0], std::make_pair((int) CallbackEvent::scopeEditorAction, 7));
}

TEST_F(SnapshotScopeEditTest, NullActionLabelAndCancelOnAHiddenCaption)
{
    auto& scope = makeScope(0);
    open(scope, scopes::consoleSafes);
    // A null label hides the key even though notify mode 1 is asked for.
    editor->setActionButton(nullptr, {}, nullptr, 3, 1);
    EXPECT_FALSE(editor->getActionButton().isVisible());
    auto& close = editor->getButton(L::closeButton);
    editor->setCancelButton(nullptr, 0);
    EXPECT_EQ(close.caption.getText(), "CANCEL");
    editor->setCloseButton(nullptr, 0);
    EXPECT_EQ(close.caption.getText(), "CLOSE");

    // With the caption hidden, setCancelButton leaves the text as it was, so it still reads
    // "CLOSE", and the button keeps a valid icon to show.
    close.caption.setVisible(false);
    editor->setCancelButton(nullptr, 0);
    EXPECT_EQ(close.caption.getText(), "CLOSE");
    EXPECT_TRUE(close.icon.isValid());
}

TEST_F(SnapshotScopeEditTest, ASafesPressReachesTheConsoleAsANodeWrite)
{
    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    // The ports come from the running simulator, so it must be bound before the link is pointed at
    // it, and the link pointed before it connects.
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));
    // Handles what connecting has posted before the editor is bound to the safes.
    pumpPostedMessages();
    open(*mirror->scopes, scopes::consoleSafes);
    zarn::test::click(*editor, centreOf(4));
    // Records are matched by the hash of the node's path as well as by text, so a write of the
    // same text to another node does not pass.
    const uint32_t hash = mirror->scopes->channels->getPathHash();
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            // The whole list is searched because other records may arrive before or after this
            // one. Position 4 gives four spaces and a '+'.
            for (const auto& record : console.records())
                if (record.hash == hash && record.text == "    +")
                    return true;
            return false;
        }));
    // Disconnects while the simulator, a local of this test, still exists.
    linkDisconnect();
}

TEST_F(SnapshotScopeEditTest, LargeAllReachesEveryShownDotAndTheFlagsOwnNoticeRebinds)
{
    auto& scope = makeScope(0);
    open(scope, scopes::safeLoad);
    // Hidden dots are passed over, since a mode does not show them all. Shown dots can reach in,
    // and not covered, because the fixture has cleared the safes they are compared with.
    const auto allShown = [&]
    {
        for (int i = 0; i < scopes::editorDotCount; ++i)
            if (editor->getDot(i).isVisible() && editor->getDot(i).getState() != scopes::in)
                return false;
        return true;
    };
    // Each character written notifies the dots of its string; how soon is measured in bench/SnapshotScopeEditBench.
    editor->buttonClicked(&editor->getButton(L::largeAll));
    ASSERT_TRUE(pumpMessagesUntil(allShown));

    // The flag is written directly, with no button pressed, so dropping the compare strings has to
    // follow from the flag's own change notice.
    scope.flag->setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor->getDot(0).getCompare() == nullptr; }));
}
} // namespace
