// The frame every equaliser model page shares: a panel with one bind that hands it the parameters it shows.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncl
{
class Cpar;
}

/*
    Who calls whom: the equaliser container (EqModel) builds every page once and binds the page of the selected
    strip's model each time it shows it; an effects page of the same model embeds its own instance and binds it to
    its unit. A page depends on nothing but its bind arguments, so both hosts can use the same class. Everything
    runs on the message thread; nothing takes a lock.
*/

/**
    The abstract equaliser page, 1096 x 336. bind hands each parameter to its widgets, which keep it: on (the EQ or
    insert switch; may be null, which leaves the page's switch and lamp detached), mix (may be null only on pages
    without a mix control) and the model's band parameters (bandParams[0] to [N - 1], never null). It may come again
    with other parameters while the page is shown.
*/
class EqModelBase : public juce::Component
{
public:
    static constexpr int pageWidth = 1096;
    static constexpr int pageHeight = 336;

    virtual void bind(ncl::Cpar* on, ncl::Cpar* mix, ncl::Cpar** bandParams) = 0;
};
