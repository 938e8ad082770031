// The main sends page: main sends or output delay by kind, the strip label, the SOLO key with and without exclusive
// solo, the send strips' colours and icons, and the encoders' return values.
#include "views/MainView.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Coutdly.h"
#include "gui_modules/WidgetSnapshot.h"
#include "popups/PopupTestSupport.h"
#include "support/PlacementChecks.h"

#include <memory>

namespace
{
// Builds the main sends page without an editor window and checks how it follows the selected strip
// and the engine's parameters. Each test writes parameters, calls deliver() so that the page hears
// of the change, and then reads the page's widgets or the engine back. The fixture supplies the
// selection, the local state and the strip nodes; the page is made from the same selection and
// exclusive-solo parameters that the tests write. Expectations read before deliver() would see the
// old state.
constexpr int channel1 = 0;
constexpr int aux1 = 40;
// Strip numbers run on from zero across the kinds, so the numbers in the labels differ from the
// indices: BUS 3 is strip 50 and MATRIX 2 is strip 69.
constexpr int bus3 = 50;
constexpr int main1 = 64;
constexpr int matrix2 = 69;

class MainViewTest : public zarn::test::PopupTest
{
protected:
    // The base set-up runs first because local() and selection() are used right after it.
    // Exclusive solo is put to off and channel 1 selected, so a test starts from a known state
    // before it builds the page.
    void SetUp() override
    {
        PopupTest::SetUp();
        local().config->exclusiveSolo->setIndex(0);
        select(channel1);
    }

    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // The page has no parent here, so it is made visible by hand. The size is the one the
    // placement check uses for its bounds.
    std::unique_ptr<MainView> build()
    {
        auto view = std::make_unique<MainView>(1206, 438, selection(), local().config->exclusiveSolo);
        view->setVisible(true);
        return view;
    }
};
} // namespace

TEST_F(MainViewTest, PlacedFromItsTables)
{
    auto view = build();
    using L = MainView::Layout;
    // These pairs may share space. The two titles replace each other by strip kind, so they are
    // not seen together.
    std::vector<gui_modules::AllowedOverlap> allowed{
        {L::sendsTitle, L::delayTitle}, {L::pan, L::widthEncoder}, {L::pan, L::panEncoder}};
    // The main strips and the delay controls occupy the same area and are shown in turn, which the
    // next test checks. A new delay control placed there needs its own entry here.
    for (int delay : {L::delayFader, L::unitSwitch, L::delayOnButton, L::scaleLabels})
        allowed.push_back({L::mainStrips, delay});
    EXPECT_EQ(gui_modules::placementProblems(L::placements, 1206, 438, allowed), std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(*view, L::placements);
    EXPECT_EQ(gui_modules::placementProblems(MainStrip::Layout::placements, MainStrip::width, MainStrip::height),
              std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(view->getMainStrip(0), MainStrip::Layout::placements);
}

TEST_F(MainViewTest, KindsShowMainSendsOrOutputDelayAndTheStripLabel)
{
    auto view = build();
    struct Case
    {
        int strip;
        const char* label;
        bool delay;
    };
    // Channel 1 comes again at the end, so the same page has to switch back from the delay
    // controls to the sends.
    const Case cases[] = {{channel1, "CHANNEL 1", false}, {aux1, "AUX 1", false},      {bus3, "BUS 3", false},
                          {main1, "MAIN 1", true},        {matrix2, "MATRIX 2", true}, {channel1, "CHANNEL 1", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        select(c.strip);
        EXPECT_EQ(view->stripLabel.getText(), juce::String(c.label));
        EXPECT_EQ(view->showsDelay(), c.delay);
        EXPECT_EQ(view->sendsTitle.isVisible(), !c.delay);
        EXPECT_EQ(view->delayTitle.isVisible(), c.delay);
        EXPECT_EQ(view->delayFader.isVisible(), c.delay);
        EXPECT_EQ(view->unitSwitch.isVisible(), c.delay);
        for (auto& label : view->scaleLabels)
            EXPECT_EQ(label->isVisible(), c.delay);
        for (int i = 0; i < MainView::mainCount; ++i)
            EXPECT_EQ(view->getMainStrip(i).isVisible(), !c.delay);
        EXPECT_EQ(view->stripFader.getParameter(), stripNode(c.strip).fdr);
        // Visibility alone would not show a stale binding, so the control in use is also compared
        // with the selected strip's node. The third send stands in for the others.
        if (c.delay)
            EXPECT_EQ(view->delayFader.getParameter(), stripNode(c.strip).outputDelay->dly);
        else
            EXPECT_EQ(view->getMainStrip(2).send(), stripNode(c.strip).mainSend[2]);
    }
}

TEST_F(MainViewTest, SoloClearsOtherSolosOnlyWhileExclusive)
{
    auto view = build();
    for (bool exclusive : {false, true})
    {
        SCOPED_TRACE(exclusive);
        local().config->exclusiveSolo->setIndex(exclusive ? 1 : 0);
        // Both solos are written on the nodes before each pass: the neighbour on, the selected
        // strip off. The first click then has to switch solo on, whatever the previous pass left.
        stripNode(1).solo->setIndex(1, ncl::noForce, ncl::editorSource);
        stripNode(channel1).solo->setIndex(0, ncl::noForce, ncl::editorSource);
        deliver();
        // Checks that the neighbour is still on before the click, also in the exclusive pass, so
        // that its clearing can be put down to the SOLO key.
        ASSERT_TRUE(stripNode(1).solo->isOn());
        view->soloKey.triggerClick();
        deliver();
        EXPECT_TRUE(stripNode(channel1).solo->isOn());
        // With exclusive off the neighbour stays on; with exclusive on the same click clears it.
        EXPECT_EQ(stripNode(1).solo->isOn(), !exclusive);
        view->soloKey.triggerClick();
        deliver();
        EXPECT_FALSE(stripNode(channel1).solo->isOn()) << "a second click switches it off";
    }
}

TEST_F(MainViewTest, SendLevelColourByStateAndIconOnlyWhenSet)
{
    auto view = build();
    auto& strip = view->getMainStrip(0);
    struct Case
    {
        const char* commands;
        juce::Colour level;
    };
    // The last case keeps pre at 1 while the send is off, which shows that the off state wins over
    // the tap colour.
    const Case cases[] = {
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=1", juce::Colour(MainStrip::preColour)},
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=0", juce::Colour(MainStrip::postColour)},
        {"/ch.1.main.1.on=0,/ch.1.main.1.pre=1", gui_modules::paletteColour(gui_modules::grey4)},
    };
    for (const auto& c : cases)
    {
        apply(c.commands);
        EXPECT_EQ(strip.fader.fillColour, c.level) << c.commands;
    }

    // The icon comes from the main strip the send leads to, not from the selected channel, so the
    // node of main 1 is written.
    stripNode(main1).activeIcon->setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    const auto before = zarn::test::snapshot(strip);
    // Pixel (30, 64) is the middle of the area searched below, (6 + 54) / 2 and (40 + 88) / 2,
    // where an icon would cover the plain background.
    EXPECT_EQ(before.getPixelAt(30, 64), gui_modules::paletteColour(gui_modules::grey2)) << "no icon for 0";
    stripNode(main1).activeIcon->setIndex(105, ncl::force, ncl::editorSource);
    deliver();
    const auto after = zarn::test::snapshot(strip);
    bool drawn = false;
    // One changed pixel within the 48 by 48 area is enough, and the flag ends both loops. Changes
    // outside that area do not count as an icon.
    for (int y = 40; y < 88 && !drawn; ++y)
        for (int x = 6; x < 54 && !drawn; ++x)
            drawn = after.getPixelAt(x, y) != before.getPixelAt(x, y);
    EXPECT_TRUE(drawn) << "an icon number other than 0 draws the icon";
}

TEST_F(MainViewTest, EncodersReturnToWidth100AndPanCentre)
{
    auto view = build();
    // The values are positions on the encoders' own scales, which differ: 50 for width and 100 for
    // pan.
    EXPECT_EQ(view->widthEncoder.getDoubleClickReturnValue(), 50.0);
    EXPECT_EQ(view->panEncoder.getDoubleClickReturnValue(), 100.0);
    EXPECT_EQ(view->widthEncoder.getParameter(), stripNode(channel1).wid);
    EXPECT_EQ(view->panEncoder.getParameter(), stripNode(channel1).pan);
}
