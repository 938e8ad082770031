// The seam through which the processing nodes hand a listen switch to the solo configuration.
#include "models/ExclusiveSolo.h"

#include <mutex>

namespace ae
{
namespace
{
std::mutex handlerMutex;
void* handlerContext = nullptr;
ExclusiveSoloHandler handler = nullptr;
} // namespace

void setExclusiveSoloHandler(void* context, ExclusiveSoloHandler fn)
{
    const std::lock_guard<std::mutex> lock(handlerMutex);
    handlerContext = context;
    handler = fn;
}

void setExclusiveSolo(ncl::Cpar* soloSwitch)
{
    ExclusiveSoloHandler fn;
    void* context;
    {
        const std::lock_guard<std::mutex> lock(handlerMutex);
        fn = handler;
        context = handlerContext;
    }
    if (fn != nullptr)
        fn(context, soloSwitch);
}
} // namespace ae
