// The USB player's time bar: its two times, the progress and the scrubbing drag.
#include "recorder/UsbTimeBar.h"

#include "gui_modules/Placement.h"
#include "shell/UsbRecorderRules.h"

#include <cmath>

namespace
{
using gui_modules::Placement;

enum Child : int
{
    elapsedChild,
    remainingChild
};

constexpr Placement placements[] = {
    {elapsedChild, 12, 6, 60, 20},
    {remainingChild, 72, 6, 60, 20, 1, 0, 0, Placement::fromRight},
};

enum Tag : int
{
    stateTag = 0,
    totalTag = 1,
    positionTag = 2
};

constexpr juce::uint32 textColour = 0xfff3f3f3;
constexpr juce::uint32 frameColour = 0xff5f5f5f;
constexpr float corner = 3.0f;
constexpr float frameLine = 2.0f;
constexpr float progressAlpha = 0.5f;
constexpr float labelPoints = 12.0f;
} // namespace

UsbTimeBar::UsbTimeBar(int width, int height, ae::Caudioplayer& playerIn)
    : player(playerIn), elapsed(60, 20, labelPoints, juce::Colour(textColour), {}, juce::Justification::centredLeft, 0),
      remaining(60, 20, labelPoints, juce::Colour(textColour), {}, juce::Justification::centredRight, 0)
{
    setSize(width, height);
    gui_modules::place(placements, width, height,
                       [this](int child, int) -> juce::Component*
                       { return child == elapsedChild ? &elapsed : &remaining; });
    addAndMakeVisible(elapsed);
    addAndMakeVisible(remaining);
    // The times show from the start rather than after the first change.
    bindings.bind(stateTag, &player.actstate, [this] { showTimes(); });
    bindings.bindQuietly(totalTag, &player.total, [this] { showTimes(); });
    bindings.bindQuietly(positionTag, &player.pos, [this] { showTimes(); });
}

UsbTimeBar::~UsbTimeBar()
{
    bindings.unbindAll();
}

void UsbTimeBar::showTimes()
{
    // Both texts come from one reading of position and total, so they agree with each other. The
    // repaint is for the play head, which paint() derives from the same two parameters.
    const auto texts = usbrec::timeBarTexts(player.pos.getValue(), player.total.getValue());
    elapsed.setText(texts.elapsed, juce::dontSendNotification);
    remaining.setText(texts.remaining, juce::dontSendNotification);
    repaint();
}

void UsbTimeBar::mouseDown(const juce::MouseEvent&)
{
    // Drag distances count from the press, so the remembered one must restart at 0 with each new
    // drag.
    lastDragDistance = 0;
}

void UsbTimeBar::mouseDrag(const juce::MouseEvent& event)
{
    const int distance = event.getDistanceFromDragStartX();
    // JUCE reports the whole distance since the press, while the nudge needs the latest step:
    // distances of 5 and then 8 give a delta of 3.
    const int delta = distance - lastDragDistance;
    // Stored before the state is tested, so movement made while scrubbing is not allowed is used
    // up and does not arrive later as one jump.
    lastDragDistance = distance;
    if (!usbrec::scrubAllowed(player.actstate.getIndex()))
        return;
    const float nudge =
        usbrec::scrubNudge(delta, player.pos.getValue(), player.total.getValue(), player.pos.getSteps(), innerWidth());
    if (nudge == 0.0f)
        return;
    player.pos.nudge(nudge, false);
    // Holds the position at the whole-second total: with a total of 125.7, anything from 125
    // upwards is set to 125.
    const float wholeTotal = std::trunc(player.total.getValue());
    if (player.pos.getValue() >= wholeTotal)
        player.pos.setValue(wholeTotal, ncl::force, ncl::editorSource);
}

void UsbTimeBar::mouseUp(const juce::MouseEvent&)
{
    repaint();
}

void UsbTimeBar::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(juce::Colour(background));
    g.setColour(juce::Colour(frameColour));
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(frameLine / 2.0f), corner, frameLine);
    // With no result there is no progress and no head, just the frame and the time plates.
    if (const auto x =
            usbrec::playHeadX(player.pos.getValue(), player.total.getValue(), player.actfile.isOn(), innerWidth()))
    {
        g.setColour(juce::Colour(progressColour).withAlpha(progressAlpha));
        g.fillRect(2, 2, *x, h - 4);
        g.setColour(juce::Colours::black);
        g.fillRect(2, h / 2 - 1, *x, 2);
        g.setColour(juce::Colour(frameColour));
        // With a width of 504 and x at 100, the played part covers 2 to 102 and this line the
        // remaining 400 pixels up to 502, inside the frame. The head, drawn last, covers the joint
        // from 101 to 104.
        g.fillRect(*x + 2, h / 2 - 1, w - *x - 4, 2);
        g.setColour(juce::Colour(progressColour));
        g.fillRect(*x + 1, 2, 3, h - 4);
    }
    // Plates in the background colour keep the times readable when the progress passes beneath
    // them. They come after the bar to cover it, and the labels, being children, are drawn over
    // them.
    g.setColour(juce::Colour(background));
    g.fillRoundedRectangle(8.0f, 8.0f, 60.0f, 16.0f, corner);
    g.fillRoundedRectangle((float) (w - 68), 8.0f, 60.0f, 16.0f, corner);
}
