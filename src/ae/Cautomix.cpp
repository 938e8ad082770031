// Automix configuration: the group enables and the hook that re-applies the automixer returns.
#include "ae/Cautomix.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Dorvik.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
// Builds the two group enables, owned through the vector handed to the builder, switches both on,
// and on a change queues an update for the active automixer inserts before the Dorvik lamps are
// refreshed.
Cautomix::Cautomix(ncl::Cnode* parent) : ncl::Cnode(parent, "amix", nullptr, 0)
{
    ncl::NodeBuilder b(this, owned);
    x = b.boolean("x", "X ENABLE", 0);
    y = b.boolean("y", "Y ENABLE", 0);
    x->setIndex(1, ncl::noForce, ncl::editorSource);
    y->setIndex(1, ncl::noForce, ncl::editorSource);
}

Cautomix::~Cautomix() = default;

void Cautomix::onUpdate(uint16_t)
{
    // Only inserts whose mode index is above 0 are queued; without an engine this step is skipped
    // and the bridge is still refreshed.
    if (auto* engine = CaudioEngine::of(*this))
        for (auto* channel : engine->channels)
            if (channel->postInsert->mode->getIndex() > 0)
                engine->enqueueUpdate(channel->postInsert, 0x4);
    if (auto* bridge = dorvikSeam.get())
        bridge->refreshRepeatAutomixLeds();
}
} // namespace ae
