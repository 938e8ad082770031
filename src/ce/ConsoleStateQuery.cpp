// The seam of the console mirror's questions about the audio-engine tree.
#include "ce/ConsoleStateQuery.h"

namespace ce
{
ncl::Seam<ConsoleStateQuery> consoleStateSeam{"console state"};
}
