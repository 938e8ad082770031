// Collects everything printed on the console stream, from any thread, for the lifetime of the object.
#include "support/ConsoleLines.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zarn::test
{
namespace
{
/** Hands each character to the newest capture, or with none to the stream the console had before. */
class CaptureRelay final : public Ctextstream
{
public:
    void add(ConsoleLines& capture)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (consoleStream != this)
        {
            before = consoleStream;
            consoleStream = this;
        }
        captures.push_back(&capture);
    }

    void remove(ConsoleLines& capture)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        captures.erase(std::find(captures.begin(), captures.end(), &capture));
    }

    bool get(char&) override { return false; }
    bool peek(char&) override { return false; }
    bool atEnd() override { return true; }

    void put(char c) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!captures.empty())
            captures.back()->put(c);
        else if (before != nullptr)
            before->put(c);
    }

private:
    std::mutex mutex;
    std::vector<ConsoleLines*> captures;
    Ctextstream* before = nullptr;
};

CaptureRelay& relay()
{
    // Never destroyed: a thread may print while the process exits.
    static auto* instance = new CaptureRelay();
    return *instance;
}
} // namespace

ConsoleLines::ConsoleLines(Mode modeIn) : mode(modeIn)
{
    relay().add(*this);
}

ConsoleLines::~ConsoleLines()
{
    relay().remove(*this);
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
