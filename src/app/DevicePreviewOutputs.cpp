// The preview's output on the computer's default audio device.
#include "app/DevicePreviewOutputs.h"

namespace
{
constexpr int inputChannels = 0;
constexpr int outputChannels = 2;
constexpr bool useDefaultDeviceOnFailure = true;

class DeviceOutput final : public PreviewOutput
{
public:
    DeviceOutput(juce::AudioSourcePlayer& playerIn, juce::String& problem) : player(playerIn)
    {
        problem = manager.initialise(inputChannels, outputChannels, nullptr, useDefaultDeviceOnFailure);
        // The toolkit reports no error when the platform offers no device at all.
        if (problem.isEmpty() && manager.getCurrentAudioDevice() == nullptr)
            problem = "no audio output device";
        manager.addAudioCallback(&player);
        // Opened once to learn whether it works; held open only while the preview plays.
        manager.closeAudioDevice();
    }

    void setPlaying(bool playing) override
    {
        const bool open = manager.getCurrentAudioDevice() != nullptr;
        if (playing && !open)
            manager.restartLastAudioDevice();
        else if (!playing && open)
            manager.closeAudioDevice();
    }

    ~DeviceOutput() override
    {
        manager.removeAudioCallback(&player);
        manager.closeAudioDevice();
    }

private:
    juce::AudioDeviceManager manager;
    juce::AudioSourcePlayer& player;
};
} // namespace

DevicePreviewOutputs::DevicePreviewOutputs()
{
    previewOutputSeam.install(this);
}

DevicePreviewOutputs::~DevicePreviewOutputs()
{
    if (previewOutputSeam.get() == this)
        previewOutputSeam.install(nullptr);
}

std::unique_ptr<PreviewOutput> DevicePreviewOutputs::open(juce::AudioSourcePlayer& player, juce::String& problem)
{
    return std::make_unique<DeviceOutput>(player, problem);
}
