// Forwarding of the tree's meter and description requests to the console link, once it has installed itself.
#include "ae/LinkRequests.h"

namespace ae
{
namespace
{
LinkRequestHandlers installed;
}

void setLinkRequestHandlers(const LinkRequestHandlers& handlers)
{
    installed = handlers;
}

void requestMeter(int group, int index, int mode)
{
    if (installed.wantMeter != nullptr)
        installed.wantMeter(group, index, mode);
}

void requestDescription(ncl::Cnode* node)
{
    if (installed.describeNode != nullptr)
        installed.describeNode(node);
}
} // namespace ae
