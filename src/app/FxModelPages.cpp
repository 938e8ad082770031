// The effects model pages in the program.
#include "app/FxModelPages.h"

#include "app/PageParameters.h"

// Wraps the container of the model pages in a component that keeps it at its own full size. Calls
// from the window side pass straight to the container; the container asks back through its owner
// for the output selection and the external source picker.
FxModelPages::FxModelPages(int width, int height, bool insertMode) : container(width, height, insertMode)
{
    setInterceptsMouseClicks(false, true);
    container.setOwner(this);
    addAndMakeVisible(container);
    setSize(width, height);
}

int FxModelPages::showSlot(ncl::Cpar* insertOn, int unit)
{
    return container.showSlot(insertOn, unit);
}

ncl::Cpar* FxModelPages::selectedOutput()
{
    return &pageParameters().outputIndex;
}

bool FxModelPages::targetExternalSource(ncl::Cpar* group, ncl::Cpar* input)
{
    // The pointer is null when no picker was set and again once the picker is deleted; false then
    // tells the caller that nothing was targeted.
    if (sourcePicker == nullptr)
        return false;
    sourcePicker->setTarget(group, input);
    return true;
}

bool FxModelPages::openExternalSource()
{
    if (sourcePicker == nullptr)
        return false;
    sourcePicker->setVisible(true);
    return true;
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
