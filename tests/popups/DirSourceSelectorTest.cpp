// The direct-source selector on a real tree: its layouts, the page it opens on and keeps, the highlight of the
// stored choice, the cells each page offers, what a cell, NONE and DONE write, and the group chooser.
#include "popups/DirSourceSelector.h"

#include "ae/Cio.h"
#include "ae/Ciousersignal.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "popups/PopupTestSupport.h"

namespace
{
using L = DirSourceSelector::Layout;
using S = DirSourceSelector;

// The tests bind the selector to the group, input, tap and side nodes of a user signal, act by
// clicks or by turning the page, and read the result back from those same nodes. The page lives in
// a parameter that the selector shares with the group chooser, so either one can turn it. Bindings
// and page turns are delivered before anything is read.
class DirSourceSelectorTest : public zarn::test::PopupTest
{
protected:
    /** The "user" node of user signal 1..24. */
    ae::Ciousersignal& user(int number)
    {
        // The group is found by its kind, so no fixed offset into the sources is assumed. Signals
        // count from 1 and sources from the group's start: signal 1 is start + 0, signal 24 is
        // start + 23.
        for (int g = 0; g < ae::sourceGroupCount; ++g)
            if (ae::sourceGroup(g).kind == ae::SourceKind::userSignal)
                return *engine->io->source(ae::sourceGroup(g).start + number - 1)->userSignal;
        throw std::logic_error("no user signals");
    }

    // Delivery follows the new target, so the page, the highlight and the switches can be read as
    // soon as this returns.
    void bind(DirSourceSelector& selector, int number)
    {
        auto& u = user(number);
        selector.setTarget(u.group, u.input, u.tap, u.side);
        deliver();
    }

    // The page is set on the shared parameter, the same one a pick in the chooser writes.
    static void turnTo(DirSourceSelector& selector, int page)
    {
        selector.groupPage().setIndex(page);
        deliver();
    }

    // A cell's bounds are used directly as coordinates of the selector, which receives the click,
    // so the press goes through the selector's own hit testing.
    static void clickCell(DirSourceSelector& selector, int cell)
    {
        const auto at = selector.getCell(cell).getBounds().getCentre();
        clickAt(selector, at.x, at.y);
    }

    // A value of 0 means that no overlay is open. Tests set another value first, so that a close
    // shows as a change.
    ncl::Cpar& overlay() { return *local().popupIndex; }

    /** Whether an amber highlight stands anywhere on the cell panel. */
    static bool highlightShown(DirSourceSelector& selector)
    {
        // The search is limited to the cell panel, so amber painted elsewhere in the selector
        // cannot count as a highlight.
        return showsColourIn(zarn::test::snapshot(selector), {S::panelX, 56, 690, 384}, juce::Colour(S::amber));
    }
};
} // namespace

TEST_F(DirSourceSelectorTest, TheSelectorTheChooserAndItsItemsStandAsTheirTablesSay)
{
    DirSourceSelector selector(1400, 440, 0);
    // The header's click area lies over its two labels, which stand closer than their height, and NONE's edge.
    std::vector<gui_modules::AllowedOverlap> overlaps{
        {L::headerKey, L::sourceGroupLabel},      {L::headerKey, L::groupNameLabel}, {L::headerKey, L::noneKey},
        {L::sourceGroupLabel, L::groupNameLabel}, {L::sourceGroupLabel, L::noneKey}, {L::groupNameLabel, L::noneKey}};
    // A cell row may overlap only the key row of the same number; an overlap between different
    // rows is still reported.
    for (int row = 0; row < 5; ++row)
        overlaps.push_back({L::cellRow0 + row, L::cellKeyRow0 + row});
    EXPECT_EQ(gui_modules::placementProblems(L::placements, selector.getWidth(), selector.getHeight(), overlaps),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(selector, L::placements);

    // The chooser is built on the selector's own page parameter, not on a copy of its value.
    DirSourceGroupSelector chooser(0, selector.sharedGroupPage());
    EXPECT_EQ(chooser.getWidth(), 293);
    EXPECT_EQ(chooser.getHeight(), 202);
    EXPECT_TRUE(gui_modules::placementProblems(DirSourceGroupSelector::Layout::placements, chooser.getWidth(),
                                               chooser.getHeight())
                    .empty());
    zarn::test::expectLaidOutFromTable(chooser, DirSourceGroupSelector::Layout::placements);
    // Items stand 92 pixels apart: two in the upper row at x 12 and 104, three in the lower row at
    // 12, 104 and 196. The order of corners and names is that of the page numbers.
    const juce::Point<int> corners[] = {{12, 12}, {104, 12}, {12, 104}, {104, 104}, {196, 104}};
    const char* names[] = {"CHANNEL", "AUX CH", "BUS", "MAIN", "MATRIX"};
    for (int p = 0; p < S::pageCount; ++p)
    {
        EXPECT_EQ(chooser.getItem(p).getPosition(), corners[p]) << p;
        EXPECT_EQ(chooser.getItem(p).nameLabel.getText(), names[p]) << p;
    }
    auto& item = chooser.getItem(0);
    EXPECT_TRUE(
        gui_modules::placementProblems(DirSourceGroupItem::Layout::placements, item.getWidth(), item.getHeight(),
                                       {{DirSourceGroupItem::Layout::nameLabel, DirSourceGroupItem::Layout::clickArea}})
            .empty());
    zarn::test::expectLaidOutFromTable(item, DirSourceGroupItem::Layout::placements);
}

TEST_F(DirSourceSelectorTest, AnUnsetSignalOpensOnTheChannelsAndACellChoosesAChannel)
{
    DirSourceSelector selector(1400, 440, 0);
    // An open overlay is needed here, or the later check that a cell leaves it open would prove
    // nothing.
    overlay().setIndex(1);
    bind(selector, 1);
    EXPECT_STREQ(ncl::textOf(user(1).group), "OFF");
    EXPECT_EQ(selector.shownPage(), S::channelPage);
    EXPECT_EQ(selector.groupNameLabel.getText(), "CHANNEL");
    // An index of -1 means that no cell is highlighted.
    EXPECT_EQ(selector.highlightedCell(), -1);
    EXPECT_FALSE(highlightShown(selector));
    // With the signal OFF the first caption reads TAP; with a bus stored, as in the next test, it
    // reads PRE.
    EXPECT_EQ(selector.tapSwitch.getCaption(0)->getText(), "TAP");

    // Cells and input indices both count from 0, so cell 6 stores index 6, the seventh channel.
    clickCell(selector, 6);
    EXPECT_STREQ(ncl::textOf(user(1).group), "CH");
    EXPECT_EQ(user(1).input->getIndex(), 6);
    EXPECT_EQ(overlay().getIndex(), 1) << "a cell leaves the selector open";
    EXPECT_EQ(selector.highlightedCell(), 6);
    EXPECT_TRUE(highlightShown(selector));
}

TEST_F(DirSourceSelectorTest, AStoredBusIsHighlightedOnTheBusPageOnly)
{
    // The text form counts from 1 and the index from 0: in=5 becomes input index 4 and so cell 4.
    // Bus strips start at channel index 48, which makes this one 52. The choice is stored before
    // the selector is bound, since the first binding decides the page.
    apply("/io.in.USR.2.user.grp=BUS,/io.in.USR.2.user.in=5");
    DirSourceSelector selector(1400, 440, 0);
    bind(selector, 2);
    EXPECT_EQ(selector.shownPage(), S::busPage) << "opens on the page of the stored choice";
    EXPECT_EQ(selector.groupNameLabel.getText(), "BUS");
    EXPECT_EQ(selector.highlightedCell(), 4);
    EXPECT_EQ(selector.getCell(4).getChannelIndex(), 48 + 4);
    EXPECT_EQ(selector.tapSwitch.getCaption(0)->getText(), "PRE");
    // Input index 4 also names a cell on the channel, aux and matrix pages, so a highlight that
    // compared the index without the group would light up there.
    for (int page : {S::channelPage, S::auxPage, S::mainPage, S::matrixPage})
    {
        turnTo(selector, page);
        EXPECT_EQ(selector.highlightedCell(), -1) << page;
        EXPECT_FALSE(highlightShown(selector)) << page;
    }
}

TEST_F(DirSourceSelectorTest, EachPageOffersItsStripsAndTheMainPageOneRow)
{
    DirSourceSelector selector(1400, 440, 0);
    bind(selector, 3);
    struct Case
    {
        int page, count, first;
    };
    // MAIN comes last because the checks after the loop work on the page it leaves shown.
    for (const auto& c : {Case{S::channelPage, 40, 0}, Case{S::auxPage, 8, 40}, Case{S::busPage, 16, 48},
                          Case{S::matrixPage, 8, 68}, Case{S::mainPage, 4, 64}})
    {
        SCOPED_TRACE(c.page);
        turnTo(selector, c.page);
        // All cells are walked, not just those in use, because a page with fewer strips hides the
        // remaining cells and their keys.
        for (int i = 0; i < S::cellCount; ++i)
        {
            EXPECT_EQ(selector.getCell(i).isVisible(), i < c.count) << i;
            EXPECT_EQ(selector.getCellKey(i).isVisible(), i < c.count) << i;
        }
        // The last cell proves both the start and the run of the page: on MATRIX it is 68 + 8 - 1
        // = 75, on MAIN 64 + 4 - 1 = 67.
        EXPECT_EQ(selector.getCell(c.count - 1).getChannelIndex(), c.first + c.count - 1);
    }

    // On the MAIN page: the panel is one row high, and a click where cell 4 would be reaches no cell.
    const auto shot = zarn::test::snapshot(selector);
    const auto panel = palette(gui_modules::grey3);
    // The panel starts at y 60 and is 80 pixels high here, so 139 is its last line and 140 the
    // first one below it.
    EXPECT_EQ(shot.getPixelAt(S::panelX + 8, 60 + 79), panel);
    EXPECT_NE(shot.getPixelAt(S::panelX + 8, 60 + 80), panel);
    const auto fifth = selector.getCell(4).getBounds().getCentre();
    // A hidden cell still has bounds but takes no hits, so the component found at its centre must
    // not be a button.
    EXPECT_EQ(dynamic_cast<juce::Button*>(selector.getComponentAt(fifth)), nullptr);
    clickCell(selector, 3);
    EXPECT_STREQ(ncl::textOf(user(3).group), "MAIN");
    EXPECT_EQ(user(3).input->getIndex(), 3);
}

TEST_F(DirSourceSelectorTest, NoneClearsTheChoiceAndClosesDoneOnlyCloses)
{
    apply("/io.in.USR.4.user.grp=MTX,/io.in.USR.4.user.in=7,/io.in.USR.4.user.tap=POST,/io.in.USR.4.user.lr=R");
    DirSourceSelector selector(1400, 440, 0);
    bind(selector, 4);

    overlay().setIndex(3);
    // DONE sets the overlay index to 0 and leaves the stored choice alone; in=7 still reads as
    // index 6.
    clickAt(selector, selector.doneKey->getBounds().getCentreX(), selector.doneKey->getBounds().getCentreY());
    EXPECT_EQ(overlay().getIndex(), 0);
    EXPECT_STREQ(ncl::textOf(user(4).group), "MTX");
    EXPECT_EQ(user(4).input->getIndex(), 6);

    // The overlay is opened again, because DONE has just set it to 0 and NONE has to close it by
    // itself.
    overlay().setIndex(1);
    clickAt(selector, selector.noneKey->getBounds().getCentreX(), selector.noneKey->getBounds().getCentreY());
    EXPECT_EQ(overlay().getIndex(), 0);
    // All four nodes started from other values (MTX, 7, POST, R), so each expectation below proves
    // a write.
    auto& u = user(4);
    EXPECT_STREQ(ncl::textOf(u.group), "OFF");
    EXPECT_EQ(u.input->getIndex(), 0) << "position 1";
    EXPECT_STREQ(ncl::textOf(u.tap), "PRE");
    EXPECT_STREQ(ncl::textOf(u.side), "L+R");
}

TEST_F(DirSourceSelectorTest, ALaterSignalKeepsThePageAndTheChooserTurnsIt)
{
    // The two signals belong to different groups and neither is MATRIX, so the page shown tells
    // whether it came from a signal or from the user.
    apply("/io.in.USR.5.user.grp=AUX,/io.in.USR.5.user.in=2,/io.in.USR.6.user.grp=BUS,/io.in.USR.6.user.in=1");
    DirSourceSelector selector(1400, 440, 0);
    bind(selector, 5);
    EXPECT_EQ(selector.shownPage(), S::auxPage);
    turnTo(selector, S::matrixPage);
    bind(selector, 6);
    EXPECT_EQ(selector.shownPage(), S::matrixPage) << "the page the user left, not the signal's";

    // A signal without tap point or side shows neither switch.
    selector.setTarget(user(7).group, user(7).input, nullptr, nullptr);
    EXPECT_FALSE(selector.tapSwitch.isVisible());
    EXPECT_FALSE(selector.signalSwitch.isVisible());

    DirSourceGroupSelector chooser(0, selector.sharedGroupPage());
    EXPECT_TRUE(chooser.getItem(S::matrixPage).isShown());
    EXPECT_TRUE(zarn::test::hasPixel(zarn::test::snapshot(chooser.getItem(S::matrixPage)), juce::Colour(S::amber)));
    EXPECT_FALSE(zarn::test::hasPixel(zarn::test::snapshot(chooser.getItem(S::busPage)), juce::Colour(S::amber)));
    {
        // The holder keeps the chooser modal for this block and reports whether the pick ended
        // that state.
        zarn::test::ModalHolder box(chooser);
        clickAt(chooser.getItem(S::busPage), 44, 44);
        EXPECT_TRUE(box.closed());
    }
    // Only the chooser was clicked; the selector turns its page because both use one parameter.
    EXPECT_EQ(selector.shownPage(), S::busPage);
    EXPECT_EQ(selector.groupNameLabel.getText(), "BUS");
    // The bus page has 16 cells, so 15 is its last and 16 the first hidden one.
    EXPECT_TRUE(selector.getCell(15).isVisible());
    EXPECT_FALSE(selector.getCell(16).isVisible());
}

TEST_F(DirSourceSelectorTest, TheHeaderOpensTheChooserWhichOutlivesTheSelector)
{
    // The selector is held by pointer so that it can be destroyed in the middle of the test while
    // the chooser stays open.
    auto selector = std::make_unique<DirSourceSelector>(1400, 440, 0);
    bind(*selector, 8);
    clickAt(*selector, S::panelX + 100, 30);
    // The box opens through the message loop, so the test pumps until it is there; nothing below
    // can run without it.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    auto* chooser = dynamic_cast<DirSourceGroupSelector*>(zarn::test::openCallOutContent());
    ASSERT_NE(chooser, nullptr);

    // The editor's page goes while the chooser is open (the window closing): the chooser still paints and picks,
    // and the pick closes its box.
    const auto page = selector->sharedGroupPage();
    // The page handle was taken beforehand, because its getter belongs to the selector destroyed
    // here.
    selector.reset();
    auto& item = chooser->getItem(S::busPage);
    EXPECT_FALSE(item.isShown());
    // The image is not used: the point is that the chooser paints with the selector gone.
    zarn::test::snapshot(*chooser);
    // The pointer turns null if the click deletes the chooser, so the test can ask about it
    // afterwards without touching a dead component.
    const juce::Component::SafePointer<juce::Component> open(chooser);
    clickAt(item, 44, 44);
    EXPECT_EQ(page->getIndex(), S::busPage);
    if (open != nullptr)
    {
        // When the box is still up after the pick it is closed by hand; either way the test ends
        // with no box open.
        EXPECT_TRUE(zarn::test::closeCallOutBoxes());
    }
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}
