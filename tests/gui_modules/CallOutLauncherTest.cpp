// The one call-out launcher: the program's pop-ups open in a call-out box at the pressed control, and a test puts a
// recorder of content and target in its place.
#include "gui_modules/CallOutLauncher.h"

#include "gui_modules/MouseGestures.h"
#include "support/CallOutRecorder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(CallOutLauncherTest, PopUpsOpenAtTheControlOrGoToTheRecorder)
{
    juce::Component window;
    window.setBounds(100, 100, 300, 200);
    window.addToDesktop(0);
    juce::Component key;
    key.setBounds(20, 30, 40, 20);
    window.addAndMakeVisible(key);
    {
        zarn::test::CallOutRecorder recorder;
        auto popup = std::make_unique<juce::Label>("popup", "popup");
        popup->setSize(80, 40);
        auto* content = popup.get();
        gui_modules::launchCallOut(std::move(popup), key);
        ASSERT_EQ(recorder.launches.size(), 1u);
        EXPECT_EQ(recorder.contentOf<juce::Label>(), content);
        EXPECT_EQ(recorder.launches[0].screenArea, key.getScreenBounds());
        zarn::test::pumpPostedMessages();
        EXPECT_EQ(zarn::test::openCallOutBoxes(), 0);
    }
    auto popup = std::make_unique<juce::Component>();
    popup->setSize(80, 40);
    gui_modules::launchCallOut(std::move(popup), key);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    EXPECT_TRUE(zarn::test::closeCallOutBoxes());
}
