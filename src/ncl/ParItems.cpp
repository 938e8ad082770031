// Read access to the items of list parameters, through the parameter's public readers only.
#include "ncl/ParItems.h"

#include "ncl/Cpar.h"

namespace ncl
{
std::vector<float> numberItems(const Cpar& par)
{
    std::vector<float> values;
    if (par.getKind() != kindFenum || par.getSteps() < 1)
        return values;
    // A hidden, unlinked copy of the definition walks the steps: it reaches no sink, hook or listener.
    Cpar probe(nullptr);
    probe.copyDefinition(par);
    probe.setVisible(false);
    const int steps = par.getSteps();
    values.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i)
    {
        probe.setPosition(steps < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps - 1));
        values.push_back(probe.getValue());
    }
    return values;
}

const char* longNameOf(const Cpar& par, int i)
{
    if (par.getKind() != kindEnum)
        return nullptr;
    // Without a long name of its own the reader falls back to the very same short-name text.
    const char* shortName = par.getItemText(i, true);
    const char* longName = par.getItemText(i, false);
    return longName == shortName ? nullptr : longName;
}
} // namespace ncl
