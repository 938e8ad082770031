// What the channel views' window tests share: text commands on the program's engine, a click on an editor strip
// field, a written picture of a component, the home view of the window, and a fixture that stops the engine.
#pragma once

#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "strips/ChannelStrip.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"
#include "views/HomeView.h"

#include <gtest/gtest.h>

namespace zarn::test
{
/** Delivers the change notices waiting for the message thread, however slow the machine. The engine's threads go
    first, and a second round follows: a hook they run, or a widget that hears a notice, posts notices of its own. */
inline void deliverNotices()
{
    for (int round = 0; round < 2; ++round)
    {
        audioEngine->waitIdle();
        pumpPostedMessages();
    }
}

/** Runs text commands on the program's engine, waits for its threads and delivers the notices. */
inline void runOnProgram(const char* commands)
{
    ASSERT_EQ(audioEngine->execText(commands), 0) << commands;
    deliverNotices();
}

/** Clicks the editor strip's row of field, as the user does to open its page, and delivers what the click wrote. */
inline void clickStripField(ChannelStrip& strip, const juce::Component* field)
{
    ASSERT_NE(field, nullptr);
    auto* area = dynamic_cast<juce::Button*>(strip.getComponentAt(32, field->getY() + 10));
    ASSERT_NE(area, nullptr);
    area->triggerClick();
    // The click is posted; what it writes is delivered after it.
    pumpPostedMessages();
    deliverNotices();
}

/**
    The view home holds for page as T, once it shows there; null when it holds none or one of another kind. A page
    change sends the selection again: that notice is delivered too, so the view shows the strip as it stays.
*/
template <typename T> T* shownView(HomeView& home, int page)
{
    pumpMessagesUntil(
        [&]
        {
            auto* view = home.getView(page);
            return view != nullptr && view->isShowing();
        });
    deliverNotices();
    return dynamic_cast<T*>(home.getView(page));
}

/** Writes what the component shows as a picture (see WrittenPicture.h). */
inline void writeSnapshot(juce::Component& c, const char* name)
{
    writePicture(c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f), name);
}

/** The window's home view, showing channel 1 on its setup page; null when the section holds none. */
inline HomeView* homeViewOf(EditorWindowRig& rig)
{
    auto& local = *CcontrolEngine::getLocal();
    local.selectedStrip->setIndex(0);
    local.pageIndex->setIndex(0);
    deliverNotices();
    return dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
}

/** The window tests of the channel views: the engine's threads stop before the program's statics go. */
class ViewWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace zarn::test
