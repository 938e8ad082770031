// The reset key of the effects pages with a low-cut and a high-cut knob: both filters opened as far as they go.
#pragma once

namespace ncl
{
class Cpar;
}

namespace fxfilters
{
/** What the reset writes; a parameter whose range stops short of it takes its own end. */
constexpr float lowestCutHz = 20.0f;
constexpr float highestCutHz = 20000.0f;

/**
    Sets lowCut to 20 Hz and then highCut to 20000 Hz by value, as the editor (not forced), clamped by each
    parameter's range. A null parameter (a page not bound yet) is skipped.
*/
void openFilters(ncl::Cpar* lowCut, ncl::Cpar* highCut);
} // namespace fxfilters
