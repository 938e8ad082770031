// Gallery rows of the EQ model selector's tiles, drawn from a real tree: a channel's current model outlined in
// amber beside one it does not run, the bus side's own model, and a tile without a model, dimmed.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cchannel.h"
#include "models/eq/Cequalizer.h"
#include "views/EqFrame.h"

namespace
{
/** Channel 1 runs "VANTA EQ4", bus 1 "TAVI 560 GEQ". */
struct EqModelShow
{
    static constexpr const char* setup[] = {"/ch.1.name=VOX"};

    EqModelShow() : engine(gallery::startShowEngine(setup, "eq-models"))
    {
        for (int strip : {0, 48})
            engine->strips[strip]->eq->modelParam()->setIndex(6);
    }

    std::unique_ptr<CaudioEngine> engine;
};

std::unique_ptr<EqFrame> tile(int image, int strip, int modelRow)
{
    auto frame = std::make_unique<EqFrame>(image);
    frame->setModelRow(modelRow);
    frame->setStrip(strip);
    return frame;
}

void addEqModelRows(gallery::Sheet& sheet)
{
    sheet.keep(std::make_unique<EqModelShow>());
    constexpr int channel1 = 0;
    constexpr int bus1 = 48;
    sheet.addRow("EqFrame", gallery::cells(gallery::Cell("channel: current model", tile(6, channel1, 6)),
                                           gallery::Cell("channel: another model", tile(0, channel1, 0)),
                                           gallery::Cell("bus: its own model, current", tile(7, bus1, 6)),
                                           gallery::Cell("no model row: dimmed", tile(3, channel1, -1))));
}
} // namespace

ZARN_GALLERY_SECTION("eq-models", 57, addEqModelRows);
