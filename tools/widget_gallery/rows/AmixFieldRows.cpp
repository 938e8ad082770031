// Gallery rows of the automix columns, drawn from a real audio-engine tree: a channel active in X, one active in Y,
// one whose insert is switched off, and an unbound column.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cautomix.h"
#include "ce/CcontrolEngine.h"
#include "views/AmixField.h"

namespace
{
/** Three channels in automix with names, colours and icons; the third one's post insert is off. */
struct AmixShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.2.name=GUEST,/ch.2.col=5,/ch.2.icon=102,"
        "/ch.3.name=PANEL,/ch.3.col=14,/ch.3.icon=103",
        "/ch.1.postins.mode=AUTO_X,/ch.2.postins.mode=AUTO_Y,/ch.3.postins.mode=AUTO_Y,/ch.1.postins.on=1,"
        "/ch.2.postins.on=1,/ch.3.postins.on=0,/ch.1.postins.w=3,/ch.2.postins.w=-2,/cfg.amix.x=1,/cfg.amix.y=1"};

    AmixShow() : engine(gallery::startShowEngine(setup, "automix columns")) {}
    ~AmixShow() { engine->stop(); }

    std::unique_ptr<CaudioEngine> engine;
};

void addAmixFieldRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<AmixShow>());
    auto& automix = *show.engine->config->automix;
    const AmixField::Nodes nodes{show.engine->localControlEngine->selectedStrip, automix.x, automix.y,
                                 ae::MeterReadings(show.engine.get())};
    show.engine->localControlEngine->selectedStrip->setIndex(0);
    auto column = [&](int k, int strip)
    {
        auto field = std::make_unique<AmixField>(AmixField::width, AmixField::height, k, show.engine->strips[0], nodes);
        field->setChannel(strip);
        return field;
    };
    sheet.addRow("AmixField", gallery::cells(gallery::Cell("active in X, selected", column(0, 0)),
                                             gallery::Cell("active in Y", column(1, 1)),
                                             gallery::Cell("inactive: insert off", column(2, 2)),
                                             gallery::Cell("unbound", column(3, -1))));
}
} // namespace

ZARN_GALLERY_SECTION("inserts", 63, addAmixFieldRows);
