// Gallery rows of the fader layers, drawn from a real tree: the name editor in its layer, session and tag modes, the
// left, right and compact surface replicas with a framed strip and shaded scroll keys, the fader-layer channel
// picker with its marks and with its alert, and DCA tiles with and without their meters.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "app/ZarnSurface.h"
#include "ce/CcontrolEngine.h"
#include "popups/ChannelSelect.h"
#include "popups/NameEditor.h"
#include "popups/UserChannelSelect.h"
#include "resources/ImageCatalogue.h"

namespace
{
/** The started tree with named strips and DCAs and surface layers that reach past their visible strips. */
struct LayerShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name=KICK,/ch.1.col=1,/ch.1.icon=200,/ch.2.name=SNARE,/ch.2.col=1,/ch.3.name='HI HAT',/ch.3.col=2",
        "/ch.5.name=BASS,/ch.5.col=6,/ch.5.icon=300,/ch.9.name=VOX,/ch.9.col=9,/ch.33.name=KEYS,/ch.33.col=13",
        "/bus.1.name='MON 1',/bus.1.col=13,/dca.1.name=DRUMS,/dca.1.col=9,/dca.1.icon=200,/dca.2.name=VOX",
        "/dca.2.col=3"};

    LayerShow() : engine(gallery::startShowEngine(setup, "faderlayers"))
    {
        auto& mirror = *engine->controlEngine;
        auto& local = *engine->localControlEngine;
        // Left: 16 channels on a 24-fader layer, so "12 >" leads on; right: offset 4 of 8 assigned faders.
        fill(mirror, 0, 16, "DRUMS");
        fill(mirror, 2, 8, "FX RET");
        fill(mirror, 3, 14, "STAGE");
        mirror.getArea(2)->getLayer(0)->getFader(5)->assign(ce::faderDca, 1, 0, true);
        local.getArea(2)->getLayer(0)->offset->setIndex(4);
        for (int kind = 0; kind < Clocalprefs::surfaceCount - 1; ++kind)
            local.localPrefs->surfaces[kind]->layer->setIndex(0);
        local.selectedStrip->setIndex(1);
        // The start-up counts the editor's layers; the picker marks what the count covers.
        for (int layer = 0; layer < Clocal::editLayers; ++layer)
            local.localState->updateLayerStripCount(layer);
    }

    static void fill(CcontrolEngine& mirror, int area, int count, const char* name)
    {
        auto& layer = *mirror.getArea(area)->getLayer(0);
        layer.name->setFromText(name);
        for (int f = 0; f < count; ++f)
            layer.getFader(f)->assign(f % 5 == 4 ? ce::faderBus : ce::faderChannel, f + 1, 0, true);
    }

    std::unique_ptr<CaudioEngine> engine;
};

/** A host for DCA tiles that only marks them. */
struct MarkingHost : ChannelSelectHost
{
    void channelToggled(int, bool) override {}
};

std::unique_ptr<NameEditor> nameEditorIn(int mode, ncl::Cpar* target, const char* title, int maxLength)
{
    const bool layer = mode == NameEditor::layerEdit;
    auto editor = std::make_unique<NameEditor>(layer, maxLength, layer);
    NameEditor::Request request;
    request.target = target;
    request.title = title;
    request.actionText = "SET|TAG";
    request.actionIcon = resources::getImage("doneButtonX16Y16_png");
    request.closeText = layer ? "DONE" : "CLOSE";
    request.mode = mode;
    request.width = layer ? 520 : 464;
    request.height = layer ? 112 : 160;
    editor->setup(request);
    return editor;
}

void addFaderLayerRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<LayerShow>());
    auto& mirror = *show.engine->controlEngine;
    auto& tag = sheet.makeParameter();
    tag.defineString("tag", nullptr, 0, 11);
    tag.setFromText("12.4 #2");
    auto& session = sheet.makeParameter();
    session.defineString("session", nullptr, 0, 19);
    session.setFromText("SUNDAY SERVICE");

    sheet.addRow(
        "NameEditor",
        gallery::cells(
            gallery::Cell("mode 1: layer name and commands",
                          nameEditorIn(NameEditor::layerEdit, mirror.getArea(0)->getLayer(0)->name, "LAYER EDIT", 10)),
            gallery::Cell("mode 2: session name", nameEditorIn(NameEditor::sessionName, &session, "SESSION NAME", 19)),
            gallery::Cell("mode 10: scene tag", nameEditorIn(NameEditor::sceneTag, &tag, "SCENE TAG", 11))));

    sheet.addRow("ZarnSurface (LEFT)",
                 gallery::cells(gallery::Cell("CH 2 framed, 12 > leads on", std::make_unique<ZarnSurface>(0))));
    sheet.addRow("ZarnSurface (RIGHT)",
                 gallery::cells(gallery::Cell("at offset 4: < 4 amber, 4 > grey7", std::make_unique<ZarnSurface>(2))));
    sheet.addRow("ZarnSurface (COMPACT)",
                 gallery::cells(gallery::Cell("14 faders: 12 > amber", std::make_unique<ZarnSurface>(3))));

    sheet.addRow("UserChannelSelect",
                 gallery::cells(gallery::Cell("layer 2: CH 33-A8 marked",
                                              std::make_unique<UserChannelSelect>(nullptr, 2, FaderLayerFiles{}))));
    auto asking = std::make_unique<UserChannelSelect>(nullptr, 2, FaderLayerFiles{});
    asking->buttonClicked(asking->initButton.get());
    sheet.addRow("UserChannelSelect (INIT)", gallery::cells(gallery::Cell("the alert asks", std::move(asking))));

    auto& host = sheet.keep(std::make_unique<MarkingHost>());
    auto metered = std::make_unique<DcaSelBox>(0, nullptr, false);
    metered->getMeter(0)->setLevel(-12 * 256, false);
    metered->getMeter(1)->setLevel(-20 * 256, false);
    sheet.addRow("DcaSelBox", gallery::cells(gallery::Cell("no host: meters", std::move(metered)),
                                             gallery::Cell("in the picker: no meters",
                                                           std::make_unique<DcaSelBox>(1, &host, false))));
}
} // namespace

ZARN_GALLERY_SECTION("faderlayers", 50, addFaderLayerRows);
