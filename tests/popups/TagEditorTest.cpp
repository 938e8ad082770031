// The tag editor on a real tree: the entry's limits, how tags read and are coloured, the DCA and talkback tiles, the
// arrows at the ends, the embedded form, and edits that stay on the shown strip when the selection moves.
#include "popups/TagEditor.h"

#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "popups/PopupTestSupport.h"

namespace
{
class TagEditorTest : public zarn::test::PopupTest
{
protected:
    // The strip's own tag parameter, read straight from the tree, so the checks do not rely on
    // what the editor shows.
    ae::CparTag& tagsOf(int strip) { return *stripNode(strip).tags; }
    void setTags(int strip, const char* text)
    {
        tagsOf(strip).setFromText(text, -1, ncl::force, ncl::editorSource);
        deliver();
    }
    // Delivers at once, so an editor built afterwards opens on this strip and one already open has
    // heard of the move.
    void select(int strip)
    {
        selection().setIndex(strip, ncl::force, ncl::editorSource);
        deliver();
    }
    /** The shown item with this text, or null. */
    static TagEditorTag* itemReading(TagEditor& editor, const juce::String& text)
    {
        for (int i = 0; i < TagEditor::tagCount; ++i)
            if (editor.tagItem(i).isVisible() && editor.tagItem(i).getText() == text)
                return &editor.tagItem(i);
        return nullptr;
    }
};
} // namespace

TEST_F(TagEditorTest, StandsAsItsTablesSay)
{
    TagEditor popUp(TagEditor::popUp);
    EXPECT_EQ(popUp.getBounds(), juce::Rectangle<int>(0, 0, 676, 636));
    EXPECT_EQ(gui_modules::placementProblems(TagEditor::Layout::popUpPlacements, 676, 636), std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(popUp, TagEditor::Layout::popUpPlacements);
    TagEditor embedded(TagEditor::embedded);
    EXPECT_EQ(embedded.getBounds(), juce::Rectangle<int>(0, 0, 552, 712));
    EXPECT_EQ(gui_modules::placementProblems(TagEditor::Layout::embeddedPlacements, 552, 712),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(embedded, TagEditor::Layout::embeddedPlacements);
    // The embedded form has no DCA or talkback tiles, and the accessors say so with null; callers
    // that may hold an embedded editor must check.
    EXPECT_EQ(embedded.dcaTile(0), nullptr);
    EXPECT_EQ(embedded.talkbackTile(0), nullptr);
}

TEST_F(TagEditorTest, TheEntryRefusesANinthCharacterAndTheComma)
{
    TagEditor editor(TagEditor::popUp);
    // Of the eleven characters the comma is dropped, being the separator of the tag list, and the
    // ten letters left are cut to eight.
    editor.entry.insertTextAtCaret("AB,CDEFGHIJ");
    EXPECT_EQ(editor.entry.getText(), "ABCDEFGH");
    editor.entry.clear();
    editor.entry.insertTextAtCaret("VOX");
    editor.addButton.triggerClick();
    // No strip is selected in this test, so the tag lands on strip 0. The entry keeps its text
    // after ADD.
    deliver();
    EXPECT_TRUE(tagsOf(0).hasTag(ae::CparTag::tagHash("VOX", 3)));
    EXPECT_EQ(editor.entry.getText(), "VOX");
}

TEST_F(TagEditorTest, ADcaTagReadsTheDcasNameInItsColourOrItsNumber)
{
    select(4);
    setTags(4, "#D3,#M2,FREE");
    TagEditor editor(TagEditor::popUp);
    // The third DCA has no name of its own yet, so the tag falls back to its number.
    auto* item = itemReading(editor, "DCA 3");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getColour(), juce::Colour(0xff4a90e2));
    EXPECT_NE(itemReading(editor, "MGRP 2"), nullptr);
    EXPECT_NE(itemReading(editor, "FREE"), nullptr);

    engine->dcas[2]->name->setFromText("VOCALS", -1, ncl::force, ncl::editorSource);
    // Changing the tags makes the editor read them again, and this time the DCA has a name to
    // show.
    setTags(4, "#D3,FREE");
    EXPECT_NE(itemReading(editor, "VOCALS"), nullptr);

    // Embedded, DCAs are not looked up: the tag reads its own text.
    TagEditor embedded(TagEditor::embedded);
    embedded.setTarget(&tagsOf(4));
    EXPECT_NE(itemReading(embedded, "#D3"), nullptr);
}

TEST_F(TagEditorTest, TheDcaAndTalkbackTilesToggleTheirTags)
{
    select(2);
    TagEditor editor(TagEditor::popUp);
    // Tiles count from 0, so this is the fifth DCA. The same click adds the tag and, when it is
    // there, removes it.
    auto* dca5 = editor.dcaTile(4);
    dca5->triggerClick();
    deliver();
    EXPECT_TRUE(tagsOf(2).hasTag(engine->dcas[4]->tagHash));
    EXPECT_TRUE(dca5->selected);
    const auto framed = zarn::test::snapshot(*dca5);
    // A point close to the left edge, where the frame of a selected tile is drawn.
    EXPECT_EQ(framed.getPixelAt(2, 36), palette(gui_modules::paletteAmber));
    dca5->triggerClick();
    deliver();
    EXPECT_FALSE(tagsOf(2).hasTag(engine->dcas[4]->tagHash));
    EXPECT_FALSE(dca5->selected);

    // TALK.ON on a full strip changes nothing; on a strip that has it, it goes.
    setTags(2, "A1,A2,A3,A4,A5,A6,A7,A8");
    auto* talkOn = editor.talkbackTile(1);
    ASSERT_STREQ(talkOn->getTagText(), "TALK.ON");
    talkOn->clickArea.triggerClick();
    deliver();
    EXPECT_STREQ(tagsOf(2).getText(false), "A1,A2,A3,A4,A5,A6,A7,A8");
    setTags(2, "TALK.ON,VOX");
    // The tile follows a change made outside the editor, and the click below relies on that to
    // remove the tag rather than add it.
    EXPECT_TRUE(talkOn->selected);
    talkOn->clickArea.triggerClick();
    deliver();
    EXPECT_STREQ(tagsOf(2).getText(false), "VOX");
}

TEST_F(TagEditorTest, TheArrowsStopAtTheFirstAndLastStrip)
{
    select(0);
    TagEditor first(TagEditor::popUp);
    first.previousButton->triggerClick();
    deliver();
    EXPECT_EQ(selection().getIndex(), 0);
    first.nextButton->triggerClick();
    deliver();
    EXPECT_EQ(selection().getIndex(), 1);
    // The editor's own arrows move the selection and take the editor along, so its tags are now
    // those of strip 1.
    EXPECT_EQ(first.getStripIndex(), 1);
    EXPECT_EQ(first.getTags(), &tagsOf(1));

    // Strips run from 0 to 75. A fresh editor opens on the last, where the right arrow must
    // neither wrap round nor leave the tags unset.
    select(75);
    TagEditor last(TagEditor::popUp);
    last.nextButton->triggerClick();
    deliver();
    EXPECT_EQ(selection().getIndex(), 75);
    EXPECT_EQ(last.getTags(), &tagsOf(75));
}

TEST_F(TagEditorTest, TilesAndDeleteKeysEditTheShownStripWhenTheSelectionMovesElsewhere)
{
    select(3);
    setTags(3, "VOX,KEYS");
    TagEditor editor(TagEditor::popUp);
    // This move comes from outside the editor. Unlike a press of its arrows it must not change the
    // target, so the edits below still go to strip 3, which is on show.
    select(9);
    editor.dcaTile(0)->triggerClick();
    editor.muteGroupTile(0)->triggerClick();
    editor.talkbackTile(0)->clickArea.triggerClick();
    deliver();
    EXPECT_TRUE(tagsOf(3).hasTag(engine->dcas[0]->tagHash));
    EXPECT_TRUE(tagsOf(3).hasTag(engine->muteGroups[0]->tagHash));
    // Strip 9 is selected but not shown, so none of the three clicks may reach it.
    EXPECT_STREQ(tagsOf(9).getText(false), "");

    auto* keys = itemReading(editor, "KEYS");
    ASSERT_NE(keys, nullptr);
    keys->deleteButton.triggerClick();
    deliver();
    EXPECT_FALSE(tagsOf(3).hasTag(ae::CparTag::tagHash("KEYS", 4)));
}

TEST_F(TagEditorTest, EmbeddedItEditsTheSourceItIsPointedAt)
{
    auto& tags = *engine->io->source(7)->tags;
    TagEditor editor(TagEditor::embedded);
    // The embedded form is given its tag list directly, so it can edit a source, which is no strip
    // and has no place in the selection.
    editor.setTarget(&tags);
    editor.muteGroupTile(3)->triggerClick();
    deliver();
    EXPECT_TRUE(tags.hasTag(engine->muteGroups[3]->tagHash));
    EXPECT_TRUE(editor.muteGroupTile(3)->selected);
}
