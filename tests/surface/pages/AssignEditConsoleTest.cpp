// The assignment page against the console simulator: a function type chosen in the list reaches the console as a
// write of the element's "mode", and a "mode" changed on the console moves the list's frame.
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "setup/SetupTestSupport.h"
#include "support/NodeNames.h"
#include "surface/pages/AssignEdit.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
using AssignEditConsoleTest = zarn::test::SimulatorFixture;
constexpr int layer1 = 6;
} // namespace

// Both directions run over one element, upper: the click goes from the list through its mode
// parameter to the console, and the typed command comes back through the same parameter to the
// list.
TEST_F(AssignEditConsoleTest, TheChosenTypeReachesTheConsoleAndTheConsolesTypeMovesTheFrame)
{
    ASSERT_TRUE(connectAsUser());
    auto& mirror = *audioEngine->controlEngine;
    auto& upper = *mirror.userControls->getElement(layer1, 0, 1);
    upper.mode->setIndex(0);
    // Both selectors are declared before the page, so they are destroyed after it.
    ncl::CparInt blockSelect(nullptr);
    ncl::CparInt elementSelect(nullptr);
    blockSelect.defineInt("", nullptr, 0, 0, 3);
    elementSelect.defineInt("", nullptr, 0, 0, 2);
    local->viewValueA->setIndex(layer1);
    AssignEdit page(
        AssignEdit::Sources{*audioEngine, mirror, *local,
                            AssignSelection{*local->viewValueA, blockSelect, elementSelect, prefs->consoleModel}});
    ASSERT_EQ(page.selectedElement(), &upper);

    // Row 2 of the button list: SOLO.
    const auto time = juce::Time::getCurrentTime();
    // Rows are 48 high below an 8 pixel margin, so y = 8 + 48 * 2 = 104 is the top pixel of row 2.
    const juce::Point<float> at(20.0f, 8.0f + 48.0f * 2.0f);
    page.functions().mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                                juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                &page.functions(), &page.functions(), time, at, time, 1, false));
    const auto path = zarn::test::pathOf(*upper.mode, false).substr(1);
    const auto hash = zarn::test::ConsoleSimulator::pathHash(path);
    EXPECT_EQ(upper.getType(), ce::buttonSolo);
    // Messages are pumped until a record with the mode's hash turns up; only the hash is compared,
    // the type having been checked just above.
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            for (const auto& record : console.records())
                if (record.hash == hash)
                    return true;
            return false;
        }))
        << path;

    ASSERT_TRUE(console.type(path + " 5"));
    // The highlighted row counts from the first visible item, so row 5 stands for mode 5 only
    // while the list is unscrolled. Waiting here also means the type is read after the change has
    // arrived.
    EXPECT_TRUE(pumpMessagesUntil([&] { return page.functions().getHighlightedRow() == 5; }));
    EXPECT_EQ(upper.getType(), ce::buttonMuteGroup);
    EXPECT_TRUE(page.itemList(0).isVisible());
    upper.mode->setIndex(0);
}
