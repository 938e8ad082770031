// The equaliser model pages as the EQ view holds them: the container's interface and the maker the program installs
// at start-up.
#pragma once

#include "ncl/Seam.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    The container of the equaliser model pages, as the EQ view sees it: update shows the page of the selected
    strip's EQ model bound to that strip's equaliser, or nothing for the standard model. The view calls it only for
    a model with a page of its own, and shows or hides the container itself. Message thread only.
*/
class EqModelPage : public juce::Component
{
public:
    /** The height the EQ view builds its container at. */
    static constexpr int height = 380;

    virtual void update() = 0;
};

/** Builds the EQ view's container; the program installs one in eqModelPageSeam at start-up. */
class EqModelPageMaker
{
public:
    virtual ~EqModelPageMaker() = default;
    virtual std::unique_ptr<EqModelPage> make(int width, int height) = 0;
};

/** The pages live above the views, so the views reach them only through this seam. */
extern ncl::Seam<EqModelPageMaker> eqModelPageSeam;

/** A container from the installed maker; without one (a view built apart from the program), an empty container. */
std::unique_ptr<EqModelPage> makeEqModelPage(int width, int height);
