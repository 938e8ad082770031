// The setup pages in the running editor, as a user reaches them: F6, the GENERAL and AUDIO tabs where their
// placeholders stood, their pop-ups, an open floating window leaving the top layer at once, the greys following
// GREY COLORS, and the MADI pop-up from the top bar with the console simulator reporting the card. Each page and
// pop-up is photographed and must show more than a few colours; the pictures go to the test's home folder, or to
// the folder ZARN_SCREENSHOTS names, to be looked at.
#include "../engine/ConnectionTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Csysconfig.h"
#include "app/ChannelSection.h"
#include "app/FloatingWindow.h"
#include "app/TopView.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TabField.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "setup/ConnectPage.h"
#include "setup/Setup.h"
#include "setup/SetupAudio.h"
#include "setup/SetupAutoEdit.h"
#include "setup/SetupGeneral.h"
#include "setup/SetupOnTop.h"
#include "setup/ZMadiConfig.h"
#include "support/ConsoleSimulator.h"
#include "support/EditorWindowRig.h"
#include "support/ScriptedMessageBoxes.h"

#include <cstdlib>
#include <set>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

/** Writes a picture of the component and returns it; it must be neither blank nor of one colour. */
juce::Image photograph(juce::Component& c, const juce::String& name)
{
    const auto shot = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    const char* chosen = std::getenv("ZARN_SCREENSHOTS");
    const auto folder = chosen != nullptr && *chosen != 0
                            ? juce::File(juce::String(chosen))
                            : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    const auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    {
        juce::FileOutputStream out(file);
        EXPECT_TRUE(out.openedOk()) << name;
        EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out)) << name;
    }
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 3)
        for (int x = 0; x < shot.getWidth(); x += 3)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 3u) << name;
    return shot;
}

::Setup& setupOf(EditorWindowRig& rig)
{
    return dynamic_cast<::Setup&>(rig.main().getChannelSection().getPageView(app::PageView::setup));
}

class SetupPagesEndToEnd : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    void TearDown() override { zarn::test::closeCallOutBoxes(); }

    /** Shows a tab as a click on it does. */
    static juce::Component& showTab(::Setup& setup, int tab)
    {
        setup.getTab(tab).triggerClick();
        pumpMessagesUntil([&] { return setup.getPage(tab).isShowing(); });
        return setup.getPage(tab);
    }
};
} // namespace

TEST_F(SetupPagesEndToEnd, F6ShowsTheSetupPageWhoseGeneralTabOpensTheOnTopPageThatFreesAnOpenWindowAtOnce)
{
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("F6"));
    auto& setup = setupOf(rig);
    ASSERT_TRUE(pumpMessagesUntil([&] { return setup.isShowing(); }));

    auto* general = dynamic_cast<SetupGeneral*>(&showTab(setup, 1));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->getBounds(), juce::Rectangle<int>(4, 44, 1214, 396));
    photograph(*general, "setup-general");

    ASSERT_TRUE(rig.press("shift + F5"));
    auto* left = getFloatingWindow(firstSurfaceSlot);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isAlwaysOnTop());

    // The left surface's switch on the on-top page, opened anew each time: the toolkit moves a window between
    // layers by making it anew, and closes an open pop-up once it hears of the new window, as of a dragged one.
    const auto clickLeftSurface = [&]
    {
        ASSERT_TRUE(zarn::test::closeCallOutBoxes());
        rig.settleWindowEvents();
        general->getSetupButton().triggerClick();
        ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
        auto* onTop = dynamic_cast<SetupOnTop*>(zarn::test::openCallOutContent());
        ASSERT_NE(onTop, nullptr);
        photograph(*onTop, "setup-on-top");
        auto& leftSurface = *onTop->switchOfChild(2);
        zarn::test::click(leftSurface, zarn::test::localCentre(leftSurface));
    };
    clickLeftSurface();
    EXPECT_EQ(EditorWindowRig::preferences().windowOnTop[1]->getIndex(), 0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return !left->isAlwaysOnTop(); }));
    clickLeftSurface();
    EXPECT_TRUE(pumpMessagesUntil([&] { return left->isAlwaysOnTop(); }));
}

TEST_F(SetupPagesEndToEnd, TheAudioTabShowsItsColumnsAndItsDotBlockOpensInputSelect)
{
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("F6"));
    auto* audio = dynamic_cast<SetupAudio*>(&showTab(setupOf(rig), 2));
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return audio->getRefreshCount() > 0; }));
    photograph(*audio, "setup-audio");

    audio->getDotClickArea().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    auto* editor = dynamic_cast<SetupAutoEdit*>(zarn::test::openCallOutContent());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getWidth(), 952);
    EXPECT_EQ(editor->getHeight(), 464);
    photograph(*editor, "setup-input-select");
}

TEST_F(SetupPagesEndToEnd, GreyColorsChangesTheGreysOfTheWholeWindow)
{
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("F6"));
    auto& general = showTab(setupOf(rig), 1);
    auto* gamma = EditorWindowRig::preferences().gamma;
    std::vector<juce::Image> shots;
    for (float value : {0.5f, 1.5f})
    {
        gamma->setValue(value);
        // The palette follows on the preference's notice; the snapshot paints at once.
        pumpPostedMessages();
        shots.push_back(photograph(rig.main(), "main-window-gamma-" + juce::String(value, 2)));
    }
    // A panel of the general page and the page column of the main window.
    const auto panel = general.getScreenPosition() - rig.main().getScreenPosition() + juce::Point<int>(100, 200);
    EXPECT_LT(shots[0].getPixelAt(panel.x, panel.y).getBrightness(),
              shots[1].getPixelAt(panel.x, panel.y).getBrightness());
    gamma->setValue(1.0f);
}

namespace
{
class MadiFromTheTopBar : public zarn::test::ConnectionFixture
{
protected:
    void TearDown() override
    {
        console.stopMeterStream();
        ConnectionFixture::TearDown();
    }

    zarn::test::ScriptedMessageBoxes boxes;
    zarn::test::ConsoleSimulator console;
};
} // namespace

TEST_F(MadiFromTheTopBar, TheCardFieldOpensMadiConfigurationWhileTheConsoleReportsTheCard)
{
    EditorWindowRig rig;
    ASSERT_TRUE(console.isBound());
    console.setDiscoveryReply("127.0.0.1,FOH,kpl-full,x,3.2.1-7-release");
    // The link stands however long a loaded machine takes over the steps below: four silent seconds count as a lost
    // console.
    console.keepMetersFlowing();
    linkTo(console.tcpPort(), console.udpPort());
    boxes.queueAnswer("Synchronize (recommended)", "Mixer -> PC");

    auto& connect = setupOf(rig).getConnectPage();
    connect.getAddressBox().setText("127.0.0.1");
    connect.getScanButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }));
    connect.selectRow(0);
    connect.getConnectButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return network->status->getIndex() == 2; }));
    // The connection ends by asking for the console's model; the console's whole state is in by then, so no later
    // answer puts back what the console changes below.
    const auto modelAsked = [this]
    {
        const auto hash = getSystemConfig()->cnsmdl.getPathHash();
        for (const auto& record : console.records())
            if (record.hash == hash && record.text == "ModelRequest")
                return true;
        return false;
    };
    ASSERT_TRUE(pumpMessagesUntil(modelAsked));

    auto& cards = *audioEngine->cards;
    ASSERT_TRUE(console.sendNodeChange(cards.type.getPathHash(), 3.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return cards.type.getIndex() == 3; }));
    auto& top = rig.main().getChannelSection().getTopView();
    zarn::test::click(top, {680.0f, 20.0f});
    ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    // Held safely: the toolkit may close the pop-up while the console's change is on its way (a process that loses
    // the focus loses its call-out box, and the test programs share one display).
    const juce::Component::SafePointer<ZMadiConfig> madi(dynamic_cast<ZMadiConfig*>(zarn::test::openCallOutContent()));
    ASSERT_NE(madi, nullptr);
    photograph(*madi, "madi-configuration");

    ASSERT_TRUE(console.sendNodeChange(cards.zmadi.mode.getPathHash(), 2.0f));
    EXPECT_TRUE(pumpMessagesUntil([&] { return madi == nullptr || madi->getModeButton().valueText == "BNC"; }));
    ASSERT_NE(madi, nullptr) << "the pop-up closed";
    EXPECT_EQ(madi->getModeButton().valueText, "BNC");
    cards.type.setIndex(0, ncl::force, 1);
    cards.zmadi.mode.setIndex(0, ncl::force, 1);
}
