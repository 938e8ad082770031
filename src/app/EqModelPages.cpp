// The EQ view's model pages in the program.
#include "app/EqModelPages.h"

// Frames the EQ pages' container at the size asked for and passes updates on to it, with a maker
// in a shared seam building the frames.
EqModelPages::EqModelPages(int width, int height) : container(width, height)
{
    setInterceptsMouseClicks(false, true);
    addAndMakeVisible(container);
    setSize(width, height);
}

void EqModelPages::update()
{
    container.update();
}

void EqModelPages::resized()
{
    container.setBounds(getLocalBounds());
}

EqModelPagesMaker::EqModelPagesMaker()
{
    eqModelPageSeam.install(this);
}

EqModelPagesMaker::~EqModelPagesMaker()
{
    // Leaves the seam alone when a later maker holds it.
    if (eqModelPageSeam.get() == this)
        eqModelPageSeam.install(nullptr);
}

std::unique_ptr<EqModelPage> EqModelPagesMaker::make(int width, int height)
{
    return std::make_unique<EqModelPages>(width, height);
}
