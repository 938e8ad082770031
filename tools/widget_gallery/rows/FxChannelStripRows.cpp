// Gallery sheets of the channel-strip effects pages: each page bound to its own effects unit running the model, shown
// in each of its three sections, with meter values that light part of each ladder and tilt each needle.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxBrisaChannel.h"
#include "pages/fx/FxBusChannel.h"
#include "pages/fx/FxOvetaChannel.h"
#include "pages/fx/FxVintageChannel.h"

namespace
{
/** Units 1 to 4 run OVETA, BRISA, VINTAGE and BUS CHANNEL with their sections switched on. */
struct ChannelStripShow
{
    static constexpr const char* setup[] = {"/ch.1.name=STRIP"};
    static constexpr int firstModel = 60;

    ChannelStripShow() : engine(gallery::startShowEngine(setup, "fx-channel-strips"))
    {
        for (int k = 0; k < 4; ++k)
        {
            auto& fx = unitOf(firstModel + k);
            for (int row = 0; row < fx.model().getSteps(); ++row)
                if (fx.modelId(row) == firstModel + k)
                    fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
        }
        engine->waitIdle();
        // The dimmable meters' on switches: VINTAGE D-ON and LVL-ON, BUS D-ON.
        for (auto [model, index] : {std::pair{62, 5}, {62, 25}, {63, 21}})
            unitOf(model).param(index)->setIndex(1, ncl::noForce, ncl::editorSource);
        // Levels between the meters' ends: about -12 dB on the first meter, -6 dB on the third. The model keeps
        // meter values only while the editor counts as connected.
        gallery::ShowConnected online;
        for (int k = 0; k < 4; ++k)
        {
            unitOf(firstModel + k).setExtraMeter(0, 515);
            unitOf(firstModel + k).setExtraMeter(2, 1026);
        }
        engine->waitIdle();
    }

    ae::Cfxunit& unitOf(int model) const { return engine->fx->unit(model - firstModel); }

    std::unique_ptr<CaudioEngine> engine;
};

template <typename Page> void addPage(gallery::Sheet& sheet, ChannelStripShow& show, const char* name, int model)
{
    static constexpr const char* sectionNames[][3] = {
        {"GATE", "EQ", "DYN"}, {"GATE", "EQ", "DYN"}, {"DYN", "EQ", "LVL"}, {"WARM", "EQ", "DYN"}};
    for (int s = 0; s < fxstrip::sectionCount; ++s)
    {
        auto page = std::make_unique<Page>(nullptr);
        page->setSlot(model - ChannelStripShow::firstModel);
        page->bind(nullptr, show.unitOf(model).genericParams());
        page->getSection().setIndex(s, ncl::noForce, ncl::editorSource);
        // The tabs hear the choice on the message thread, as in the program.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        page->meterArrived();
        page->resized();
        const auto caption = juce::String(sectionNames[model - ChannelStripShow::firstModel][s]) + " section";
        sheet.addRow(name, gallery::cells(gallery::Cell(caption, std::move(page))));
    }
}

void addChannelStripPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<ChannelStripShow>());
    addPage<FxOvetaChannel>(sheet, show, "FxOvetaChannel", 60);
    addPage<FxBrisaChannel>(sheet, show, "FxBrisaChannel", 61);
    addPage<FxVintageChannel>(sheet, show, "FxVintageChannel", 62);
    addPage<FxBusChannel>(sheet, show, "FxBusChannel", 63);
}
} // namespace

ZARN_GALLERY_SECTION("fx-channel-strips", 89, addChannelStripPages);
