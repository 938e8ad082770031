// The view parameters of pages that the top bar reads and writes.
#include "app/PageParameters.h"

#include "library/FileTypes.h"

PageParameters::PageParameters() : libraryLocation(libraryMode()), libraryTab(::libraryTab())
{
    setupTab.defineInt("", nullptr, 0, 1, 4);
    inputIndex.defineInt("inpidx", nullptr, 0, 1, 48);
    outputIndex.defineInt("outidx", nullptr, 0, 1, 374);
    sourceGroup.defineInt("srcgrp", nullptr, 0, 1, 13);
    sourceInput.defineInt("srcin", nullptr, 0, 1, 64);
}

PageParameters& pageParameters()
{
    // Kept to process exit: pages listen to these until the very end, and a node must not outlive the message loop.
    static auto* parameters = new PageParameters();
    return *parameters;
}
