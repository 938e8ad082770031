// The channel, bus and DCA selectors of the fader-layer page.
#include "surface/pages/ChnSelect.h"

namespace
{
namespace sel = app::selectors;

// Adapts an element class to the maker that addRuns() takes, reordering the arguments from item,
// width, height to width, height, item. The host is captured by reference and must outlive the
// elements' creation.
template <typename Element> auto elementMaker(SelectorHost& host)
{
    return [&host](int item, int w, int h) -> std::unique_ptr<SelectorElement>
    { return std::make_unique<Element>(w, h, item, host); };
}

void enableAll(SelectorPopup& selector)
{
    for (int i = 0; i < selector.elementCount(); ++i)
        selector.element(i).setEnabled(true);
}
} // namespace

ChnSelect::ChnSelect(int width, int height, SelectorHost& host) : SelectorPopup(width, height)
{
    addRuns(sel::channelRuns, elementMaker<FaderElement>(host));
}

void ChnSelect::updateAvailability()
{
    // FaderAssign::refreshSelector() calls this before the selector becomes visible.
    enableAll(*this);
}

BusSelect::BusSelect(int width, int height, SelectorHost& host) : SelectorPopup(width, height)
{
    addRuns(sel::busRuns, elementMaker<FaderElement>(host));
}

void BusSelect::updateAvailability()
{
    enableAll(*this);
}

DcaSelect::DcaSelect(int width, int height, SelectorHost& host) : SelectorPopup(width, height)
{
    // DCA groups use their own element class, where channels and buses share FaderElement.
    addRuns(sel::dcaRuns, elementMaker<DcaElement>(host));
}

void DcaSelect::updateAvailability()
{
    enableAll(*this);
}
