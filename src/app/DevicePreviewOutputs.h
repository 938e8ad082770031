// The program's output for the CLIP tab's preview: the computer's default audio device through the toolkit.
#pragma once

#include "library/pages/PreviewOutput.h"

/**
    Made by the main component before its pages and kept as long as it lives: it installs itself in
    previewOutputSeam (and removes itself only if it is still the one installed). Each output it opens owns a device
    manager on the platform's audio layer, two outputs and no inputs on the default device, opened once to learn
    whether it works and then only while the preview plays; without a device the output stays silent and says why.
    Message thread.
*/
class DevicePreviewOutputs final : public PreviewOutputs
{
public:
    DevicePreviewOutputs();
    ~DevicePreviewOutputs() override;

    DevicePreviewOutputs(const DevicePreviewOutputs&) = delete;
    DevicePreviewOutputs& operator=(const DevicePreviewOutputs&) = delete;

    std::unique_ptr<PreviewOutput> open(juce::AudioSourcePlayer& player, juce::String& problem) override;
};
