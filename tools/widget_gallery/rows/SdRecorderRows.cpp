// Gallery rows of the SD recorder's parts, drawn from a real tree: the tape machine with reels and with one and two
// meter boxes, the transport strip in its four looks, the time bar in "PLAY", "A->B" stopped and "LOOP" playing, a
// marker bar with a selected tag, and the SD card settings pop-up with its format confirmation. The card's state
// changes between the cells, so each cell is the part's picture taken in its state.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Ccards.h"
#include "ce/CcontrolEngine.h"
#include "recorder/BandControl.h"
#include "recorder/BandMaschine.h"
#include "recorder/MarkerBar.h"
#include "recorder/SdCardSettings.h"
#include "recorder/TimeBar.h"
#include "shell/SdRecorderRules.h"

namespace
{
struct RecorderShow
{
    static constexpr const char* setup[] = {"/ch.1.name=REC"};

    RecorderShow() : engine(gallery::startShowEngine(setup, "sd-recorder")), nodes(SdRecorderNodes::of(*engine)) {}

    ae::Czarnlive_stat& stat() { return engine->cards->stat(0); }

    /** Values as the console would report them, delivered to the parts now. */
    void report(std::initializer_list<std::pair<ncl::Cpar*, float>> values)
    {
        for (const auto& [par, value] : values)
        {
            par->setValue(value, ncl::force, 1);
            par->dispatchPendingMessages();
        }
        engine->waitIdle();
    }

    std::unique_ptr<CaudioEngine> engine;
    SdRecorderNodes nodes;
};

/** The part's picture now, as the cell shows it. */
std::unique_ptr<juce::Component> pictureOf(juce::Component& part)
{
    auto picture = std::make_unique<juce::ImageComponent>();
    picture->setImage(part.createComponentSnapshot(part.getLocalBounds(), true, 1.0f));
    picture->setSize(part.getWidth(), part.getHeight());
    return picture;
}

void lightMeters(SDMeterBox& box, int seed)
{
    for (int i = 0; i < SDMeterBox::meterCount; ++i)
        box.meter(i).setLevel(-256 * ((i * 7 + seed) % 30), false);
}

void addSdRecorderRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<RecorderShow>());
    auto& cards = *show.engine->cards;
    auto& stat = show.stat();
    auto& mode = cards.cfg(0).playmode;

    show.report({{&stat.sessionpos, 1},
                 {&stat.sessionlen, 600000.0f},
                 {&stat.etime, 3723450.0f},
                 {&cards.battstate, 1},
                 {&cards.meters, 0},
                 {&stat.state, sdrec::statePlay}});
    BandMaschine reels(608, 204, 0, false, show.nodes);
    auto reelsPicture = pictureOf(reels);
    show.report({{&cards.meters, 1}});
    BandMaschine single(608, 204, 0, false, show.nodes);
    lightMeters(*single.getMeterBox(0), 0);
    auto singlePicture = pictureOf(single);
    show.report({{&cards.battstate, 2}, {&stat.state, sdrec::stateRec}});
    // Narrower than in the window, so that it fits the sheet: it draws nothing right of its state icon.
    BandMaschine linked(900, 204, 0, true, show.nodes);
    lightMeters(*linked.getMeterBox(0), 3);
    lightMeters(*linked.getMeterBox(1), 11);
    sheet.addRow("BandMaschine", gallery::cells(gallery::Cell("reels, playing, battery good", std::move(reelsPicture)),
                                                gallery::Cell("one meter box, playing", std::move(singlePicture))));
    sheet.addRow("BandMaschine (linked)",
                 gallery::cells(gallery::Cell("two meter boxes, recording, battery low", pictureOf(linked))));

    BandControl strip(608, 64, 0, 0, show.nodes);
    std::vector<gallery::Cell> looks;
    looks.emplace_back("REC", pictureOf(strip));
    show.report({{&stat.sessionpos, 0}, {&stat.sdstate, 1}, {&stat.state, sdrec::stateStop}});
    looks.emplace_back("STOP, no session, card ready", pictureOf(strip));
    show.report({{&stat.sessionpos, 1}, {&stat.markers, 3}, {&stat.markerpos, 1}});
    looks.emplace_back("STOP, session, marker 1 of 3", pictureOf(strip));
    show.report({{&stat.markerpos, 2}, {&stat.state, sdrec::statePlay}});
    looks.emplace_back("PLAY, marker 2 of 3", pictureOf(strip));
    sheet.addRow("BandControl", std::move(looks));

    show.report({{&stat.etime, 150000.0f}, {&stat.start, 60000.0f}, {&stat.stop, 420000.0f}, {&mode, sdrec::modePlay}});
    TimeBar bar(576, 64, 0, show.nodes);
    std::vector<gallery::Cell> bars;
    bars.emplace_back("PLAY mode, playing", pictureOf(bar));
    show.report({{&stat.state, sdrec::stateStop}, {&mode, sdrec::modeAToB}, {&stat.etime, 240000.0f}});
    bars.emplace_back("A->B, stopped", pictureOf(bar));
    show.report({{&stat.state, sdrec::statePlay}, {&mode, sdrec::modeLoop}, {&stat.etime, 300000.0f}});
    bars.emplace_back("LOOP, playing", pictureOf(bar));
    sheet.addRow("TimeBar", std::move(bars));

    const char* times[] = {"00:00:30.00", "00:02:00.00", "00:04:10.00", "00:06:45.50", "00:09:00.00"};
    stat.markerlist.setCount(5);
    for (unsigned i = 0; i < 5; ++i)
        stat.markerlist.setItem(i, times[i]);
    show.report({{&stat.markers, 5}, {&stat.markerpos, 3}});
    MarkerBar markers(592, 32, 0, 10, show.nodes);
    sheet.addRow("MarkerBar", gallery::cells(gallery::Cell("5 markers, the third selected", pictureOf(markers))));

    SdCardSettings settings(520, 440, 70, 20, show.nodes);
    auto plain = pictureOf(settings);
    settings.buttonClicked(&settings.getFormatButton(1));
    sheet.addRow("SdCardSettings", gallery::cells(gallery::Cell("options", std::move(plain)),
                                                  gallery::Cell("FORMAT SD CARD 2 asks", pictureOf(settings))));
    stat.markerlist.setCount(0);
}
} // namespace

ZARN_GALLERY_SECTION("sdrecorder", 90, addSdRecorderRows);
