// Collects everything printed on the console stream, from any thread, for the lifetime of the object.
#pragma once

#include "ncl/Console.h"

#include <mutex>
#include <string>

namespace zarn::test
{
/**
    Routes the console stream into a growing text, safe to read while other threads print; when it goes, the lines
    go where they went before it. With discard the lines go nowhere: for a start-up or a benchmark whose lines would
    only swamp the report.

    The console stream itself is pointed once at a relay that is never destroyed, and captures come and go behind
    it: the engine's threads may still print after a test's capture has gone, and must reach neither the capture
    nor a pointer that changes under them.
*/
class ConsoleLines final : public Ctextstream
{
public:
    enum Mode
    {
        keep,
        discard
    };

    explicit ConsoleLines(Mode modeIn = keep);
    ~ConsoleLines();
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    std::string text() const;
    bool contains(const std::string& part) const;
    /** The text so far; the capture starts again empty. */
    std::string take();
    void clear();

    bool get(char&) override { return false; }
    bool peek(char&) override { return false; }
    bool atEnd() override { return true; }
    void put(char c) override;

private:
    const Mode mode;
    mutable std::mutex mutex;
    std::string captured;
};
} // namespace zarn::test
