// The CLIP tab's preview on the PC: plays a local audio file on the computer's output and shows its waveform.
#pragma once

#include "library/pages/DemoThumbnailComp.h"
#include "library/pages/PreviewOutput.h"
#include "ncl/Cpar.h"

#include <juce_audio_utils/juce_audio_utils.h>
#include <memory>

/*
    Who calls whom: the CLIP tab (LibClip) owns the player, loads files into it and moves its transport through the
    editor-local "$actstate" handed to the constructor; the player writes that parameter back when the transport
    stops by itself or starts from a click on the waveform. The output from previewOutputSeam runs the source player
    and the transport on the platform's audio thread, the reading thread fills the transport's read-ahead buffer;
    everything else, the transport's change messages included, runs on the message thread. The player never touches
    the console's state.
*/
class AudioPlayer : public juce::Component, private juce::ChangeListener
{
public:
    static constexpr int readAheadSamples = 32768;
    static constexpr int rowHeight = 20;
    static constexpr int zoomLabelWidth = 50;
    static constexpr const char* readingThreadName = "audio file preview";

    /** actState: the editor-local "$actstate" (may be null in tests of the view alone). */
    explicit AudioPlayer(ncl::Cpar* actState);
    ~AudioPlayer() override;

    /**
        Stops the transport, lets go of the open file and opens url in its place; false, leaving the transport
        without a source, when url is not a local file, cannot be read or is in no registered format.
    */
    bool openPreviewFile(const juce::URL& url);
    /** The file properties become 0, as after a file that could not be opened. */
    void forgetFileProperties();

    juce::AudioTransportSource& getTransport() { return transport; }
    juce::AudioSourcePlayer& getSourcePlayer() { return sourcePlayer; }
    juce::AudioFormatManager& getFormats() { return formats; }
    DemoThumbnailComp& getThumbnail() { return *thumbnail; }
    juce::Slider& getZoomSlider() { return zoomSlider; }
    juce::ToggleButton& getFollowToggle() { return followToggle; }
    const juce::URL& getCurrentFile() const { return currentFile; }
    // A new URL moved in: the toolkit's copy assignment copies an empty post-data block from a null pointer.
    void setCurrentFile(const juce::URL& url) { currentFile = juce::URL(url); }
    /** Why nothing is heard (no device, or the device refused); empty while the output plays. */
    const juce::String& getOutputProblem() const { return outputProblem; }

    int getSampleRate() const { return sampleRate; }
    int getChannelCount() const { return channelCount; }
    int getBitsPerSample() const { return bitsPerSample; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void detachSource();

    ncl::Cpar* const actState;
    juce::AudioFormatManager formats;
    juce::TimeSliceThread readingThread{readingThreadName};
    juce::URL currentFile;
    juce::AudioSourcePlayer sourcePlayer;
    juce::AudioTransportSource transport;
    std::unique_ptr<juce::AudioFormatReaderSource> readerSource;
    juce::Label zoomLabel{{}, "ZOOM:"};
    juce::Slider zoomSlider{juce::Slider::LinearHorizontal, juce::Slider::NoTextBox};
    juce::ToggleButton followToggle{"FOLLOW TRANSPORT"};
    std::unique_ptr<DemoThumbnailComp> thumbnail;
    int sampleRate = 0;
    int channelCount = 0;
    int bitsPerSample = 0;
    juce::String outputProblem;
    // Last: it calls the source player until it goes.
    std::unique_ptr<PreviewOutput> output;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AudioPlayer)
};
