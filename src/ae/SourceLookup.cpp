// Finding the input sources of the I/O node ("io"."in") by their global number.
#include "ae/SourceLookup.h"

#include "ae/CaudioEngine.h"

namespace ae
{
ncl::Cnode* inputSourceGroups(CaudioEngine& engine)
{
    return engine.io != nullptr ? engine.io->findChild("in") : nullptr;
}

ncl::Cnode* findInputSource(CaudioEngine& engine, int number)
{
    ncl::Cnode* found = nullptr;
    forEachInputSource(engine,
                       [&found, number](int n, ncl::Cnode& source)
                       {
                           if (n == number)
                               found = &source;
                       });
    return found;
}
} // namespace ae
