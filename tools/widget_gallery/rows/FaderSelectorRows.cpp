// Gallery rows of the fader-layer page's selector pop-ups, each over the page on a real tree: channels, buses and
// DCA groups with a few marks, MIDI controllers, the effects parameters of a unit, and both send selectors with
// their switch on each position.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ce/CcontrolEngine.h"
#include "models/fx/Cfxunit.h"
#include "shell/FaderLayerEdit.h"
#include "strips/StripNodes.h"
#include "surface/pages/FaderAssign.h"
#include "surface/pages/SendSelect.h"

#include <cmath>

namespace
{
namespace le = app::layeredit;

/** The page drawn a little smaller, so that all of it (the effects unit's frame and the send switch at its right)
    fits beside the sheet's name column. */
class ShrunkPage : public juce::Component
{
public:
    static constexpr float scale = 0.92f;

    explicit ShrunkPage(std::unique_ptr<FaderAssign> pageIn) : page(std::move(pageIn))
    {
        addAndMakeVisible(*page);
        page->setTransform(juce::AffineTransform::scale(scale));
        setSize((int) std::ceil((float) page->getWidth() * scale), (int) std::ceil((float) page->getHeight() * scale));
    }

    FaderAssign& getPage() { return *page; }

private:
    std::unique_ptr<FaderAssign> page;
};

struct SelectorShow
{
    static constexpr const char* setup[] = {
        "/ch.1.name=KICK,/ch.1.col=1,/ch.5.name=BASS,/ch.5.col=6,/ch.9.name=VOX,/ch.9.col=9,/ch.12.name=GTR",
        "/ch.12.col=4,/bus.3.name='MON 3',/bus.3.col=13,/dca.1.name=DRUMS,/dca.1.col=9,/dca.2.name=VOX",
        "/dca.2.col=3,/mtx.2.name=DELAY"};

    SelectorShow() : engine(gallery::startShowEngine(setup, "faderSelectors"))
    {
        sourcePage.defineInt("", nullptr, 0, 1, 8);
        sendDest.defineEnum("", nullptr, 0, le::sendDestChoiceCount, le::sendDestChoiceNames, false);
        fxUnit.defineEnum("", nullptr, 0, le::fxUnitChoiceCount, le::fxUnitChoiceNames, false);
        strips::fxUnitAt(0)->model().setIndex(1, ncl::force);
        engine->waitIdle();
    }

    /** The page of the editor's own area with the selector of page p open and sources marked. */
    std::unique_ptr<ShrunkPage> pageWith(int p, std::initializer_list<int> marked)
    {
        auto page = std::make_unique<FaderAssign>(
            FaderAssign::Sources{*engine->controlEngine, *engine->localControlEngine,
                                 FaderAssign::Selectors{sourcePage, sendDest, fxUnit}, FaderLayerFiles{}});
        page->updateSlots(false);
        page->showSelector(p);
        for (int n : marked)
            page->selectedSources[(size_t) n] = 1;
        return std::make_unique<ShrunkPage>(std::move(page));
    }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparInt sourcePage{nullptr};
    ncl::CparEnum sendDest{nullptr};
    ncl::CparEnum fxUnit{nullptr};
};

void addFaderSelectorRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<SelectorShow>());
    sheet.addRow("ChnSelect", gallery::cells(gallery::Cell("CH 5, 9, 12 marked",
                                                           show.pageWith(FaderAssign::channelPage, {5, 9, 12}))));
    sheet.addRow("BusSelect",
                 gallery::cells(gallery::Cell("BUS 3, MAIN 1 marked", show.pageWith(FaderAssign::busPage, {3, 17}))));
    sheet.addRow("DcaSelect",
                 gallery::cells(gallery::Cell("DCA 1, 2 marked", show.pageWith(FaderAssign::dcaPage, {1, 2}))));
    sheet.addRow("MidiSelect",
                 gallery::cells(gallery::Cell("CC 3, 5, 9 marked", show.pageWith(FaderAssign::midiPage, {3, 5, 9}))));
    sheet.addRow("FxParSelect",
                 gallery::cells(gallery::Cell("unit 1, 1 and 3 marked", show.pageWith(FaderAssign::fxPage, {1, 3}))));

    // The send selectors to BUS 3, with the switch on SOURCE and on BUS.
    show.sendDest.setIndex(2);
    for (int p : {FaderAssign::busSendsPage, FaderAssign::busToBusPage})
    {
        std::vector<gallery::Cell> cells;
        for (int segment : {SendSelect::sourceSegment, SendSelect::busSegment})
        {
            auto page = show.pageWith(p, {p == FaderAssign::busSendsPage ? 5 : 51});
            static_cast<SendSelect*>(page->getPage().getSelector(p))->customization.setIndex(segment);
            // The switch hears its parameter on the message thread, as in the program.
            juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
            cells.emplace_back(segment == SendSelect::busSegment ? "to BUS 3, switch on BUS"
                                                                 : "to BUS 3, switch on SOURCE",
                               std::move(page));
        }
        sheet.addRow(p == FaderAssign::busSendsPage ? "S2BusSelect" : "B2BusSelect", std::move(cells));
    }
}
} // namespace

ZARN_GALLERY_SECTION("faderselectors", 93, addFaderSelectorRows);
