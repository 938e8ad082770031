// The view parameters of pages that the top bar reads and writes.
#include "app/PageParameters.h"

#include "ae/IoGroups.h"
#include "console/ConsoleLayout.h"
#include "library/FileTypes.h"
#include "ncl/KeptUntilShutdown.h"
#include "shell/FaderLayerEdit.h"
#include "shell/RoutingPatch.h"

// Gives each page selector its range and keeps the one set that the pages and the top bar share.
// The constructor defines the parameters owned here and binds libraryTab by reference to the
// library's own, so that one is not defined again. pageParameters() builds the set on its first
// call and returns the same object from then on.
PageParameters::PageParameters() : libraryTab(::libraryTab())
{
    setupTab.defineInt("", nullptr, 0, 1, 4);
    inputIndex.defineInt("inpidx", nullptr, 0, 1, console::strips::inputs.count);
    outputIndex.defineInt("outidx", nullptr, 0, 1, 374);
    outputGroup.defineInt("", nullptr, 0, 1, ae::outputGroupCount);
    copyMode.defineEnum("", nullptr, 0, patch::copyModeCount, patch::copyModeNames, false);
    sourceGroup.defineInt("srcgrp", nullptr, 0, 1, 13);
    sourceInput.defineInt("srcin", nullptr, 0, 1, 64);
    // From here the integer ranges start at 0, except the source page's, so value and step index
    // agree; in a range from 1, step index 0 is value 1.
    sourceIndex.defineInt("", nullptr, 0, 0, ae::globalSourceCount - 1);
    blockSelect.defineInt("", nullptr, 0, 0, 3);
    elementSelect.defineInt("", nullptr, 0, 0, 2);
    monitorSelect.defineInt("", nullptr, 0, 0, 1);
    faderSourcePage.defineInt("", nullptr, 0, 1, 8);
    faderSendDest.defineEnum("", nullptr, 0, app::layeredit::sendDestChoiceCount, app::layeredit::sendDestChoiceNames,
                             false);
    faderFxUnit.defineEnum("", nullptr, 0, app::layeredit::fxUnitChoiceCount, app::layeredit::fxUnitChoiceNames, false);
}

PageParameters& pageParameters()
{
    // The static is only a reference: the kept object's end is tied to the toolkit's shut-down,
    // not to static destruction.
    static auto& parameters = ncl::keepUntilShutdown(std::make_unique<PageParameters>());
    return parameters;
}
