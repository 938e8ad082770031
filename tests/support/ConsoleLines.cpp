// Collects everything printed on the console stream, from any thread, for the lifetime of the object.
#include "support/ConsoleLines.h"

#include <utility>

namespace zarn::test
{
ConsoleLines::ConsoleLines(Mode modeIn) : mode(modeIn), previous(consoleStream)
{
    consoleStream = this;
}

ConsoleLines::~ConsoleLines()
{
    consoleStream = previous;
}

std::string ConsoleLines::text() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return captured;
}

bool ConsoleLines::contains(const std::string& part) const
{
    return text().find(part) != std::string::npos;
}

std::string ConsoleLines::take()
{
    std::lock_guard<std::mutex> lock(mutex);
    return std::exchange(captured, {});
}

void ConsoleLines::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    captured.clear();
}

void ConsoleLines::put(char c)
{
    if (mode == discard)
        return;
    std::lock_guard<std::mutex> lock(mutex);
    captured.push_back(c);
}
} // namespace zarn::test
