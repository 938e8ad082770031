// The editor's connected state for one test, in place of the editor-local control engine's flag.
#pragma once

#include "ncl/Cpar.h"

#include <atomic>

namespace zarn::test
{
/** The editor counts as connected (or not, or as set) for the lifetime of the object. */
class ConnectedScope : public ncl::ConnectionState
{
public:
    explicit ConnectedScope(bool connectedIn = true) : connected(connectedIn) {}

    void set(bool on) { connected.store(on); }
    bool isEditorConnected() const override { return connected.load(); }

private:
    std::atomic<bool> connected;
    const ncl::ScopedSeam<ncl::ConnectionState> installed{ncl::connectionSeam, this};
};
} // namespace zarn::test
