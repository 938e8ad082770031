// The audio-engine tree of the console mirror.
#include "surface/ConsoleAudioEngine.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"

namespace sfc
{
CaudioEngine* getConsoleAudioEngine()
{
    auto* mirror = CcontrolEngine::getMirror();
    return mirror != nullptr ? dynamic_cast<CaudioEngine*>(mirror->getParent()) : nullptr;
}
} // namespace sfc
