// Temporary stand-in for the console stream and log flags until they land from the strings branch.
#pragma once

class Ctextstream;

/** Where diagnostics go; null until start-up creates the console stream. */
extern Ctextstream* consoleStream;

enum LogFlag
{
    logNclchg = 6
};

/** True when the log flag is on. */
bool isLogOn(int flag);
