// Collects everything printed on the console stream, from any thread, for the lifetime of the object.
#pragma once

#include "ncl/Console.h"

#include <mutex>
#include <string>

namespace zarn::test
{
/** Routes the console stream into a growing string; safe to read while other threads print. */
class ConsoleLines final : public Ctextstream
{
public:
    ConsoleLines() : previous(consoleStream) { consoleStream = this; }
    ~ConsoleLines() { consoleStream = previous; }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    std::string text() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return captured;
    }

    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        captured.clear();
    }

    bool get(char&) override { return false; }
    bool peek(char&) override { return false; }
    bool atEnd() override { return true; }
    void put(char c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        captured.push_back(c);
    }

private:
    mutable std::mutex mutex;
    std::string captured;
    Ctextstream* previous;
};
} // namespace zarn::test
