// Gallery rows of the effects-slot frames and the model chooser's tile, drawn from a real audio-engine tree: free
// frames, frames inserted pre and post, a selected frame, one with a drop column, full frames with their encoder
// and meters, and tiles of the model chooser.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Meter.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "views/FxSelect.h"
#include "views/FxSlotFrame.h"

namespace
{
/** The started, reset tree with named strips and four units given models, two of them inserted. */
struct FxSlotShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/bus.3.name=DRUMS,/bus.3.col=5,/bus.3.icon=200",
        "/fx.1.mdl=HALL,/fx.2.mdl=ST-DL,/fx.3.mdl=PLATE,/fx.10.mdl=GEQ"};

    FxSlotShow() : engine(gallery::startShowEngine(setup, "effects slots"))
    {
        auto& fx = *engine->fx;
        fx.unit(0).assignedChannel().setInt(1, ncl::force);
        fx.unit(1).assignedChannel().setInt(51, ncl::force);
        fx.unit(1).assignedPosition().setInt(1, ncl::force);
        engine->strips[0]->preInsert->on->setIndex(1, ncl::force);
        engine->waitIdle();
    }

    ~FxSlotShow() { engine->stop(); }

    std::unique_ptr<CaudioEngine> engine;
};

std::unique_ptr<FxSlotFrame> smallFrame(int slot, bool selected, bool dropColumn = false)
{
    const int width = FxSlotFrame::chooserWidth + (dropColumn ? FxSlotFrame::dropColumnWidth : 0);
    auto frame =
        std::make_unique<FxSlotFrame>(width, FxSlotFrame::chooserHeight, slot, nullptr, false, true, false, dropColumn);
    frame->setSelected(selected);
    return frame;
}

std::unique_ptr<FxSlotFrame> fullFrame(int slot)
{
    auto frame = std::make_unique<FxSlotFrame>(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, slot, nullptr, true,
                                               false, true, false);
    // Levels as a running show would give them: the gallery has no meter datagrams.
    frame->getMeter(0)->setLevel(-6 * 256, false);
    frame->getMeter(1)->setLevel(-14 * 256, false);
    return frame;
}

void addFxSlotRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<FxSlotShow>());
    show.engine->localControlEngine->pageIndex->setIndex(14);

    sheet.addRow("FxSlotFrame", gallery::cells(gallery::Cell("FX4 free", smallFrame(3, false)),
                                               gallery::Cell("FX1 on CH 1, pre", smallFrame(0, false)),
                                               gallery::Cell("FX2 on BUS 3, post, selected", smallFrame(1, true)),
                                               gallery::Cell("FX3 with drop column", smallFrame(2, false, true))));
    sheet.addRow("FxSlotFrame full", gallery::cells(gallery::Cell("FX1 on CH 1, insert on, meters", fullFrame(0)),
                                                    gallery::Cell("FX3 model, not inserted: dimmed", fullFrame(2)),
                                                    gallery::Cell("FX5 free: add", fullFrame(4))));

    auto tile = [](int slot, int step)
    {
        auto frame = std::make_unique<FxFrame>(FxFrame::width, FxFrame::height, 0, slot);
        frame->setModel(step);
        return frame;
    };
    sheet.addRow("FxFrame", gallery::cells(gallery::Cell("HALL REVERB on FX1, current", tile(0, 2)),
                                           gallery::Cell("STEREO DELAY", tile(0, 19)),
                                           gallery::Cell("GRAPHIC EQ on FX10, current", tile(9, 2)),
                                           gallery::Cell("BRISA ANALOGUE", tile(9, 23))));
}
} // namespace

ZARN_GALLERY_SECTION("fx-slots", 60, addFxSlotRows);
