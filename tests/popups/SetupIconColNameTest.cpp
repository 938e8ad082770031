// The name, icon and colour pop-up on a real tree: its two layouts, what each colour cell writes, next and previous
// at the ends, the customisation link and the source it edits, the DCA's solo bus, name lengths and NONE / ALL.
#include "popups/SetupIconColName.h"

#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "popups/PopupTestSupport.h"

namespace
{
using L = SetupIconColName::Layout;

class SetupIconColNameTest : public zarn::test::PopupTest
{
protected:
    /** Centres of the keys, where the user clicks them. */
    static constexpr juce::Point<int> previousAt{512, 37};
    static constexpr juce::Point<int> nextAt{596, 37};
    static constexpr juce::Point<int> noneAt{418, 104};
    static constexpr juce::Point<int> allAt{474, 104};
    /** The alert's CONFIRM and CANCEL in the 748 x 616 pop-up. */
    static constexpr juce::Point<int> confirmAt{470, 396};
    static constexpr juce::Point<int> cancelAt{278, 396};

    static void click(SetupIconColName& popup, juce::Point<int> at) { clickAt(popup, at.x, at.y); }
    static juce::Point<int> colourCellAt(int k) { return {558 + 72 * (k / 6), 184 + 72 * (k % 6)}; }

    /** Types into the name editor as a paste does: through its input restrictions. */
    static void type(SetupIconColName& popup, const char* text)
    {
        popup.nameEditor.setText({});
        popup.nameEditor.insertTextAtCaret(text);
    }

    ae::Csource& sourceOf(int strip, bool alternative = false)
    {
        auto* input = stripNode(strip).input;
        return *engine->io->source((alternative ? input->altId : input->mainId)->getIndex());
    }
};
} // namespace

TEST_F(SetupIconColNameTest, StandsAsItsTablesSayForAStripAndForAMuteGroup)
{
    std::vector<gui_modules::AllowedOverlap> overlaps;
    for (int child = 0; child < L::alert; ++child)
        overlaps.push_back({L::alert, child});
    // LINK is wide: NONE and ALL stand on it; the DCA's solo bus and its labels take its place.
    for (int over : {L::noneKey, L::allKey, L::soloBusSwitch, L::soloLabel, L::busLabel})
        overlaps.push_back({L::linkKey, over});
    for (int over : {L::noneKey, L::allKey})
        overlaps.push_back({over, L::soloBusSwitch});
    for (int label : {L::soloLabel, L::busLabel})
        overlaps.push_back({L::noneKey, label});

    SetupIconColName popup;
    popup.setChannel(2);
    EXPECT_EQ(popup.getWidth(), 748);
    EXPECT_EQ(popup.getHeight(), 616);
    zarn::test::expectStandsAsTableSays(popup, L::placements, overlaps);
    EXPECT_EQ(popup.captionLabel.getText(), "3");

    SetupIconColName muteGroup;
    muteGroup.setMuteGroup(2);
    EXPECT_EQ(muteGroup.getWidth(), 676);
    EXPECT_EQ(muteGroup.getHeight(), 72);
    EXPECT_EQ(muteGroup.captionLabel.getText(), "MGRP 3");
    EXPECT_EQ(muteGroup.nameParameter(), engine->muteGroups[2]->name);
    std::set<const juce::Component*> hidden;
    for (auto* child : muteGroup.getChildren())
        if (!child->isVisible())
            hidden.insert(child);
    EXPECT_FALSE(muteGroup.iconSelector.isVisible());
    EXPECT_FALSE(muteGroup.lightKey->isVisible());
    zarn::test::expectStandsAsTableSays(muteGroup, L::muteGroupPlacements, overlaps, {}, hidden);
}

TEST_F(SetupIconColNameTest, EachColourCellWritesItsStepAndTheChosenCellIsFramed)
{
    SetupIconColName popup;
    popup.setChannel(0);
    for (int k = 0; k < gui_modules::channelColourCount; ++k)
    {
        click(popup, colourCellAt(k));
        EXPECT_EQ(stripNode(0).col->getIndex(), colourGridOrder[k]) << "cell " << k;
    }
    const int expected[] = {12, 6, 13, 1, 0, 2, 11, 10, 8, 14, 9, 7, 5, 4, 15, 3, 16, 17};
    for (int k = 0; k < gui_modules::channelColourCount; ++k)
        EXPECT_EQ(colourGridOrder[k], expected[k]);

    // The last cell chosen (17) is framed in amber, the first cell not.
    const auto painted = zarn::test::snapshot(popup);
    const juce::Colour amber(SetupIconColName::amber);
    EXPECT_TRUE(showsColourIn(painted, {523 + 144, 149 + 360, 70, 3}, amber));
    EXPECT_FALSE(showsColourIn(painted, {523, 149, 70, 3}, amber));
}

TEST_F(SetupIconColNameTest, NextAndPreviousStopAtTheEndsButStillCommitTheTypedName)
{
    SetupIconColName popup;
    selection().setIndex(75);
    popup.setChannel(75);
    click(popup, nextAt);
    EXPECT_EQ(selection().getIndex(), 75);
    EXPECT_EQ(popup.getIndex(), 75) << "matrix 8 again";
    selection().setIndex(0);
    popup.setChannel(0);
    click(popup, previousAt);
    EXPECT_EQ(popup.getIndex(), 0);
    click(popup, nextAt);
    EXPECT_EQ(selection().getIndex(), 1);
    EXPECT_EQ(popup.nameParameter(), stripNode(1).name);

    struct Case
    {
        SetupIconColName::Target target;
        int index;
        juce::Point<int> key;
        const char* name;
    };
    const Case ends[] = {{SetupIconColName::Target::dca, 15, nextAt, "LAST DCA"},
                         {SetupIconColName::Target::dca, 0, previousAt, "FIRST DCA"},
                         {SetupIconColName::Target::muteGroup, 7, nextAt, "LAST"},
                         {SetupIconColName::Target::muteGroup, 0, previousAt, "FIRST"}};
    for (const auto& c : ends)
    {
        SCOPED_TRACE(c.name);
        SetupIconColName end;
        if (c.target == SetupIconColName::Target::dca)
            end.setDca(c.index);
        else
            end.setMuteGroup(c.index);
        type(end, c.name);
        click(end, c.key);
        EXPECT_EQ(end.getIndex(), c.index);
        const auto* group =
            c.target == SetupIconColName::Target::dca ? engine->dcas[c.index] : engine->muteGroups[c.index];
        EXPECT_STREQ(group->name->getText(false), c.name);
    }
}

TEST_F(SetupIconColNameTest, OnlyChannelsAndAuxOfferTheLinkAndOnlyALiveSoloOffersTheSoloBus)
{
    struct Case
    {
        int strip;
        bool link;
    };
    for (const auto& c : {Case{0, true}, Case{40, true}, Case{48, false}, Case{64, false}, Case{68, false}})
    {
        SetupIconColName popup;
        popup.setChannel(c.strip);
        EXPECT_EQ(popup.linkKey->isVisible(), c.link) << c.strip;
        EXPECT_EQ(popup.noneKey->isVisible(), c.link) << c.strip;
        EXPECT_EQ(popup.allKey->isVisible(), c.link) << c.strip;
        EXPECT_TRUE(popup.lightKey->isVisible());
    }

    SetupIconColName live;
    live.setDca(3);
    EXPECT_FALSE(live.linkKey->isVisible());
    EXPECT_FALSE(live.noneKey->isVisible());
    EXPECT_TRUE(live.soloBusSwitch->isVisible());
    EXPECT_EQ(live.soloBusSwitch->getParameter(), engine->dcas[3]->mon);
    EXPECT_TRUE(live.soloLabel.isVisible());
    EXPECT_EQ(live.colourParameter(), engine->dcas[3]->col);

    apply("/cfg.solo.mode=STUDIO");
    SetupIconColName studio;
    studio.setDca(3);
    EXPECT_FALSE(studio.soloBusSwitch->isVisible());
    EXPECT_FALSE(studio.busLabel.isVisible());
    live.setDca(4);
    EXPECT_FALSE(live.soloBusSwitch->isVisible()) << "never another DCA's switch";
}

TEST_F(SetupIconColNameTest, TheLinkMovesTheEditToTheFeedingSourceAndBack)
{
    apply("/ch.3.in.conn.grp=LCL,/ch.3.in.conn.in=3,/ch.3.in.conn.altgrp=AUX,/ch.3.in.conn.altin=2");
    apply("/ch.3.name=SNARE,/io.in.LCL.3.name=MIC3,/io.in.AUX.2.name=PLAYBACK");
    SetupIconColName popup;
    popup.setChannel(2);
    EXPECT_EQ(popup.nameParameter(), stripNode(2).name);
    EXPECT_EQ(popup.nameEditor.getText(), "SNARE");
    EXPECT_FALSE(popup.linkNote.isVisible());

    // Switched on elsewhere: the pop-up follows.
    apply("/ch.3.clink=1");
    auto& main = sourceOf(2);
    EXPECT_EQ(popup.linkedSource(), &main);
    EXPECT_EQ(popup.nameParameter(), main.name);
    EXPECT_EQ(popup.colourParameter(), main.colour);
    EXPECT_EQ(popup.iconParameter(), main.icon);
    EXPECT_EQ(popup.iconSelector.getTarget(), main.icon);
    EXPECT_EQ(popup.nameEditor.getText(), "MIC3");
    EXPECT_TRUE(popup.linkNote.isVisible());
    click(popup, colourCellAt(0));
    EXPECT_EQ(main.colour->getIndex(), 12);
    EXPECT_NE(stripNode(2).col->getIndex(), 12);

    apply("/ch.3.in.set.altsrc=1");
    SetupIconColName alternative;
    alternative.setChannel(2);
    EXPECT_EQ(alternative.nameParameter(), sourceOf(2, true).name);
    EXPECT_EQ(alternative.nameEditor.getText(), "PLAYBACK");

    // Switched off here: back to the channel's own values.
    clickAt(popup, 200, 104);
    deliver();
    EXPECT_FALSE(ncl::isOn(stripNode(2).clink));
    EXPECT_EQ(popup.nameParameter(), stripNode(2).name);
    EXPECT_EQ(popup.linkedSource(), nullptr);
    EXPECT_FALSE(popup.linkNote.isVisible());

    // A linked channel without a source edits its own values.
    apply("/ch.3.in.conn.altgrp=OFF,/ch.3.clink=1");
    SetupIconColName unfed;
    unfed.setChannel(2);
    EXPECT_EQ(unfed.linkedSource(), nullptr);
    EXPECT_EQ(unfed.nameParameter(), stripNode(2).name);
}

TEST_F(SetupIconColNameTest, NamesStopAtSixteenCharactersAndMuteGroupNamesAtEight)
{
    SetupIconColName strip;
    strip.setChannel(5);
    type(strip, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(strip.nameEditor.getText(), "ABCDEFGHIJKLMNOP");
    type(strip, "K\xc3\xa4@ICK");
    EXPECT_EQ(strip.nameEditor.getText(), "KICK") << "only the name characters";

    SetupIconColName muteGroup;
    muteGroup.setMuteGroup(1);
    type(muteGroup, "DRUMS AND BASS");
    EXPECT_EQ(muteGroup.nameEditor.getText(), "DRUMS AN");
    muteGroup.textEditorReturnKeyPressed(muteGroup.nameEditor);
    EXPECT_STREQ(engine->muteGroups[1]->name->getText(false), "DRUMS AN");
}

TEST_F(SetupIconColNameTest, NoneAndAllSwitchEveryInputStripsLinkOnlyWhenConfirmed)
{
    SetupIconColName popup;
    popup.setChannel(0);
    auto links = [&](int step)
    {
        for (int s = 0; s < 48; ++s)
            if (stripNode(s).clink->getIndex() != step)
                return false;
        return true;
    };

    click(popup, allAt);
    EXPECT_TRUE(popup.alert.isVisible());
    EXPECT_EQ(popup.alert.line3Label->getText(), "CUSTOMIZATION WILL BE COPIED FROM ACTIVE SOURCE");
    click(popup, cancelAt);
    EXPECT_FALSE(popup.alert.isVisible());
    EXPECT_TRUE(links(0)) << "CANCEL changes no link";

    click(popup, allAt);
    click(popup, confirmAt);
    EXPECT_TRUE(links(1));
    EXPECT_EQ(popup.alert.actionCode, 0);

    click(popup, noneAt);
    EXPECT_EQ(popup.alert.line1Label->getText(), "DISABLE CUSTOMIZATION LINK");
    EXPECT_EQ(popup.alert.line3Label->getText(), "");
    click(popup, confirmAt);
    EXPECT_TRUE(links(0));
}
