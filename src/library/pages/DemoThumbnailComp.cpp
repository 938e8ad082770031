// The preview's waveform view: picture, marker, zoom, scrolling and following the transport.
#include "library/pages/DemoThumbnailComp.h"

namespace
{
// The picture keeps one low and high pair for each 512 samples of the file, so finer detail cannot
// be shown at any zoom.
constexpr int thumbnailSamples = 512;
constexpr int cachedThumbnails = 5;
constexpr float markerAlpha = 0.85f;
constexpr float markerWidth = 1.5f;
constexpr float noFilePoints = 14.0f;
} // namespace

std::unique_ptr<juce::InputSource> previewInputSource(const juce::URL& url)
{
    if (!url.isLocalFile())
        return nullptr;
    return std::make_unique<juce::FileInputSource>(url.getLocalFile());
}

DemoThumbnailComp::ShowingWatch::ShowingWatch(DemoThumbnailComp& ownerIn)
    : juce::ComponentMovementWatcher(&ownerIn), owner(ownerIn)
{
}

DemoThumbnailComp::DemoThumbnailComp(juce::AudioFormatManager& formatsIn, juce::AudioTransportSource& transportIn,
                                     juce::Slider& zoom)
    : formats(formatsIn), transport(transportIn), zoomSlider(zoom)
{
    addAndMakeVisible(scrollBar);
    scrollBar.setRangeLimits(visible.start, visible.end);
    scrollBar.setAutoHide(false);
    scrollBar.addListener(this);
    marker.setFill(juce::Colour(markerColour).withAlpha(markerAlpha));
    addAndMakeVisible(marker);
}

DemoThumbnailComp::~DemoThumbnailComp()
{
    scrollBar.removeListener(this);
    // Without a first file there is no thumbnail to leave.
    if (thumbnail != nullptr)
        thumbnail->removeChangeListener(this);
}

// A length of 0 stands for "nothing to show", which zoom, wheel, timer and paint test for.
double DemoThumbnailComp::getTotalLength() const
{
    return thumbnail != nullptr ? thumbnail->getTotalLength() : 0.0;
}

void DemoThumbnailComp::showFile(const juce::URL& url)
{
    // Made once and kept for later files. The thumbnail refers to the cache, so the cache is made
    // first and, declared first, is destroyed last.
    if (thumbnail == nullptr)
    {
        cache = std::make_unique<juce::AudioThumbnailCache>(cachedThumbnails);
        thumbnail = std::make_unique<juce::AudioThumbnail>(thumbnailSamples, formats, *cache);
        thumbnail->addChangeListener(this);
    }
    currentFile = juce::URL(url); // moved in: the toolkit's copy assignment copies empty post data from null
    // The thumbnail takes ownership of the source. A URL that is not a local file gives null,
    // which clears the picture and leaves a length of 0.
    thumbnail->setSource(previewInputSource(url).release());
    const double total = juce::jmax(0.0, getTotalLength());
    // The limits go first, because the scroll bar holds its current range within them.
    scrollBar.setRangeLimits(0.0, total);
    setRange({0.0, total});
    repaint();
    updateTimer();
}

void DemoThumbnailComp::setZoom(double amount)
{
    // Written as a negation so that a length that is not a number is turned away too.
    if (!(getTotalLength() > 0.0))
        return;
    setRange(clip::zoomed(visible, getTotalLength(), amount));
    repaint();
}

// Range changes made by the view itself come through here. The scroll bar reports back later
// through scrollBarMoved, which then finds the same start, or ignores it while the view follows
// the transport.
void DemoThumbnailComp::setRange(clip::VisibleRange range)
{
    visible = range;
    scrollBar.setCurrentRange(visible.start, visible.length(), juce::sendNotificationAsync);
    placeCursor();
}

void DemoThumbnailComp::placeCursor()
{
    // A held mouse button shows the marker even when the transport has no length.
    const bool shown = (transport.getLengthInSeconds() > 0.0) || isMouseButtonDown();
    marker.setVisible(shown);
    if (!shown)
        return;
    const auto x = (float) clip::markerX(visible, transport.getCurrentPosition(), getWidth());
    marker.setRectangle(juce::Rectangle<float>(x, 0.0f, markerWidth, (float) (getHeight() - scrollBar.getHeight())));
}

void DemoThumbnailComp::setFollowsTransport(bool followIn)
{
    follow = followIn;
}

bool DemoThumbnailComp::isFree() const
{
    return clip::viewIsFree(follow, transport.isPlaying());
}

void DemoThumbnailComp::updateTimer()
{
    // Each change to one of these conditions needs a new call here, since a stopped timer cannot
    // notice it.
    const bool wanted = isShowing() && (getTotalLength() > 0.0 || transport.isPlaying());
    if (wanted && !isTimerRunning())
        startTimerHz(timerHz);
    else if (!wanted && isTimerRunning())
        stopTimer();
}

void DemoThumbnailComp::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
    g.setColour(juce::Colour(waveColour));
    if (getTotalLength() > 0.0)
    {
        auto area = getLocalBounds();
        area.removeFromBottom(scrollBar.getHeight() + 4);
        thumbnail->drawChannels(g, area.reduced(2), visible.start, visible.end, 1.0f);
        return;
    }
    g.setFont(noFilePoints);
    g.drawFittedText(noFileText, getLocalBounds(), juce::Justification::centred, 2);
}

void DemoThumbnailComp::resized()
{
    scrollBar.setBounds(getLocalBounds().removeFromBottom(scrollBarHeight).reduced(2));
}

void DemoThumbnailComp::moveTo(const juce::MouseEvent& e)
{
    // A drag may leave the view on the left, where the time would fall below 0. While following,
    // the position is left alone.
    if (isFree())
        transport.setPosition(juce::jmax(0.0, clip::timeAtX(visible, e.x, getWidth())));
}

void DemoThumbnailComp::mouseDown(const juce::MouseEvent& e)
{
    moveTo(e);
}

void DemoThumbnailComp::mouseDrag(const juce::MouseEvent& e)
{
    moveTo(e);
}

void DemoThumbnailComp::mouseUp(const juce::MouseEvent&)
{
    // Without a file the transport has no source and starting it changes nothing.
    transport.start();
}

void DemoThumbnailComp::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const double total = getTotalLength();
    if (!(total > 0.0))
        return;
    // Sideways movement scrolls, and only in a free view, since the timer would centre a following
    // one again.
    if (isFree())
    {
        setRange(clip::scrolledByWheel(visible, total, wheel.deltaX));
        repaint();
    }
    // Zooming goes through the slider so that its knob stays in step; the slider's callback then
    // calls setZoom. From 0.5 a deltaY of 0.1 gives 0.4, which shows more of the file.
    if (wheel.deltaY != 0.0f)
        zoomSlider.setValue(zoomSlider.getValue() - wheel.deltaY, juce::sendNotificationAsync);
    repaint();
}

void DemoThumbnailComp::scrollBarMoved(juce::ScrollBar* bar, double newRangeStart)
{
    if (bar != &scrollBar || !isFree())
        return;
    // The window keeps its length and only shifts. It is stored directly, not through setRange, so
    // the bar being dragged is not set again from here.
    const double length = visible.length();
    visible = {newRangeStart, newRangeStart + length};
    placeCursor();
    repaint();
}

void DemoThumbnailComp::timerCallback()
{
    // In a free view just the marker moves, so the waveform range stays put; otherwise the range
    // moves with the position.
    if (isFree())
    {
        placeCursor();
        return;
    }
    setRange(clip::centredOn(visible, transport.getCurrentPosition()));
    repaint();
}

// The thumbnail reports while it scans, so the picture fills in step by step.
void DemoThumbnailComp::changeListenerCallback(juce::ChangeBroadcaster*)
{
    repaint();
}
