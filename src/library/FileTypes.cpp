// The library window's mode and tab parameters.
#include "library/FileTypes.h"

#include "ce/user/CuserControls.h"
#include "ncl/KeptUntilShutdown.h"

#include <memory>

namespace
{
std::unique_ptr<ncl::CparInt> makeTabParameter()
{
    auto parameter = std::make_unique<ncl::CparInt>(nullptr);
    parameter->defineInt("", nullptr, 0, 0, libraryTabChan);
    return parameter;
}
} // namespace

ncl::CparInt& libraryMode()
{
    // The user controls made it first; there is one mode for the whole program.
    return ce::getLibraryWindowMode();
}

// Made on first use and kept until the toolkit shuts down: pages listen to it until the very end.
ncl::CparInt& libraryTab()
{
    static auto& tab = ncl::keepUntilShutdown(makeTabParameter());
    return tab;
}
