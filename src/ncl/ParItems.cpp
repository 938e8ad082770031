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
    values.reserve(static_cast<size_t>(par.getSteps()));
    for (int i = 0; i < par.getSteps(); ++i)
        values.push_back(par.getItemNumber(i));
    return values;
}
} // namespace ncl
