// Captures what the code under test prints on the console stream.
#pragma once

#include "ncl/Console.h"
#include "ncl/Cstr.h"

#include <string>

namespace zarn::test
{
/** Routes the console stream into a string for the lifetime of the object. */
class ConsoleCapture
{
public:
    ConsoleCapture() : previous(consoleStream) { consoleStream = &captured; }
    ~ConsoleCapture() { consoleStream = previous; }

    std::string text() const { return captured.getText(); }
    void clear() { captured.clear(); }

private:
    Cstr<4096> captured;
    Ctextstream* previous;
};
} // namespace zarn::test
