// The source selector on a real tree: its children by mode, the page it opens on and the jumps to the target's
// group, NONE, what a pick and a page change post, the routing edit switch, the mute-group assignment and unassign,
// the grid's press, drag and marks, RENAME, and the tag pills.
#include "popups/SourceSelector.h"

#include "ae/Caeconfig.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "ae/Csysconfig.h"
#include "ae/IoGroups.h"
#include "gui_modules/HeldModifiers.h"
#include "popups/PopupTestSupport.h"
#include "support/CallOutRecorder.h"

#include <cstring>

namespace
{
using L = SourceSelector::Layout;

/** Holds Ctrl (or nothing) for the grid and the mark refresh while it lives. */
class HeldKeys : public gui_modules::HeldModifiers
{
public:
    // Returns whatever the test last put in keys, which starts with no modifiers, so a test can
    // press or release Ctrl midway by assigning the field.
    juce::ModifierKeys held() const override { return keys; }
    juce::ModifierKeys keys;

private:
    // Declared after keys, so keys is already built when the seam is handed this object and is
    // still alive while this member is destroyed.
    ncl::ScopedSeam<gui_modules::HeldModifiers> installed{gui_modules::heldModifiersSeam, this};
};

/** An owner that keeps what its selector posts. */
class Owner : public juce::Component, public juce::MessageListener
{
public:
    // Messages that are not a CallbackEvent are dropped, so the sizes the tests check count
    // callback events alone. The fields are copied out because the message need not outlive its
    // delivery.
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message))
            events.push_back({event->code, event->value, event->sender.getComponent(), event->sender.getParameter()});
    }
    // One posted event. The component and the parameter are plain pointers kept for comparing
    // identity: a pick is recognised by its selector, a page change by the page parameter.
    struct Seen
    {
        int code;
        int value;
        juce::Component* component;
        ncl::Cpar* parameter;
    };
    std::vector<Seen> events;
};

class SourceSelectorTest : public zarn::test::PopupTest
{
protected:
    // The base goes first because it sets up the engine the tests read. The group runs from 0 to
    // 18 and the index from 1 to 64, so step 0 of the index already stands for offset 1, and step
    // 5 for offset 6.
    void SetUp() override
    {
        PopupTest::SetUp();
        group.defineInt("srcgrp", nullptr, 0, 0, 18);
        index.defineInt("srcin", nullptr, 0, 1, 64);
    }

    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), local().tickTrigger); }
    // A target group matters to the mute-group mode alone here; the other callers leave it null.
    // The nodes are looked up afresh for each selector.
    std::unique_ptr<SourceSelector> make(int mode, ae::Cgroup* target = nullptr, bool multi = false)
    {
        return std::make_unique<SourceSelector>(mode, target, multi, nodes());
    }
    // The entry is dereferenced unchecked, so it must name an existing source; the tests here stay
    // within 0 to 540.
    ae::Csource& source(int entry) { return *engine->io->source(entry); }
    // Sets both values before handing them over, so the selector meets its target with the values
    // in place, then delivers what that queued. Both arguments are zero-based steps, not values.
    // The first call on a new selector also spends its group jump.
    void pointAt(SourceSelector& s, int groupStep, int indexStep)
    {
        group.setIndex(groupStep, ncl::force, ncl::editorSource);
        index.setIndex(indexStep, ncl::force, ncl::editorSource);
        s.setTarget(&group, &index);
        deliver();
    }
    /** The middle of tile p in the grid. */
    static juce::Point<float> tileCentre(SourceSelector& s, int p)
    {
        return s.getGrid().tile(p).getBounds().getCentre().toFloat();
    }

    // The tests' target pair. They are fixture members, so they outlive the selectors, which are
    // locals of the test bodies.
    ncl::CparInt group{nullptr};
    ncl::CparInt index{nullptr};
};
} // namespace

TEST_F(SourceSelectorTest, EachModeAddsTheChildrenOfThePartsTableWhereItsTableSays)
{
    // The Part's children table: which modes add each child (the mode switch in every mode but 3, shown in 0-2).
    struct Row
    {
        int child;
        std::vector<int> modes;
    };
    const std::vector<Row> table = {
        {L::tagBox, {4}},
        {L::sourceSolo, {4}},
        {L::modeSwitch, {0, 1, 2, 4, 5, 6}},
        {L::none, {0, 1, 2, 3, 5}},
        {L::rename, {4}},
        {L::copyCaption, {1}},
        {L::copyButtons, {1}},
        {L::unassign, {6}},
        {L::confirmation, {6}},
        {L::linkPanel, {0, 1, 2, 3, 4, 5}},
        {L::close, {0, 2, 3, 6}},
        {L::meter, {5}},
        {L::meterScale, {5}},
        {L::viewport, {0, 1, 2, 3, 4, 5, 6}},
    };
    // Every mode is built for real and compared with the table in both directions: a child that is
    // listed must be there, and one that is not listed must be absent.
    for (int mode = 0; mode < selector::modeCount; ++mode)
    {
        SCOPED_TRACE(mode);
        // The mute-group mode needs a group to assign, so it gets the first one.
        auto s = make(mode, mode == selector::muteGroup ? engine->muteGroups[0] : nullptr);
        for (const auto& row : table)
        {
            const bool expected = std::find(row.modes.begin(), row.modes.end(), mode) != row.modes.end();
            EXPECT_EQ(s->adds(row.child), expected) << "child " << row.child;
            // adds() is only the selector's own answer; this checks that the child really exists
            // and hangs directly on the selector, and that the two agree.
            EXPECT_EQ(s->childAt(row.child) != nullptr && s->childAt(row.child)->getParentComponent() == s.get(),
                      expected)
                << "child " << row.child;
        }
        EXPECT_EQ(s->getWidth(), mode == selector::muteGroup ? 684 : 700);
        // From sourceEditorOverlay upward the switch may be added but must stay hidden. For lower
        // modes the condition is false whatever the visibility, so this line says nothing about
        // them.
        EXPECT_FALSE(s->modeSwitch.isVisible() && mode >= selector::sourceEditorOverlay);
        // Children that never show together share their places; the confirmation and the grid cover the rest.
        std::vector<gui_modules::AllowedOverlap> allowed = {
            {L::titleArea, L::title},
            {L::titleArea, L::groupName},
            {L::title, L::groupName},
            {L::tagBox, L::none},
            {L::tagBox, L::sourceSolo},
            {L::tagBox, L::modeSwitch},
            {L::sourceSolo, L::modeSwitch},
            {L::modeSwitch, L::copyCaption},
            {L::modeSwitch, L::copyButtons},
            {L::copyCaption, L::copyButtons},
            {L::rename, L::close},
            {L::rename, L::sourceSolo},
            {L::unassign, L::close},
            {L::meter, L::meterScale},
            {L::meter, L::close},
            {L::meterScale, L::close},
            {L::linkPanel, L::viewport},
            {L::modeSwitch, L::meterScale},
            {L::modeSwitch, L::meter},
            {L::copyButtons, L::close},
            {L::copyCaption, L::close},
            {L::unassign, L::modeSwitch},
            {L::unassign, L::sourceSolo},
            {L::tagBox, L::unassign},
            {L::copyButtons, L::meter},
            {L::copyButtons, L::meterScale},
            {L::copyCaption, L::meter},
            {L::rename, L::meter},
            {L::rename, L::meterScale},
            {L::unassign, L::meter},
            {L::unassign, L::meterScale},
            {L::copyButtons, L::rename},
            {L::copyCaption, L::rename},
            {L::rename, L::unassign},
            {L::unassign, L::copyButtons},
            {L::unassign, L::copyCaption},
            {L::sourceSolo, L::meter},
            {L::sourceSolo, L::meterScale},
            {L::tagBox, L::meter},
            {L::tagBox, L::meterScale},
            {L::copyButtons, L::viewport},
            {L::tagBox, L::title},
            {L::tagBox, L::groupName},
            {L::none, L::title},
            {L::none, L::groupName},
            {L::copyCaption, L::tagBox},
            {L::copyCaption, L::sourceSolo},
            {L::copyButtons, L::tagBox},
            {L::copyButtons, L::sourceSolo},
        };
        // Each pair is allowed in the other order too. The size is taken once before the loop,
        // because the loop itself grows the vector and would otherwise never reach its end.
        for (size_t i = 0, n = allowed.size(); i < n; ++i)
            allowed.push_back({allowed[i].second, allowed[i].first});
        // The confirmation may lie over any other child, so it is paired with all of them except
        // itself.
        for (int child = 0; child < L::childCount; ++child)
            if (child != L::confirmation)
                allowed.push_back({L::confirmation, child});
        EXPECT_EQ(gui_modules::placementProblems(L::placements, s->getWidth(), s->getHeight(), allowed),
                  std::vector<std::string>());
        // No mode builds the whole table, so rows without a child are accepted here; which ones
        // may be absent was settled by the loop above.
        zarn::test::expectLaidOutFromTable(*s, L::placements, {}, zarn::test::TableRows::someNotBuilt);
    }
}

// The jump is a one-time thing: the first target a selector is given spends it, whether or not the
// target names a page, and later targets leave the page alone until requestGroupJump() arms it
// again. In this mode the page is the group step less one, as step 0 is OFF.
TEST_F(SourceSelectorTest, ANewSelectorOpensOnItsFirstPageAndJumpsOnceToTheTargetsGroup)
{
    auto s = make(selector::inputSourceOverlay);
    EXPECT_EQ(s->getPage(), 0);
    EXPECT_EQ(s->groupNameLabel.getText(), "LOCAL IN");
    // "OFF" with offset 1 names no page: the jump is spent without moving.
    pointAt(*s, 0, 0);
    EXPECT_EQ(s->getPage(), 0);
    EXPECT_FALSE(s->isGroupJumpPending());

    // A second selector is needed because the first has spent its jump. Step 3 opens page 2.
    auto t = make(selector::inputSourceOverlay);
    pointAt(*t, 3, 5);
    EXPECT_EQ(t->getPage(), 2);
    EXPECT_EQ(t->groupNameLabel.getText(), "AES50 A");
    // Without a pending jump, step 6 leaves page 2 standing. After the request the same target
    // moves it to page 5.
    pointAt(*t, 6, 0);
    EXPECT_EQ(t->getPage(), 2);
    t->requestGroupJump();
    pointAt(*t, 6, 0);
    EXPECT_EQ(t->getPage(), 5);

    // Mute-group selectors share their page: a new one opens where the last was left.
    muteGroupSelectorPage().setIndex(7, ncl::force, ncl::editorSource);
    // The shared page has to be settled before the next selector is built, since that one reads it
    // on opening.
    deliver();
    auto m = make(selector::muteGroup, engine->muteGroups[1]);
    EXPECT_EQ(m->getPage(), 7);
    EXPECT_EQ(m->getHeight(), 684);
}

// With the pop-up index at 1 the click clears the pair but the parent stays up; at 0 the same
// click hides the parent too. The pair is already clear by the second click, so only the
// visibility is checked there.
TEST_F(SourceSelectorTest, NoneClearsBothTargetsAndHidesTheOverlayOnlyWithoutAPopUpIndex)
{
    juce::Component overlay;
    overlay.setVisible(true);
    auto s = make(selector::inputSourceOverlay);
    overlay.addAndMakeVisible(*s);
    pointAt(*s, 1, 4);
    local().popupIndex->setIndex(1, ncl::force, ncl::editorSource);
    s->noneButton.triggerClick();
    deliver();
    EXPECT_EQ(group.getIndex(), 0);
    EXPECT_EQ(index.getIndex(), 0);
    EXPECT_TRUE(overlay.isVisible());

    local().popupIndex->setIndex(0, ncl::force, ncl::editorSource);
    s->noneButton.triggerClick();
    deliver();
    EXPECT_FALSE(overlay.isVisible());
    overlay.removeAllChildren();
}

TEST_F(SourceSelectorTest, TheSourceEditorHearsOfPicksAndOfPageChanges)
{
    Owner owner;
    auto s = make(selector::sourceEditor, nullptr, true);
    owner.addAndMakeVisible(*s);
    pointAt(*s, 0, 0);
    // Pointing the selector may itself post something, so the list is emptied to count the pick
    // alone.
    owner.events.clear();

    // The tile number is taken over as the index step, so tile 3 gives step 3, which is offset 4.
    // The group stays at step 0, because the editor counts its groups from the page itself,
    // without an OFF step.
    zarn::test::click(s->getGrid(), tileCentre(*s, 3));
    deliver();
    EXPECT_EQ(index.getIndex(), 3);
    EXPECT_EQ(group.getIndex(), 0);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].code, CallbackEvent::sourceSelectorDone);
    EXPECT_EQ(owner.events[0].value, SourceSelector::pickedNotice);
    EXPECT_EQ(owner.events[0].component, s.get());

    owner.events.clear();
    // Going from page 0 to 4 is a real change, so it is announced without being forced. Only the
    // last event is examined, which leaves room for others before it.
    s->getPageParameter().setIndex(4, ncl::noForce, ncl::editorSource);
    deliver();
    ASSERT_FALSE(owner.events.empty());
    EXPECT_EQ(owner.events.back().value, SourceSelector::pageChangedNotice);
    EXPECT_EQ(owner.events.back().parameter, &s->getPageParameter());
    owner.removeAllChildren();
}

TEST_F(SourceSelectorTest, TheRoutingPagesShowTheSwitchAndNoneOnlyWhileTheirEditSwitchIsOn)
{
    juce::Component holder;
    auto input = make(selector::inputRouting);
    auto output = make(selector::outputRouting);
    for (auto* s : {input.get(), output.get()})
    {
        holder.addAndMakeVisible(*s);
        pointAt(*s, 1, 0);
    }
    // Off, on and off again, so that hiding is checked after a showing as well as from the start.
    // The output page has a NONE to show but its mode switch stays hidden throughout.
    for (bool on : {false, true, false})
    {
        SCOPED_TRACE(on);
        local().viewFlag->setIndex(on ? 1 : 0, ncl::force, ncl::editorSource);
        deliver();
        EXPECT_EQ(input->modeSwitch.isVisible(), on);
        EXPECT_EQ(input->noneButton.isVisible(), on);
        EXPECT_EQ(output->noneButton.isVisible(), on);
        EXPECT_FALSE(output->modeSwitch.isVisible());
    }
    holder.removeAllChildren();
}

TEST_F(SourceSelectorTest, AMuteGroupSelectorTogglesItsTagAndUnassignsItFromEverySource)
{
    auto* mute = engine->muteGroups[2];
    // The page is shared by all mute-group selectors and may hold what another one left, so it is
    // set before this one opens. On page 0, tile 2 is source entry 3.
    muteGroupSelectorPage().setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    auto s = make(selector::muteGroup, mute);
    s->setVisible(true);
    source(3).tags->setFromText("VOX", -1, ncl::force, ncl::editorSource);
    zarn::test::click(s->getGrid(), tileCentre(*s, 2));
    deliver();
    // The third group's tag reads #M3. It comes before VOX because the tag list is kept sorted,
    // not because it was added first.
    EXPECT_STREQ(source(3).tags->getText(false), "#M3,VOX");
    zarn::test::click(s->getGrid(), tileCentre(*s, 2));
    deliver();
    EXPECT_STREQ(source(3).tags->getText(false), "VOX");

    // Entries 0 and 540 too (the last MONITOR source), and nothing but the group's tag.
    for (int entry : {0, 3, 200, 540})
        source(entry).tags->setFromText("#M3,KEEP", -1, ncl::force, ncl::editorSource);
    s->unassignButton.triggerClick();
    deliver();
    EXPECT_TRUE(s->confirmation.isVisible());
    // The second button declines: the box closes and the tags stay. The first button, further
    // down, is the one that carries the removal out.
    s->confirmation.button2->triggerClick();
    deliver();
    EXPECT_FALSE(s->confirmation.isVisible());
    EXPECT_TRUE(source(540).tags->hasTag(mute->tagHash));

    // Declining ended that request, so the question has to be raised again before it can be
    // confirmed.
    s->unassignButton.triggerClick();
    deliver();
    s->confirmation.button1->triggerClick();
    deliver();
    for (int entry : {0, 3, 200, 540})
    {
        SCOPED_TRACE(entry);
        EXPECT_STREQ(source(entry).tags->getText(false), "KEEP");
    }
}

TEST_F(SourceSelectorTest, TheGridPicksMarksAndLeavesTheGapsAlone)
{
    HeldKeys keys;
    Owner owner;
    auto s = make(selector::sourceEditor, nullptr, true);
    owner.addAndMakeVisible(*s);
    pointAt(*s, 0, 0);
    owner.events.clear();
    auto& grid = s->getGrid();

    // Between tiles 0 and 1: no pick, no drag.
    zarn::test::Gesture gap(grid, {88.0f, 30.0f});
    EXPECT_FALSE(grid.isDragging());
    gap.dragTo(tileCentre(*s, 1));
    gap.release();
    deliver();
    EXPECT_TRUE(owner.events.empty());
    EXPECT_FALSE(s->isSelected(1));

    // A press on tile 4 and a drag over 5 and 6 marks them.
    zarn::test::Gesture drag(grid, tileCentre(*s, 4));
    drag.dragTo(tileCentre(*s, 5));
    drag.dragTo(tileCentre(*s, 6));
    drag.release();
    EXPECT_TRUE(s->isSelected(5));
    EXPECT_TRUE(s->isSelected(6));

    // Ctrl held: a marked tile loses its mark and nothing is picked (the pick's refresh cleared the drag's marks).
    deliver();
    // Set by hand, so the click starts from a known mark whatever the earlier drag left behind.
    grid.tile(6).mark = true;
    owner.events.clear();
    const int before = index.getIndex();
    // Ctrl has to be given twice: here for code that asks which keys are held, and in the click
    // below for code that reads the mouse event.
    keys.keys = juce::ModifierKeys(juce::ModifierKeys::ctrlModifier);
    zarn::test::click(grid, tileCentre(*s, 6), zarn::test::mods::ctrl);
    deliver();
    EXPECT_FALSE(s->isSelected(6));
    EXPECT_EQ(index.getIndex(), before);
    EXPECT_TRUE(owner.events.empty());
    owner.removeAllChildren();
}

TEST_F(SourceSelectorTest, TheAuxPageIsDarkFourPixelsBelowItsRow)
{
    auto s = make(selector::inputSourceOverlay);
    s->getPageParameter().setIndex(1, ncl::force, ncl::editorSource);
    deliver();
    auto& grid = s->getGrid();
    // One row of 76 plus 8 makes 84. The grid is then stretched by hand to eight rows, 8 * 76 + 8
    // = 616, so there are pixels below the row to look at.
    ASSERT_EQ(grid.getHeight(), 84);
    grid.setSize(680, 8 * 76 + 8);
    const auto image = zarn::test::snapshot(grid);
    EXPECT_EQ(image.getPixelAt(340, 82), palette(gui_modules::grey3));
    // The row's area ends at 84 and the dark part starts four pixels further down, at 88, so 86
    // must not have its colour yet.
    EXPECT_NE(image.getPixelAt(340, 86), palette(gui_modules::grey0));
    EXPECT_EQ(image.getPixelAt(340, 88), palette(gui_modules::grey0));
    EXPECT_EQ(image.getPixelAt(340, 400), palette(gui_modules::grey0));
}

TEST_F(SourceSelectorTest, RenameNamesInputSourcesOnlyAndTheModulePageIsNamedAfterItsModule)
{
    zarn::test::CallOutRecorder popups;
    // Holds the source's entry number over the whole range. It is declared before the selector
    // that is handed its address, so it outlives it.
    ncl::CparInt absolute{nullptr};
    absolute.defineInt("", nullptr, 0, 0, 540);
    SourceSelectorHanded handed;
    handed.editedSource = {&group, &index, &absolute};
    // Built directly because make() passes no handed parameters, and RENAME needs the edited
    // source.
    SourceSelector s(selector::sourceEditor, nullptr, true, nodes(), handed);
    // These five groups are no input sources, so RENAME must open nothing for them. Groups are
    // numbered from 1 here while steps and pages count from 0, hence g - 1.
    for (int g : {14, 15, 16, 17, 18})
    {
        pointAt(s, g - 1, 0);
        // The page is set outright because the group jump works for the first target only, and the
        // loop goes through five.
        s.getPageParameter().setIndex(g - 1, ncl::force, ncl::editorSource);
        absolute.setIndex(ae::sourceGroup(g).start, ncl::force, ncl::editorSource);
        deliver();
        s.renameButton.triggerClick();
        deliver();
    }
    EXPECT_TRUE(popups.launches.empty());

    // The three parameters must agree on one source: step 2 of the first group is offset 3, which
    // is entry 3. The editor's title shows the same number.
    pointAt(s, 0, 2);
    s.getPageParameter().setIndex(0, ncl::force, ncl::editorSource);
    absolute.setIndex(3, ncl::force, ncl::editorSource);
    deliver();
    s.renameButton.triggerClick();
    deliver();
    ASSERT_NE(popups.contentOf<NameEditor>(), nullptr);
    EXPECT_EQ(popups.contentOf<NameEditor>()->getTarget(), source(3).name);
    EXPECT_EQ(popups.contentOf<NameEditor>()->getMode(), NameEditor::sourceNames);
    EXPECT_EQ(popups.contentOf<NameEditor>()->titleLabel.getText(), "LOCAL IN  3");

    // The expected heading is read back from the module parameter, so the test does not depend on
    // the wording of the module's name.
    engine->sysconfig->optMod.setIndex(1, ncl::force, ncl::editorSource);
    s.getPageParameter().setIndex(selector::modulePage, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(s.groupNameLabel.getText(), juce::String(engine->sysconfig->optMod.getText(false)));
}

TEST_F(SourceSelectorTest, TagPillsShowSixTagsWithMuteGroupsByName)
{
    auto& tags = *source(1).tags;
    // Seven tags, one more than the pills can show.
    tags.setFromText("WORD,#M2,#D3,A4,A5,A6,A7", -1, ncl::force, ncl::editorSource);
    SourceTagBox box;
    box.setTags(&tags);
    // The list is kept sorted; find each pill by its text.
    auto slotOf = [&box](const juce::String& text)
    {
        for (int k = 0; k < SourceTagBox::slotCount; ++k)
            if (box.slotText(k) == text)
                return k;
        return -1;
    };
    int shown = 0;
    // A colour of 0 marks an empty slot.
    for (int k = 0; k < SourceTagBox::slotCount; ++k)
        shown += box.slotColour(k) != 0 ? 1 : 0;
    EXPECT_EQ(shown, 6);
    ASSERT_GE(slotOf("MGRP 2"), 0);
    EXPECT_EQ(box.slotColour(slotOf("MGRP 2")), 0xfff25056u);
    ASSERT_GE(slotOf("#D3"), 0);
    EXPECT_EQ(box.slotColour(slotOf("#D3")), 0xffbd631au);
    EXPECT_EQ(box.slotColour(slotOf("WORD")), 0xffbd631au);
    // The seventh tag in the sorted order, not in the order typed above, is the one left out.
    EXPECT_EQ(slotOf(tags.getTagText(6)), -1);

    engine->muteGroups[1]->name->setFromText("DRUMS", -1, ncl::force, ncl::editorSource);
    // The pill takes the group's name in place of MGRP 2 once the tags are set again after the
    // renaming.
    box.setTags(&tags);
    EXPECT_GE(slotOf("DRUMS"), 0);
}

TEST_F(SourceSelectorTest, TagColourTellsTheProgramsGroupsAndTalkbackTags)
{
    // Both start at 0 so that a -1 found later proves tagColour() wrote it. The results are
    // zero-based: #D3 gives DCA 2 and #M2 gives group 1, and the one that does not apply is -1.
    int dca = 0;
    int group = 0;
    const auto hashOf = [](const char* text) { return ae::CparTag::tagHash(text, (int) std::strlen(text)); };
    EXPECT_EQ(tagColour(hashOf("#D3"), false, &dca, &group), 0xff4a90e2u);
    EXPECT_EQ(dca, 2);
    EXPECT_EQ(group, -1);
    EXPECT_EQ(tagColour(hashOf("#M2"), false, &dca, &group), 0xfff25056u);
    EXPECT_EQ(group, 1);
    for (const char* talk : {"TALKA.ON", "TALKB.ON", "TALK.ON", "TALK.S"})
        EXPECT_EQ(tagColour(hashOf(talk), false, &dca, &group), 0xfffac536u) << talk;
    EXPECT_EQ(tagColour(hashOf("VOX"), false, &dca, &group), 0xffbd631au);
    EXPECT_EQ(dca, -1);
    EXPECT_EQ(group, -1);
    // With the flag set, DCA tags are not told apart: #D3 gets the colour of a free tag and no DCA
    // number.
    EXPECT_EQ(tagColour(hashOf("#D3"), true, &dca, &group), 0xffbd631au);
    EXPECT_EQ(dca, -1);
}
