// The fields that show a fader's source on a real tree: MIDI controller, DCA group, a send with either side's
// look, an effects parameter and its control, each with the console values that reach past their tables.
#include "StripTestSupport.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "models/fx/Cfxunit.h"
#include "strips/DcaField.h"
#include "strips/FxParField.h"
#include "strips/MidiField.h"
#include "strips/S2BusField.h"
#include "strips/StripNodes.h"
#include "support/RepaintRecorder.h"

#include <algorithm>

namespace
{
// The groups and units are reached by index from 0, while the fields show them from 1: dca(3) is
// "D4" and unit(2) is "FX 3".
class FaderSourceFieldsTest : public zarn::test::StripTest
{
protected:
    ae::Cgroup& dca(int d) { return *engine->dcas[d]; }
    // The result is dereferenced at once, so u must be the index of a unit that exists.
    ae::Cfxunit& unit(int u) { return *strips::fxUnitAt(u); }
};

juce::Colour argb(juce::uint32 c)
{
    return juce::Colour(c);
}
} // namespace

TEST_F(FaderSourceFieldsTest, MidiFieldShowsTheChannelFromOneAndAtMostThreeDigits)
{
    MidiField field(64, 48);
    // The channel counts from 0 and is shown one higher, 15 as "CH 16", whereas the controller
    // number is shown as it is.
    field.setMidi(15, 127);
    EXPECT_EQ(field.channelLabel.getText(), "CH 16");
    EXPECT_EQ(field.controllerLabel.getText(), "127");
    // A number of four digits is cut after the third, so 1280 leaves "128".
    field.setMidi(0, 1280);
    EXPECT_EQ(field.channelLabel.getText(), "CH 1");
    EXPECT_EQ(field.controllerLabel.getText(), "128");
}

TEST_F(FaderSourceFieldsTest, DcaFieldShowsItsGroupRepaintsOnColourAndOnlyRelabelsOnAName)
{
    dca(3).col->setIndex(5, ncl::force);
    dca(3).icon->setIndex(0, ncl::force);
    dca(3).name->setFromText("Drums", -1, ncl::force);
    deliver();
    // Built on another group first, so the checks prove that setGroup() replaces all that is
    // shown, not just that the constructor fills it in.
    DcaField field(80, 64, &dca(0));
    field.setGroup(&dca(3));
    EXPECT_EQ(field.numberLabel.getText(), "D4");
    EXPECT_EQ(field.nameLabel.getText(), "Drums");
    EXPECT_EQ(pixel(field, 1, 8), gui_modules::channelColour(5));
    EXPECT_EQ(field.getIcon(), 0);
    // No icon: the body's corner where it would stand is plain.
    EXPECT_EQ(pixel(field, 64, 48), palette(gui_modules::grey2));

    field.setGroup(nullptr);
    EXPECT_EQ(field.numberLabel.getText(), "D4") << "null changes nothing";

    // Hidden components ask for no repaint.
    field.setVisible(true);
    // The component takes ownership of the image it is given, so the recorder is made with new and
    // not deleted by the test.
    auto* recorder = new zarn::test::RepaintRecorder(field);
    field.setCachedComponentImage(recorder);
    // Drops what was recorded while the field was being set up, so that only the name change
    // counts.
    recorder->areas.clear();
    dca(3).name->setFromText("Horns", -1, ncl::noForce);
    deliver();
    EXPECT_EQ(field.nameLabel.getText(), "Horns");
    // Each requested area has to lie within the name label; a repaint of header or body would
    // reach outside it.
    for (const auto& area : recorder->areas)
        EXPECT_TRUE(field.nameLabel.getBounds().contains(area)) << "a name change only relabels";
    recorder->areas.clear();
    dca(3).col->setIndex(9, ncl::noForce);
    deliver();
    // A colour change must ask for the whole field in one area, so the list is searched for
    // exactly its local bounds.
    EXPECT_NE(std::find(recorder->areas.begin(), recorder->areas.end(), field.getLocalBounds()), recorder->areas.end());
    EXPECT_EQ(field.getColour(), gui_modules::channelColour(9));
    // Removing the image also deletes the recorder, so its areas must have been read before this
    // point.
    field.setCachedComponentImage(nullptr);
    EXPECT_EQ(pixel(field, 1, 8), gui_modules::channelColour(9));
}

TEST_F(FaderSourceFieldsTest, SendFieldShowsNaWhereTheSourceCannotSendAndTheSelectedChannelsDestination)
{
    // A main cannot send to a bus: "n/a", the main's own strip still the shown one.
    S2BusField mainToBus(96, 48, 64);
    // Strip 64 is a main and destination 2 a bus, a route that does not exist. The field still
    // remembers which strip it was built for.
    mainToBus.setBus(2, true);
    EXPECT_FALSE(mainToBus.isAvailable());
    EXPECT_FALSE(mainToBus.showsDestination());
    EXPECT_EQ(mainToBus.getShownStrip(), 64);
    EXPECT_EQ(pixel(mainToBus, 1, 8), argb(0xff2b2b2b));
    EXPECT_FALSE(mainToBus.topLabel.isVisible());

    // The selected channel to "MTX 2" (destination 21): the matrix's name on the plain header.
    stripNode(69).activeName->setFromText("Stage", -1, ncl::force);
    deliver();
    S2BusField selected(96, 48, -1);
    // Destination 21 is strip 48 + 21 = 69, the one named above. After 16 buses and 4 mains it is
    // the second matrix, hence "MX2".
    selected.setBus(21, false);
    EXPECT_TRUE(selected.isAvailable());
    // The -1 given to the constructor stands for the selected channel, so it is kept as such and
    // the left label reads "S" instead of a number.
    EXPECT_EQ(selected.getShownStrip(), -1);
    EXPECT_EQ(pixel(selected, 1, 8), argb(0xffcbcbcb));
    EXPECT_EQ(selected.topLabel.getText(), "Stage");
    EXPECT_EQ(selected.leftLabel.getText(), "S");
    EXPECT_EQ(selected.rightLabel.getText(), "MX2");

    // Console values past the tables show an empty, unavailable field.
    for (const auto& [source, dest] : std::vector<std::pair<int, int>>{{76, 0}, {0, 28}, {0, 200}})
    {
        S2BusField field(96, 48, 0);
        // Takes the place of the valid channel 0 from the constructor. 76 is the first index past
        // the strips and 28 the first past the destinations.
        field.setChannel(source);
        field.setBus(dest, true);
        EXPECT_FALSE(field.isAvailable()) << source << " " << dest;
        EXPECT_FALSE(field.topLabel.isVisible());
    }
}

TEST_F(FaderSourceFieldsTest, ASourceWithoutMainInputIdDarkensTheSendHeaderAndRepaintsWhenItChanges)
{
    auto& id = *stripNode(4).input->mainId;
    // Starts from an input that has its id, so that the later change to 0 is a real one and the
    // header has a bright state to compare with.
    id.setIndex(1, ncl::force);
    deliver();
    S2BusField field(96, 48, 4);
    field.setVisible(true);
    field.setBus(0, false);
    const auto bright = pixel(field, 1, 8);
    auto* recorder = new zarn::test::RepaintRecorder(field);
    field.setCachedComponentImage(recorder);
    recorder->areas.clear();
    // Nothing on the field itself is called here: the repaint must come from its listening to the
    // source's input.
    id.setIndex(0, ncl::force);
    deliver();
    EXPECT_FALSE(recorder->areas.empty());
    field.setCachedComponentImage(nullptr);
    const auto dark = pixel(field, 1, 8);
    // Compares brightness, not exact colours: the header has to lose more than half of it,
    // whatever colour the source has.
    EXPECT_LT(dark.getBrightness(), bright.getBrightness() * 0.5f);
}

TEST_F(FaderSourceFieldsTest, EffectsFieldsShowTheUnitsInsertAndPickTheControlByStepCount)
{
    auto& u = unit(2);
    // Index 0 means none for the model as for the channel, so the header shows "-" and "NONE" but
    // still names its unit, 2 as "3".
    u.model().setIndex(0, ncl::force);
    u.assignedChannel().setIndex(0, ncl::force);
    deliver();
    FxParField header(64, 48);
    header.setParameter(&u.fxMix(), 2);
    EXPECT_EQ(header.modelLabel.getText(), "-");
    EXPECT_EQ(header.channelLabel.getText(), "NONE");
    EXPECT_EQ(header.unitLabel.getText(), "3");
    // 0 stands for no insert; the loop at the end expects 1 for the pre insert and 2 for the post
    // insert.
    EXPECT_EQ(header.getInsertPlace(), 0);
    EXPECT_EQ(pixel(header, 1, 8), palette(gui_modules::grey5));
    EXPECT_EQ(pixel(header, 12, 18), palette(gui_modules::grey6));

    // The fader strip's unit out of range hides the field.
    header.setParameter(&u.fxMix(), 16);
    EXPECT_FALSE(header.isVisible());

    // Three ranges from 0 give 2, 3 and 10 steps. The parameters are declared before the field
    // that shows them, so they are destroyed after it.
    ncl::CparInt two{nullptr};
    two.defineInt("", nullptr, 0, 0, 1);
    ncl::CparInt three{nullptr};
    three.defineInt("", nullptr, 0, 0, 2);
    ncl::CparInt many{nullptr};
    many.defineInt("", nullptr, 0, 0, 9);
    FxInfoField info(64, 438);
    struct Case
    {
        ncl::Cpar* par;
        bool shortShown, tallShown, faderShown;
    };
    const Case cases[] = {{&two, true, false, false}, {&three, false, true, false}, {&many, false, false, true}};
    // The same field takes all three parameters in turn, so each case also proves that the control
    // of the one before is hidden again.
    for (const auto& c : cases)
    {
        info.setParameter(c.par, 2, false);
        EXPECT_EQ(info.shortSwitch.isVisible(), c.shortShown) << c.par->getSteps();
        EXPECT_EQ(info.tallSwitch.isVisible(), c.tallShown) << c.par->getSteps();
        EXPECT_EQ(info.fader.isVisible(), c.faderShown) << c.par->getSteps();
    }
    EXPECT_EQ(info.unitLabel.getText(), "FX 3");

    // The insert switch follows the unit's place on strip 7.
    for (int place : {0, 1})
    {
        // Since 0 means no channel, 8 is strip 7. Position 0 puts the unit in the pre insert,
        // position 1 in the post insert.
        u.assignedChannel().setIndex(8, ncl::force);
        u.assignedPosition().setIndex(place, ncl::force);
        deliver();
        // Both inserts are on before the click, so switching off the wrong one, or both, would
        // show.
        stripNode(7).preInsert->on->setIndex(1, ncl::force);
        stripNode(7).postInsert->on->setIndex(1, ncl::force);
        deliver();
        info.setParameter(&u.fxMix(), 2, true);
        EXPECT_TRUE(info.insertSwitch.isVisible());
        // "FX OFF" (the upper segment) switches the insert the unit sits in, and only that one.
        zarn::test::click(info.insertSwitch, {10.0f, 6.0f});
        deliver();
        // At place 0 the pre insert goes off and the post insert stays on; at place 1 it is the
        // other way round.
        EXPECT_EQ(stripNode(7).preInsert->on->getIndex(), place == 0 ? 0 : 1);
        EXPECT_EQ(stripNode(7).postInsert->on->getIndex(), place == 1 ? 0 : 1);
        header.setParameter(&u.fxMix(), 2);
        EXPECT_EQ(header.getInsertPlace(), place + 1);
    }
    // Leaves the unit on no strip again, as it was set at the start of the test.
    u.assignedChannel().setIndex(0, ncl::force);
}
