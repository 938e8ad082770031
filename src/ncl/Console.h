// The console stream for diagnostics, the log flags and the console command shell.
#pragma once

#include "ncl/Ctextstream.h"

#include <cstdint>

/*
    Diagnostics of every subsystem are lines printed with consoleStream->printf(...); a line that belongs to an
    optional trace first tests its flag with isLogOn(). The console stream has no lock: lines written from several
    threads at once may interleave. Start-up calls createConsoleStream(), clearLogFlags() and createPlatformCmds()
    before anything else; the handler list is touched only at start-up and has no lock either.
*/

/** The console stream, null until createConsoleStream(); never freed. Tests may point it at a string. */
extern Ctextstream* consoleStream;

/** Creates the standard-output console stream when there is none yet. */
void createConsoleStream();

/** Console output on the process's standard output; a carriage return goes before every line feed. */
class Ccnssdl : public Ctextstream
{
public:
    Ccnssdl() = default;

    bool get(char& c) override;
    void put(char c) override;
    bool peek(char& c) override;
    bool atEnd() override;
};

enum LogFlag : int
{
    logDspwr,
    logAecfg,
    logPnlcdata,
    logSfcdata,
    logIpcfg,
    logNrpcon,
    logNclchg,
    logUsbctl,
    logUsbdrv,
    logAes50rx,
    logAes50tx,
    logA2b,
    logFat,
    logFileio,
    logCardio,
    logCarddrv,
    logPlay,
    logRec,
    logMidi,
    logFlagCount
};

/** One byte per log flag, 1 = on. */
extern uint8_t logFlags[logFlagCount];
/** The flags' names in index order ("dspwr" .. "midi"). */
extern const char* const logFlagNames[logFlagCount];

inline bool isLogOn(LogFlag f)
{
    return logFlags[f] != 0;
}

void clearLogFlags();
/**
    Switches flags by name, ignoring case: "+name" or "name" on, "-name" off, separated by commas or spaces. The text
    "-" alone clears every flag. Unknown names are reported on the console stream.
*/
void parseLogFlags(const char* text);
/** Prints every flag as " +name" or " -name" on its own line on the console stream. */
void printLogFlags();
/** Clears the flags and applies the "CLOGFLAGS" option of the system option block when it has one. */
void loadLogFlagsFromOptions();

/**
    A console command handler. Handlers register themselves in a global list when built and live until the process
    ends; each typed line is offered to them in list order until one takes it.
*/
class CconsoleCmdHandler
{
public:
    /** Registers the handler: in front of the list when first, else behind the last one. */
    explicit CconsoleCmdHandler(bool first);

    /** True when the handler took the line; out receives its answer. */
    virtual bool handle(Ctextstream* line, Ctextstream* out) = 0;

    CconsoleCmdHandler* getNext() const { return next; }
    /** The first registered handler, or null. */
    static CconsoleCmdHandler* getFirst();

    CconsoleCmdHandler(const CconsoleCmdHandler&) = delete;
    CconsoleCmdHandler& operator=(const CconsoleCmdHandler&) = delete;

protected:
    ~CconsoleCmdHandler() = default;

private:
    CconsoleCmdHandler* next = nullptr;
};

/** The platform's handler: answers the help request "?" and takes every other line without doing anything. */
class CplatformCmds : public CconsoleCmdHandler
{
public:
    CplatformCmds() : CconsoleCmdHandler(false) {}

    bool handle(Ctextstream* line, Ctextstream* out) override;
};

/** Creates the platform handler and appends it to the handler list, once per process: the handlers live as long
    as the process, so a later start-up finds it there. */
void createPlatformCmds();

/**
    Offers line to each handler in turn; true when one took it. A lone "?" that no handler took is accepted silently;
    anything else writes "unknown command" to out and gives false.
*/
bool dispatchConsoleCommand(const char* line, Ctextstream* out);
