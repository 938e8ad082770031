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
/** Runs text commands on the program's engine, waits for its threads and delivers the notices. */
inline void runOnProgram(const char* commands)
{
    ASSERT_EQ(audioEngine->execText(commands), 0) << commands;
    audioEngine->waitIdle();
    pumpMessages(30);
    pumpPostedMessages();
}

/** Clicks the editor strip's row of field, as the user does to open its page. */
inline void clickStripField(ChannelStrip& strip, juce::Component& field)
{
    auto* area = dynamic_cast<juce::Button*>(strip.getComponentAt(32, field.getY() + 10));
    ASSERT_NE(area, nullptr);
    area->triggerClick();
    pumpMessages(30);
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
    pumpMessages(30);
    return dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
}

/** The window tests of the channel views: the engine's threads stop before the program's statics go. */
class ViewWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace zarn::test
