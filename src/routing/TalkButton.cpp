// The talkback key of the monitor page and the master section.
#include "routing/TalkButton.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Ctalkback.h"
#include "gui_modules/Fonts.h"

namespace
{
// Turns presses of a talkback key into writes of the channel's on switch and redraws when that
// switch changes. In AUTO the running timer is the key's memory: as long as it runs, the press is
// short and still, and the release leaves the switch alone. Without an engine, or with an index
// other than 0 or 1, there is no channel and a press does nothing.
ae::Ctalkbackch* channelOf(int talkIndex)
{
    if (audioEngine == nullptr || talkIndex < 0 || talkIndex > 1)
        return nullptr;
    return audioEngine->config->talkback->channels[talkIndex];
}

enum TalkMode
{
    modeAuto = 0,
    modePush = 1,
    modeLatch = 2
};
} // namespace

TalkButton::TalkButton(int width, int height, int talkIndexIn, juce::Image iconIn, juce::String captionIn)
    : icon(std::move(iconIn)), caption(std::move(captionIn)), talkIndex(talkIndexIn)
{
    if (auto* channel = channelOf(talkIndex))
        binding.bind(channel->on);
    setSize(width, height);
}

TalkButton::~TalkButton()
{
    stopTimer();
}

void TalkButton::listenCallback(int, ncl::Cnode*)
{
    repaint();
}

void TalkButton::paint(juce::Graphics& g)
{
    const bool on = ncl::isOn(binding.getParameter());
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(on ? onColour : offColour);
    g.fillRoundedRectangle(bounds, 2.0f);
    if (!on)
    {
        g.setColour(juce::Colours::black);
        g.drawRoundedRectangle(bounds.reduced(1.0f), 2.0f, 2.0f);
    }
    if (caption.isEmpty())
    {
        g.drawImageAt(icon, 0, 0);
        return;
    }
    const auto ink = on ? offColour : onColour;
    g.setColour(ink);
    // The caption takes the bottom 14 pixels, so the icon is centred in the height that remains.
    g.drawImageAt(icon, (getWidth() - icon.getWidth()) / 2, (getHeight() - icon.getHeight() - 14) / 2, true);
    g.setFont(gui_modules::arialFont(14.0f));
    g.drawText(caption, juce::Rectangle<int>(0, getHeight() - 14, getWidth(), 12), juce::Justification::centred);
}

void TalkButton::mouseDown(const juce::MouseEvent&)
{
    auto* channel = channelOf(talkIndex);
    if (channel == nullptr)
        return;
    switch (channel->mode->getIndex())
    {
        case modeAuto:
            binding.selectNext();
            // Released after 300 ms, the new state stays; after 900 ms the timer has run out and
            // mouseUp switches off.
            startTimer(autoLatchMs);
            break;
        case modePush:
            binding.setIndex(1);
            break;
        default:
            binding.selectNext();
            break;
    }
}

void TalkButton::mouseDrag(const juce::MouseEvent& event)
{
    // The distance is rounded first: 5.4 pixels still count as 5, 5.6 as 6 and end the chance to
    // latch.
    if (juce::roundToInt(event.getOffsetFromDragStart().toFloat().getDistanceFromOrigin()) > dragTolerance)
        stopTimer();
}

void TalkButton::timerCallback()
{
    // A JUCE timer repeats until stopped, and mouseUp reads its running state.
    stopTimer();
}

void TalkButton::mouseUp(const juce::MouseEvent&)
{
    if (isTimerRunning())
    {
        stopTimer();
        return;
    }
    auto* channel = channelOf(talkIndex);
    if (channel != nullptr && channel->mode->getIndex() != modeLatch)
        binding.setIndex(0);
}
