// The dynamics views' model pages in the program.
#include "app/DynModelPages.h"

#include "ncl/Cpar.h"
#include "strips/StripNodes.h"

// Frames the dynamics pages' container at the size a view asks for and hands it the view's node,
// while a maker installed in a shared seam builds these frames on request.
DynModelPages::DynModelPages(int width, int height) : container(width, height, strips::meterTick())
{
    setInterceptsMouseClicks(false, true);
    addAndMakeVisible(container);
    setSize(width, height);
}

void DynModelPages::setModel(ae::Cdynamics* node)
{
    container.setModel(node);
}

void DynModelPages::resized()
{
    container.setBounds(getLocalBounds());
}

DynModelPagesMaker::DynModelPagesMaker()
{
    dynModelPageSeam.install(this);
}

DynModelPagesMaker::~DynModelPagesMaker()
{
    // If another maker has since taken the seam, clearing it would remove that one.
    if (dynModelPageSeam.get() == this)
        dynModelPageSeam.install(nullptr);
}

std::unique_ptr<DynModelPage> DynModelPagesMaker::make(int width, int height)
{
    return std::make_unique<DynModelPages>(width, height);
}
