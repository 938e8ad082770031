// Audio files for the tests and benchmarks of the CLIP tab, written with the toolkit's WAV writer.
#pragma once

#include <cmath>
#include <juce_audio_formats/juce_audio_formats.h>
#include <memory>

namespace zarn::test
{
/** A WAV file of that many seconds of a quiet sine on every channel; replaces the file. */
inline juce::File writeSineWav(const juce::File& file, double rate, int channels, int bits, double seconds)
{
    file.deleteFile();
    auto stream = file.createOutputStream();
    std::unique_ptr<juce::AudioFormatWriter> writer(
        juce::WavAudioFormat().createWriterFor(stream.release(), rate, (unsigned) channels, bits, {}, 0));
    const int frames = (int) (rate * seconds);
    juce::AudioBuffer<float> buffer(channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer.setSample(c, i, 0.25f * std::sin(0.05f * (float) i));
    writer->writeFromAudioSampleBuffer(buffer, 0, frames);
    return file;
}
} // namespace zarn::test
