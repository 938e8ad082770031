// Gallery rows of the dynamics model chooser's tiles, drawn from a real tree: the model a channel's dynamics runs,
// outlined in amber, beside models it does not run, and an aux's tile for a model its slot offers.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cchannel.h"
#include "models/dynamics/Cdynamics.h"
#include "views/DynFrame.h"

namespace
{
/** Channel 1's dynamics runs the built-in compressor (model id 13, list entry 13). */
struct DynModelShow
{
    static constexpr const char* setup[] = {"/ch.1.name=VOX"};

    DynModelShow() : engine(gallery::startShowEngine(setup, "dyn-models"))
    {
        engine->strips[0]->dynamics->getModel().setIndex(13);
    }

    std::unique_ptr<CaudioEngine> engine;
};

std::unique_ptr<DynFrame> tile(ae::Cdynamics& node, int listIndex)
{
    auto frame = std::make_unique<DynFrame>(listIndex);
    frame->setNode(&node);
    return frame;
}

void addDynModelRows(gallery::Sheet& sheet)
{
    auto show = std::make_unique<DynModelShow>();
    auto& channel = *show->engine->strips[0]->dynamics;
    auto& aux = *show->engine->strips[40]->dynamics;
    sheet.keep(std::move(show));
    sheet.addRow("DynFrame", gallery::cells(gallery::Cell("channel: current model", tile(channel, 13)),
                                            gallery::Cell("channel: the gate", tile(channel, 0)),
                                            gallery::Cell("channel: another model", tile(channel, 20)),
                                            gallery::Cell("aux: its slot's list", tile(aux, 5))));
}
} // namespace

ZARN_GALLERY_SECTION("dyn-models", 58, addDynModelRows);
