// The installed audio-engine query of the console mirror.
#include "ce/ConsoleStateQuery.h"

#include <atomic>

namespace ce
{
namespace
{
std::atomic<ConsoleStateQuery*> installedQuery{nullptr};
}

void setConsoleStateQuery(ConsoleStateQuery* query)
{
    installedQuery.store(query);
}

ConsoleStateQuery* getConsoleStateQuery()
{
    return installedQuery.load();
}
} // namespace ce
