// Finding the input sources of the I/O node ("io"."in") by their global number.
#include "ae/SourceLookup.h"

#include "ae/CaudioEngine.h"
#include "ae/Cio.h"
#include "ae/Csource.h"

namespace ae
{
ncl::Cnode* inputSourceGroups(CaudioEngine& engine)
{
    return engine.io != nullptr ? engine.io->inNode : nullptr;
}

ncl::Cnode* findInputSource(CaudioEngine& engine, int number)
{
    return engine.io != nullptr && number > 0 ? engine.io->source(number) : nullptr;
}
} // namespace ae
