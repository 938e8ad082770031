// The audio-engine tree of the console mirror.
#include "ce/ConsoleAudioEngine.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"

namespace ce
{
CaudioEngine* getConsoleAudioEngine()
{
    auto* mirror = CcontrolEngine::getMirror();
    return mirror != nullptr ? dynamic_cast<CaudioEngine*>(mirror->getParent()) : nullptr;
}
} // namespace ce
