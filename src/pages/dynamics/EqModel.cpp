// The container of the equaliser model pages.
#include "pages/dynamics/EqModel.h"

#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "models/eq/Cequalizer.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/dynamics/Eq4vanta.h"
#include "pages/dynamics/EqBrisaAn.h"
#include "pages/dynamics/EqGravo110.h"
#include "pages/dynamics/EqNorvo.h"
#include "pages/dynamics/EqOveta84.h"
#include "pages/dynamics/EqOveta88.h"
#include "pages/dynamics/EqTavi560.h"
#include "strips/StripNodes.h"

namespace
{
// Keeps one page per equaliser model and shows the one that fits the strip selected in the local
// engine. This lookup gives null when the engine, strip or equaliser is missing, which the callers
// treat as model id 0. update uses the id as an index into pages and hands the equaliser's
// parameters to that page. Nothing here watches the selection, so update must be called when the
// strip or its model changes.
ae::Cequalizer* selectedEq()
{
    auto* local = strips::localEngine();
    auto* strip = local != nullptr ? strips::stripAt(ncl::indexOf(local->selectedStrip, -1)) : nullptr;
    return strip != nullptr ? strip->eq : nullptr;
}
} // namespace

EqModel::EqModel(int width, int height)
{
    // Entry 0 stays null, and both update and pageOf rely on that to show nothing for id 0.
    pages[1] = std::make_unique<EqBrisaAn>();
    pages[2] = std::make_unique<EqOveta88>();
    pages[3] = std::make_unique<EqOveta84>();
    pages[4] = std::make_unique<EqGravo110>();
    pages[5] = std::make_unique<EqNorvo>();
    pages[6] = std::make_unique<Eq4vanta>();
    pages[7] = std::make_unique<EqTavi560>();
    for (auto& page : pages)
        if (page != nullptr)
            addChildComponent(*page);
    setSize(width, height);
}

EqModel::~EqModel() = default;

EqModelBase* EqModel::pageOf(int modelId) const
{
    return modelId >= 0 && modelId < tableSize ? pages[(size_t) modelId].get() : nullptr;
}

int EqModel::selectedModelId()
{
    auto* eq = selectedEq();
    return eq != nullptr ? eq->modelId() : 0;
}

void EqModel::update()
{
    auto* eq = selectedEq();
    const int id = eq != nullptr ? eq->modelId() : 0;
    for (int entry = 0; entry < tableSize; ++entry)
    {
        auto* page = pages[(size_t) entry].get();
        if (page == nullptr)
            continue;
        if (entry == id)
        {
            // The array lives only for this call, so a page must take the pointers out during
            // bind. eq cannot be null here: that gives id 0, whose entry was skipped above.
            std::array<ncl::Cpar*, ae::Cequalizer::maxBandSlots> bands{};
            for (int i = 0; i < eq->getBandSlots(); ++i)
                bands[(size_t) i] = eq->band(i);
            page->bind(&eq->onSwitch(), eq->mixParam(), bands.data());
            // The page's size has not changed, so JUCE would not call resized by itself.
            page->resized();
            page->setVisible(true);
        }
        else
            page->setVisible(false);
    }
    // The frame lies outside the pages, so showing or hiding a page alone would leave it standing or missing.
    repaint();
}

void EqModel::resized()
{
    for (auto& page : pages)
        if (page != nullptr)
            page->setTopLeftPosition(dynpages::pageOrigin);
}

void EqModel::paint(juce::Graphics& g)
{
    if (pageOf(selectedModelId()) != nullptr)
        dynpages::paintPageFrame(g);
}
