// The tag editor in the running editor, started as a user starts it: a click on a fader strip's DCA area opens it
// for that strip in a call-out box, its DCA tile puts the strip into the DCA and the strip shows it; a screenshot of
// the window with the editor open; and the source selector's grid through meter ticks and page changes (their speed
// is measured in bench/SourceSelectorGridBench.cpp).
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "app/FaderSection.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "popups/SourceSelector.h"
#include "popups/TagEditor.h"
#include "strips/FaderChannelStrip.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"
#include "support/WindowShots.h"

#include <chrono>
#include <gtest/gtest.h>

using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

namespace
{
class TagEditorWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
    void TearDown() override { zarn::test::closeCallOutBoxes(); }

    /** A left click on target delivered through the main window, as the platform delivers it. */
    void click(juce::Component& target)
    {
        zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::leftButtonModifier);
    }

    /** The fader strip that shows strip 0..75. */
    FaderChannelStrip* faderStripOf(int strip)
    {
        auto& faders = rig.main().getFaderSection();
        for (int p = 0; p < faders.getCount(); ++p)
            if (auto& s = faders.getFaderStrip(p); s.isShowing() && s.getChannel() == strip)
                return &s;
        return nullptr;
    }

    static TagEditor* openedEditor()
    {
        if (!pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }))
            return nullptr;
        return dynamic_cast<TagEditor*>(zarn::test::openCallOutContent());
    }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(TagEditorWindowTest, AClickOnAStripsDcaAreaOpensTheTagEditorThatPutsItIntoADca)
{
    auto& strip = *audioEngine->strips[2];
    strip.tags->setFromText("", -1, ncl::force, ncl::editorSource);
    pumpPostedMessages();
    auto* fader = faderStripOf(2);
    ASSERT_NE(fader, nullptr) << "channel 3 stands in the fader section";
    ASSERT_FALSE(fader->dcaButtons[4]->getToggleState());
    click(fader->dcaClickArea);
    auto* editor = openedEditor();
    ASSERT_NE(editor, nullptr) << "the tag editor, not a stand-in";
    EXPECT_EQ(editor->getMode(), TagEditor::popUp);
    EXPECT_EQ(editor->getStripIndex(), 2);
    EXPECT_EQ(editor->getTags(), strip.tags);

    // Within 600 ms as a user sees it: six ticks of the editor's 100 ms clock, however slow the machine.
    zarn::test::TickCounter ticks(*CcontrolEngine::getLocal()->tickTrigger);
    editor->dcaTile(4)->triggerClick();
    EXPECT_TRUE(ticks.holdsWithin(6, [&] { return fader->dcaButtons[4]->getToggleState(); }))
        << "the strip does not show DCA 5 six ticks after the click";
    EXPECT_TRUE(strip.tags->hasTag(audioEngine->dcas[4]->tagHash));

    // The window, with the box drawn where it stands over it.
    auto* box = dynamic_cast<juce::CallOutBox*>(editor->getParentComponent());
    ASSERT_NE(box, nullptr);
    zarn::test::writeShotWithBox(*rig.window->getContentComponent(), *box, "main-window-tag-editor.png");
}

TEST_F(TagEditorWindowTest, TheGridRepaintsAMeterTickAndChangesPage)
{
    // The EXP CARD page: 64 tiles, each with its meter.
    SourceSelector selector(selector::inputSourceOverlay);
    selector.setVisible(true);
    selector.getPageParameter().setIndex(7, ncl::force, ncl::editorSource);
    pumpPostedMessages();
    juce::Image canvas(juce::Image::ARGB, selector.getWidth(), selector.getHeight(), true);
    constexpr int rounds = 50;
    const auto begin = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
    {
        auto& grid = selector.getGrid();
        for (int p = 0; p < selector::maxTiles; ++p)
            grid.tile(p).meter.listenCallback(0, nullptr);
        juce::Graphics g(canvas);
        selector.paintEntireComponent(g, true);
    }
    for (int r = 0; r < rounds; ++r)
        selector.getPageParameter().setIndex(r % 2 == 0 ? 2 : 7, ncl::force, ncl::editorSource),
            selector.getGrid().showPage(r % 2 == 0 ? 2 : 7);
    // Only a hang: the benchmark measures how fast.
    EXPECT_LT(std::chrono::steady_clock::now() - begin,
              zarn::test::scaled(std::chrono::milliseconds(zarn::test::hangGuardMs)));
}
