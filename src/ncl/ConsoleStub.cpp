// Temporary stand-in for the console stream and log flags until they land from the strings branch.
#include "ncl/Console.h"

Ctextstream* consoleStream = nullptr;

bool isLogOn(int)
{
    return false;
}
