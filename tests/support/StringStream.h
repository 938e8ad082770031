// A text stream that keeps everything written to it, for the output of a dump or a console command.
#pragma once

#include "ncl/Ctextstream.h"

#include <string>

namespace zarn::test
{
/** Keeps every character written in text; it reads as empty. One writer at a time (see ConsoleLines for more). */
class StringStream : public Ctextstream
{
public:
    bool get(char&) override { return false; }
    void put(char c) override { text.push_back(c); }
    bool peek(char&) override { return false; }
    bool atEnd() override { return true; }

    std::string text;
};
} // namespace zarn::test
