// Shared helpers of the I/O tests: the console model and the connected flag for one test, and quick accessors.
#pragma once

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ce/CcontrolEngine.h"

namespace zarn::test
{
/** Sets the console model for the scope and applies it to io; the full-size model is applied again after. */
class ScopedConsoleModel
{
public:
    ScopedConsoleModel(ae::Cio& ioNode, int model) : io(ioNode)
    {
        current = model;
        ae::Cio::setModelQuery([] { return current; });
        io.applyConsoleModel();
        io.applyModelInputMap();
    }
    ~ScopedConsoleModel()
    {
        ae::Cio::setModelQuery(nullptr);
        io.applyConsoleModel();
        io.applyModelInputMap();
    }
    ScopedConsoleModel(const ScopedConsoleModel&) = delete;
    ScopedConsoleModel& operator=(const ScopedConsoleModel&) = delete;

private:
    static inline int current = 0;
    ae::Cio& io;
};

/** The editor counts as connected to a console for the scope. */
class ScopedConnected
{
public:
    ScopedConnected()
    {
        ncl::setConnectedQuery([] { return true; });
    }
    ~ScopedConnected() { ncl::setConnectedQuery(nullptr); }
    ScopedConnected(const ScopedConnected&) = delete;
    ScopedConnected& operator=(const ScopedConnected&) = delete;
};

/** The audio-engine fixture with accessors for the I/O tree. */
class IoTest : public AudioEngineTest
{
protected:
    ae::Cio& io() { return *engine->io; }
    ae::Csource& source(int w) { return *engine->io->sources[w]; }
    /** Channel 1..40, or aux channel 1..8 when aux is set. */
    ae::Cchinput& input(int n, bool aux = false)
    {
        return *(aux ? engine->auxes[n - 1] : engine->channels[n - 1])->input;
    }
    ncl::Cpar& par(const char* path)
    {
        auto* node = engine->resolvePath(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->asPar();
    }
    /** Queues the routing and waits until it and the pushes it queues have run. */
    void route()
    {
        io().queueRouting();
        engine->waitIdle();
    }
};
} // namespace zarn::test
