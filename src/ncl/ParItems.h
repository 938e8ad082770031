// Read access to the items of list parameters for the writers that spell them out (description records, JSON).
#pragma once

#include <vector>

namespace ncl
{
class Cpar;

/** The numbers of a list-of-numbers parameter in step order; empty for any other kind. */
std::vector<float> numberItems(const Cpar& par);
} // namespace ncl
