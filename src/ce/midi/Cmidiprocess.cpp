// The console command "midi".
#include "ce/midi/Cmidiprocess.h"

#include "ce/midi/MidiByteStream.h"
#include "driver/CaudioEngineDriver.h"

#include <cstring>

namespace ce
{
namespace
{
// Reads a console line token by token, checks the command word and the port, and feeds the
// hexadecimal bytes through a MidiByteStream whose sink is inject. The stream exists for one line,
// so a message must be complete within it.
constexpr int tokenSize = 8;
const char* const tokenDelimiters = ", ";

/** The next token: false when the line has none left. */
bool readToken(Ctextstream& line, char (&token)[tokenSize])
{
    int length = 0;
    int delimiter = 0;
    token[0] = 0;
    return line.readToken(token, &length, &delimiter, tokenSize, tokenDelimiters, false);
}

void inject(uint32_t word)
{
    if (auto* driver = audioEngineDriver)
        driver->injectMidi(word);
}
} // namespace

Cmidiprocess::Cmidiprocess() : CconsoleCmdHandler(false) {}

bool Cmidiprocess::handle(Ctextstream* line, Ctextstream* out)
{
    char token[tokenSize];
    if (line == nullptr || !readToken(*line, token))
        return false;
    if (std::strcmp(token, "?") == 0)
    {
        if (out != nullptr)
            out->writeLine("  midi port,[DD]*                         insert midi rx data (0: DIN, 1..4: USB)");
        // False although the help was written, so that other handlers can add theirs.
        return false;
    }
    if (std::strcmp(token, "midi") != 0)
        return false;

    if (!readToken(*line, token))
    {
        if (out != nullptr)
            out->writeLine("Missing port");
        return true;
    }
    // The first character alone decides the port.
    if (token[0] < '0' || token[0] > '4')
    {
        if (out != nullptr)
            out->writeLine("Invalid port");
        return true;
    }

    MidiByteStream stream(&inject, token[0] - '0');
    int byte = 0;
    // Bytes 90, 3C and 64 after port 1 leave the parser as the single word 0x19903C64.
    while (line->readHex(&byte, 2))
        stream.put((uint8_t) byte);
    return true;
}
} // namespace ce
