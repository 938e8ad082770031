// Gallery rows of the floating windows' contents and the remote setup page, drawn from a real audio-engine tree: a
// custom-control window on LAYER 1 and on GPIO, an effects window without and with its insert point, the Dorvik panel,
// the REMOTE tab, and the vector scope with a test pattern.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "app/CustomControl.h"
#include "app/DvControl.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineSeams.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "popups/GonioScope.h"
#include "setup/SetupRemote.h"
#include "support/RecordingDorvikBridge.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <cmath>

namespace
{
/** Devices as a computer with both Dorvik surfaces and a keyboard lists them. */
class ShowPorts : public sfc::MidiPorts
{
public:
    std::vector<sfc::MidiDevice> inputDevices() const override { return devices(); }
    std::vector<sfc::MidiDevice> outputDevices() const override { return devices(); }
    // The sheet shows the pages only: no device opens.
    std::unique_ptr<sfc::MidiInputPort> openInput(const juce::String&, sfc::MidiInputHandler) override
    {
        return nullptr;
    }
    std::unique_ptr<sfc::MidiOutputPort> openOutput(const juce::String&) override { return nullptr; }

private:
    static std::vector<sfc::MidiDevice> devices()
    {
        return {{"Dorvik One MIDI 1", "dv1"}, {"Dorvik-Ext MIDI 1", "dv2"}, {"Keys MIDI 1", "keys"}};
    }
};

/** The started, reset tree with named strips, LAYER 1's four blocks assigned and two units on their strips. */
struct RemoteShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.2.name=GTR,/ch.2.col=4,/ch.2.fdr=-5",
        "/ch.3.name=KEYS,/ch.3.col=14,/ch.3.icon=300,/fx.2.mdl=HALL,/fx.3.mdl=ST-DL"};

    RemoteShow()
        : engine(gallery::startShowEngine(setup, "remote windows")), seams(std::make_unique<EngineSeams>(*engine))
    {
        auto& mirror = *engine->controlEngine;
        auto& user = *mirror.userControls;
        struct Assignment
        {
            int block, element;
            const char* mode;
            int first, second;
            const char* name;
        };
        const Assignment assignments[] = {
            {0, 0, "FDR", 0, 0, ""},  {1, 0, "PAN", 1, 0, ""},     {2, 0, "FX", 1, 0, ""},
            {3, 0, "MON", 0, 0, ""},  {0, 1, "MUTE", 0, 0, ""},    {0, 2, "SOLO", 0, 0, "SOLO VOX"},
            {1, 1, "MUTE", 1, 0, ""}, {1, 2, "INS1", 1, 0, ""},    {2, 1, "FXPAR", 1, 1, "TAP"},
            {2, 2, "PAGE", 3, 0, ""}, {3, 1, "DCAMUTE", 0, 0, ""}, {3, 2, "SOF", 0, 0, "SENDS"},
        };
        for (const auto& a : assignments)
        {
            auto& element = *user.getElement(firstLayer, a.block, a.element);
            element.mode->setFromText(a.mode);
            element.params[0]->setIndex(a.first);
            element.params[1]->setIndex(a.second);
            element.name->setFromText(a.name);
        }
        for (int b = 0; b < 4; ++b)
        {
            user.getLayer(firstLayer)->getBlock(b)->led->setIndex(b != 1 ? 1 : 0);
            user.getLayer(firstLayer)->getBlock(b)->col->setIndex(b * 4 + 1);
            user.getElement(0, b, 1)->mode->setFromText(b < 2 ? "GPIO" : "OFF");
        }
        engine->fx->unit(2).assignedChannel().setInt(3, ncl::force);
        engine->waitIdle();
        for (int k = 0; k < 2; ++k)
            runtimes.push_back(std::make_unique<sfc::Ckpl_user>(k));
        // Lights the runtime gives: amber, yellow, red and green keys.
        for (int b = 0; b < 4; ++b)
            for (int e = 1; e < 3; ++e)
                if (auto* light = runtimes[0]->control(b, e)->getLedState())
                    light->setIndex(2 + (b + e) % 4);
    }

    ~RemoteShow()
    {
        // The tree threads call through the seams: they stop before the providers go.
        engine->stop();
        seams.reset();
    }

    static constexpr int firstLayer = 6;
    std::unique_ptr<CaudioEngine> engine;
    /** The program's providers: the function names of the assignments name their strips and groups. */
    std::unique_ptr<EngineSeams> seams;
    std::vector<std::unique_ptr<sfc::Ckpl_user>> runtimes;
    ShowPorts ports;
    sfc::RecordingDorvikBridge bridge;
    ncl::ScopedSeam<sfc::MidiPorts> portsSeam{sfc::midiPortsSeam, &ports};
    ncl::ScopedSeam<sfc::DorvikBridge> bridgeSeam{sfc::dorvikBridgeSeam, &bridge};
};

/** A Lissajous figure turning a little with each of the 16 blocks. */
std::unique_ptr<GonioScope> makeScope(gallery::Sheet& sheet)
{
    auto& source = sheet.keep(std::make_unique<std::array<uint8_t, 240>>());
    auto scope = std::make_unique<GonioScope>(0xffe69b10, false, source.data(), nullptr);
    for (int block = 0; block < 16; ++block)
    {
        for (int p = 0; p < 120; ++p)
        {
            const double t = (p + block * 120) * 0.05;
            source[(size_t) (2 * p)] = (uint8_t) (128 + 110 * std::sin(2.0 * t));
            source[(size_t) (2 * p + 1)] = (uint8_t) (128 + 110 * std::sin(3.0 * t + 0.4));
        }
        scope->listenCallback(GonioScope::updateTag, nullptr);
    }
    return scope;
}

void addRemoteWindowRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<RemoteShow>());
    auto& local = *show.engine->localControlEngine;
    auto& prefs = *local.localPrefs;

    prefs.customControls[0]->setIndex(RemoteShow::firstLayer);
    prefs.customControls[1]->setIndex(0);
    sheet.addRow("CustomControl",
                 gallery::cells(gallery::Cell("LAYER 1: FDR, PAN, FX, MON, lit keys",
                                              std::make_unique<CustomControl>(0, *show.runtimes[0])),
                                gallery::Cell("GPIO", std::make_unique<CustomControl>(1, *show.runtimes[1]))));

    local.selectedStrip->setIndex(2);
    sheet.addRow(
        "FxControl",
        gallery::cells(gallery::Cell("FX2 not inserted: dimmed preview, NONE",
                                     std::make_unique<FxControl>(1, nullptr, FxModelPages::forEffectsWindow())),
                       gallery::Cell("FX3 on CH 3, selected",
                                     std::make_unique<FxControl>(2, nullptr, FxModelPages::forEffectsWindow()))));

    local.localState->midiNodes[0]->encoder->setIndex(0);
    prefs.midiEnabled->setIndex(1);
    auto master = std::make_unique<DvControl>();
    prefs.midiEnabled->setIndex(0);
    sheet.addRow("DvControl", gallery::cells(gallery::Cell("MASTER, GAIN lit", std::move(master)),
                                             gallery::Cell("OFFLINE", std::make_unique<DvControl>())));

    prefs.midiDv2Active->setIndex(1);
    prefs.midiFaderLink->setIndex(1);
    prefs.dorvik1->setFromText("Dorvik One MIDI 1");
    prefs.dorvik2->setFromText("Dorvik-Ext MIDI 1");
    auto remote = std::make_unique<SetupRemote>(nullptr);
    remote->setSize(720, 400);
    sheet.addRow("SetupRemote", gallery::cells(gallery::Cell("extender in use, link on", std::move(remote))));

    sheet.addRow("GonioScope", gallery::cells(gallery::Cell("test pattern", makeScope(sheet))));
}
} // namespace

ZARN_GALLERY_SECTION("remote-windows", 54, addRemoteWindowRows);
