// Gallery rows of the fader source fields and the fader-layer page's slots, drawn from a real tree: DCA with and
// without icon, MIDI, a send available and "n/a", an effects parameter inserted pre, post and not at all, the
// effects control field with its fader and its short and tall switch, one slot of each fader type, the mini-map
// tiles and the scroll thumb.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "models/fx/Cfxunit.h"
#include "strips/DcaField.h"
#include "strips/FxParField.h"
#include "strips/MidiField.h"
#include "strips/S2BusField.h"
#include "strips/StripNodes.h"
#include "surface/pages/FaderSlot.h"
#include "surface/pages/FrameSlots.h"
#include "surface/pages/SmallSlot.h"

namespace
{
// A started tree with three effects units in different insert states, and eight faders on one
// layer, each assigned a different source type.
struct SourceShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name=KICK,/ch.1.col=1,/ch.5.name=BASS,/ch.5.col=6,/ch.9.name=VOX,/ch.9.col=9",
        "/bus.3.name='MON 3',/bus.3.col=13,/dca.1.name=DRUMS,/dca.1.col=9,/dca.1.icon=200,/dca.2.name=VOX",
        "/dca.2.col=3"};

    SourceShow() : engine(gallery::startShowEngine(setup, "faderSources"))
    {
        for (int u = 0; u < 3; ++u)
            strips::fxUnitAt(u)->model().setIndex(1, ncl::force);
        // Unit 1 pre-insert on channel 5, unit 2 post-insert on channel 9, unit 3 not inserted.
        strips::fxUnitAt(0)->assignedChannel().setIndex(5, ncl::force);
        // Position 0 is the pre insert and 1 the post insert. Channel numbers count from one here,
        // which leaves 0 to mean "not inserted" for the third unit.
        strips::fxUnitAt(0)->assignedPosition().setIndex(0, ncl::force);
        strips::fxUnitAt(1)->assignedChannel().setIndex(9, ncl::force);
        strips::fxUnitAt(1)->assignedPosition().setIndex(1, ncl::force);
        strips::fxUnitAt(2)->assignedChannel().setIndex(0, ncl::force);
        auto& layer = *engine->controlEngine->getArea(ce::editArea)->getLayer(9);
        // Each row holds the source type and the two numbers passed with it. The type equals the
        // fader's index, and the first number counts from one: {1, 5, 0} is CH 5 and {3, 1, 0} is
        // DCA 1. The captions for the FaderSlot row follow this order.
        const int rows[][3] = {{0, 0, 0}, {1, 5, 0}, {2, 3, 0}, {3, 1, 0}, {4, 7, 2}, {5, 5, 2}, {6, 0, 0}, {7, 1, 20}};
        for (int g = 0; g < 8; ++g)
            layer.getFader(g)->assign(rows[g][0], rows[g][1], rows[g][2], ncl::force);
        // The fields below read the tree, so the forced changes have to be settled first.
        engine->waitIdle();
    }

    // Has to name the same area and layer that the constructor filled; g runs from 0 to 7.
    ce::Cfader* fader(int g) { return engine->controlEngine->getArea(ce::editArea)->getLayer(9)->getFader(g); }

    std::unique_ptr<CaudioEngine> engine;
};

// Source and destination count from zero, unlike the channel numbers in the setup: source 4 is CH
// 5, 64 is main 1, and -1 follows the selected strip. Destination 2 is bus 3 and 21 is MTX 2.
std::unique_ptr<S2BusField> sendField(int source, int dest, bool busSource)
{
    auto field = std::make_unique<S2BusField>(80, 48, source);
    field->setBus(dest, busSource);
    return field;
}

// Shows a unit's mix parameter; whether it reads pre, post or not inserted comes from the
// assignment made in SourceShow.
std::unique_ptr<FxParField> fxHeader(int unit)
{
    auto field = std::make_unique<FxParField>(80, 48);
    field->setParameter(&strips::fxUnitAt(unit)->fxMix(), unit);
    return field;
}

// The parameter decides the control: the mix gets a fader, a two-value parameter the short switch
// and a three-value one the tall switch. insertSwitch adds the insert switch.
std::unique_ptr<FxInfoField> fxControl(ncl::Cpar* par, int unit, bool insertSwitch)
{
    auto field = std::make_unique<FxInfoField>(80, 438);
    field->setParameter(par, unit, insertSwitch);
    return field;
}

void addFaderSourceRows(gallery::Sheet& sheet)
{
    // Has to come first: strips::dcaAt and strips::fxUnitAt take no engine and rely on the tree
    // started here. The sheet keeps it for as long as the fields need it.
    auto& show = sheet.keep(std::make_unique<SourceShow>());
    sheet.addRow("DcaField",
                 gallery::cells(gallery::Cell("DCA 1 with icon", std::make_unique<DcaField>(80, 64, strips::dcaAt(0))),
                                gallery::Cell("DCA 2 no icon", std::make_unique<DcaField>(80, 64, strips::dcaAt(1)))));
    auto midi = std::make_unique<MidiField>(80, 48);
    // The channel counts from zero, so 15 is shown as CH 16.
    midi->setMidi(15, 127);
    sheet.addRow("MidiField", gallery::cells(gallery::Cell("CH 16, 127", std::move(midi))));
    sheet.addRow("S2BusField", gallery::cells(gallery::Cell("CH 5 > MON 3", sendField(4, 2, true)),
                                              gallery::Cell("selected > MTX 2", sendField(-1, 21, false)),
                                              gallery::Cell("main 1 > bus: n/a", sendField(64, 2, true))));
    sheet.addRow("FxParField",
                 gallery::cells(gallery::Cell("pre insert", fxHeader(0)), gallery::Cell("post insert", fxHeader(1)),
                                gallery::Cell("not inserted", fxHeader(2))));
    // Owned by the sheet, because the field goes on using the parameter after this function ends.
    // The range 0 to 1 gives it two values.
    auto& twoSteps = sheet.makeParameter();
    twoSteps.defineInt("", nullptr, 0, 0, 1);
    auto& threeSteps = sheet.makeParameter();
    // Named steps, as an effects model's three-way switch has.
    static const char* const threeNames[] = {"LOW", "MID", "HIGH"};
    // The names are static so that they last as long as the sheet's parameter, beyond this
    // function.
    threeSteps.defineEnum("", nullptr, 0, 3, threeNames, false);
    sheet.addRow("FxInfoField", gallery::cells(gallery::Cell("FX MIX fader, insert switch",
                                                             fxControl(&strips::fxUnitAt(0)->fxMix(), 0, true)),
                                               gallery::Cell("short switch", fxControl(&twoSteps, 1, false)),
                                               gallery::Cell("tall switch", fxControl(&threeSteps, 1, false))));
    // One caption for each assignment row in SourceShow, in the same order; a ninth type would
    // need both tables and both loop bounds changed.
    const char* const captions[] = {"OFF", "CH 5", "BUS 3", "DCA 1", "MIDI", "SEND", "FX MIX", "SENDS"};
    std::vector<gallery::Cell> slots;
    for (int g = 0; g < 8; ++g)
    {
        auto slot = std::make_unique<FaderSlot>(80, 48, g, nullptr);
        slot->bind(show.fader(g));
        slots.emplace_back(captions[g], std::move(slot));
    }
    sheet.addRow("FaderSlot", std::move(slots));
    // Stands alone without the page that would normally place it, so its size is set by hand.
    auto thumb = std::make_unique<FrameSlots>(nullptr);
    thumb->setSize(94, 26);
    // Slots count from zero, so 0 and 95 are mini slots 1 and 96.
    sheet.addRow("SmallSlot, FrameSlots", gallery::cells(gallery::Cell("mini slot 1", std::make_unique<SmallSlot>(0)),
                                                         gallery::Cell("mini slot 96", std::make_unique<SmallSlot>(95)),
                                                         gallery::Cell("thumb, 4 strips", std::move(thumb))));
}
} // namespace

ZARN_GALLERY_SECTION("faderlayers", 92, addFaderSourceRows);
