// The console stream, the log flags and the console command shell.
#include "ncl/Console.h"

#include "ncl/Cstrref.h"
#include "ncl/OptionBlock.h"

#include <cstdio>
#include <cstring>

// Holds the process-wide console: an output stream, a table of log switches and a chain of command
// handlers. Log switches are set from text, either a stored option or a list of names, and printed
// back with their state. A command line is offered to the handlers in list order until one takes
// it. The stream pointer stays null until createConsoleStream has run, so code that prints through
// it tests it first.
Ctextstream* consoleStream = nullptr;

uint8_t logFlags[logFlagCount] = {};

// The position of a name is the index of its switch in logFlags: "dspwr" is 0 and "midi" is 18.
// Reordering the names moves the switches.
const char* const logFlagNames[logFlagCount] = {"dspwr",  "aecfg",   "pnlcdata", "sfcdata", "ipcfg", "nrpcon", "nclchg",
                                                "usbctl", "usbdrv",  "aes50rx",  "aes50tx", "a2b",   "fat",    "fileio",
                                                "cardio", "carddrv", "play",     "rec",     "midi"};

namespace
{
// Singly linked list in calling order; head and tail are both null until the first handler is
// constructed.
CconsoleCmdHandler* handlersHead = nullptr;
CconsoleCmdHandler* handlersTail = nullptr;

const char* const platformHelp[] = {
    "Platform:",
    "  mr   addr_hex [count_dec]               read 32bit memory",
    "  mw   addr_hex data32_hex*               write 32bit memory",
    "  mrh  addr_hex [count_dec]               read 16bit memory",
    "  mwh  addr_hex data16_hex*               write 16bit memory",
    "  mrb  addr_hex [count_dec]               read 8bit memory",
    "  mwb  addr_hex data8_hex*                write 8bit memory",
    "  q                                       quit linux port",
    "  reset                                   hard shutdown",
    "  clog [+/-flag]*                         change console log flags",
};

bool equalsIgnoringCase(const char* a, const char* b)
{
    return Cstrref(a).equals(b, true);
}
} // namespace

void createConsoleStream()
{
    // Later calls keep the existing stream, so pointers already taken from consoleStream stay
    // valid.
    if (consoleStream == nullptr)
        consoleStream = new Ccnssdl();
}

// The console stream is output only: no character is ever delivered.
bool Ccnssdl::get(char&)
{
    return false;
}

void Ccnssdl::put(char c)
{
    // Write errors of standard output are of no use to anyone here and are ignored. Each line goes out whole at
    // once, so that a log redirected to a file keeps every line even when the process is killed.
    if (c == '\n')
        std::fputc('\r', stdout);
    std::fputc(c, stdout);
    if (c == '\n')
        std::fflush(stdout);
}

bool Ccnssdl::peek(char&)
{
    return false;
}

bool Ccnssdl::atEnd()
{
    return false;
}

void clearLogFlags()
{
    std::memset(logFlags, 0, sizeof(logFlags));
}

void parseLogFlags(const char* text)
{
    if (text == nullptr)
        return;
    // A lone "-" switches every flag off. Any other text changes just the flags it names and
    // leaves the rest as they were.
    if (std::strcmp(text, "-") == 0)
        clearLogFlags();
    Cstrref view(text);
    while (!view.atEnd())
    {
        char c = 0;
        bool on = true;
        // A minus switches the named flag off; a plus or no sign switches it on. "-midi" clears
        // logFlags[18], "+midi" and "midi" set it.
        if (view.peek(c) && c == '-')
        {
            view.skip();
            on = false;
        }
        if (view.peek(c) && c == '+')
            view.skip();
        char name[16];
        int length = 0;
        if (!view.readToken(name, &length, nullptr, sizeof(name), ", ", true))
            break;
        int flag = 0;
        // The search ignores case and ends at logFlagCount when no name matches; an unknown name
        // is reported and the remaining ones are still processed.
        while (flag < logFlagCount && !equalsIgnoringCase(logFlagNames[flag], name))
            ++flag;
        if (flag < logFlagCount)
            logFlags[flag] = on ? 1 : 0;
        else if (consoleStream != nullptr)
            consoleStream->printf("Unknown clog flag: %s\n", name);
    }
}

void printLogFlags()
{
    if (consoleStream == nullptr)
        return;
    for (int flag = 0; flag < logFlagCount; ++flag)
        consoleStream->printf(" %c%s\n", logFlags[flag] != 0 ? '+' : '-', logFlagNames[flag]);
}

void loadLogFlagsFromOptions()
{
    // Clearing comes first, so without the option all flags end up off, and with it only the flags
    // it turns on are set.
    clearLogFlags();
    char value[256];
    if (systemOptionBlock != nullptr && systemOptionBlock->readItem("CLOGFLAGS", value, sizeof(value), -1))
        parseLogFlags(value);
}

CconsoleCmdHandler::CconsoleCmdHandler(bool first)
{
    // The first handler becomes head and tail whatever the argument says. After that, "first" puts
    // the new one ahead of all earlier ones, so of two such handlers the later is asked first.
    if (handlersHead == nullptr)
        handlersHead = handlersTail = this;
    else if (first)
    {
        next = handlersHead;
        handlersHead = this;
    }
    else
    {
        handlersTail->next = this;
        handlersTail = this;
    }
}

CconsoleCmdHandler* CconsoleCmdHandler::getFirst()
{
    return handlersHead;
}

bool CplatformCmds::handle(Ctextstream* line, Ctextstream* out)
{
    char token[32] = {};
    int length = 0;
    if (line != nullptr)
        line->readToken(token, &length, nullptr, sizeof(token), ", ", false);
    if (std::strcmp(token, "?") != 0)
        return true;
    if (out == nullptr)
        return false;
    // The help goes on to the other handlers too, so the line is not taken.
    for (const char* helpLine : platformHelp)
        out->writeLine(helpLine);
    return false;
}

void createPlatformCmds()
{
    // The static local is initialised once, so repeated calls do not add a second handler. It is
    // never deleted, as the list keeps pointing to it.
    static const auto* const handler = new CplatformCmds();
    (void) handler;
}

bool dispatchConsoleCommand(const char* line, Ctextstream* out)
{
    Cstrref view(line);
    for (CconsoleCmdHandler* handler = CconsoleCmdHandler::getFirst(); handler != nullptr; handler = handler->getNext())
    {
        if (handler->handle(&view, out))
            return true;
        // A handler that declined may have read part of the line, so the next one must start again
        // at its beginning.
        view.seek(0);
    }
    // Help is answered by handlers that decline the line so that each can add its part; reaching
    // this point with "?" is therefore success, not an unknown command.
    if (view.equals("?"))
        return true;
    if (out != nullptr)
        out->writeText("unknown command\n");
    return false;
}
