// Shared helpers of the I/O tests: the console model and the connected flag for one test, and quick accessors.
#pragma once

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ce/CcontrolEngine.h"
#include "support/ConnectedScope.h"

namespace zarn::test
{
/** Sets the editor-local console-model preference for the scope and applies it to io; the full-size model is
    applied again after. */
class ScopedConsoleModel
{
public:
    ScopedConsoleModel(ae::Cio& ioNode, int model) : io(ioNode) { setModel(model); }
    ~ScopedConsoleModel() { setModel(0); }
    ScopedConsoleModel(const ScopedConsoleModel&) = delete;
    ScopedConsoleModel& operator=(const ScopedConsoleModel&) = delete;

private:
    void setModel(int model)
    {
        CcontrolEngine::getLocal()->localPrefs->consoleModel->setIndex(model);
        io.applyConsoleModel();
        io.applyModelInputMap();
    }

    ae::Cio& io;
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
