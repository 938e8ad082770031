// The in-window alert of the pages: dims the area it covers and asks, reports or confirms in a 480 x 304 box.
#include "popups/AlertWin.h"

#include "gui_modules/Palette.h"

#include <utility>

// Shows one box that serves every kind of message, and passes the click on to whoever asked. A
// caller uses the global alertWin, which may be null: setKind resets the texts and picks the
// buttons, setMessage and setThirdLine fill the lines, setQuestion names the listener, and the
// caller then makes the alert visible. buttonClicked gives the answer to that one listener and
// forgets it.
AlertWin* alertWin = nullptr;

namespace
{
using gui_modules::paletteColour;

// Indexed by kind, so the order must follow the values of Kind. The two kinds of question share a
// title.
const char* const titles[AlertWin::kindCount] = {"ALERT",   "CONFIRM", "QUESTION", "QUESTION",
                                                 "WARNING", "ERROR",   "INFO"};

const juce::Colour amber{0xfffac536};
constexpr float titlePoints = 24.0f;
constexpr float linePoints = 18.0f;

/** Top-left offsets inside the box. */
constexpr int titleX = 148;
constexpr int titleY = 8;
constexpr int line1Y = 78;
constexpr int line2Y = 126;
constexpr int line3Y = 164;
constexpr int buttonsY = 216;
// Offsets of the buttons' left edges. The pair at 80 and 272 and the outer two of three at 32 and
// 320 both have 176 as their midpoint, where a single button stands, so each arrangement is
// centred alike.
constexpr int leftButtonX = 80;
constexpr int rightButtonX = 272;
constexpr int centreButtonX = 176;
constexpr int threeLeftX = 32;
constexpr int threeRightX = 320;

std::unique_ptr<gui_modules::TextLabel> makeLabel(int width, int height, float points, juce::Colour colour)
{
    return std::make_unique<gui_modules::TextLabel>(width, height, points, colour, juce::String(),
                                                    juce::Justification::centred, juce::Font::plain);
}

std::unique_ptr<gui_modules::ActionButton> makeButton(juce::Colour caption, juce::Colour background)
{
    auto button = std::make_unique<gui_modules::ActionButton>(AlertWin::buttonWidth, AlertWin::buttonHeight,
                                                              juce::Image(), nullptr, true);
    button->setTextColour(caption);
    button->backgroundColour = background;
    return button;
}

bool isValidKind(int kind)
{
    return kind >= 0 && kind < AlertWin::kindCount;
}
} // namespace

AlertWin::AlertWin(int kindIn)
{
    titleLabel = makeLabel(200, 32, titlePoints, paletteColour(gui_modules::grey6));
    line1Label = makeLabel(boxWidth, 32, titlePoints, amber);
    line2Label = makeLabel(boxWidth, 24, linePoints, paletteColour(gui_modules::grey6));
    line3Label = makeLabel(boxWidth, 24, linePoints, paletteColour(gui_modules::grey5));
    button1 = makeButton(amber, paletteColour(gui_modules::grey1));
    button2 = makeButton(paletteColour(gui_modules::grey6), paletteColour(gui_modules::grey2));
    button3 = makeButton(amber, paletteColour(gui_modules::grey1));
    for (juce::Component* child :
         {static_cast<juce::Component*>(titleLabel.get()), static_cast<juce::Component*>(line1Label.get()),
          static_cast<juce::Component*>(line2Label.get()), static_cast<juce::Component*>(line3Label.get())})
        addAndMakeVisible(child);
    for (auto* button : {button1.get(), button2.get(), button3.get()})
    {
        addAndMakeVisible(button);
        button->addListener(this);
    }
    setVisible(false);
    // Has to come after the labels and buttons are made, since setKind writes to them and lays
    // them out through resized.
    setKind(kindIn, true);
}

AlertWin::~AlertWin()
{
    // Only the alert that the global points to clears it; destroying another instance leaves the
    // shared one reachable.
    if (alertWin == this)
        alertWin = nullptr;
}

const char* AlertWin::titleOf(int kind)
{
    return titles[isValidKind(kind) ? kind : alert];
}

// Prepares the alert for a new message. The two flags derived from kind decide here which buttons
// show and in resized where they stand. The question's owner and actionCode are not touched;
// setQuestion and withdrawQuestion look after those.
void AlertWin::setKind(int kindIn, bool autoClose)
{
    kind = isValidKind(kindIn) ? kindIn : alert;
    singleButton = kind == warning || kind == error || kind == info;
    threeButtons = kind == questionWithCancel;

    titleLabel->setText(titleOf(kind), juce::dontSendNotification);
    button1->setText(kind == question || kind == questionWithCancel ? "YES" : kind == confirm ? "CONFIRM" : "OK");
    // With two buttons a question is answered NO here. With three, button2 is CANCEL and button3
    // takes over NO, so a listener must know the kind before it reads button2 as a refusal.
    button2->setText(kind == question ? "NO" : "CANCEL");
    button3->setText("NO");
    button2->setVisible(!singleButton);
    button3->setVisible(threeButtons);

    line1Label->setText({}, juce::dontSendNotification);
    // Restores the colour too, in case an earlier user of the alert changed it.
    line1Label->setColour(juce::Label::textColourId, amber);
    line2Label->setText({}, juce::dontSendNotification);
    line3Label->setText({}, juce::dontSendNotification);

    // Closing by itself is limited to kinds with a single button; for the others the owner has to
    // hide the alert after the answer.
    autoCloseOnOk = autoClose && singleButton;
    // Button positions depend on the kind as well as on the size, so a new kind needs a new layout
    // even when the size stays the same.
    resized();
}

void AlertWin::setMessage(const char* line1, const char* line2)
{
    line1Label->setText(juce::String::fromUTF8(line1 != nullptr ? line1 : ""), juce::dontSendNotification);
    line2Label->setText(juce::String::fromUTF8(line2 != nullptr ? line2 : ""), juce::dontSendNotification);
}

void AlertWin::setThirdLine(const char* line3)
{
    line3Label->setText(juce::String::fromUTF8(line3 != nullptr ? line3 : ""), juce::dontSendNotification);
}

void AlertWin::setQuestion(juce::Button::Listener* owner, int code)
{
    // Replaces an earlier owner without telling it, so that one gets no answer to its question.
    questionOwner = owner;
    actionCode = code;
}

void AlertWin::withdrawQuestion(const juce::Button::Listener* owner)
{
    // The comparison keeps a page that is closing from withdrawing a question another page has
    // asked since. A null owner matches nothing.
    if (owner != nullptr && questionOwner == owner)
    {
        questionOwner = nullptr;
        actionCode = 0;
    }
}

void AlertWin::cancelQuestion()
{
    // Takes the same path as a click on button2, so the owner handles both in one place. Without
    // an owner nothing happens and the alert keeps its state.
    if (questionOwner != nullptr)
        buttonClicked(button2.get());
}

void AlertWin::buttonClicked(juce::Button* button)
{
    // Hiding comes before the owner is told, so an owner that shows the alert again in its answer
    // is not hidden afterwards. The flag works once; setKind sets it anew.
    if (button == button1.get() && autoCloseOnOk)
    {
        autoCloseOnOk = false;
        setVisible(false);
    }
    // One answer per question: the owner may pose its next question while it handles this one.
    if (auto* owner = std::exchange(questionOwner, nullptr))
        owner->buttonClicked(button);
}

void AlertWin::resized()
{
    // Centres the box: an alert 1000 wide puts a box of 480 at x 260. paint draws from the same
    // boxX and boxY, so the frame and its contents stay together.
    boxX = (getWidth() - boxWidth) / 2;
    boxY = (getHeight() - boxHeight) / 2;
    titleLabel->setTopLeftPosition(boxX + titleX, boxY + titleY);
    line1Label->setTopLeftPosition(boxX, boxY + line1Y);
    line2Label->setTopLeftPosition(boxX, boxY + line2Y);
    line3Label->setTopLeftPosition(boxX, boxY + line3Y);

    const int y = boxY + buttonsY;
    // The confirming button goes to the centre when alone, to 320 among three and to 272 in a
    // pair. button3 can share the centre because it is hidden unless there are three.
    button1->setTopLeftPosition(boxX + (singleButton ? centreButtonX : threeButtons ? threeRightX : rightButtonX), y);
    button2->setTopLeftPosition(boxX + (threeButtons ? threeLeftX : leftButtonX), y);
    button3->setTopLeftPosition(boxX + centreButtonX, y);
}

void AlertWin::paint(juce::Graphics& g)
{
    // The fill is 80 percent opaque, so the page behind stays faintly visible.
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(0.8f));
    // The frame reaches 4 beyond the box on each side, hence 8 more in width and height.
    const juce::Rectangle<float> frame((float) boxX - 4, (float) boxY - 4, boxWidth + 8, boxHeight + 8);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRoundedRectangle(frame, 6.0f);
    g.setColour(paletteColour(gui_modules::grey5));
    g.drawRoundedRectangle(frame, 6.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle((float) boxX, (float) boxY, boxWidth, 48.0f, 4.0f);
    g.setColour(paletteColour(gui_modules::grey3));
    // The title bar is 48 high and a gap of 4 follows, so the body starts at 52; its 252 bring the
    // total to the box height of 304.
    g.fillRoundedRectangle((float) boxX, (float) boxY + 52, boxWidth, 252.0f, 4.0f);
}
