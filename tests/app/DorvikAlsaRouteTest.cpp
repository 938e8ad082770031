// The Dorvik bridge on the computer's own MIDI system: a virtual port pair made through the toolkit stands for the
// surface, and a mute and a fader moved on the console simulator reach it, as they do through the fake port. Without
// an ALSA sequencer (containers, CI) the test skips and says so.
#include "../engine/ConnectionTestSupport.h"
#include "ae/Cchannel.h"
#include "app/JuceMidiPorts.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "support/ConsoleSimulator.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <algorithm>
#include <juce_audio_devices/juce_audio_devices.h>
#include <mutex>
#include <optional>
#include <vector>

using zarn::test::pumpMessagesUntil;

namespace
{
constexpr const char* surfaceName = "Dorvik One";

/** The surface's end of the pair: what the editor sends arrives here, on the toolkit's MIDI thread. */
class SurfaceEnd : public juce::MidiInputCallback
{
public:
    bool received(const std::vector<uint8_t>& bytes)
    {
        // The toolkit's MIDI thread appends to messages while the test's polling loop searches it,
        // so both sides hold the lock. The whole history is kept and searched, so a message that
        // came between two polls is still found.
        std::lock_guard<std::mutex> hold(lock);
        return std::find(messages.begin(), messages.end(), bytes) != messages.end();
    }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        std::lock_guard<std::mutex> hold(lock);
        messages.emplace_back(message.getRawData(), message.getRawData() + message.getRawDataSize());
    }

    std::mutex lock;
    std::vector<std::vector<uint8_t>> messages;
};

// Matches by part of the name, since a MIDI system may list a port with more text around the name
// it was given. The first match wins, and nullopt means that no such port is listed.
std::optional<sfc::MidiDevice> named(const std::vector<sfc::MidiDevice>& devices)
{
    for (const auto& device : devices)
        if (device.name.contains(surfaceName))
            return device;
    return std::nullopt;
}

class DorvikAlsaRouteTest : public zarn::test::ConnectionFixture
{
};
} // namespace

TEST_F(DorvikAlsaRouteTest, AMuteAndAFaderMovedOnTheConsoleReachAVirtualSurface)
{
    if (!JuceMidiPorts::hasMidiSystem())
        GTEST_SKIP() << "no ALSA sequencer here (/dev/snd/seq): the fake-port console test covers this route";

    SurfaceEnd surface;
    // Declared after surface, so the port goes first and no callback can reach a destroyed
    // receiver. A virtual input is what other clients send to, which is why the bridge finds it
    // among its output devices.
    auto fromEditor = juce::MidiInput::createNewDevice(surfaceName, &surface);
    auto toEditor = juce::MidiOutput::createNewDevice(surfaceName);
    ASSERT_NE(fromEditor, nullptr);
    ASSERT_NE(toEditor, nullptr);
    fromEditor->start();

    JuceMidiPorts ports;
    const ncl::ScopedSeam<sfc::MidiPorts> installed{sfc::midiPortsSeam, &ports};
    const auto output = named(ports.outputDevices());
    const auto input = named(ports.inputDevices());
    if (!output || !input)
        GTEST_SKIP() << "the MIDI system does not list this program's own virtual ports";

    auto& strip = *audioEngine->strips[4];
    // Forced to a known index, the same one the test leaves behind, so that the console's change
    // starts from a fixed state.
    strip.mute->setIndex(0, ncl::force, 1);
    auto& slot = *CcontrolEngine::getMirror()->getArea(7)->getLayer(0)->getFader(0);
    slot.assign(1, 5, -1, true);
    local->localPrefs->surfaces[7]->layer->setIndex(0);
    audioEngine->waitIdle();

    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));
    {
        sfc::DorvikSurfaces bridge(*audioEngine);
        bridge.openInput(0, *input);
        bridge.openOutput(0, *output);
        bridge.activate(0, 1, 1);
        // The changes below are looked for on the surface's first strip, so the test first waits
        // until that strip shows channel 4, the zero-based strip chosen above.
        ASSERT_TRUE(pumpMessagesUntil([&] { return bridge.surface(0).shownChannel(0) == 4; }));

        ASSERT_TRUE(console.sendNodeChange(strip.mute->getPathHash(), 1.0f));
        EXPECT_TRUE(pumpMessagesUntil([&] { return surface.received({0x90, 16, 127}); }));
        ASSERT_TRUE(console.sendNodeChange(strip.fdr->getPathHash(), 0.5f));
        EXPECT_TRUE(pumpMessagesUntil(
            [&]
            {
                // The fader's index is scaled to the 14 bits of a pitch-bend message, low seven
                // bits first. At half of its steps p is 8192, which gives the bytes 0xE0, 0, 64.
                // The index is read again on each poll because the console's change arrives later;
                // until it is above zero, a message for the bottom position must not count as a
                // match.
                const int p = strip.fdr->getIndex() * 16384 / strip.fdr->getSteps();
                return strip.fdr->getIndex() > 0 && surface.received({0xE0, (uint8_t) (p & 0x7F), (uint8_t) (p >> 7)});
            }));
        // The surface is closed while the bridge, the seam and both virtual ports still exist; the
        // block then ends the bridge before the link goes down.
        bridge.closeSurface(0);
    }
    linkDisconnect();
    fromEditor->stop();
    strip.mute->setIndex(0, ncl::force, 1);
    slot.assign(0, 0, 0, true);
    audioEngine->waitIdle();
}
