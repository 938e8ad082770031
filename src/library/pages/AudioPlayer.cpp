// The CLIP tab's preview: file, transport, output and the zoom and follow controls under the waveform.
#include "library/pages/AudioPlayer.h"

#include "ncl/Console.h"

namespace
{
constexpr float zoomLabelPoints = 15.0f;
// A factor above 1 spreads the high end over more of the slider's travel: the middle position
// gives the square root of 0.5, about 0.71.
constexpr double zoomSkew = 2.0;
constexpr int rowGap = 4;
constexpr int maxPreviewChannels = 2;
constexpr const char* noOutputText = "no audio output installed";
} // namespace

AudioPlayer::AudioPlayer(ncl::Cpar* actStateIn) : actState(actStateIn)
{
    zoomLabel.setFont(zoomLabelPoints);
    zoomLabel.setJustificationType(juce::Justification::centredRight);
    zoomLabel.setEditable(false);
    addAndMakeVisible(zoomLabel);
    zoomSlider.setRange(0.0, 1.0);
    zoomSlider.setSkewFactor(zoomSkew);
    zoomSlider.setValue(0.0, juce::dontSendNotification);
    zoomSlider.onValueChange = [this] { thumbnail->setZoom(zoomSlider.getValue()); };
    addAndMakeVisible(zoomSlider);
    followToggle.onClick = [this] { thumbnail->setFollowsTransport(followToggle.getToggleState()); };
    addAndMakeVisible(followToggle);

    // The view keeps references to formats, transport and zoomSlider. They are declared before it
    // in the class, so they are destroyed after it. The two callbacks above use this pointer,
    // which is set before a user can reach the controls.
    thumbnail = std::make_unique<DemoThumbnailComp>(formats, transport, zoomSlider);
    addAndMakeVisible(*thumbnail);
    formats.registerBasicFormats();
    // The reading thread starts with the first file, so an editor that never previews has no thread waking for it.

    sourcePlayer.setSource(&transport);
    // The transport is already connected to the source player, so an output that starts pulling at
    // once finds its source.
    if (auto* outputs = previewOutputSeam.get())
        output = outputs->open(sourcePlayer, outputProblem);
    else
        outputProblem = noOutputText;
    if (outputProblem.isNotEmpty() && consoleStream != nullptr)
        consoleStream->printf("PREVIEW: nothing can be heard: %s\n", outputProblem.toRawUTF8());
    transport.addChangeListener(this);
    setOpaque(true);
}

// The listener goes first so that stopping the transport sends nothing back to this object. The
// transport then lets go of its source while the reading thread still exists, and the thread gets
// up to 1000 ms to end.
AudioPlayer::~AudioPlayer()
{
    transport.removeChangeListener(this);
    transport.setSource(nullptr);
    sourcePlayer.setSource(nullptr);
    output.reset();
    readingThread.stopThread(1000);
}

void AudioPlayer::detachSource()
{
    transport.stop();
    // The transport reads through readerSource, so it must let go before the reader is destroyed.
    transport.setSource(nullptr);
    readerSource.reset();
}

// The old file is let go before the new one is tried. A failure at any step returns before the
// properties are written, so they still describe the former file until forgetFileProperties is
// called.
bool AudioPlayer::openPreviewFile(const juce::URL& url)
{
    detachSource();
    auto input = previewInputSource(url);
    if (input == nullptr)
        return false;
    std::unique_ptr<juce::InputStream> stream(input->createInputStream());
    if (stream == nullptr)
        return false;
    std::unique_ptr<juce::AudioFormatReader> reader(formats.createReaderFor(std::move(stream)));
    if (reader == nullptr)
        return false;
    sampleRate = (int) reader->sampleRate;
    channelCount = (int) reader->numChannels;
    bitsPerSample = (int) reader->bitsPerSample;
    // The reader now belongs to the reader source, which deletes it along with itself.
    readerSource = std::make_unique<juce::AudioFormatReaderSource>(reader.release(), true);
    if (!readingThread.isThreadRunning())
        readingThread.startThread();
    // Passing the file's rate lets the transport resample: a 44100 Hz file keeps its pitch on a
    // 48000 Hz device.
    transport.setSource(readerSource.get(), readAheadSamples, &readingThread, (double) sampleRate, maxPreviewChannels);
    return true;
}

void AudioPlayer::forgetFileProperties()
{
    sampleRate = 0;
    channelCount = 0;
}

// The transport decides and actState follows. It is written only where the two disagree, so a
// start or stop that came from the parameter is not written back.
void AudioPlayer::changeListenerCallback(juce::ChangeBroadcaster*)
{
    const bool playing = transport.isPlaying();
    if (output != nullptr)
        output->setPlaying(playing);
    thumbnail->updateTimer();
    if (actState == nullptr)
        return;
    const bool statePlay = actState->getIndex() == clip::previewPlay;
    if (!playing && statePlay)
    {
        actState->setIndex(clip::previewStop, ncl::noForce, ncl::editorSource);
        repaint();
    }
    else if (playing && !statePlay)
        actState->setIndex(clip::previewPlay, ncl::noForce, ncl::editorSource);
}

void AudioPlayer::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void AudioPlayer::resized()
{
    auto area = getLocalBounds();
    auto row = area.removeFromBottom(rowHeight);
    const int third = getWidth() / 3;
    // At a width of 600 a third is 200: label and slider share the left 400 and the toggle starts
    // at 404.
    followToggle.setBounds(2 * third + 4, row.getY(), third, row.getHeight());
    row.setWidth(2 * third);
    zoomLabel.setBounds(row.removeFromLeft(zoomLabelWidth));
    zoomSlider.setBounds(row);
    area.removeFromBottom(rowGap);
    thumbnail->setBounds(area);
}
