// Where the CLIP tab's preview is heard: the computer's audio output in the program, nothing in the tests.
#pragma once

#include "ncl/Seam.h"

#include <juce_audio_utils/juce_audio_utils.h>
#include <memory>

/*
    Who calls whom: the preview (AudioPlayer, message thread) asks the installed PreviewOutputs for an output when it is
    built and keeps it until it goes. While the output lives, the platform's audio thread runs the preview's source
    player; once the output is destroyed no call runs any more. The program installs the device outputs at start-up
    (app/DevicePreviewOutputs); a test installs one without a device and pulls the source player itself.
*/

/** An output: it stops calling its source player when it is destroyed. */
class PreviewOutput
{
public:
    virtual ~PreviewOutput() = default;

    /** The preview plays (true) or stands (false): a device is held open only while something plays, so that an
        idle editor has no audio thread waking for it. */
    virtual void setPlaying(bool) {}
};

/** Opens the preview's output. */
class PreviewOutputs
{
public:
    virtual ~PreviewOutputs() = default;

    /**
        An output for player, two output channels, no input, calling player from the audio thread while the preview
        plays. Always gives an output; when nothing will be heard (no device, or the device refused), problem says
        why, else it is left empty.
    */
    virtual std::unique_ptr<PreviewOutput> open(juce::AudioSourcePlayer& player, juce::String& problem) = 0;
};

/** The program's device outputs from start-up; while empty the preview is silent and says so. */
extern ncl::Seam<PreviewOutputs> previewOutputSeam;
