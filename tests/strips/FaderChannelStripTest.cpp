// The fader channel strip: its own fader and the sends on faders, DCA, send, effects and MIDI modes, its layer
// slot, its keys (solo, DCA and mute-group lights) and its meters.
#include "strips/FaderChannelStrip.h"

#include "StripTestSupport.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ce/Cconfig.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"

namespace
{
using zarn::test::openedPopups;

// The pixel probes and meter bounds below are worked out for a strip of this size, so changing it
// means changing them too.
constexpr int width = 64;
constexpr int height = 488;

class FaderChannelStripTest : public zarn::test::StripTest
{
protected:
    ce::Cfader& layerSlot(int fader) { return *engine->controlEngine->getArea(7)->getLayer(0)->getFader(fader); }

    /** A click with modifiers on a light, as the toolkit hands it to the strip. */
    static void clickLight(FaderChannelStrip& strip, FaderChannelStrip::TagLight& light, int modifiers)
    {
        // buttonClicked receives only the button, so the modifiers must reach the light first
        // through clicked(). A JUCE button calls the two in this order as well.
        light.clicked(juce::ModifierKeys(modifiers));
        strip.buttonClicked(&light);
    }

    // Samples the strip's left edge, where the frame runs; without a frame the pixel has the plain
    // background colour.
    static juce::Colour frameColour(FaderChannelStrip& strip) { return pixel(strip, 0, 300); }
};

TEST_F(FaderChannelStripTest, SendsOnFaderTurnTheFaderIntoTheSendToTheBusAndFrameIt)
{
    // Console paths count from 1 and the tree from 0: channel 5 is strip 4, its send 4 is send[3],
    // and bus 4 is destination 3. Colour 12 likewise reads back as channelColour(11).
    apply("/ch.5.send.4.on=1,/ch.5.send.4.lvl=-6,/ch.5.send.4.mode=POST,/bus.4.col=12");
    busMaster().setIndex(3);
    FaderChannelStrip strip(width, height, 4, false);
    strip.setChannel(4);
    // The fader is compared by its parameter, not its value, so this proves it is bound to the
    // send level and not merely showing the same number.
    EXPECT_EQ(strip.fader.getParameter(), stripNode(4).send[3]->level);
    EXPECT_TRUE(strip.onButton.isVisible());
    EXPECT_TRUE(strip.sofLabel.isVisible());
    EXPECT_FALSE(strip.muteButton.isVisible());
    EXPECT_EQ(strip.nameLabel.getText(), "Ch5>B4");
    EXPECT_EQ(strip.fader.fillColour, juce::Colour(0xff00bf3f));
    EXPECT_EQ(frameColour(strip), gui_modules::channelColour(11));

    // Destination 3 is still chosen, so this strip has the same reason to switch as channel 5 had;
    // it must stay as it is and draw no frame.
    FaderChannelStrip matrix(width, height, 68, false);
    matrix.setChannel(68);
    EXPECT_EQ(matrix.fader.getParameter(), stripNode(68).fdr) << "a matrix keeps its own fader";
    EXPECT_EQ(frameColour(matrix), matrix.backgroundColour);

    // The last constructor argument marks the master section's strip, which keeps channel 5's own
    // fader although the same destination is open.
    FaderChannelStrip master(width, height, 0, true);
    master.setChannel(4);
    EXPECT_EQ(master.fader.getParameter(), stripNode(4).fdr) << "the master section's strip never shows sends";
}

TEST_F(FaderChannelStripTest, ASendStripFramesItsDestinationOrMarksItsSourcesLevelAsAStripOfItsOwnDoes)
{
    apply("/ch.5.send.4.on=1,/ch.5.fdr=-10,/bus.4.col=12");
    FaderChannelStrip strip(width, height, 0, false);
    auto& slot = layerSlot(0);
    // Type 5 is a send slot: its index counts the source from 1 (5 is strip 4), its destination
    // counts from 0 (3 is bus 4).
    slot.assign(5, 5, 3, true);
    strip.setAssignment(&slot, -1, 0);
    // The rest of the test compares the open destination with this one, so it ends here if the
    // slot was not taken over.
    ASSERT_EQ(strip.getSendDest(), 3);

    // The open destination now equals the slot's own, which is what brings up the frame in the bus
    // colour.
    busMaster().setIndex(3);
    deliver();
    EXPECT_EQ(frameColour(strip), gui_modules::channelColour(11));

    // No destination: the blue mark of channel 5's level beside the fader, kept up to date.
    busMaster().setIndex(28);
    deliver();
    EXPECT_EQ(frameColour(strip), strip.backgroundColour);
    auto markRow = [&]
    {
        // The level is scaled to the fader's height less 25 pixels, which gives the mark's
        // distance p from the lower end of its travel.
        const int p = stripNode(4).effectiveFdr->getIndexScaled(strip.fader.getHeight() - 25);
        // The row counts upwards from the fader's bottom edge; at p = 0 it is 14 pixels above that
        // edge.
        return strip.fader.getBottom() - p - 15 + 1;
    };
    const auto blue = gui_modules::paletteColour(gui_modules::paletteBlue);
    EXPECT_EQ(pixel(strip, 20, markRow()), blue);
    // The lambda reads the level on each call, so the row checked next is the one for 0 dB and no
    // longer the one for -10 dB.
    apply("/ch.5.fdr=0");
    deliver();
    EXPECT_EQ(pixel(strip, 20, markRow()), blue);
}

TEST_F(FaderChannelStripTest, SendsOnFaderToAMainSpaceOutTheRouteAndColourByTheSendSwitch)
{
    apply("/ch.1.main.2.on=1");
    // Destinations 0 to 15 are the buses and the mains follow, so 17 is the second main:
    // mainSend[1], shown as "M2".
    busMaster().setIndex(17);
    FaderChannelStrip strip(width, height, 0, false);
    auto& slot = layerSlot(0);
    slot.assign(1, 1, -1, true);
    strip.setAssignment(&slot, -1, 0);
    EXPECT_EQ(strip.nameLabel.getText(), "Ch1 > M2");
    EXPECT_EQ(strip.fader.getParameter(), stripNode(0).mainSend[1]->level);
    EXPECT_EQ(strip.fader.fillColour, palette(gui_modules::paletteBlue));
    EXPECT_EQ(strip.fader.valueBoxColour, palette(gui_modules::grey7));

    // Only the switch changes. Destination and fader stay bound as they were, so the fill and
    // value box colours alone have to tell an off send from an on one.
    apply("/ch.1.main.2.on=0");
    EXPECT_EQ(strip.fader.fillColour, palette(gui_modules::grey4));
    EXPECT_EQ(strip.fader.valueBoxColour, palette(gui_modules::grey5));

    // Back to no destination: the strip's own fader, mute and mute-group lights, and the level mark.
    busMaster().setIndex(28);
    deliver();
    EXPECT_EQ(strip.fader.getParameter(), stripNode(0).fdr);
    EXPECT_TRUE(strip.muteButton.isVisible());
    EXPECT_TRUE(strip.muteGroupButtons[0]->isVisible());
    EXPECT_FALSE(strip.sofLabel.isVisible());
    EXPECT_TRUE(strip.nameLabel.getText().isEmpty());
    apply("/ch.1.fdr=0");
    // The same sum as for a send strip's mark: height less 25 for the travel, then 14 pixels up
    // from the bottom edge.
    const int p = stripNode(0).effectiveFdr->getIndexScaled(strip.fader.getHeight() - 25);
    // Beside the fader, whose value box lies over the mark at 0 dB (the mark's rounded end blends a little).
    const auto mark = pixel(strip, 51, strip.fader.getBottom() - p - 14);
    const auto blue = palette(gui_modules::paletteBlue);
    // A tolerance of 24 out of 255 lets the blended end of the mark pass while a grey or
    // background pixel would still differ in blue or red.
    EXPECT_NEAR(mark.getRed(), blue.getRed(), 24);
    EXPECT_NEAR(mark.getBlue(), blue.getBlue(), 24);
}

TEST_F(FaderChannelStripTest, AGroupSendHidesTheFaderAndKeepsItsOnKey)
{
    // Differs from the first test mainly in the mode: in GRP the strip offers no level to move, so
    // only the ON key is left to work the send.
    apply("/ch.5.send.4.on=1,/ch.5.send.4.mode=GRP");
    busMaster().setIndex(3);
    FaderChannelStrip strip(width, height, 4, false);
    strip.setChannel(4);
    EXPECT_FALSE(strip.fader.isVisible());
    EXPECT_TRUE(strip.onButton.isVisible());
}

TEST_F(FaderChannelStripTest, DcaModeAndIndicesBeyondTheTables)
{
    FaderChannelStrip strip(width, height, 3, false);
    // An index of 16 or more falls back on the first DCA, so header, name and fader must all agree
    // on DCA 1.
    strip.setDca(16);
    EXPECT_EQ(strip.getDca(), 0);
    EXPECT_TRUE(strip.dcaInfo.isVisible());
    EXPECT_EQ(strip.dcaInfo.getDcaIndex(), 0);
    EXPECT_EQ(strip.nameLabel.getText(), "DCA 1");
    EXPECT_EQ(strip.fader.getParameter(), engine->dcas[0]->fader);
    EXPECT_FALSE(strip.channelInfo.isVisible());
    EXPECT_FALSE(strip.dcaButtons[0]->isVisible());

    auto& slot = layerSlot(2);
    // CH 77 would be strip 76, the first index past the strips; 120 lies further out. Index 0 is
    // tried as a DCA.
    for (int index : {0, 77, 120})
    {
        slot.assign(1, index == 0 ? 0 : index, -1, true);
        // For 0 the type becomes 3, because CH 0 would follow the selection and so show a strip.
        // For 77 and 120 this repeats the assignment above.
        slot.assign(index == 0 ? 3 : 1, index, -1, true);
        strip.setAssignment(&slot, -1, 2);
        EXPECT_EQ(strip.getChannel(), -1) << index;
        EXPECT_EQ(strip.getDca(), -1) << index;
        // The label shows the slot number given to setAssignment plus one, so a slot without a
        // valid source can still be told apart.
        EXPECT_EQ(strip.slotLabel.getText(), "3") << index;
        // The fader must let go of its former parameter; otherwise it would go on moving DCA 1
        // from an empty slot.
        EXPECT_EQ(strip.fader.getParameter(), nullptr) << index;
    }
    // Destinations end at 27 and effects units at 15, so 30 and 16 both read back as -1 rather
    // than falling back as a DCA index does.
    strip.setSend(5, 30, true);
    EXPECT_EQ(strip.getSendDest(), -1);
    strip.setFxUnit(1, 16);
    EXPECT_EQ(strip.getFxUnit(), -1);
}

TEST_F(FaderChannelStripTest, DcaLightsOpenTheTagEditorOnAPlainClickAndToggleTheTagOnARightClick)
{
    FaderChannelStrip strip(width, height, 7, false);
    strip.setChannel(7);
    auto& tags = *stripNode(7).tags;
    const auto dca3 = engine->dcas[2]->tagHash;

    // The tag changes within the click itself, but the light is checked after deliver(), since it
    // follows the tags and is not set by the click.
    clickLight(strip, *strip.dcaButtons[2], juce::ModifierKeys::rightButtonModifier);
    EXPECT_TRUE(tags.hasTag(dca3));
    EXPECT_TRUE(openedPopups().empty());
    deliver();
    EXPECT_TRUE(strip.dcaButtons[2]->getToggleState()) << "the light follows the tags";

    // A click with Ctrl toggles the tag just as a right click does, here on the second mute group.
    clickLight(strip, *strip.muteGroupButtons[1], juce::ModifierKeys::ctrlModifier);
    EXPECT_TRUE(tags.hasTag(engine->muteGroups[1]->tagHash));

    // Moves the selection off strip 7, so that the plain click can be seen to select it before the
    // editor opens.
    selection().setIndex(0);
    clickLight(strip, *strip.dcaButtons[2], 0);
    EXPECT_EQ(selection().getIndex(), 7);
    // The list is indexed in the next step, so an empty one must end the test here.
    ASSERT_EQ(openedPopups().size(), 1u);
    EXPECT_EQ(openedPopups()[0], "tags");
    EXPECT_TRUE(tags.hasTag(dca3)) << "a plain click changes no tag";

    // The click area over the lights takes the same way to the editor. triggerClick is posted,
    // hence deliver(), and the list of popups grows from one to two.
    strip.muteGroupClickArea.triggerClick();
    deliver();
    EXPECT_EQ(openedPopups().size(), 2u);
}

TEST_F(FaderChannelStripTest, SoloKeySolosAndSelectsButTurnsTheTalkbackChannelsSoloOff)
{
    FaderChannelStrip strip(width, height, 4, false);
    strip.setChannel(4);
    // With this setting on, pressing solo also selects the strip, which is why the selection is
    // expected at 4 afterwards.
    local().config->soloSelects->setIndex(1);
    strip.buttonClicked(&strip.soloButton);
    EXPECT_TRUE(stripNode(4).solo->isOn());
    EXPECT_EQ(selection().getIndex(), 4);
    strip.buttonClicked(&strip.soloButton);
    EXPECT_FALSE(stripNode(4).solo->isOn());

    // CH40 is strip 39. Its solo starts off, so one press would turn an ordinary channel's solo
    // on; here it has to stay off.
    apply("/cfg.talk.assign=CH40,/ch.40.$solo=0");
    FaderChannelStrip talkback(width, height, 39, false);
    talkback.setChannel(39);
    talkback.buttonClicked(&talkback.soloButton);
    EXPECT_FALSE(stripNode(39).solo->isOn());

    // EXCL SOLO clears the others first; a DCA's key flips its own solo.
    apply("/ch.2.$solo=1");
    // Channel 2 is soloed beforehand, so there is something for the exclusive solo to clear when
    // the DCA's key is pressed.
    local().config->exclusiveSolo->setIndex(1);
    FaderChannelStrip dca(width, height, 5, false);
    dca.setDca(5);
    dca.buttonClicked(&dca.soloButton);
    EXPECT_TRUE(engine->dcas[5]->solo->isOn());
    EXPECT_FALSE(stripNode(1).solo->isOn());
    dca.buttonClicked(&dca.soloButton);
    EXPECT_FALSE(engine->dcas[5]->solo->isOn());
}

TEST_F(FaderChannelStripTest, LayerSlotsOfEachTypeAndAChSlotFollowingTheSelection)
{
    FaderChannelStrip strip(width, height, 0, false);
    auto& slot = layerSlot(3);
    // CH with index 0 stands for the selected strip, so the slot shows 20 and then 44 without
    // being assigned again.
    slot.assign(1, 0, -1, true);
    selection().setIndex(20);
    strip.setAssignment(&slot, -1, 3);
    EXPECT_EQ(strip.getChannel(), 20);
    selection().setIndex(44);
    deliver();
    EXPECT_EQ(strip.getChannel(), 44);
    EXPECT_TRUE(strip.channelInfo.isVisible());
    EXPECT_EQ(strip.channelInfo.getChannelIndex(), 44);

    // SEND: channel 5 to bus 4, solo and meters on the bus; SENDS: on the source.
    slot.assign(5, 5, 3, true);
    deliver();
    EXPECT_EQ(strip.getChannel(), 4);
    EXPECT_EQ(strip.getSendDest(), 3);
    EXPECT_TRUE(strip.sendInfo.isVisible());
    EXPECT_EQ(strip.fader.getParameter(), stripNode(4).send[3]->level);
    // Destination 3 is bus 4, which is strip 48 + 3 = 51. Type 7 below has the same source and
    // destination but takes solo and meters from strip 4.
    EXPECT_EQ(strip.getSoloParameter(), stripNode(51).solo);
    EXPECT_EQ(strip.getMeterSource(), 51);
    slot.assign(7, 5, 3, true);
    deliver();
    EXPECT_EQ(strip.getSoloParameter(), stripNode(4).solo);
    EXPECT_EQ(strip.getMeterSource(), 4);

    // An effects slot names its unit by the destination, from 0. Its own body replaces the fader,
    // so solo key and meters go as well.
    slot.assign(6, 0, 2, true);
    deliver();
    EXPECT_EQ(strip.getFxUnit(), 2);
    EXPECT_TRUE(strip.fxInfo.isVisible());
    EXPECT_FALSE(strip.fader.isVisible());
    EXPECT_FALSE(strip.soloButton.isVisible());
    EXPECT_FALSE(strip.getMeterLeft().isVisible());

    // The destination holds the MIDI channel from 0, so 2 is shown as "CH 3". The fader moves a
    // value kept in the slot itself, as no strip stands behind it.
    slot.assign(4, 11, 2, true);
    deliver();
    EXPECT_TRUE(strip.midiInfo.isVisible());
    EXPECT_EQ(strip.midiInfo.channelLabel.getText(), "CH 3");
    EXPECT_EQ(strip.midiFader.fader.getParameter(), slot.value);

    // Slot 3 is now off, and both labels fall back on its number counted from 1.
    slot.assign(0, 0, -1, true);
    deliver();
    EXPECT_EQ(strip.slotLabel.getText(), "4");
    EXPECT_EQ(strip.nameLabel.getText(), "4");
}

TEST_F(FaderChannelStripTest, MetersFollowTheTapAndShowOneColumnForAMonoStrip)
{
    FaderChannelStrip strip(width, height, 0, false);
    // The channel is patched to a local input set to mono, and that input's mode is what decides
    // on a single column.
    apply("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/io.in.LCL.1.mode=M");
    strip.setChannel(0);
    EXPECT_EQ(strip.getMeterLeft().getBounds(), juce::Rectangle<int>(55, 216, 4, 200));
    EXPECT_FALSE(strip.getMeterRight().isVisible());
    EXPECT_EQ(strip.getMeterLeft().getMeterSlot(), graphs::meters::stripInput);

    // Changes the width and the tap together: the single column 4 pixels wide gives way to two,
    // the left one 3 wide and starting 2 pixels further left.
    apply("/io.in.LCL.1.mode=ST,/cfg.mtr.mtrsfc.in=POST");
    EXPECT_EQ(strip.getMeterLeft().getBounds(), juce::Rectangle<int>(53, 216, 3, 200));
    EXPECT_TRUE(strip.getMeterRight().isVisible());
    EXPECT_EQ(strip.getMeterLeft().getMeterSlot(), graphs::meters::stripOutput);
    EXPECT_EQ(strip.getMeterRight().side, 1);

    // DCA meters have a tap setting of their own, so it is set here apart from the one for inputs;
    // the source index is then the DCA's.
    apply("/cfg.mtr.mtrsfc.dca=POST");
    strip.setDca(2);
    EXPECT_EQ(strip.getMeterLeft().getMeterSlot(), graphs::meters::dcaOutput);
    EXPECT_EQ(strip.getMeterLeft().sourceIndex, 2);

    // Bus 2 is strip 49. Its own mono switch plays the part that the input's mode played for the
    // channel.
    apply("/bus.2.busmono=1");
    strip.setChannel(49);
    EXPECT_FALSE(strip.getMeterRight().isVisible());
}
} // namespace

// Stands outside the unnamed namespace but still finds the fixture and the sizes, whose names are
// visible up to the end of this source file.
TEST_F(FaderChannelStripTest, TheStripStandsAsItsTableSays)
{
    using L = FaderChannelStrip::Layout;
    // Each pair names two children that may share space. An overlap that is meant has to be listed
    // here when the layout changes.
    std::vector<gui_modules::AllowedOverlap> allowed = {
        // Click areas lie over their lights.
        {L::dcaClickArea, L::dcaButtons},
        {L::muteGroupClickArea, L::muteGroupButtons},
        // With sends on fader ON and SOF stand where the mute groups and mute are; the route name reaches under
        // SOF and the mute key.
        {L::onButton, L::muteGroupClickArea},
        {L::onButton, L::muteGroupButtons},
        {L::sofLabel, L::muteButton},
        {L::sofLabel, L::nameLabel},
        {L::nameLabel, L::muteButton},
    };
    // One mode shows at a time: its header at the top, where an empty slot shows its number, and the effects or
    // MIDI body over everything below the header.
    const int tops[] = {L::slotLabel, L::emptyLabel,      L::channelInfo, L::dcaInfo,
                        L::sendInfo,  L::fxParameterInfo, L::midiInfo};
    // Taking only a < b lists each pair once and leaves out a child with itself: seven headers
    // give 7 * 6 / 2 = 21 pairs.
    for (int a : tops)
        for (int b : tops)
            if (a < b)
                allowed.push_back({a, b});
    // Relies on the order of the enum: the children below the header must come from midiFader on.
    // The effects body is thereby paired with the MIDI fader too, while a body is not paired with
    // itself.
    for (int body : {L::fxInfo, L::midiFader})
        for (int below = L::midiFader; below < L::childCount; ++below)
            if (below != body)
                allowed.push_back({body, below});
    FaderChannelStrip strip(width, height, 0, false);
    zarn::test::expectStandsAsTableSays(strip, L::placements, allowed);
}
