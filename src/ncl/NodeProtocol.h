// The byte-coded node protocol: the byte parser and the value token of a parameter.
#pragma once

#include <cstdint>

class Cbinarystream;

namespace ncl
{
class Cparser;
class Cpar;

/**
    Feeds one byte of the node protocol to a parser in binary mode. Returns false when the parser is not in binary
    mode, for the end mark 0xDE and for the bytes 0xE1 to 0xFF between tokens; true otherwise.

    Tokens may be split across calls. Answers to dump and describe requests go to the parser's binary reply; a
    parser without one answers nothing. Data blocks are handed to their receivers (DataBlock.h); a block longer
    than maxDataBlockLength is refused with "BUFFER OVERFLOW" and its bytes are skipped without being stored.
*/
bool ncl_node(Cparser* parser, uint8_t b, bool query);

/** The parser stands inside a token whose bytes are still missing (not counting data blocks). */
bool isInsideNodeToken(const Cparser& parser);

/** Ends a data block that the parser is collecting and releases its buffer; the parser is between tokens again. */
void dropDataBlock(Cparser& parser);

/** The token of the parameter's current value; nothing for a hidden parameter. */
void writeValueToken(Cbinarystream& out, const Cpar& par);
} // namespace ncl
