// The effects model pages in the program.
#include "app/FxModelPages.h"

FxModelPages::FxModelPages(int width, int height, bool insertMode) : container(width, height, insertMode)
{
    setInterceptsMouseClicks(false, true);
    addAndMakeVisible(container);
    setSize(width, height);
}

int FxModelPages::showSlot(ncl::Cpar* insertOn, int unit)
{
    return container.showSlot(insertOn, unit);
}

void FxModelPages::refreshRta()
{
    container.refreshRta();
}

void FxModelPages::resized()
{
    container.setBounds(getLocalBounds());
}

std::unique_ptr<FxModelPages> FxModelPages::forInsertView()
{
    return std::make_unique<FxModelPages>(width, height, FxModel::insertModeOn);
}

std::unique_ptr<FxModelPages> FxModelPages::forEffectsWindow()
{
    return std::make_unique<FxModelPages>(width, height, FxModel::insertModeOff);
}
