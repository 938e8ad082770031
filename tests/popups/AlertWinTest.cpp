// The in-window alert: its kinds, buttons and layout, auto-close, the lines, and that an answer reaches only the
// owner of the question on screen.
#include "popups/AlertWin.h"

#include "gui_modules/Palette.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
class AlertWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The palette gamma is set before any test calls setKind, so that the amber check can
        // compare with a plain colour value.
        gui_modules::setPaletteGamma(1.0f);
        // The box is centred in this area. The expected origin (375, 68) implies a box of 480 by
        // 304: (1230 - 480) / 2 = 375 and (440 - 304) / 2 = 68.
        alert.setBounds(0, 0, 1230, 440);
        alert.setVisible(true);
    }

    static juce::String caption(const gui_modules::ActionButton& b) { return b.line1->getText(); }

    AlertWin alert{AlertWin::alert};
};

/** Keeps the answers one owner hears. */
struct Owner : juce::Button::Listener
{
    // Keeps the pointer and not just a count, so a test can tell which button gave the answer.
    void buttonClicked(juce::Button* b) override { answers.push_back(b); }
    std::vector<juce::Button*> answers;
};
} // namespace

TEST_F(AlertWinTest, KindsPlaceTheirButtonsLeftToRight)
{
    struct Case
    {
        int kind;
        const char* title;
        std::vector<std::pair<const char*, int>> buttons; // caption and offset from boxX, left to right
    };
    // Offsets count from the left edge of the box. A lone button takes the place of the middle one
    // of three, 176.
    const Case cases[] = {{0, "ALERT", {{"CANCEL", 80}, {"OK", 272}}},
                          {1, "CONFIRM", {{"CANCEL", 80}, {"CONFIRM", 272}}},
                          {2, "QUESTION", {{"NO", 80}, {"YES", 272}}},
                          {3, "QUESTION", {{"CANCEL", 32}, {"NO", 176}, {"YES", 320}}},
                          {4, "WARNING", {{"OK", 176}}},
                          {5, "ERROR", {{"OK", 176}}},
                          {6, "INFO", {{"OK", 176}}}};
    for (const auto& c : cases)
    {
        // One alert goes through all kinds in turn, so each call must also hide what the former
        // kind showed: kind 3 has three buttons, kind 4 only one.
        alert.setKind(c.kind, true);
        EXPECT_EQ(alert.titleLabel->getText(), c.title) << c.kind;
        std::vector<std::pair<juce::String, int>> shown;
        for (auto* b : {alert.button1.get(), alert.button2.get(), alert.button3.get()})
            if (b->isVisible())
            {
                shown.emplace_back(caption(*b), b->getX() - alert.getBoxX());
                EXPECT_EQ(b->getY(), alert.getBoxY() + 216);
            }
        // The buttons were gathered by member, which need not be their order on screen, so they
        // are sorted by offset before the comparison.
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.second < b.second; });
        // Must stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(shown.size(), c.buttons.size()) << c.kind;
        for (size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_EQ(shown[i].first, c.buttons[i].first) << c.kind;
            EXPECT_EQ(shown[i].second, c.buttons[i].second) << c.kind;
        }
    }
    EXPECT_EQ(alert.getBoxX(), 375);
    EXPECT_EQ(alert.getBoxY(), 68);
}

TEST_F(AlertWinTest, OkClosesOnlyOneButtonMessagesAndOnlyOnce)
{
    alert.setKind(AlertWin::error, true);
    // Setting the same kind twice must still leave a single registration, which one click uses up.
    alert.setKind(AlertWin::error, true);
    alert.button1->triggerClick();
    // triggerClick only posts the click, so the message loop has to run before the alert can
    // close. The direct buttonClicked calls further down act at once.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_FALSE(alert.isVisible());

    // The registration went with that click: OK shown again without a new setKind stays.
    alert.setVisible(true);
    alert.buttonClicked(alert.button1.get());
    EXPECT_TRUE(alert.isVisible());

    alert.setKind(AlertWin::error, true);
    // A kind with two buttons takes back the closing on OK that the error kind had just set up.
    alert.setKind(AlertWin::confirm, true);
    EXPECT_FALSE(alert.closesOnOk());
    alert.buttonClicked(alert.button1.get());
    EXPECT_TRUE(alert.isVisible());
}

TEST_F(AlertWinTest, SetKindClearsTheLinesAndTurnsTheFirstAmberAgain)
{
    alert.setMessage("FILE I/O ERROR", "could not write");
    alert.line3Label->setText("name.snap", juce::dontSendNotification);
    // A colour other than amber, so that the check at the end can only pass if setKind sets it
    // again. It also clears the lines, so a message has to be set after the kind.
    alert.line1Label->setColour(juce::Label::textColourId, juce::Colour(0xfff25056));
    alert.setKind(AlertWin::warning, true);
    for (auto* line : {alert.line1Label.get(), alert.line2Label.get(), alert.line3Label.get()})
        EXPECT_TRUE(line->getText().isEmpty());
    EXPECT_EQ(alert.line1Label->findColour(juce::Label::textColourId), juce::Colour(0xfffac536));
}

TEST_F(AlertWinTest, ASmallAreaClipsTheBoxAndTheSurroundTakesTheClicks)
{
    alert.setBounds(0, 0, 400, 200);
    // Centring gives (400 - 480) / 2 = -40 and (200 - 304) / 2 = -52; the origin is not held at 0,
    // so the box runs past the edges.
    EXPECT_EQ(alert.getBoxX(), -40);
    EXPECT_EQ(alert.getBoxY(), -52);

    alert.setBounds(0, 0, 1230, 440);
    // The point lies outside the box, yet the alert itself is hit, which keeps the click from
    // components behind it.
    EXPECT_EQ(alert.getComponentAt(10, 10), &alert);
}

TEST_F(AlertWinTest, AnAnswerRunsOnlyForTheOwnerOfTheQuestionOnScreen)
{
    Owner first, second;
    constexpr int sameCode = 1;

    alert.setKind(AlertWin::confirm, true);
    alert.setQuestion(&first, sameCode);
    alert.buttonClicked(alert.button1.get());
    ASSERT_EQ(first.answers.size(), 1u);

    // Another page asks with the same number of its own: the first owner hears nothing of it.
    alert.setKind(AlertWin::question, true);
    alert.setQuestion(&second, sameCode);
    // Both questions use the same code, so only the owner given to setQuestion can decide who
    // hears the answer.
    alert.buttonClicked(alert.button1.get());
    EXPECT_EQ(first.answers.size(), 1u);
    EXPECT_EQ(second.answers, std::vector<juce::Button*>{alert.button1.get()});

    // A page change answers the open question with button2; without one it does nothing.
    alert.setKind(AlertWin::questionWithCancel, true);
    alert.setQuestion(&second, 2);
    alert.cancelQuestion();
    EXPECT_EQ(second.answers.back(), alert.button2.get());
    // The first call used up the question, so this one finds none and the count stays at 2.
    alert.cancelQuestion();
    EXPECT_EQ(second.answers.size(), 2u);

    // An owner that goes away withdraws its question.
    alert.setQuestion(&first, 3);
    // The alert was given a plain pointer to its owner, so an owner must withdraw before it is
    // destroyed. Afterwards actionCode is 0 and a button press reaches nobody.
    alert.withdrawQuestion(&first);
    EXPECT_EQ(alert.actionCode, 0);
    alert.buttonClicked(alert.button1.get());
    EXPECT_EQ(first.answers.size(), 1u);
}
