// The page-local parameters that several channel views share.
#include "views/ViewParameters.h"

#include "ncl/KeptUntilShutdown.h"

ViewParameters::ViewParameters()
{
    processOrderEdit.defineInt("", nullptr, 0, 0, 1);
    // The last two numbers bound the value, here 1 to 16; the mix assignment rows below start from
    // 0, their KEEP.
    selectedSend.defineInt("BUS", nullptr, 0, 1, 16);
    mixAssignSendMode.defineInt("", nullptr, 0, 0, 3);
    mixAssignIgnoreMute.defineInt("", nullptr, 0, 0, 2);
    mixAssignPanning.defineInt("", nullptr, 0, 0, 4);
    mixAssignLevel.defineInt("", nullptr, 0, 0, 4);
    mixAssignEnable.defineInt("", nullptr, 0, 0, 3);
}

ViewParameters& viewParameters()
{
    // Ownership goes to keepUntilShutdown; the static only holds a reference, so later calls
    // return the same set.
    static auto& parameters = ncl::keepUntilShutdown(std::make_unique<ViewParameters>());
    return parameters;
}
