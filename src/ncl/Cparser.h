// State of one command stream of the tree, shared by the text command language and the byte-coded node protocol.
#pragma once

#include <cstdint>

class Ctextstream;
class Cbinarystream;

namespace ncl
{
class Cnode;
class Cpar;

/**
    The parser context: where the commands stand in the tree, what was read of the current token and the first
    error met. A parser belongs to one caller at a time. The text parser (ncl_text) and the byte parser number
    their states independently; everything else here means the same to both.

    Error words carry the 1-based position of the offending character above the code (position is kept shifted
    left by 8 for that); "STACK EMPTY" carries no position; only the first error is kept.
*/
class Cparser
{
public:
    static constexpr int stackSize = 8;
    static constexpr int maxDepth = stackSize - 1;
    static constexpr int tokenSize = 128;

    /** Parser states of the text language. */
    enum TextState : int
    {
        textSkip = -1,
        textBetween = 0,
        textKey = 1,
        textValueStart = 2,
        textValue = 3
    };

    /** Asked before a value is written or a node reset; false refuses the item as READ ONLY. */
    using WriteGuard = bool (*)(const Cnode& target);

    Cparser() = default;
    /** A parser over base writing with source; text mode unless binary. */
    Cparser(Cnode* base, int source, bool binary, bool readOnly);

    /** Back to the base: stack, current, state, depth, position, escape state and status cleared. */
    void reset();

    /** Completes what the input left open and returns the status, clearing it. In text mode a pending item is ended
        by a ","; in binary mode a parser whose state is not 0 (between tokens) reports "INCOMPLETE DATA". */
    uint32_t finish();

    /** Records code as the error unless one is already kept; with the current position unless STACK EMPTY. */
    void setError(int code);

    /** Enters node (may be null) one level deeper; the caller checks the depth first. */
    void push(Cnode* node);

    /** One level up; at depth 0 the base stays current and, with reportAtBase, "STACK EMPTY" is recorded. */
    void up(bool reportAtBase);

    /** Back to the base at depth 0. */
    void toBase();

    /**
        The common checks before a value is applied to the current node: null gives nothing, a plain node "NODE IS
        NOT PAR", read-only mode "READ ONLY", and with query the parameter is queued back to the source; a write the
        guard refuses is "READ ONLY". Returns the parameter to write, or null when nothing is to be written.
    */
    Cpar* valueTarget(bool query);

    /** The position of the last character or byte taken, 1-based. */
    uint32_t getPositionCount() const { return position >> 8; }

    Cnode* base = nullptr;
    Cnode* stack[stackSize] = {};
    Cnode* current = nullptr;
    Ctextstream* textReply = nullptr;
    Cbinarystream* binaryReply = nullptr;
    int source = 0;
    int state = 0;
    int depth = 0;
    uint32_t position = 0;
    int escapeState = 0;
    uint32_t status = 0;
    int length = 0;
    int expectedLength = 0;
    uint32_t number = 0;
    char token[tokenSize] = {};
    bool binaryMode = false;
    bool quote = false;
    bool bandwidthAlias = false;
    uint8_t firstHexDigit = 0;
    bool readOnly = false;
    /** Null: every write and reset is allowed. */
    WriteGuard writeGuard = nullptr;
};

/** Feeds one character of the text language. False when the character is no command here: the parser is in binary
    mode, or c is "#", "*" or "?" where an item may end (after it took effect as a terminator). */
bool ncl_text(Cparser* parser, char c, bool query);
} // namespace ncl
