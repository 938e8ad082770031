// The audio-engine root with both control engines in place: the whole state model of one run.
#include "engine/AudioEngineTree.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ncl/NodeBuilder.h"

namespace
{
void buildControlEngines(CaudioEngine& root, ncl::NodeBuilder& underRoot, ncl::NodeBuilder& detached)
{
    // The editor-local engine comes first: the mirror's hooks may ask it whether the editor is connected.
    root.localControlEngine = detached.make<CcontrolEngine>();
    root.controlEngine = underRoot.make<CcontrolEngine>();
    root.muteGroupOverride = root.controlEngine->config->muteOverride;
}
} // namespace

std::unique_ptr<CaudioEngine> makeAudioEngine()
{
    return std::make_unique<CaudioEngine>(&buildControlEngines);
}

void createAudioEngine()
{
    audioEngine = makeAudioEngine().release();
}
