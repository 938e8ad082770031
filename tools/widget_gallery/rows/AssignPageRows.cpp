// Gallery rows of the custom-controls assignment page, drawn from a real tree: a block on a colour layer (encoder and
// both buttons assigned, one named, one not) and on the GPIO layer, each list with characteristic rows, and the
// colour pop-up.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineSeams.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "surface/pages/AssignBlock.h"
#include "surface/pages/AssignChannelTable.h"
#include "surface/pages/AssignColorSelect.h"
#include "surface/pages/AssignParamTable.h"
#include "surface/pages/AssignTargetTable.h"

namespace
{
// Both numbers serve twice: as the layer passed to the user controls and as the index set on the
// two layer parameters below, so the assigned layer and the displayed layer stay the same.
constexpr int layer1 = 6;
constexpr int gpioLayer = 0;

/** The started tree with named strips and groups, LAYER 1's first block assigned and the GPIO layer's buttons. */
struct AssignShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.2.name=GTR,/ch.2.col=4,/bus.1.name=MON1",
        "/bus.2.name=MON2,/bus.2.col=6,/dca.1.name=DRUMS,/dca.2.name=VOX,/fx.1.mdl=HALL,/fx.2.mdl=ST-DL"};

    // The engine is started first because the seams are built from the running engine. Members are
    // initialised in the order of their declaration, so engine must stay declared before seams.
    AssignShow()
        : engine(gallery::startShowEngine(setup, "assignment page")), seams(std::make_unique<EngineSeams>(*engine))
    {
        auto& user = *engine->controlEngine->userControls;
        // Fills one element: its mode by text, its two parameters by index, then its name. For
        // example, the MUTE call below gives block 0's element 1 the parameter indices 1 and 0 and
        // the name KICK. The element is dereferenced unchecked, so layer, block and element must
        // exist.
        auto set = [&user](int layer, int block, int element, const char* mode, int first, int second, const char* name)
        {
            auto& e = *user.getElement(layer, block, element);
            e.mode->setFromText(mode);
            e.params[0]->setIndex(first);
            e.params[1]->setIndex(second);
            e.name->setFromText(name);
        };
        set(layer1, 0, 0, "FDR", 0, 0, "");
        set(layer1, 0, 1, "MUTE", 1, 0, "KICK");
        set(layer1, 0, 2, "SPILL", 1, 2, "");
        set(layer1, 1, 1, "FDRPAGE", 0, 0, "");
        set(layer1, 1, 2, "DAWBTN", 0, 0, "");
        set(layer1, 2, 1, "FXPAR", 1, 0, "");
        set(gpioLayer, 0, 1, "GPIO", 2, 0, "");
        // The colour pop-up of the last row binds to these same two parameters, so it opens on
        // colour index 4 with the LED parameter at index 1.
        auto* block = user.getLayer(layer1)->getBlock(0);
        block->led->setIndex(1);
        block->col->setIndex(4);
        // Lets the engine finish with the edits above before any widget is built on them.
        engine->waitIdle();
        blockSelect.defineInt("", nullptr, 0, 0, 3);
        elementSelect.defineInt("", nullptr, 0, 0, 2);
        // Two layer parameters instead of one, because blocks of both layers stand side by side in
        // the same row and each needs its own layer value.
        layerAt1.defineInt("", nullptr, 0, -5, 25);
        layerAt1.setIndex(layer1);
        layerAtGpio.defineInt("", nullptr, 0, -5, 25);
        layerAtGpio.setIndex(gpioLayer);
        elementSelect.setIndex(1);
    }

    // The engine stops while the seams still exist, then the seams go, and the engine object
    // itself is destroyed last, with the members.
    ~AssignShow()
    {
        engine->stop();
        seams.reset();
    }

    // Looks up an element of LAYER 1 only and returns the engine's own object, not a copy: an
    // index set through it is seen by whatever else is bound to that element.
    ce::CuserControlElement& element(int block, int which)
    {
        return *engine->controlEngine->userControls->getElement(layer1, block, which);
    }

    app::assign::RowSources sources() const { return {*engine, engine->controlEngine, engine->localControlEngine}; }

    std::unique_ptr<CaudioEngine> engine;
    std::unique_ptr<EngineSeams> seams;
    ncl::CparInt blockSelect{nullptr};
    ncl::CparInt elementSelect{nullptr};
    ncl::CparInt layerAt1{nullptr};
    ncl::CparInt layerAtGpio{nullptr};
};

// The block is handed references into show, so show must outlive it. Without local preferences it
// gets a null console model instead. It is bound before it is returned, so a caller can put it
// straight into a cell.
std::unique_ptr<AssignBlock> makeBlock(AssignShow& show, ncl::Cpar& layer, int index)
{
    auto* prefs = show.engine->localControlEngine->localPrefs;
    auto block = std::make_unique<AssignBlock>(
        index, *show.engine->controlEngine->userControls,
        AssignSelection{layer, show.blockSelect, show.elementSelect, prefs != nullptr ? prefs->consoleModel : nullptr});
    block->rebind();
    return block;
}

void addAssignPageRows(gallery::Sheet& sheet)
{
    // The sheet owns the tree from here on. It drops its rows before its kept objects, so the
    // widgets below are gone before the engine they are bound to.
    auto& show = sheet.keep(std::make_unique<AssignShow>());
    sheet.addRow("AssignBlock",
                 gallery::cells(gallery::Cell("LAYER 1: FDR, named MUTE, SPILL", makeBlock(show, show.layerAt1, 0)),
                                gallery::Cell("LAYER 1: FDR PAGE, DAW", makeBlock(show, show.layerAt1, 1)),
                                gallery::Cell("GPIO", makeBlock(show, show.layerAtGpio, 0))));

    auto functions = std::make_unique<AssignTargetTable>(268, 338);
    functions->bind(show.element(0, 1).mode, false, true);
    auto spill = std::make_unique<AssignParamTable>(268, 338, show.sources());
    auto& spiller = show.element(0, 2);
    // Replaces the index 2 from the constructor with 34 before the list is bound, so the list is
    // built with that target as its current one.
    spiller.params[1]->setIndex(34);
    // The last argument is the index of the parameter passed first: 1 here with params[1], and 0
    // for the DAW list, which passes params[0] in both places.
    spill->bind(spiller.params[1], spiller.params[0], true, spiller.getType(), false, 1);
    auto banks = std::make_unique<AssignParamTable>(268, 338, show.sources());
    auto& pager = show.element(1, 1);
    banks->bind(pager.params[1], pager.params[0], true, pager.getType(), false, 1);
    auto daw = std::make_unique<AssignParamTable>(268, 338, show.sources());
    auto& dawKey = show.element(1, 2);
    daw->bind(dawKey.params[0], dawKey.params[0], true, dawKey.getType(), false, 0);
    sheet.addRow("Assignment lists", gallery::cells(gallery::Cell("FUNCTION (button)", std::move(functions)),
                                                    gallery::Cell("SPILL targets", std::move(spill)),
                                                    gallery::Cell("FADER PAGE banks", std::move(banks)),
                                                    gallery::Cell("DAW buttons greyed", std::move(daw))));

    // Unit 3 takes the first model with a switch, so that a row shows " (SW)".
    auto& unit = show.engine->fx->unit(2);
    // Looks for a two-step parameter among the unit's first 40. It reads the model loaded at that
    // moment, so the answer changes as the loop below moves on.
    auto hasSwitch = [&unit]
    {
        for (int c = 0; c < 40; ++c)
            if (unit.param(c)->getSteps() == 2)
                return true;
        return false;
    };
    // Runs not at all if the unit already has a switch, and otherwise stops at the first model
    // that has one. If none does, the unit stays on the last model tried.
    for (int model = 1; model < unit.model().getSteps() && !hasSwitch(); ++model)
    {
        unit.model().setIndex(model);
        // The next hasSwitch call reads the parameters of the new model, so the engine has to take
        // up the change first.
        show.engine->waitIdle();
    }
    auto fx = std::make_unique<AssignFxParamTable>(268, 338, *show.engine);
    auto& fxKey = show.element(2, 1);
    // Units count from 0, so index 2 is unit 3, the one searched above; bind below gets the same
    // 2.
    fxKey.params[0]->setIndex(2);
    // Points the key at the first two-step parameter: if that is number 5, params[1] becomes 5.
    // With no match it keeps the 0 from the constructor.
    for (int c = 0; c < 40; ++c)
        if (unit.param(c)->getSteps() == 2)
        {
            fxKey.params[1]->setIndex(c);
            break;
        }
    fx->bind(fxKey.params[1], true, 2, false);
    auto strips = std::make_unique<AssignChannelTable>(268, 338, *show.engine);
    strips->bind(show.element(0, 1).params[0], true, 76, 0);
    auto sends = std::make_unique<AssignChannelTable>(268, 338, *show.engine);
    sends->bind(show.element(0, 2).params[0], false, 28, 48);
    auto colours = std::make_unique<AssignColorSelect>();
    auto* block = show.engine->controlEngine->userControls->getLayer(layer1)->getBlock(0);
    colours->bind(block->col, block->led);
    sheet.addRow("Assignment lists and colour",
                 gallery::cells(gallery::Cell("FX PAR (SW)", std::move(fx)), gallery::Cell("strips", std::move(strips)),
                                gallery::Cell("send targets", std::move(sends)),
                                gallery::Cell("COLOR", std::move(colours))));
}
} // namespace

ZARN_GALLERY_SECTION("assignment", 86, addAssignPageRows);
