// The sends page: its columns by strip kind and send page, the tap header, the send columns' look by send state,
// the presses that open the send options and the tap point picker, the picker and the options themselves.
#include "views/SendView.h"

#include "ae/Cchsend.h"
#include "gui_modules/ControlElement.h"
#include "popups/PopupTestSupport.h"
#include "support/CallOutRecorder.h"
#include "views/PreTapPos.h"
#include "views/PreTapSelect.h"
#include "views/SendOptions.h"
#include "views/ViewParameters.h"

#include <memory>

namespace
{
using zarn::test::click;
using zarn::test::ModalHolder;

// Strip indices run through all kinds in one sequence: channels from 0, auxes from 40, buses from
// 48, mains from 64 and matrices from 68. They count from zero, while the command texts count from
// one, so index 48 is "/bus.1".
constexpr int channel1 = 0;
constexpr int aux1 = 40;
constexpr int bus1 = 48;
constexpr int bus2 = 49;
constexpr int main1 = 64;
constexpr int matrix1 = 68;

// Each test starts on page 8 with channel 1 selected, its bus sends turned up, its tap point at
// the input and its processing order GDEI. Expectations on captions and tap points below rest on
// that start.
class SendViewTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        apply("/ch.1.proc=GDEI,/ch.1.ptap=IN");
        // Neither of these two writes is followed by its own deliver(); the one inside select()
        // below comes after both.
        sendPage().setIndex(0);
        page().setIndex(8);
        select(channel1);
    }

    // Selects a strip with the editor as the source of the change and delivers it before
    // returning, so a test can check the view on the very next line.
    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    void turnPage(int step)
    {
        sendPage().setIndex(step, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // Builds the page at its full size of 1206 by 438. A JUCE component starts out invisible, so
    // it is shown here; otherwise the tests on isVisible() would start from a hidden view. The
    // caller owns the result.
    std::unique_ptr<SendView> build()
    {
        auto view = std::make_unique<SendView>(1206, 438, selection(), sendPage(), page());
        view->setVisible(true);
        return view;
    }

    /** The columns shown, by index. */
    static std::vector<int> shownColumns(SendView& view)
    {
        std::vector<int> shown;
        // isVisible() reads the column's own flag and not its parents', so the count works without
        // putting the view on a desktop.
        for (int i = 0; i < SendView::columnCount; ++i)
            if (view.getColumn(i).isVisible())
                shown.push_back(i);
        return shown;
    }

    // Both ends are included: range(8, 15) gives the eight indices from 8 to 15.
    static std::vector<int> range(int first, int last)
    {
        std::vector<int> r;
        for (int i = first; i <= last; ++i)
            r.push_back(i);
        return r;
    }

    static juce::Colour textColour(const juce::Label& label) { return label.findColour(juce::Label::textColourId); }

    // The slot counts from zero: slot 0 is "send.1" in a command text. The reference points into
    // the tree, so a write through it reaches the same node that the view shows.
    ae::Cchsend& sendOf(int strip, int slot) { return *stripNode(strip).send[slot]; }
};

// One view lives through all these changes, so each step also proves that nothing of the previous
// strip or page is left standing.
TEST_F(SendViewTest, TheColumnsFollowTheStripKindAndTheSendPage)
{
    auto view = build();
    EXPECT_EQ(shownColumns(*view), range(0, 15));
    EXPECT_EQ(view->getTitle(), "BUS SENDS");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(view->getColumn(i).destinationCaption.getText(), "B" + juce::String(i + 1));

    turnPage(1);
    EXPECT_EQ(shownColumns(*view), range(8, 15));
    EXPECT_EQ(view->getTitle(), "MATRIX SENDS");
    // The eight matrix sends use the right half of the columns, so the number in the caption is
    // the index minus 7: column 8 reads MX1 and column 15 reads MX8.
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(view->getColumn(i).destinationCaption.getText(), "MX" + juce::String(i - 7));
    // Turning the page also changes the shared selected-send parameter: its name and its number of
    // steps have to match the sends on the page, 8 for matrices and 16 for buses.
    EXPECT_STREQ(viewParameters().selectedSend.getName(), "MATRIX");
    EXPECT_EQ(viewParameters().selectedSend.getSteps(), 8);

    turnPage(0);
    EXPECT_EQ(shownColumns(*view), range(0, 15));
    EXPECT_EQ(view->getColumn(0).destinationCaption.getText(), "B1");
    EXPECT_STREQ(viewParameters().selectedSend.getName(), "BUS");
    EXPECT_EQ(viewParameters().selectedSend.getSteps(), 16);

    // A main has only matrix sends: the page turns to them.
    select(main1);
    // The page node itself is written, not just the look of this view. That is why the aux
    // selected next still opens on its matrix sends until the page is turned back.
    EXPECT_EQ(sendPage().getIndex(), 1);
    EXPECT_EQ(view->getTitle(), "MATRIX SENDS");
    EXPECT_EQ(shownColumns(*view), range(8, 15));

    select(aux1);
    EXPECT_EQ(view->getTitle(), "MATRIX SENDS");
    turnPage(0);
    EXPECT_EQ(view->getTitle(), "BUS SENDS");
    // The tap point header belongs to channels, so its four parts are all hidden for an aux
    // although the columns look alike.
    EXPECT_FALSE(view->getTapField().isVisible());
    EXPECT_FALSE(view->getTapPointCaption().isVisible());
    EXPECT_FALSE(view->getTapEqGraph().isVisible());
    EXPECT_FALSE(view->getTapWidth().isVisible());
    select(bus1);
    EXPECT_EQ(view->getTitle(), "BUS -> BUS SENDS");

    // A matrix has none: the view hides and leaves showing itself again to the home view.
    select(matrix1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->hasBlock());
    // Visibility and hasBlock() part here: back on a channel the view has something to show again,
    // yet it stays hidden until someone else shows it.
    select(channel1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->hasBlock());
}

TEST_F(SendViewTest, TheTapHeaderShowsTheChannelsTapPointAndItsAreasActOnlyForChannels)
{
    zarn::test::CallOutRecorder recorder;
    auto view = build();
    EXPECT_TRUE(view->getTapField().isVisible());
    EXPECT_TRUE(view->getTapWidth().isVisible());
    EXPECT_TRUE(view->getTapEqGraph().isVisible());

    // A new order relabels the field at once, with the page open.
    apply("/ch.1.ptap=3,/ch.1.proc=DEGI");
    // The text value 3 is point 2 counted from zero, so two blocks lie before it. With the order
    // DEGI these are FILT and COMP, which makes COMP the left neighbour and EQ the right one.
    EXPECT_EQ(view->getTapField().getBeforeCaption().getText(), "COMP");
    EXPECT_EQ(view->getTapField().getAfterCaption().getText(), "EQ");

    // In JUCE triggerClick() only posts the click as a message, so deliver() has to run before its
    // effect can be checked.
    view->getTapPointArea().triggerClick();
    deliver();
    ASSERT_EQ(recorder.launches.size(), 1u);
    auto* picker = recorder.contentOf<PreTapSelect>();
    ASSERT_NE(picker, nullptr);
    // The four letters of DEGI give blocks 1 to 4. FILT stands before them, and FADER, INS 2 and
    // WIDTH follow them.
    const char* expected[] = {"FILT", "COMP", "EQ", "GATE", "INS 1", "FADER", "INS 2", "WIDTH"};
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(picker->getBlockCaption(b).getText(), expected[b]) << b;
    EXPECT_EQ(picker->getMarkedPoint(), 2);
    EXPECT_EQ(recorder.launches[0].screenArea, view->getTapPointArea().getScreenBounds());

    view->getTapEqArea().triggerClick();
    deliver();
    EXPECT_EQ(page().getIndex(), 12);

    // Back to page 8 first: the EQ area has just opened page 12, and an area that still acted in
    // the loop below could not be told from one that did nothing.
    page().setIndex(8);
    // For these kinds both areas are pressed and must do nothing: the page stays 8 and the one
    // launch is still the channel's from above.
    for (int strip : {aux1, bus1, main1})
    {
        select(strip);
        view->getTapEqArea().triggerClick();
        view->getTapPointArea().triggerClick();
        deliver();
        EXPECT_EQ(page().getIndex(), 8) << strip;
        EXPECT_EQ(recorder.launches.size(), 1u) << strip;
    }
}

TEST_F(SendViewTest, TheTapFieldNamesItsNeighboursAndColoursItsPoint)
{
    auto& ch = stripNode(channel1);
    // The field is built straight on the channel's tap point and order nodes, without the view. At
    // 164 by 40 its centre lies at x 82, y 20, and the pixel checks below are measured from there
    // and from both ends.
    PreTapPos field(164, 40, ch.ptap, ch.proc);
    const auto grey = juce::Colour(0xffcbcbcb);
    const auto red = juce::Colour(0xffff4343);
    const auto green = juce::Colour(0xff00bf3f);

    auto image = zarn::test::snapshot(field);
    EXPECT_EQ(field.getBeforeCaption().getText(), "");
    EXPECT_EQ(field.getNumberCaption().getText(), "1");
    EXPECT_EQ(field.getAfterCaption().getText(), "FILT");
    // The probe at x 35 lies on the left box and 164 - 35 = 129 is its mirror on the right box. At
    // the input there is no block before the tap point, so only the right one may be drawn.
    EXPECT_FALSE(zarn::test::pixelIs(image, 35, 8, grey)) << "no box on the left at the input";
    EXPECT_TRUE(zarn::test::drawsIn(image, {28, 16, 8, 8})) << "the start dot";
    // Nine pixels left of the centre, x 73, lies on the circle but clear of the number in its
    // middle.
    EXPECT_TRUE(zarn::test::pixelIs(image, 82 - 9, 20, red));
    EXPECT_TRUE(zarn::test::pixelIs(image, 164 - 35, 8, grey)) << "the box on the right";

    struct Case
    {
        int step;
        juce::Colour circle;
        bool leftTinted;
        bool rightTinted;
    };
    // Step n stands between blocks n - 1 and n. Step 5 has FADER on its right, step 6 has FADER on
    // its left and step 7 has WIDTH on its right; these are the tinted boxes. The circle is red
    // ahead of the fader and green from step 6 on, behind it.
    for (const auto& c : {Case{5, red, false, true}, Case{6, green, true, false}, Case{7, green, false, true}})
    {
        ch.ptap->setIndex(c.step);
        deliver();
        image = zarn::test::snapshot(field);
        EXPECT_TRUE(zarn::test::pixelIs(image, 82 - 9, 20, c.circle)) << c.step;
        EXPECT_TRUE(zarn::test::pixelIs(image, 35, 8, grey)) << c.step;
        // A tinted box is told from a plain one by its green part alone: above 40 counts as
        // tinted. The probe at x 12 lies inside the left box, its mirror at x 152 inside the right
        // one.
        EXPECT_EQ(image.getPixelAt(12, 15).getGreen() > 40, c.leftTinted) << c.step;
        EXPECT_EQ(image.getPixelAt(164 - 12, 15).getGreen() > 40, c.rightTinted) << c.step;
    }
    // The loop ended on step 7, so these are the neighbours of the last case.
    EXPECT_EQ(field.getBeforeCaption().getText(), "INS 2");
    EXPECT_EQ(field.getAfterCaption().getText(), "WIDTH");
}

TEST_F(SendViewTest, ThePickerWritesTheTapPointOfItsBandAndNothingBetweenOrWithoutATapPoint)
{
    auto& ptap = *stripNode(channel1).ptap;
    {
        // The holder is declared after the picker and refers to it, so at the end of the scope it
        // goes first.
        PreTapSelect picker(selection());
        ModalHolder box(picker);
        click(picker, {120.0f, 80.0f}); // the block box after tap point 0
        // A press between two tap points neither closes the box nor writes: the point is still the
        // 0 that the fixture set.
        EXPECT_FALSE(box.closed());
        EXPECT_EQ(ptap.getIndex(), 0);
        // The tap points stand 128 pixels apart from x 46, so point 3 is pressed at x 430.
        click(picker, {46.0f + 128 * 3, 100.0f});
        EXPECT_TRUE(box.closed());
        EXPECT_EQ(ptap.getIndex(), 3);
    }
    {
        // The selection moves to an aux while the box is open: the press only closes it.
        PreTapSelect picker(selection());
        ModalHolder box(picker);
        select(aux1);
        // Point 6 of the picker, at x 814. The node checked is still the channel's, which must
        // keep the 3 from the first half of the test.
        click(picker, {46.0f + 128 * 6, 100.0f});
        EXPECT_TRUE(box.closed());
        EXPECT_EQ(ptap.getIndex(), 3);
    }
}

TEST_F(SendViewTest, ABussOwnColumnShowsOnlyItsHeaderAndTheWarningWhenThatSendIsOn)
{
    auto view = build();
    select(bus1);
    // Bus 1 is selected, so column 0 would be its send to itself. It keeps its captions but has no
    // controls; column 1, checked below, is an ordinary send for comparison.
    auto& own = view->getColumn(0);
    EXPECT_TRUE(own.isVisible());
    EXPECT_TRUE(own.nameCaption.isVisible());
    EXPECT_EQ(own.destinationCaption.getText(), "B1");
    EXPECT_FALSE(own.fader.isVisible());
    EXPECT_FALSE(own.onSwitch.isVisible());
    EXPECT_FALSE(own.preSwitch.isVisible());
    EXPECT_FALSE(own.warning.isVisible());
    EXPECT_TRUE(view->getColumn(1).fader.isVisible());
    EXPECT_TRUE(view->getColumn(1).preSwitch.isVisible());

    // Read-only to the editor: as a loaded state sets it.
    sendOf(bus1, 0).on->setIndex(1, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_TRUE(own.warning.isVisible());
    // The visible flag alone does not prove that the mark is painted, so its colour is looked for
    // in a picture of the column.
    EXPECT_TRUE(zarn::test::hasPixel(zarn::test::snapshot(own), juce::Colour(SendWarnOvl::colour)));

    // Another bus's column 1 is its send to bus 1: no warning there.
    select(bus2);
    EXPECT_FALSE(view->getColumn(0).warning.isVisible());
    // The column without controls moves with the selection: for bus 2 it is index 1.
    EXPECT_FALSE(view->getColumn(1).fader.isVisible());

    select(main1);
    // A main has no column of its own among the matrices, so all eight must carry the full set of
    // controls.
    for (int i = 8; i < 16; ++i)
    {
        auto& column = view->getColumn(i);
        EXPECT_TRUE(column.fader.isVisible() && column.onSwitch.isVisible() && column.preSwitch.isVisible()) << i;
    }
}

TEST_F(SendViewTest, AChannelColumnShowsItsSendsModeTapColourPanLinkAndMonoDestination)
{
    auto view = build();
    auto& column = view->getColumn(0);
    // The column is captured by reference, so each call reads the fader's present colour and not
    // the one from when the lambda was made.
    const auto fill = [&] { return column.fader.fillColour.getARGB(); };

    // In group mode there is no level to set: the group caption takes the place of the fader and
    // of the tap caption.
    apply("/ch.1.send.1.on=1,/ch.1.send.1.mode=GRP");
    EXPECT_FALSE(column.fader.isVisible());
    EXPECT_TRUE(column.groupCaption.isVisible());
    EXPECT_FALSE(column.tapCaption.isVisible());
    apply("/ch.1.send.1.mode=POST");
    EXPECT_TRUE(column.fader.isVisible());
    // A post send is green on the fader and on its own caption, while the tap caption goes grey
    // because the tap point plays no part.
    EXPECT_EQ(fill(), 0xff00bf3fu);
    EXPECT_EQ(textColour(column.postCaption).getARGB(), 0xff00bf3fu);
    EXPECT_EQ(textColour(column.tapCaption).getARGB(), 0xff5f5f5fu);

    struct Case
    {
        const char* commands;
        juce::uint32 tap;
    };
    // The rows build on one another, each changing only what it names. The first sets the mode to
    // PRE, and the tap point then decides: POST and AFL are green. With PFL the pon switch decides
    // between yellow at 1 and red at 0.
    const Case cases[] = {
        {"/ch.1.send.1.mode=PRE,/ch.1.ptap=POST,/ch.1.send.1.pon=0", 0xff00bf3f},
        {"/ch.1.ptap=AFL", 0xff00bf3f},
        {"/ch.1.ptap=PFL,/ch.1.send.1.pon=1", 0xffe7e600},
        {"/ch.1.send.1.pon=0", 0xffff4343},
    };
    for (const auto& c : cases)
    {
        apply(c.commands);
        EXPECT_EQ(textColour(column.tapCaption).getARGB(), c.tap) << c.commands;
        EXPECT_EQ(fill(), c.tap) << c.commands;
    }
    // Off wins over the tap colour: the send is still in PRE mode, yet its fader and value box
    // turn grey.
    apply("/ch.1.send.1.on=0");
    EXPECT_EQ(fill(), 0xff8e8e8eu);
    EXPECT_EQ(column.fader.valueBoxColour.getARGB(), 0xff8e8e8eu);

    // The caption's colour for pan link steps 0, 1 and 2 in turn. The whole value is compared,
    // alpha included.
    const juce::uint32 links[] = {0xff5f5f5f, 0xfe41ab1f, 0xffff4343};
    for (int link = 0; link < 3; ++link)
    {
        sendOf(channel1, 0).panLink->setIndex(link);
        deliver();
        EXPECT_EQ(textColour(column.panLinkCaption).getARGB(), links[link]) << link;
    }

    EXPECT_TRUE(column.pan.isVisible());
    // The change is made on the destination bus, not on the send. The column has to follow its bus
    // as well: pan and link caption give way to the mono caption.
    apply("/bus.1.busmono=1");
    EXPECT_FALSE(column.pan.isVisible());
    EXPECT_FALSE(column.panLinkCaption.isVisible());
    EXPECT_TRUE(column.monoCaption.isVisible());
    apply("/bus.1.busmono=0");
}

TEST_F(SendViewTest, ASimpleSendsLevelIsRedPreGreenToABusBlueToAMatrixAndGreyOff)
{
    auto view = build();
    select(bus1);
    // A bus's send 1 leads to itself and has no fader, so send 2, in column 1, is the one looked
    // at.
    apply("/bus.1.send.2.on=1,/bus.1.send.2.pre=1,/bus.1.send.MX1.on=1,/bus.1.send.MX1.pre=0");
    auto& toBus = view->getColumn(1);
    EXPECT_EQ(toBus.fader.fillColour.getARGB(), 0xffff4343u);
    // Only one node changes at each step, so the colour must follow the pre switch and the on
    // switch separately.
    apply("/bus.1.send.2.pre=0");
    EXPECT_EQ(toBus.fader.fillColour.getARGB(), 0xff00bf3fu);
    apply("/bus.1.send.2.on=0");
    EXPECT_EQ(toBus.fader.fillColour.getARGB(), 0xff8e8e8eu);
    // The first matrix send was switched on above while its page was out of sight; column 8 must
    // show it in the right colour as soon as the page turns.
    turnPage(1);
    EXPECT_EQ(view->getColumn(8).fader.fillColour.getARGB(), 0xff4a90e2u);
    EXPECT_FALSE(view->getColumn(8).monoCaption.isVisible());
}

TEST_F(SendViewTest, APressOnTheUpperPartOfAnInputColumnOpensItsOptionsAtThePanCircle)
{
    zarn::test::CallOutRecorder recorder;
    auto view = build();
    auto& column = view->getColumn(3);
    // The two presses mark the border: y 127 is the last row of the upper part and y 128 the first
    // of the fader.
    click(column, {30.0f, 128.0f});
    EXPECT_TRUE(recorder.launches.empty()) << "y 128 belongs to the fader";
    click(column, {30.0f, 127.0f});
    ASSERT_EQ(recorder.launches.size(), 1u);
    EXPECT_NE(recorder.contentOf<SendOptions>(), nullptr);
    // The options are anchored to the pan circle, wherever in the upper part the press fell.
    EXPECT_EQ(recorder.launches[0].screenArea, column.pan.getScreenBounds());

    select(aux1);
    click(view->getColumn(0), {30.0f, 90.0f}); // on the pan circle: it lets the press through
    EXPECT_EQ(recorder.launches.size(), 2u);

    // Column 9 is shown for both kinds: a bus is on the bus page with all sixteen columns, and a
    // main turns to the matrix page with columns 8 to 15. The count must stay at the two launches
    // from above.
    for (int strip : {bus1, main1})
    {
        select(strip);
        click(view->getColumn(9), {30.0f, 10.0f});
        EXPECT_EQ(recorder.launches.size(), 2u) << strip;
    }
}

TEST_F(SendViewTest, TheOptionsGreyTheMuteOutsideTapAndTheirPanFollowsLinkAndMono)
{
    // Slot 1 is "send.2" in the command texts, and its destination is bus 2, whose mono flag is
    // used further down.
    auto& send = sendOf(channel1, 1);
    apply("/ch.1.send.2.mode=POST,/ch.1.send.2.plink=0,/ch.1.send.2.pan=30");
    auto options = std::make_unique<SendOptions>(368, 228, &send, 1);
    EXPECT_EQ(textColour(options->muteLabel).getARGB(), 0xff5f5f5fu);
    EXPECT_TRUE(options->muteSwitch->isDimmed());
    // The first mode switch takes the send to mode 0, the one mode of the three tried here in
    // which the mute switch is live.
    options->modeSwitches[0]->triggerClick();
    deliver();
    EXPECT_EQ(send.mode->getIndex(), 0);
    EXPECT_EQ(textColour(options->muteLabel).getARGB(), 0xffcbcbcbu);
    EXPECT_FALSE(options->muteSwitch->isDimmed());
    apply("/ch.1.send.2.mode=GRP");
    EXPECT_TRUE(options->muteSwitch->isDimmed());

    // Link 0 comes last on purpose: the encoder is enabled only then, and the double click below
    // needs it enabled.
    for (int link : {1, 2, 0})
    {
        send.panLink->setIndex(link);
        deliver();
        EXPECT_EQ(options->panEncoder->isEnabled(), link == 0) << link;
    }

    // The double click has to bring the pan from the 30 set at the top back to 0.
    options->panEncoder->mouseDoubleClick(
        zarn::test::mouseAtScreen(*options->panEncoder, {100, 100}, {100, 100}, zarn::test::leftButton()));
    deliver();
    EXPECT_EQ(send.pan->getValue(), 0.0f);

    apply("/bus.2.busmono=1");
    EXPECT_FALSE(options->panEncoder->isVisible());
    apply("/bus.2.busmono=0");
    EXPECT_TRUE(options->panEncoder->isVisible());

    // The selected element is shared by the whole program and held as a plain pointer. Deleting
    // the encoder while it is selected must clear that pointer, or it would point at freed memory.
    gui_modules::ControlElement::selectElement(options->panEncoder.get());
    options.reset();
    EXPECT_EQ(gui_modules::ControlElement::getSelectedElement(), nullptr);
}

TEST_F(SendViewTest, EveryPartStandsAsItsTableSays)
{
    auto view = build();
    // The pairs name the overlaps that are meant, mainly click areas lying over the captions and
    // graph they serve. An overlap that is not listed comes back as a problem text, so the result
    // has to be an empty list.
    EXPECT_EQ(gui_modules::placementProblems(SendView::Layout::placements, 1206, 438,
                                             {{SendView::Layout::tapPointArea, SendView::Layout::tapPointCaption},
                                              {SendView::Layout::tapPointArea, SendView::Layout::tapField},
                                              {SendView::Layout::tapEqArea, SendView::Layout::tapEqCaption},
                                              {SendView::Layout::tapEqArea, SendView::Layout::tapEqGraph},
                                              {SendView::Layout::tapEqCaption, SendView::Layout::tapEqGraph},
                                              // The header's 44-pixel row reaches 2 pixels into the columns.
                                              {SendView::Layout::columns, SendView::Layout::tapPointCaption},
                                              {SendView::Layout::columns, SendView::Layout::tapEqCaption},
                                              {SendView::Layout::columns, SendView::Layout::tapEqGraph},
                                              {SendView::Layout::columns, SendView::Layout::tapPointArea},
                                              {SendView::Layout::columns, SendView::Layout::tapEqArea}}),
              std::vector<std::string>{});
    // The check above looks at the table alone; this one holds the built view against the same
    // table.
    zarn::test::expectLaidOutFromTable(*view, SendView::Layout::placements);

    auto& column = view->getColumn(0);
    using S = SendStrip::Layout;
    // Many of these parts share a place because they take turns: the group caption stands in for
    // the tap and post captions, and the mono caption for the pan circle and its link caption.
    EXPECT_EQ(gui_modules::placementProblems(S::placements, 60, 386,
                                             {{S::groupCaption, S::tapCaption},
                                              {S::groupCaption, S::postCaption},
                                              {S::tapCaption, S::postCaption},
                                              {S::panLinkCaption, S::monoCaption},
                                              {S::panLinkCaption, S::panCircle},
                                              {S::monoCaption, S::panCircle},
                                              {S::preSwitch, S::panCircle},
                                              {S::preSwitch, S::panLinkCaption},
                                              {S::preSwitch, S::monoCaption},
                                              {S::onSwitch, S::warningMark}}),
              std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(column, S::placements);

    PreTapSelect picker(selection());
    using P = PreTapSelect::Layout;
    // The tap point names are wider than their pitch: each reaches under its neighbours'.
    EXPECT_EQ(gui_modules::placementProblems(P::placements, PreTapSelect::width, PreTapSelect::height,
                                             {{P::nameCaption, P::nameCaption}, {P::outputCaption, P::nameCaption}}),
              std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(picker, PreTapSelect::Layout::placements);

    // The field accepts null for both of its nodes, which is enough here because only the placing
    // is checked.
    PreTapPos field(PreTapPos::width, PreTapPos::height, nullptr, nullptr);
    using T = PreTapPos::Layout;
    EXPECT_EQ(
        gui_modules::placementProblems(T::placements, PreTapPos::width, PreTapPos::height,
                                       {{T::numberCaption, T::beforeCaption}, {T::numberCaption, T::afterCaption}}),
        std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(field, PreTapPos::Layout::placements);

    SendOptions options(SendOptions::width, SendOptions::height, &sendOf(channel1, 0), 0);
    using O = SendOptions::Layout;
    // A part paired with itself, as the mode switches are, allows the several pieces placed under
    // that one name to overlap each other.
    EXPECT_EQ(gui_modules::placementProblems(O::placements, SendOptions::width, SendOptions::height,
                                             {{O::title, O::closeKey},
                                              {O::modeSwitches, O::modeSwitches},
                                              {O::modeCaption, O::modeSwitches},
                                              {O::linkCaption, O::linkSwitch}}),
              std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(options, O::placements);
}
} // namespace
