// The fader layers in the running editor, started as a user starts them: a surface window with its layer keys and
// the layer name editor, the main window's Edit key with the channel picker, screenshots of all three, and the
// channel row asleep while a page covers it.
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "app/FaderSection.h"
#include "app/FloatingWindow.h"
#include "app/ZarnSurface.h"
#include "engine/EngineStart.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MouseGestures.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "popups/UserChannelSelect.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"
#include "support/EditorWindowRig.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

using zarn::test::pumpMessagesUntil;

namespace
{
class FaderLayersTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    void TearDown() override { zarn::test::closeCallOutBoxes(); }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    static CcontrolEngine& mirror() { return *CcontrolEngine::getMirror(); }

    /** A press on a component at its centre, delivered to it as the toolkit does. */
    static void pressOn(juce::Component& c)
    {
        const auto at = c.getScreenBounds().getCentre();
        c.mouseDown(zarn::test::mouseAtScreen(c, at, at));
    }

    /** A click on key, handled: the toolkit posts it. */
    static void click(juce::Button& key)
    {
        key.triggerClick();
        zarn::test::pumpPostedMessages();
    }

    /** Writes the picture to the test home and checks it holds more than one colour. */
    static void expectScreenshot(const juce::Image& shot, const char* fileName)
    {
        const auto file = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(fileName);
        {
            juce::FileOutputStream out(file);
            ASSERT_TRUE(out.openedOk());
            out.setPosition(0);
            out.truncate();
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        const auto read = juce::ImageFileFormat::loadFrom(file);
        ASSERT_TRUE(read.isValid()) << fileName;
        std::set<juce::uint32> colours;
        for (int y = 0; y < read.getHeight(); y += 3)
            for (int x = 0; x < read.getWidth(); x += 3)
                colours.insert(read.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 8u) << fileName << ": neither blank nor a single colour";
    }

    static juce::Image snapshotOf(juce::Component& c)
    {
        return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    }

    /** The meters under c that hear the meter tick. */
    static int metersHearingTheTick(juce::Component& c)
    {
        int n = 0;
        std::function<void(juce::Component&)> visit = [&](juce::Component& parent)
        {
            for (auto* child : parent.getChildren())
            {
                if (auto* meter = dynamic_cast<gui_modules::Meter*>(child))
                    n += meter->hearsTheTick() ? 1 : 0;
                visit(*child);
            }
        };
        visit(c);
        return n;
    }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(FaderLayersTest, TheLeftSurfaceShowsItsLayersFollowsOnTopAndItsEditKeyRenamesALayer)
{
    auto& left = *mirror().getArea(0);
    for (int l = 0; l < 2; ++l)
    {
        auto& layer = *left.getLayer(l);
        for (int p = 0; p < 12; ++p)
            layer.getFader(p)->assign(ce::faderChannel, 12 * l + p + 1, 0, true);
        local().getArea(0)->getLayer(l)->offset->setIndex(0);
    }
    left.getLayer(1)->name->setFromText("L2");
    local().localPrefs->surfaces[0]->layer->setIndex(0);

    ASSERT_TRUE(rig.press("shift + F5"));
    auto* window = getFloatingWindow(firstSurfaceSlot);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "LEFT SURFACE");
    EXPECT_EQ(window->getContentComponent()->getWidth(), 966);
    EXPECT_EQ(window->getContentComponent()->getHeight(), 512);
    auto* surface = dynamic_cast<ZarnSurface*>(window->getContentComponent());
    ASSERT_NE(surface, nullptr) << "the content is the replica, not a stand-in";
    EXPECT_TRUE(pumpMessagesUntil([&] { return surface->getStrip(11).getChannel() == 11; }));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(surface->getStrip(i).getChannel(), i) << i;
    expectScreenshot(snapshotOf(*surface), "left-surface.png");

    // OnTop switches the preference, and the open window follows it.
    ASSERT_TRUE(window->isAlwaysOnTop());
    click(surface->getOnTopKey());
    EXPECT_FALSE(local().localPrefs->windowOnTop[1]->isOn());
    EXPECT_TRUE(pumpMessagesUntil([&] { return !window->isAlwaysOnTop(); }));
    EXPECT_FALSE(surface->getOnTopKey().getToggleState());
    // The toolkit moved the window off the top layer by making it anew; the new window's configure events, heard
    // while a pop-up is open, would close it as a dragged window does.
    ASSERT_TRUE(rig.settleWindowEvents());

    click(surface->getLayerKey(1));
    EXPECT_TRUE(pumpMessagesUntil([&] { return surface->getStrip(11).getChannel() == 23; }));
    EXPECT_EQ(surface->getLayerKey(1).onText, "L2");
    EXPECT_EQ(surface->getStrip(0).getChannel(), 12);
    EXPECT_EQ(surface->getStrip(11).getChannel(), 23);

    // Edit opens the layer's name editor at the key; a name and Return relabel the key. The box closes when the
    // process loses the focus, so what the user does in it is done at once.
    click(surface->getEditKey());
    auto* editor = zarn::test::openedCallOut<NameEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleLabel.getText(), "LAYER EDIT");
    EXPECT_EQ(editor->getMode(), NameEditor::layerEdit);
    EXPECT_EQ(editor->getTarget(), left.getLayer(1)->name);
    auto* box = editor->getParentComponent();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getScreenBounds().expanded(40).intersects(surface->getEditKey().getScreenBounds()));
    expectScreenshot(snapshotOf(*box), "layer-name-editor.png");

    editor->textField.setText({}, false);
    editor->textField.insertTextAtCaret("DRUMS");
    editor->textEditorReturnKeyPressed(editor->textField);
    EXPECT_STREQ(left.getLayer(1)->name->getText(false), "DRUMS");
    EXPECT_TRUE(pumpMessagesUntil([&] { return surface->getLayerKey(1).onText == "DRUMS"; }));
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}

TEST_F(FaderLayersTest, TheMainWindowsEditKeyPicksTheStripsOfTheCurrentLayer)
{
    auto& main = rig.main();
    click(main.getLayerButton(0));
    ASSERT_TRUE(pumpMessagesUntil([] { return FaderSection::shownLayer() == 0; }));

    click(main.getEditButton());
    juce::Component::SafePointer<UserChannelSelect> picker = zarn::test::openedCallOut<UserChannelSelect>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLayer(), 0);
    EXPECT_TRUE(local().localFlag->isOn());
    EXPECT_TRUE(picker->isMarked(0)) << "CH 1-16 marks channels 1 to 16";

    // At once, as the keys and the alert hand their clicks on, while the box is sure to be open.
    picker->buttonClicked(picker->clearAllButton.get());
    ASSERT_TRUE(picker->alert->isVisible());
    picker->alert->buttonClicked(picker->alert->button1.get());
    for (int tile : {0, 2, 0})
        pressOn(picker->getTile(tile));
    auto& slot = *mirror().getArea(ce::editArea)->getLayer(0)->getFader(0);
    EXPECT_EQ(slot.type->getIndex(), ce::faderChannel);
    EXPECT_EQ(slot.index->getIndex(), 3);
    EXPECT_EQ(local().localState->layerCounts[0]->getIndex(), 1);
    EXPECT_TRUE(picker->isMarked(2));
    expectScreenshot(snapshotOf(*picker->getParentComponent()), "layer-channel-picker.png");
    picker->buttonClicked(picker->closeButton.get());

    auto& faders = main.getFaderSection();
    EXPECT_TRUE(pumpMessagesUntil([&] { return faders.getCount() == 1; }));
    EXPECT_EQ(faders.getFaderStrip(0).getChannel(), 2);
    EXPECT_TRUE(faders.getFaderStrip(0).isVisible());
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
    EXPECT_EQ(picker, nullptr);
    EXPECT_FALSE(local().localFlag->isOn());
    mirror().resetEditLayer(0);
    local().localState->updateLayerStripCount(0);
}

TEST_F(FaderLayersTest, APageInFrontOfTheChannelRowPutsItsStripsAndTheirMetersToSleepUntilMixviewShowsThem)
{
    auto& main = rig.main();
    click(main.getLayerButton(0));
    auto& faders = main.getFaderSection();
    ASSERT_TRUE(pumpMessagesUntil([] { return FaderSection::shownLayer() == 0; }));
    ASSERT_GT(faders.getCount(), 0) << "layer 0 holds channels 1 to 16 from the start";
    auto& strip = faders.getChannelStrip(0);
    auto tick = [] { audioEngine->meterTrigger->notifyChange(); };

    ASSERT_TRUE(rig.press("F2"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return strip.isShowing(); }));
    const int awake = metersHearingTheTick(strip);
    EXPECT_GT(awake, 0);

    // The meters page stands in front of the whole row: the strip hides, and its meters stop at their next tick.
    ASSERT_TRUE(rig.press("F4"));
    EXPECT_TRUE(pumpMessagesUntil([&] { return !strip.isVisible(); }));
    EXPECT_TRUE(strip.isShown());
    EXPECT_TRUE(faders.getFaderStrip(0).isShowing()) << "the fader row below the page still shows";
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            tick();
            return metersHearingTheTick(strip) == 0;
        }));

    // A layer and a window wider than the page leave the row's right end in sight.
    auto& last = *mirror().getArea(ce::editArea)->getLayer(0)->getFader(app::faderPositions - 1);
    last.assign(ce::faderChannel, 20, app::faderPositions, true);
    local().localState->updateLayerStripCount(0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return faders.getCount() == app::faderPositions; }));
    ASSERT_GT(faders.getWidth(), ChannelSection::width);
    main.setSize(faders.getWidth() + MainComponent::defaultWidth, main.getHeight());
    EXPECT_TRUE(strip.isVisible());
    main.setSize(MainComponent::defaultWidth, MainComponent::defaultHeight);
    EXPECT_FALSE(strip.isVisible());
    mirror().resetEditLayer(0);
    local().localState->updateLayerStripCount(0);

    ASSERT_TRUE(rig.press("F2"));
    EXPECT_TRUE(pumpMessagesUntil([&] { return strip.isShowing(); }));
    EXPECT_EQ(metersHearingTheTick(strip), awake);
}
