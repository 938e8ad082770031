// Gallery sheets of the TRIPLE DEQ and SPEAKER MANAGER pages: the triple DEQ on each band with live gains on its
// curve, and the speaker manager in each section with a crossover, the threshold pointer lowered and its bars lit.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxSpeakerPro.h"
#include "pages/fx/FxTripleDeq.h"

namespace
{
constexpr int speakerManager = 51;
constexpr int tripleDeq = 52;

/** Unit 1 runs the TRIPLE DEQ, unit 2 the SPEAKER MANAGER, with meters as the console would send them. */
struct DeqShow
{
    static constexpr const char* setup[] = {"/ch.1.name=DEQ"};

    DeqShow() : engine(gallery::startShowEngine(setup, "fx-deq-pages"))
    {
        for (auto [unit, model] : {std::pair{0, tripleDeq}, {1, speakerManager}})
        {
            auto& fx = engine->fx->unit(unit);
            for (int row = 0; row < fx.model().getSteps(); ++row)
                if (fx.modelId(row) == model)
                    fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
        }
        engine->waitIdle();
        auto& deq = engine->fx->unit(0);
        // Band 1 a bell, band 2 a low shelf, band 3 a high shelf, spread over the axis.
        for (auto [index, value] : {std::pair{4, 1}, {13, 3}, {22, 5}})
            deq.param(index)->setIndex(value, ncl::noForce, ncl::editorSource);
        deq.param(6)->setValue(400.0f, ncl::noForce, ncl::editorSource);
        deq.param(15)->setValue(120.0f, ncl::noForce, ncl::editorSource);
        deq.param(24)->setValue(6000.0f, ncl::noForce, ncl::editorSource);
        auto& speaker = engine->fx->unit(1);
        speaker.param(FxSpeakerPro::highPassType)->setIndex(6, ncl::noForce, ncl::editorSource);
        speaker.param(FxSpeakerPro::lowPassType)->setIndex(8, ncl::noForce, ncl::editorSource);
        speaker.param(5)->setValue(2.0f, ncl::noForce, ncl::editorSource);
        speaker.param(10)->setIndex(1, ncl::noForce, ncl::editorSource);
        speaker.param(16)->setValue(-6.0f, ncl::noForce, ncl::editorSource);
        speaker.param(FxSpeakerPro::limiterThreshold)->setValue(-9.0f, ncl::noForce, ncl::editorSource);
        engine->waitIdle();
        // The units keep meter values only while the editor counts as connected.
        gallery::ShowConnected online;
        for (auto [i, raw] : {std::pair{0, 1400}, {2, -900}, {4, 600}})
            deq.setExtraMeter(i, raw);
        speaker.setExtraMeter(0, -700);
        speaker.setExtraMeter(FxSpeakerPro::levelMeter, 700);
        speaker.setExtraMeter(FxSpeakerPro::reductionMeter, 1200);
        speaker.setOutputMeters(-9 * 256, -10 * 256);
        engine->waitIdle();
    }

    std::unique_ptr<CaudioEngine> engine;
};

/** Lets the keys and texts hear what the page just chose, as they would in the program. */
void settle()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
}

void addDeqPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<DeqShow>());
    for (int b = 0; b < FxTripleDeq::bandCount; ++b)
    {
        auto page = std::make_unique<FxTripleDeq>();
        page->setSlot(0);
        page->getBand().setIndex(b, ncl::noForce, ncl::editorSource);
        page->bind(nullptr, show.engine->fx->unit(0).genericParams());
        page->getGraph().updateResponse();
        page->resized();
        settle();
        sheet.addRow("FxTripleDeq", gallery::cells(gallery::Cell("band " + juce::String(b + 1), std::move(page))));
    }
    static constexpr const char* sectionNames[] = {"FILTER", "DEQ", "LIMITER"};
    for (int s = 0; s < FxSpeakerPro::sectionCount; ++s)
    {
        auto page = std::make_unique<FxSpeakerPro>();
        page->setSlot(1);
        page->getSection().setIndex(s, ncl::noForce, ncl::editorSource);
        page->bind(nullptr, show.engine->fx->unit(1).genericParams());
        page->resized();
        settle();
        page->listenCallback(FxTablePage::meterTickTag, nullptr);
        sheet.addRow("FxSpeakerPro",
                     gallery::cells(gallery::Cell(juce::String(sectionNames[s]) + " section", std::move(page))));
    }
}
} // namespace

ZARN_GALLERY_SECTION("fx-deq-pages", 95, addDeqPages);
