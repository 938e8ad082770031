#include "support/OwnDisplay.h"

#include "support/AppWindows.h"

namespace zarn::test
{
OwnDisplay::OwnDisplay()
{
    // The server picks a free display and writes its number, then a newline, once it takes clients.
    const juce::StringArray command{"Xvfb",     "-displayfd", "1", "-nolisten",   "tcp",
                                    "-noreset", "-screen",    "0", "1600x1200x24"};
    if (!server.start(command, juce::ChildProcess::wantStdOut))
        return;
    juce::String number;
    char c = 0;
    while (server.readProcessOutput(&c, 1) == 1 && c != '\n')
        number += c;
    if (number.isEmpty() || !number.containsOnly("0123456789"))
        return;
    name = ":" + number;
    // As on the tests' display: a bare server lacks the atoms the toolkit only looks up, the window manager's close
    // request among them.
    internWindowManagerAtoms(name.toRawUTF8());
}

OwnDisplay::~OwnDisplay()
{
    server.kill();
}

std::set<std::string>& suitesOnOwnDisplay()
{
    static std::set<std::string> suites;
    return suites;
}
} // namespace zarn::test
