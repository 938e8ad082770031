// The preview's waveform: a scrollable, zoomable picture of the file with the transport's position marker.
#pragma once

#include "shell/ClipRules.h"

#include <juce_audio_utils/juce_audio_utils.h>
#include <memory>

/** An input source for a local file; null for any other URL: the preview never reads from the network. */
std::unique_ptr<juce::InputSource> previewInputSource(const juce::URL& url);

/**
    Shows the file given to showFile and the transport's position. While the view is free (FOLLOW TRANSPORT off, or
    nothing playing) a click or drag moves the position and the release starts the transport, the wheel scrolls and
    zooms, and the scroll bar scrolls; while it follows a playing transport it keeps the position in its middle. The
    40 Hz timer runs only while the view is showing and a file is loaded or the transport plays. The thumbnail's
    cache and its reading thread are made with the first file. Message thread only.
*/
class DemoThumbnailComp : public juce::Component,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster,
                          private juce::ScrollBar::Listener,
                          private juce::Timer
{
public:
    static constexpr int timerHz = 40;
    static constexpr int scrollBarHeight = 14;
    static constexpr juce::uint32 backgroundColour = 0xff2b2b2b;
    static constexpr juce::uint32 waveColour = 0xffadd8e6;
    static constexpr juce::uint32 markerColour = 0xfffac536;
    static constexpr const char* noFileText = "(NO AUDIO FILE SELECTED)";

    DemoThumbnailComp(juce::AudioFormatManager& formats, juce::AudioTransportSource& transport, juce::Slider& zoom);
    ~DemoThumbnailComp() override;

    /** Scans the file for its picture and shows the whole of it. */
    void showFile(const juce::URL& url);
    /** Zooms around the middle of the view (0 the whole file .. 1 one hundredth of it); nothing without a file. */
    void setZoom(double amount);
    void placeCursor();

    void setFollowsTransport(bool follow);
    bool followsTransport() const { return follow; }
    clip::VisibleRange getVisibleRange() const { return visible; }
    double getTotalLength() const;
    const juce::DrawableRectangle& getMarker() const { return marker; }
    juce::ScrollBar& getScrollBar() { return scrollBar; }
    /** Starts or stops the 40 Hz timer as the rule above says; the owner calls it when the transport starts. */
    void updateTimer();
    bool isTicking() const { return isTimerRunning(); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    /** Hears the view or any parent shown or hidden. */
    struct ShowingWatch : juce::ComponentMovementWatcher
    {
        ShowingWatch(DemoThumbnailComp& owner);
        void componentMovedOrResized(bool, bool) override {}
        void componentPeerChanged() override { owner.updateTimer(); }
        void componentVisibilityChanged() override { owner.updateTimer(); }
        DemoThumbnailComp& owner;
    };

    void scrollBarMoved(juce::ScrollBar* bar, double newRangeStart) override;
    void timerCallback() override;
    void setRange(clip::VisibleRange range);
    bool isFree() const;
    void moveTo(const juce::MouseEvent& e);

    juce::AudioFormatManager& formats;
    juce::AudioTransportSource& transport;
    juce::Slider& zoomSlider;
    juce::ScrollBar scrollBar{false};
    std::unique_ptr<juce::AudioThumbnailCache> cache;
    std::unique_ptr<juce::AudioThumbnail> thumbnail;
    clip::VisibleRange visible;
    bool follow = false;
    juce::URL currentFile;
    juce::DrawableRectangle marker;
    ShowingWatch watch{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DemoThumbnailComp)
};
