// The container of the effects model pages.
#include "pages/fx/FxModel.h"

#include "gui_modules/ControlElement.h"
#include "gui_modules/RtaGraph.h"
#include "models/fx/Cfxunit.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/fx/FxBBD.h"
#include "pages/fx/FxBrisaChannel.h"
#include "pages/fx/FxBusChannel.h"
#include "pages/fx/FxChorus.h"
#include "pages/fx/FxCirra.h"
#include "pages/fx/FxCombinator.h"
#include "pages/fx/FxCorvin.h"
#include "pages/fx/FxDeEsser.h"
#include "pages/fx/FxDelayReverb.h"
#include "pages/fx/FxDimension.h"
#include "pages/fx/FxDoubleVocal.h"
#include "pages/fx/FxDualPitch.h"
#include "pages/fx/FxEnhancer.h"
#include "pages/fx/FxEqWrapper.h"
#include "pages/fx/FxExciter.h"
#include "pages/fx/FxExternal.h"
#include "pages/fx/FxFlanger.h"
#include "pages/fx/FxGEQ.h"
#include "pages/fx/FxGatedReverb.h"
#include "pages/fx/FxHarrow.h"
#include "pages/fx/FxManytapDelay.h"
#include "pages/fx/FxMastering.h"
#include "pages/fx/FxMoodFilter.h"
#include "pages/fx/FxOvetaChannel.h"
#include "pages/fx/FxPhaser.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxPlateReverb.h"
#include "pages/fx/FxPrecisionLimiter.h"
#include "pages/fx/FxPsychoBass.h"
#include "pages/fx/FxResobox.h"
#include "pages/fx/FxReverseReverb.h"
#include "pages/fx/FxRotarySpeaker.h"
#include "pages/fx/FxRvx3Reverb.h"
#include "pages/fx/FxShimmer.h"
#include "pages/fx/FxSpeakerPro.h"
#include "pages/fx/FxSpringReverb.h"
#include "pages/fx/FxStandardReverb.h"
#include "pages/fx/FxStereoDelay.h"
#include "pages/fx/FxStereoPitch.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxSubOctaver.h"
#include "pages/fx/FxTamberClean.h"
#include "pages/fx/FxTapeDelay.h"
#include "pages/fx/FxTapeMachine.h"
#include "pages/fx/FxTinpot.h"
#include "pages/fx/FxTremolo.h"
#include "pages/fx/FxTripleDeq.h"
#include "pages/fx/FxVelvetImg.h"
#include "pages/fx/FxVintageChannel.h"
#include "pages/fx/FxVintagePlate.h"
#include "pages/fx/FxVintageReverb.h"
#include "pages/fx/FxVintageRoom.h"
#include "pages/fx/FxZarnAmp.h"
#include "shell/FxTapTempo.h"

namespace
{
using Page = std::unique_ptr<FxModelBase>;
/** Builds a model's page; the external loop's page is told whether it stands in an insert. */
using PageMaker = Page (*)(bool insertMode);

// Indexed by model id; six reverb models share one class, one instance each.
constexpr PageMaker pageMakers[] = {
    nullptr,
    [](bool insertMode) -> Page { return std::make_unique<FxExternal>(insertMode); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(2); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(3); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(4); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(5); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(6); },
    [](bool) -> Page { return std::make_unique<FxStandardReverb>(7); },
    [](bool) -> Page { return std::make_unique<FxVintageRoom>(); },
    [](bool) -> Page { return std::make_unique<FxVintageReverb>(); },
    [](bool) -> Page { return std::make_unique<FxVintagePlate>(); },
    [](bool) -> Page { return std::make_unique<FxGatedReverb>(); },
    [](bool) -> Page { return std::make_unique<FxReverseReverb>(); },
    [](bool) -> Page { return std::make_unique<FxShimmer>(); },
    [](bool) -> Page { return std::make_unique<FxSpringReverb>(); },
    [](bool) -> Page { return std::make_unique<FxChorus>(); },
    [](bool) -> Page { return std::make_unique<FxFlanger>(); },
    [](bool) -> Page { return std::make_unique<FxDimension>(); },
    [](bool) -> Page { return std::make_unique<FxStereoDelay>(); },
    [](bool) -> Page { return std::make_unique<FxManytapDelay>(); },
    [](bool) -> Page { return std::make_unique<FxTapeDelay>(); },
    [](bool) -> Page { return std::make_unique<FxTinpot>(); },
    [](bool) -> Page { return std::make_unique<FxBBD>(); },
    [](bool) -> Page { return std::make_unique<FxDelayReverb>(); },
    [](bool) -> Page { return std::make_unique<FxStereoPitch>(); },
    [](bool) -> Page { return std::make_unique<FxDualPitch>(); },
    [](bool) -> Page { return std::make_unique<FxRvx3Reverb>(); },
    [](bool) -> Page { return std::make_unique<FxPlateReverb>(); },
    [](bool) -> Page { return std::make_unique<FxPrecisionLimiter>(); },
    [](bool) -> Page { return std::make_unique<FxDeEsser>(); },
    [](bool) -> Page { return std::make_unique<FxPsychoBass>(); },
    [](bool) -> Page { return std::make_unique<FxEnhancer>(); },
    [](bool) -> Page { return std::make_unique<FxExciter>(); },
    [](bool) -> Page { return std::make_unique<FxRotarySpeaker>(); },
    [](bool) -> Page { return std::make_unique<FxPhaser>(); },
    [](bool) -> Page { return std::make_unique<FxTremolo>(); },
    [](bool) -> Page { return std::make_unique<FxZarnAmp>(); },
    [](bool) -> Page { return std::make_unique<FxGEQ>(); },
    [](bool) -> Page { return std::make_unique<FxDoubleVocal>(); },
    [](bool) -> Page { return std::make_unique<FxPitchFix>(); },
    [](bool) -> Page { return std::make_unique<FxTapeMachine>(); },
    [](bool) -> Page { return std::make_unique<FxHarrow>(); },
    [](bool) -> Page { return std::make_unique<FxCirra>(); },
    [](bool) -> Page { return std::make_unique<FxTamberClean>(); },
    [](bool) -> Page { return std::make_unique<FxCorvin>(); },
    [](bool) -> Page { return std::make_unique<FxMoodFilter>(); },
    [](bool) -> Page { return std::make_unique<FxSubOctaver>(); },
    [](bool) -> Page { return std::make_unique<FxCombinator>(); },
    [](bool) -> Page { return std::make_unique<FxResobox>(); },
    [](bool) -> Page { return std::make_unique<FxSubMonster>(); },
    [](bool) -> Page { return std::make_unique<FxVelvetImg>(); },
    [](bool) -> Page { return std::make_unique<FxSpeakerPro>(); },
    [](bool) -> Page { return std::make_unique<FxTripleDeq>(); },
    [](bool) -> Page { return std::make_unique<FxEqBrisaAn>(); },
    [](bool) -> Page { return std::make_unique<FxEqOveta88>(); },
    [](bool) -> Page { return std::make_unique<FxEqOveta84>(); },
    [](bool) -> Page { return std::make_unique<FxEqGravo110>(); },
    [](bool) -> Page { return std::make_unique<FxEq4Norvo>(); },
    [](bool) -> Page { return std::make_unique<FxEq4vanta>(); },
    [](bool) -> Page { return std::make_unique<FxEqTavi560>(); },
    [](bool) -> Page { return std::make_unique<FxOvetaChannel>(); },
    [](bool) -> Page { return std::make_unique<FxBrisaChannel>(); },
    [](bool) -> Page { return std::make_unique<FxVintageChannel>(); },
    [](bool) -> Page { return std::make_unique<FxBusChannel>(); },
    [](bool) -> Page { return std::make_unique<FxMastering>(); },
};
// The array takes its length from its entries, so a forgotten or surplus entry stops the build
// here. The check covers only the count: the order must still be kept by hand, since an entry's
// position is its model id, from the empty entry 0 to FxMastering at 64.
static_assert(std::size(pageMakers) == FxModel::tableSize);

/** The channel-strip models fill the insert's frame from its top. */
constexpr int firstChannelModel = 60;
// Used for models 60 to 64 in an insert; the other models stand at dynpages::pageOrigin.
constexpr juce::Point<int> channelPageOrigin{24, 0};
// This id and the next must match positions in pageMakers: entry 47 builds FxCombinator and entry
// 37 builds FxGEQ. Moving either entry means changing its constant, as refreshRta finds the
// analyser pages by these numbers.
constexpr int combinatorModel = 47;
constexpr int graphicEqModel = 37;

/** The unit 0..15 of the rack; null for any other number. */
ae::Cfxunit* unitAt(int fxSlot)
{
    // meterUnit answers a negative number with the editor's selected unit, which would show a page
    // for a slot nobody asked for. Negative slots are therefore turned away here, while numbers
    // past the last unit are refused by meterUnit itself.
    return fxSlot >= 0 ? FxModelBase::meterUnit(fxSlot) : nullptr;
}
} // namespace

// Builds all pages up front, so switching models later only binds and shows. The loop starts at 1
// because entry 0 holds no maker to call. addChildComponent leaves each page hidden until showSlot
// picks it. The size is set last because resized walks the pages and needs them all built.
FxModel::FxModel(int width, int height, bool insertModeIn) : insertMode(insertModeIn)
{
    for (int model = 1; model < tableSize; ++model)
    {
        pages[(size_t) model] = pageMakers[model](insertMode);
        addChildComponent(*pages[(size_t) model]);
    }
    setSize(width, height);
}

FxModel::~FxModel() = default;

// Zero is refused along with ids outside the table because its entry in pages stays empty, so a
// caller has just one null case to test.
FxModelBase* FxModel::pageOf(int model) const
{
    return model > 0 && model < tableSize ? pages[(size_t) model].get() : nullptr;
}

// Makes one pass over all pages, hiding each one that does not match and binding the one that
// does. A missing unit counts as model 0, which matches no page, so all are hidden and the height
// stays 0. The page is bound afresh on each call, even if it was already showing, so this also
// serves to move the same model's page to another unit.
int FxModel::showSlot(ncl::Cpar* insertOn, int fxSlot)
{
    auto* unit = unitAt(fxSlot);
    const int model = unit != nullptr ? unit->modelId() : 0;
    int height = 0;
    for (int id = 1; id < tableSize; ++id)
    {
        auto* page = pages[(size_t) id].get();
        // Past this test the id equals a model of at least 1, which only an existing unit can
        // give; that is why unit is used below without a null check.
        if (id != model)
        {
            page->setVisible(false);
            continue;
        }
        // A control still selected on the page shown before would keep steering the displays of this one.
        gui_modules::ControlElement::selectElement(nullptr);
        // The slot is set before bind, so a meter callback that runs during the binding already
        // reads the right unit.
        if (!insertMode)
            page->setSlot(fxSlot);
        page->bind(insertOn, unit->genericParams());
        // Called directly because JUCE calls resized only when the size changes, and showing a
        // page does not change its size.
        page->resized();
        // Made visible only after binding and layout, so the page does not appear with the
        // previous unit's parameters.
        page->setVisible(true);
        height = page->getHeight();
    }
    // Searched even when the unit's model has no page, and set to null without a unit, so a target
    // from the previous unit does not linger.
    tapTarget = unit != nullptr ? fxtap::findTapTarget(unit->genericParams(), ae::Cfxunit::paramCount) : nullptr;
    // The frame lies outside the pages, so showing or hiding a page alone would leave it standing or missing.
    if (insertMode)
        repaint();
    return height;
}

// Checks model 47 first, then 37, and stops at the first visible page, even if that page has no
// graph. showSlot leaves at most one page visible, so at most one graph is refreshed. The graph's
// listen callback is called directly, as if a notice had arrived.
void FxModel::refreshRta()
{
    for (int model : {combinatorModel, graphicEqModel})
    {
        auto* page = pages[(size_t) model].get();
        if (!page->isVisible())
            continue;
        if (auto* graph = page->getRtaGraph())
            graph->listenCallback(0, nullptr);
        return;
    }
}

// In an effects window the pages keep JUCE's default position of (0, 0), so there is nothing to
// place. In an insert, model 59 goes to dynpages::pageOrigin and model 60 to (24, 0). Only
// positions change; each page keeps its own size.
void FxModel::resized()
{
    if (!insertMode)
        return;
    for (int model = 1; model < tableSize; ++model)
        pages[(size_t) model]->setTopLeftPosition(model >= firstChannelModel ? channelPageOrigin
                                                                             : dynpages::pageOrigin);
}

void FxModel::paint(juce::Graphics& g)
{
    if (!insertMode)
        return;
    // noSlot makes meterUnit use the editor's selected unit, so the frame follows that selection
    // rather than the slot last given to showSlot.
    auto* unit = FxModelBase::meterUnit(FxModelBase::noSlot);
    // A unit whose model has no page gets no frame, which matches showSlot hiding every page in
    // that case.
    if (unit != nullptr && pageOf(unit->modelId()) != nullptr)
        dynpages::paintPageFrame(g);
}
