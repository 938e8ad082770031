// The page-local parameters that several channel views share.
#include "views/ViewParameters.h"

#include "ncl/KeptUntilShutdown.h"

ViewParameters::ViewParameters()
{
    processOrderEdit.defineInt("", nullptr, 0, 0, 1);
}

ViewParameters& viewParameters()
{
    static auto& parameters = ncl::keepUntilShutdown(std::make_unique<ViewParameters>());
    return parameters;
}
