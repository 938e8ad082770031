// The tag editor in the running editor, started as a user starts it: a click on a fader strip's DCA area opens it
// for that strip in a call-out box, its DCA tile puts the strip into the DCA and the strip shows it; a screenshot of
// the window with the editor open; and the time the source selector's grid takes for a meter tick and a page change.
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
#include "support/WindowShots.h"

#include <chrono>
#include <gtest/gtest.h>

using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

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
    pumpMessages(10);
    auto* fader = faderStripOf(2);
    ASSERT_NE(fader, nullptr) << "channel 3 stands in the fader section";
    click(fader->dcaClickArea);
    auto* editor = openedEditor();
    ASSERT_NE(editor, nullptr) << "the tag editor, not a stand-in";
    EXPECT_EQ(editor->getMode(), TagEditor::popUp);
    EXPECT_EQ(editor->getStripIndex(), 2);
    EXPECT_EQ(editor->getTags(), strip.tags);

    const auto start = juce::Time::getMillisecondCounter();
    editor->dcaTile(4)->triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([&] { return fader->dcaButtons[4]->getToggleState(); }));
    // Within 600 ms as a user sees it; a sanitizer build runs several times slower, so it is given more.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    constexpr juce::uint32 within = 3000;
#else
    constexpr juce::uint32 within = 600;
#endif
    EXPECT_LE(juce::Time::getMillisecondCounter() - start, within);
    EXPECT_TRUE(strip.tags->hasTag(audioEngine->dcas[4]->tagHash));

    // The window, with the box drawn where it stands over it.
    auto* box = dynamic_cast<juce::CallOutBox*>(editor->getParentComponent());
    ASSERT_NE(box, nullptr);
    zarn::test::writeShotWithBox(*rig.window->getContentComponent(), *box, "main-window-tag-editor.png");
}

TEST_F(TagEditorWindowTest, TheGridRepaintsAMeterTickAndChangesPageQuickly)
{
    // The EXP CARD page: 64 tiles, each with its meter.
    SourceSelector selector(selector::inputSourceOverlay);
    selector.setVisible(true);
    selector.getPageParameter().setIndex(7, ncl::force, ncl::editorSource);
    pumpMessages(10);
    juce::Image canvas(juce::Image::ARGB, selector.getWidth(), selector.getHeight(), true);
    constexpr int rounds = 50;
    using clock = std::chrono::steady_clock;

    auto begin = clock::now();
    for (int r = 0; r < rounds; ++r)
    {
        auto& grid = selector.getGrid();
        for (int p = 0; p < selector::maxTiles; ++p)
            grid.tile(p).meter.listenCallback(0, nullptr);
        juce::Graphics g(canvas);
        selector.paintEntireComponent(g, true);
    }
    const auto tick = std::chrono::duration<double, std::micro>(clock::now() - begin).count() / rounds;

    begin = clock::now();
    for (int r = 0; r < rounds; ++r)
        selector.getPageParameter().setIndex(r % 2 == 0 ? 2 : 7, ncl::force, ncl::editorSource),
            selector.getGrid().showPage(r % 2 == 0 ? 2 : 7);
    const auto page = std::chrono::duration<double, std::micro>(clock::now() - begin).count() / rounds;
    std::printf("source selector: meter tick and repaint of 64 tiles %.0f us, page change %.0f us\n", tick, page);
    RecordProperty("meterTickMicros", (int) tick);
    RecordProperty("pageChangeMicros", (int) page);
    EXPECT_LT(page, 100000.0);
}
