#include "support/OwnDisplay.h"

#include "support/AppWindows.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    std::vector<std::string> arguments{
        "Xvfb",        ":" + std::to_string(number), "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
        "1920x1200x24"};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int report[2] = {};
    if (pipe2(report, O_CLOEXEC) != 0)
        return;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0)
    {
        // Only calls that are safe between fork and exec. A test program that dies by a signal runs no destructor,
        // so the server is told to go when its maker does; SIGTERM lets it remove its lock file as it goes. The
        // maker may have gone before the request took.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
            _exit(1);
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (dup2(report[1], STDOUT_FILENO) < 0 || dup2(nothing, STDERR_FILENO) < 0)
            _exit(1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(report[1]);
    if (child < 0)
    {
        close(report[0]);
        return;
    }
    std::string written;
    char c = 0;
    for (;;)
    {
        const auto got = read(report[0], &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || c == '\n')
            break;
        written += c;
    }
    if (written == std::to_string(number))
    {
        name = juce::String(":") + written;
        pid = child;
        output = report[0];
        return;
    }
    close(report[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

OwnDisplay::~OwnDisplay()
{
    if (pid == 0)
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(output);
}

} // namespace zarn::test
