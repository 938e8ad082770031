// A scope in which the editor counts as connected to a console (or not), for code that behaves differently online.
#pragma once

#include "ncl/Cpar.h"

namespace zarn::test
{
/** Makes the editor count as connected (or not) for the scope; afterwards it counts as offline again. */
class ConnectedScope
{
public:
    explicit ConnectedScope(bool connected)
    {
        state() = connected;
        ncl::setConnectedQuery([] { return state(); });
    }
    ~ConnectedScope() { ncl::setConnectedQuery(nullptr); }
    ConnectedScope(const ConnectedScope&) = delete;
    ConnectedScope& operator=(const ConnectedScope&) = delete;

private:
    static bool& state()
    {
        static bool connected = false;
        return connected;
    }
};
} // namespace zarn::test
