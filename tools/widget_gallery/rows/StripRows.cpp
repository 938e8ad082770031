// Gallery rows of the mixer strips, drawn from a real audio-engine tree set up as a small show: one strip of each
// kind (input, aux, bus, main, matrix) as section and editor channel strips (the section row ends with a DCA) and
// as fader strips, followed by the fader strip's other modes (sends on fader, DCA, send, effects parameter, MIDI,
// empty).
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "gui_modules/Meter.h"
#include "models/graphs/MeterLaw.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"

namespace
{
constexpr int stripWidth = 64;
constexpr int channelStripHeight = 432;
constexpr int faderStripHeight = 488;

/** The started, reset tree of the program, made into a small show while the editor is offline. */
struct StripShow
{
    StripShow() : engine(gallery::startShowEngine(setup, "strips")) {}

    static constexpr const char* setup[] = {
        // Channel 1: a vocal on local input 1 with phantom power, trim, gate, compressor, EQ, an effects insert.
        "/io.in.LCL.1.name=VOX,/io.in.LCL.1.col=9,/io.in.LCL.1.icon=101,/io.in.LCL.1.vph=1",
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.1.led=1,/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1",
        "/ch.1.in.set.trim=4.5,/ch.1.flt.lc=1,/ch.1.flt.lcf=120,/ch.1.flt.tf=1,/ch.1.flt.mdl=MAX",
        "/ch.1.proc=GDEI,/ch.1.gate.on=1,/ch.1.dyn.on=1,/ch.1.dyn.mdl=COMP,/ch.1.dynxo.type=LO",
        "/ch.1.eq.on=1,/ch.1.eq.2g=6,/ch.1.eq.2f=2k5,/ch.1.eq.2q=2,/ch.1.eq.hg=-4,/ch.1.eq.hf=8k",
        "/fx.1.mdl=HALL,/ch.1.preins.ins=FX1,/ch.1.preins.on=1",
        "/ch.1.main.1.on=1,/ch.1.main.1.lvl=0,/ch.1.main.2.on=1,/ch.1.main.2.lvl=-10",
        "/ch.1.send.1.on=1,/ch.1.send.1.lvl=0,/ch.1.send.2.on=1,/ch.1.send.2.lvl=-6,/ch.1.send.2.mode=POST",
        "/ch.1.send.3.on=1,/ch.1.send.3.mode=GRP,/ch.1.send.4.on=1,/ch.1.send.4.lvl=-3,/ch.1.send.4.pon=1",
        "/ch.1.send.MX1.on=1,/ch.1.send.MX1.lvl=-8,/ch.1.fdr=0",
        "/ch.1.tags='#D1,#M2'",
        // Aux 1: a stereo playback with delay.
        "/io.in.AUX.1.name='PB "
        "L/R',/aux.1.name=PLAYBACK,/aux.1.col=4,/aux.1.icon=606,/aux.1.led=1,/aux.1.in.conn.grp=AUX,/"
        "aux.1.in.conn.in=1",
        "/io.in.AUX.1.mode=ST,/aux.1.in.set.dlyon=1,/aux.1.eq.on=1,/aux.1.eq.lg=3,/aux.1.fdr=-5",
        // Bus 1: a monitor mix, mono, with an insert on a reduced-table unit.
        "/bus.1.name='MON 1',/bus.1.col=13,/bus.1.icon=520,/bus.1.led=1,/bus.1.busmono=1,/bus.1.dly.on=1",
        "/bus.1.eq.on=1,/bus.1.eq.3g=-5,/bus.1.eq.3f=400,/bus.1.dyn.mdl=COMP,/bus.1.dyn.on=1,/fx.9.mdl=GEQ,/"
        "bus.1.preins.ins=FX9",
        "/bus.1.preins.on=1,/bus.1.send.MX2.on=1,/bus.1.send.MX2.lvl=-4,/bus.1.fdr=-8",
        // Main 1: the PA, with its output delay and a dynamics.
        "/main.1.name=PA,/main.1.col=2,/main.1.icon=509,/main.1.led=1,/main.1.dly.on=1,/main.1.dyn.mdl=COMP,/"
        "main.1.dyn.on=1",
        "/main.1.eq.on=1,/main.1.eq.lg=2,/main.1.eq.hg=-2,/main.1.fdr=0",
        // Matrix 1: a delay line fed by the AES input as its direct input.
        "/mtx.1.name='DELAY L',/mtx.1.col=6,/mtx.1.icon=514,/mtx.1.led=1,/mtx.1.dir.on=1,/mtx.1.dir.in=AES",
        "/mtx.1.dir.lvl=-6,/mtx.1.dly.on=1,/mtx.1.eq.on=1,/mtx.1.fdr=-3",
        // DCA 1 with its members; bus 4 for the sends on fader.
        "/dca.1.name=VOCALS,/dca.1.col=9,/dca.1.icon=112,/dca.1.led=1,/dca.1.fdr=-2",
        "/ch.2.tags=#D1,/ch.3.tags=#D1,/aux.1.tags=#D1,/bus.1.tags=#D1,/cfg.mon.1.tags=#D1",
        "/bus.4.name='DRUM "
        "MON',/bus.4.col=12,/ch.5.name=KICK,/ch.5.col=14,/ch.5.in.conn.grp=LCL,/ch.5.in.conn.in=5,/ch.5.led=1,/"
        "ch.5.icon=200",
        "/ch.5.send.4.on=1,/ch.5.send.4.lvl=-4,/ch.5.send.4.mode=POST",
    };

    ae::Cchannel& strip(int index) { return *engine->strips[index]; }
    CcontrolEngine& local() { return *engine->localControlEngine; }
    CcontrolEngine& mirror() { return *engine->controlEngine; }

    std::unique_ptr<CaudioEngine> engine;
    // Meters show only while connected; the look above was worked out offline.
    const gallery::ShowConnected connected;
};

/** Lights every meter inside c as a running show would: the level meters a little apart, the gain meters a few
    segments. */
void lightMeters(juce::Component& c, int level)
{
    if (auto* meter = dynamic_cast<gui_modules::Meter*>(&c))
    {
        const bool levelType = meter->getType() <= graphs::meters::level16;
        if (levelType)
            meter->setLevel(level - 256 * 3 * meter->side, false);
        else
            meter->setLitCount(3);
        return;
    }
    for (auto* child : c.getChildren())
        lightMeters(*child, level);
}

/** A picture of c as it looks now. */
std::unique_ptr<juce::Component> frozen(juce::Component& c)
{
    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g(image);
    c.paintEntireComponent(g, true);
    auto picture = std::make_unique<juce::ImageComponent>();
    picture->setImage(image);
    picture->setSize(c.getWidth(), c.getHeight());
    return picture;
}

/** The five strips shown in each row: the first of each kind. */
struct Shown
{
    int strip;
    const char* caption;
    int level;
};
constexpr Shown shown[] = {{0, "input 1", -12 * 256},
                           {40, "aux 1", -20 * 256},
                           {48, "bus 1", -9 * 256},
                           {64, "main 1", -6 * 256},
                           {68, "matrix 1", -15 * 256}};

/** A section strip standing for DCA 1: the dots of its members. */
std::unique_ptr<juce::Component> dcaChannelStrip()
{
    auto dca = std::make_unique<ChannelStrip>(stripWidth, channelStripHeight, 0, false);
    dca->setDca(0);
    return dca;
}

void addChannelStripRows(gallery::Sheet& sheet)
{
    for (const bool editor : {false, true})
    {
        std::vector<gallery::Cell> cells;
        for (const auto& s : shown)
        {
            auto strip = std::make_unique<ChannelStrip>(stripWidth, channelStripHeight, s.strip, editor);
            strip->setChannel(s.strip);
            if (editor)
                strip->showViewMarker(4);
            lightMeters(*strip, s.level);
            cells.emplace_back(s.caption, std::move(strip));
        }
        if (!editor)
            cells.emplace_back("DCA 1", dcaChannelStrip());
        sheet.addRow(editor ? "ChannelStrip (editor, EQ view open)" : "ChannelStrip (section)", std::move(cells));
    }
}

void addFaderStripRows(gallery::Sheet& sheet, StripShow& show)
{
    std::vector<gallery::Cell> cells;
    for (const auto& s : shown)
    {
        auto strip = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, s.strip, false);
        strip->setChannel(s.strip);
        lightMeters(*strip, s.level);
        cells.emplace_back(s.caption, std::move(strip));
    }

    // The other modes follow the five kinds in the same row.
    auto& busMaster = *show.local().localState->busMaster;
    busMaster.setIndex(3);
    FaderChannelStrip sof(stripWidth, faderStripHeight, 4, false);
    sof.setChannel(4);
    lightMeters(sof, -10 * 256);
    // "busmaster" is one setting for all strips: this one is drawn now, while it names bus 4.
    cells.emplace_back("SoF bus 4", frozen(sof));
    busMaster.setIndex(28);

    auto dca = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, 8, false);
    dca->setDca(0);
    lightMeters(*dca, -8 * 256);
    cells.emplace_back("DCA 1", std::move(dca));

    auto send = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, 9, false);
    send->setSend(5, 3, false);
    lightMeters(*send, -14 * 256);
    cells.emplace_back("send 5>B4", std::move(send));

    auto fx = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, 10, false);
    fx->setFxUnit(0, 0);
    cells.emplace_back("FX 1 mix", std::move(fx));

    auto& layerSlot = *show.mirror().getArea(7)->getLayer(0)->getFader(0);
    layerSlot.assign(4, 7, 2, true);
    auto midi = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, 11, false);
    midi->setMidi(&layerSlot);
    cells.emplace_back("MIDI CC 7", std::move(midi));

    auto empty = std::make_unique<FaderChannelStrip>(stripWidth, faderStripHeight, 12, false);
    empty->showEmpty(12);
    cells.emplace_back("empty 13", std::move(empty));
    sheet.addRow("FaderChannelStrip", std::move(cells));
}

void addStripRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<StripShow>());
    addChannelStripRows(sheet);
    addFaderStripRows(sheet, show);
}
} // namespace

ZARN_GALLERY_SECTION("strips", 24, addStripRows);
