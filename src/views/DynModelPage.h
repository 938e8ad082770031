// The dynamics model pages as the dynamics view holds them: the container's interface and the maker the program
// installs at start-up.
#pragma once

#include "ncl/Seam.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cdynamics;
}

/**
    The container of the dynamics model pages, as the dynamics view sees it: setModel shows the page of the node's
    current model bound to the node, or nothing for a model without a page. The view calls it only for a model it
    does not draw itself, and shows or hides the container itself. Message thread only.
*/
class DynModelPage : public juce::Component
{
public:
    /** The height the dynamics view builds its container at. */
    static constexpr int height = 380;

    virtual void setModel(ae::Cdynamics* node) = 0;
};

/** Builds a dynamics view's container; the program installs one in dynModelPageSeam at start-up. */
class DynModelPageMaker
{
public:
    virtual ~DynModelPageMaker() = default;
    virtual std::unique_ptr<DynModelPage> make(int width, int height) = 0;
};

/** The pages live above the views, so the views reach them only through this seam. */
extern ncl::Seam<DynModelPageMaker> dynModelPageSeam;

/** A container from the installed maker; without one (a view built apart from the program), an empty container. */
std::unique_ptr<DynModelPage> makeDynModelPage(int width, int height);
