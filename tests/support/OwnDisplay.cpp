#include "support/OwnDisplay.h"

#include "support/AppWindows.h"

namespace zarn::test
{
OwnDisplay::OwnDisplay()
{
    // Numbers far above the shared display's (xvfb-run counts up from 99) and a desktop's: a server the system
    // picked would take the first free one, :0, which a test of a start without a display expects to find free.
    constexpr int firstNumber = 1000;
    constexpr int numbersTried = 200;
    for (int number = firstNumber; number < firstNumber + numbersTried && name.isEmpty(); ++number)
        start(number);
    if (name.isEmpty())
        return;
    // As on the tests' display: a bare server lacks the atoms the toolkit only looks up, the window manager's close
    // request among them.
    internWindowManagerAtoms(name.toRawUTF8());
}

void OwnDisplay::start(int number)
{
    // The server writes its number, then a newline, once it takes clients; it ends at once when the number is taken.
    const juce::StringArray command{
        "Xvfb",        ":" + juce::String(number), "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
        "1920x1200x24"};
    if (!server.start(command, juce::ChildProcess::wantStdOut))
        return;
    juce::String written;
    char c = 0;
    while (server.readProcessOutput(&c, 1) == 1 && c != '\n')
        written += c;
    if (written == juce::String(number))
        name = ":" + written;
    else
        server.kill();
}

OwnDisplay::~OwnDisplay()
{
    server.kill();
}

} // namespace zarn::test
