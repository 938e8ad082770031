// The Dorvik surfaces' solo indicator and selection lights in the running editor: a solo, the window's CLR SOLO and
// a new selection reach both connected surfaces through the main component's bridge.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ControlSurfaces.h"
#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "engine/EngineStart.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/FakeMidiPorts.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <gtest/gtest.h>
#include <map>

using zarn::test::EditorWindowRig;
using zarn::test::FakeMidiPorts;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

namespace
{
constexpr int soloIndicatorNote = 115;
constexpr int channelLeftNote = 48;
constexpr int channelRightNote = 49;
constexpr int firstSelectNote = 24;

/** The latest velocity of each note-on each output was sent, gathered as the editor sends them. */
class Leds
{
public:
    explicit Leds(FakeMidiPorts& portsIn) : ports(portsIn) {}

    /** Waits until the output's note has been sent with that velocity since the last clear(). */
    bool reaches(const juce::String& output, int note, int velocity)
    {
        return pumpMessagesUntil(
            [&]
            {
                for (auto& m : ports.takeSent())
                    if (m.bytes.size() == 3 && m.bytes[0] == 0x90)
                        last[{m.output, m.bytes[1]}] = m.bytes[2];
                const auto found = last.find({output, note});
                return found != last.end() && found->second == velocity;
            });
    }

    /** Forgets what was sent, once what earlier changes still send has gone out: the tree's hooks hand the bridge's
        refreshes to the message thread, and a refresh may post another. */
    void clear()
    {
        zarn::test::deliverNotices();
        ports.takeSent();
        last.clear();
    }

private:
    FakeMidiPorts& ports;
    std::map<std::pair<juce::String, int>, int> last;
};

class DorvikLightsWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace

TEST_F(DorvikLightsWindowTest, SoloAndSelectionLightBothSurfaces)
{
    const sfc::MidiDevice master = FakeMidiPorts::named("Dorvik One");
    const sfc::MidiDevice extender = FakeMidiPorts::named("Dorvik Two");
    EditorWindowRig rig;
    auto* bridge = getControlSurfaces()->bridge();
    ASSERT_NE(bridge, nullptr);
    FakeMidiPorts ports{{master, extender}};
    const sfc::MidiDevice devices[] = {master, extender};
    for (int s = 0; s < 2; ++s)
    {
        bridge->openInput(s, devices[s]);
        bridge->openOutput(s, devices[s]);
        bridge->activate(s, 2, s + 1);
    }
    auto& local = *CcontrolEngine::getLocal();
    auto& strip = *audioEngine->strips[3];
    Leds leds(ports);
    leds.clear();

    // A solo anywhere lights the indicator; the window's CLR SOLO puts it out.
    strip.solo->setIndex(1, ncl::noForce, ncl::editorSource);
    for (const auto& device : devices)
        EXPECT_TRUE(leds.reaches(device.identifier, soloIndicatorNote, 1)) << device.name;
    rig.main().getClearSoloButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return strip.solo->getIndex() == 0; }));
    for (const auto& device : devices)
        EXPECT_TRUE(leds.reaches(device.identifier, soloIndicatorNote, 0)) << device.name;

    // The selection's ends turn off the arrow that leads past them; a strip a surface shows lights its SELECT key.
    struct Case
    {
        int selected, left, right;
    };
    for (const auto& c : {Case{0, 0, 127}, Case{console::strips::count - 1, 127, 0}, Case{5, 127, 127}})
    {
        leds.clear();
        local.selectedStrip->setIndex(c.selected, ncl::noForce, ncl::editorSource);
        for (const auto& device : devices)
        {
            EXPECT_TRUE(leds.reaches(device.identifier, channelLeftNote, c.left)) << device.name << " " << c.selected;
            EXPECT_TRUE(leds.reaches(device.identifier, channelRightNote, c.right)) << device.name << " " << c.selected;
        }
    }
    int showing = 0;
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 8; ++t)
            if (bridge->surface(s).shownChannel(t) == 5)
            {
                ++showing;
                EXPECT_TRUE(leds.reaches(devices[s].identifier, firstSelectNote + t, 127)) << "surface " << s;
            }
    EXPECT_GT(showing, 0);

    for (int s = 0; s < 2; ++s)
        bridge->closeSurface(s);
    local.selectedStrip->setIndex(0);
    pumpMessages(50);
}
