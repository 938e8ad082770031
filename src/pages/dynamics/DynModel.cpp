// The container of the dynamics model pages.
#include "pages/dynamics/DynModel.h"

#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/Comp76Varo.h"
#include "pages/dynamics/CompBrisa9k.h"
#include "pages/dynamics/CompBrisaG.h"
#include "pages/dynamics/CompCalmo.h"
#include "pages/dynamics/CompH241.h"
#include "pages/dynamics/CompKelm160.h"
#include "pages/dynamics/CompKelm560.h"
#include "pages/dynamics/CompLusk.h"
#include "pages/dynamics/CompMosk3.h"
#include "pages/dynamics/CompOveta.h"
#include "pages/dynamics/CompOveta88.h"
#include "pages/dynamics/CompQuin100.h"
#include "pages/dynamics/CompTavi2250.h"
#include "pages/dynamics/CompVaro.h"
#include "pages/dynamics/CompVesper.h"
#include "pages/dynamics/DynAuxCombo.h"
#include "pages/dynamics/DynBrisaWarmth.h"
#include "pages/dynamics/DynCrest.h"
#include "pages/dynamics/DynDeq.h"
#include "pages/dynamics/DynDeq2.h"
#include "pages/dynamics/DynKelm902.h"
#include "pages/dynamics/DynOneKnob.h"
#include "pages/dynamics/DynOrdoPlus.h"
#include "pages/dynamics/DynPageKit.h"
#include "pages/dynamics/DynRider.h"
#include "pages/dynamics/DynTesk545.h"
#include "pages/dynamics/GateBrisa9k.h"
#include "pages/dynamics/GateHollin.h"
#include "pages/dynamics/GateOveta88.h"

namespace
{
using MakePage = std::unique_ptr<DynModelBase> (*)(ncl::Cnode* meterTick);

// Gives the constructor of a page that follows the meter tick the signature of MakePage, so that
// pages of different types fit one table of function pointers.
template <typename Page> std::unique_ptr<DynModelBase> metered(ncl::Cnode* meterTick)
{
    return std::make_unique<Page>(meterTick);
}

// The same signature for pages whose constructor takes nothing; the tick is dropped.
template <typename Page> std::unique_ptr<DynModelBase> plain(ncl::Cnode*)
{
    return std::make_unique<Page>();
}

struct PageEntry
{
    // Used unchecked as an index into pages, so it must lie in 0..tableSize - 1 and appear in the
    // table only once: a second entry would replace the page of the first.
    int modelId;
    MakePage make;
};

// By model id, which is not always the catalogue row (id 3 is row 4, id 4 row 3, id 7 row 12).
constexpr PageEntry pageTable[] = {
    {2, metered<GateOveta88>},  {3, metered<GateHollin>},   {4, metered<GateBrisa9k>}, {5, metered<DynDeq>},
    {6, metered<DynDeq2>},      {7, plain<DynBrisaWarmth>}, {8, metered<DynKelm902>},  {9, metered<DynAuxCombo>},
    {10, metered<DynTesk545>},  {11, metered<DynCrest>},    {12, metered<DynRider>},   {15, metered<CompKelm160>},
    {16, metered<CompKelm560>}, {17, metered<CompH241>},    {18, metered<CompOveta>},  {19, metered<CompBrisa9k>},
    {20, metered<CompBrisaG>},  {21, metered<CompMosk3>},   {22, metered<Comp76Varo>}, {23, metered<CompVaro>},
    {24, metered<CompLusk>},    {25, metered<CompVesper>},  {26, metered<CompCalmo>},  {27, metered<CompTavi2250>},
    {28, metered<CompQuin100>}, {29, metered<CompOveta88>}, {30, plain<DynOrdoPlus>},  {31, plain<DynOneKnob>},
};
// Checks the number of entries, not their ids: 33 slots less the five without a page leave 28.
// Adding a page means changing this count, and tableSize too if its id is 33 or more.
static_assert(std::size(pageTable) == 28, "every model id but 0, 1, 13, 14 and 32 has a page");
} // namespace

DynModel::DynModel(int width, int height, ncl::Cnode* meterTick)
    : pages(std::make_unique<std::unique_ptr<DynModelBase>[]>(tableSize))
{
    // make_unique starts every slot as null, so ids missing from the table stay null. That null is
    // how the rest of the class recognises an id without a page.
    for (const auto& entry : pageTable)
    {
        auto& page = pages[(size_t) entry.modelId];
        page = entry.make(meterTick);
        // Adds the page without making it visible; setModel alone shows it. The container does not
        // own its children, the pages array does.
        addChildComponent(*page, -1);
    }
    // Comes after the loop because the size change calls resized, which places the pages that
    // exist by then.
    setSize(width, height);
}

DynModel::~DynModel()
{
    // Runs over all pages before the array is destroyed, since members go only after this body has
    // ended.
    for (int id = 0; id < tableSize; ++id)
        if (pages[(size_t) id] != nullptr)
            pages[(size_t) id]->release();
}

DynModelBase* DynModel::pageOf(int modelId) const
{
    // The range is tested before the cast, as a negative id would turn into a huge index.
    return modelId >= 0 && modelId < tableSize ? pages[(size_t) modelId].get() : nullptr;
}

void DynModel::setModel(ae::Cdynamics* node)
{
    // Must be read before currentId changes, as it records whether the previous model had a frame.
    const bool framed = pageOf(currentId) != nullptr;
    // Id 0 has no page, so a null node falls through the loop below with every page hidden.
    currentId = node != nullptr ? node->modelId() : 0;
    for (int id = 0; id < tableSize; ++id)
    {
        auto* page = pages[(size_t) id].get();
        if (page == nullptr)
            continue;
        if (id == currentId)
        {
            // Binding comes before showing, so the page appears with the new node's parameters. It
            // also runs when the id has not changed, since another node may run the same model.
            // Hidden pages are not unbound and keep their last node.
            page->bind(node);
            page->resized();
            page->setVisible(true);
        }
        else
            page->setVisible(false);
    }
    // The frame lies outside the pages, so a page's visibility change alone would leave it standing or missing.
    if (framed != (pageOf(currentId) != nullptr))
        repaint();
}

void DynModel::resized()
{
    for (int id = 0; id < tableSize; ++id)
        if (auto* page = pages[(size_t) id].get())
            page->setTopLeftPosition(pageOrigin);
}

void DynModel::paint(juce::Graphics& g)
{
    // The same test as in setModel, so the frame is drawn exactly when the current id has a page.
    if (pageOf(currentId) != nullptr)
        dynpages::paintPageFrame(g);
}
