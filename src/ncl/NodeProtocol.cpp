// The byte-coded node protocol: byte parser, runner, binary dump, description records and value tokens.
#include "ncl/NodeProtocol.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Cbinarystream.h"
#include "ncl/Cpar.h"
#include "ncl/Cparser.h"
#include "ncl/Croot.h"
#include "ncl/DataBlock.h"
#include "ncl/DescriptionRecord.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ncl
{
namespace
{
// Parser states of the byte protocol; every state but `between` waits for more bytes.
enum State : int
{
    // Negative so that it stands apart from the token states; select enters it and ncl_node leaves
    // it.
    skipToJump = -1, // after DEPTH EXCEEDED: only 0xDA and 0xD7 are taken
    between = 0,
    stringLength,  // 0xD1: the length byte
    stringBytes,   // value string
    keyBytes,      // key of a child
    indexBytes,    // 0xD2
    int16Bytes,    // 0xD3
    int32Bytes,    // 0xD4
    realBytes,     // 0xD5
    positionBytes, // 0xD6
    hashBytes,     // 0xD7
    stepBytes,     // 0xD9
    blockLength16, // 0xDF: two length bytes
    blockLength32, // four more when the first two were 0
    blockData,     // collecting the block
    blockEnd,      // the one byte after the data, then the block is handled
    blockSkip,     // refused block: counting its data bytes away
    blockSkipEnd   // the byte after a refused block
};

// Relies on the block states being the last ones in State; a state for an ordinary token has to be
// inserted before blockLength16.
bool isBlockState(int state)
{
    return state >= blockLength16;
}

// The buffer of the block a parser is collecting lives from its length bytes to its handling. The parser
// context has no room for it, so it is kept here, one per parser.
class BlockBuffers
{
public:
    // Replaces whatever an earlier block of this parser left behind. The key is the parser's
    // address, so the entry has to be removed before the parser goes away.
    uint8_t* begin(const Cparser& p, uint32_t length)
    {
        std::lock_guard<std::mutex> hold(lock);
        auto& buffer = buffers[&p];
        buffer.assign(length, 0);
        return buffer.data();
    }

    // Moves the bytes out and erases the entry, which serves both delivering a block and
    // discarding one; the result is empty when there was no entry.
    std::vector<uint8_t> take(const Cparser& p)
    {
        std::lock_guard<std::mutex> hold(lock);
        std::vector<uint8_t> result;
        auto it = buffers.find(&p);
        if (it != buffers.end())
        {
            result = std::move(it->second);
            buffers.erase(it);
        }
        return result;
    }

    // The pointer is used after the lock is released. That works while other parsers add or remove
    // entries, because unordered_map does not move its elements when it rehashes.
    uint8_t* find(const Cparser& p)
    {
        std::lock_guard<std::mutex> hold(lock);
        auto it = buffers.find(&p);
        return it == buffers.end() ? nullptr : it->second.data();
    }

private:
    std::mutex lock;
    std::unordered_map<const Cparser*, std::vector<uint8_t>> buffers;
};

BlockBuffers& blockBuffers()
{
    static BlockBuffers instance;
    return instance;
}

float floatFromBits(uint32_t bits)
{
    // Copying the bits avoids an aliasing violation; 0x3f800000 becomes 1.0.
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Starts collecting the given number of bytes. Both length and number must restart at 0, since
// continueToken counts in one and shifts bytes into the other.
void readData(Cparser& p, int state, int bytes)
{
    p.state = state;
    p.expectedLength = bytes;
    p.length = 0;
    p.number = 0;
}

// The value tokens: the common checks, the write, then one level up.
template <typename Write> void applyValue(Cparser& p, bool query, Write&& write)
{
    // Without a target the write is skipped but the level is still left, so the position keeps
    // following the byte stream.
    if (Cpar* par = p.valueTarget(query))
        write(*par);
    p.up(false);
}

void select(Cparser& p, bool byKey, int index)
{
    // Once a level cannot be pushed, later tokens would act on the wrong node, so everything up to
    // the next absolute jump is ignored.
    if (p.depth >= Cparser::maxDepth)
    {
        p.setError(statusDepthExceeded);
        p.state = skipToJump;
        return;
    }
    Cnode* found = nullptr;
    // With no current node the lookup is skipped, so a missing parent reports its error once and
    // not again for each level below it.
    if (p.current != nullptr)
    {
        found = byKey ? p.current->findChild(p.token, p.length) : p.current->findChildByIndex(index);
        if (found == nullptr)
            p.setError(statusNodeNotFound);
    }
    // A missing child is pushed as null, so that the sender's later up tokens still match the
    // levels it opened.
    p.push(found);
}

// Replaces the whole path by a single level holding the found node. An unknown hash leaves no
// current node and sets no error here.
void hashJump(Cparser& p, uint32_t hash)
{
    Croot* root = p.base != nullptr ? p.base->getRoot() : nullptr;
    p.current = root != nullptr ? root->findByHash(hash) : nullptr;
    p.stack[1] = p.current;
    p.depth = 1;
}

void answer(Cparser& p, bool dump)
{
    if (Cbinarystream* reply = p.binaryReply)
    {
        if (p.current != nullptr)
        {
            if (dump)
                p.current->dumpBinary(reply, true, true);
            else
                p.current->describeBinary(reply, false);
        }
        // Sent even when there is no current node, so the receiver can tell that the answer is
        // over.
        reply->put(token::endMark);
        reply->flush();
    }
    p.up(false);
}

void beginBlock(Cparser& p, uint32_t length)
{
    // A refused block still has to be consumed, or its data would be read as tokens; number holds
    // the count of bytes left to skip.
    if (length > maxDataBlockLength)
    {
        p.setError(statusBufferOverflow);
        p.number = length;
        p.state = length == 0 ? blockSkipEnd : blockSkip;
        return;
    }
    blockBuffers().begin(p, length);
    p.expectedLength = static_cast<int>(length);
    p.length = 0;
    // An empty block goes straight to its end byte, because blockData only moves on after
    // receiving a byte.
    p.state = length == 0 ? blockEnd : blockData;
}

void endBlock(Cparser& p)
{
    // The buffer is out of the shared map and the parser is back between tokens before delivery,
    // so the map's lock is not held meanwhile. The bytes live only until this function returns.
    const auto data = blockBuffers().take(p);
    p.state = between;
    const Croot* root = p.base != nullptr ? p.base->getRoot() : nullptr;
    deliverDataBlock(root, data.data(), static_cast<uint32_t>(data.size()));
}

// A byte between tokens. Returns the result of ncl_node.
bool startToken(Cparser& p, uint8_t b, bool query)
{
    // The range tests must stay in rising order: each checks only its upper bound and relies on
    // the earlier ones having taken the lower codes.
    if (b <= token::smallIntLast)
    {
        applyValue(p, query, [&](Cpar& par) { par.setValue(static_cast<float>(b), noForce, p.source); });
        return true;
    }
    if (b <= token::indexLast)
    {
        // Child indices are 1-based, so the first code of the range selects child 1.
        select(p, false, b - token::indexFirst + 1);
        return true;
    }
    if (b <= token::shortStringLast)
    {
        // The first code stands for one byte. A length of 0 would never complete, which is why the
        // empty string has a token of its own.
        readData(p, stringBytes, b - token::shortStringFirst + 1);
        return true;
    }
    if (b <= token::keyLast)
    {
        readData(p, keyBytes, b - token::keyFirst + 1);
        return true;
    }
    switch (b)
    {
        case token::emptyString:
            applyValue(p, query,
                       [&](Cpar& par)
                       {
                           if (!par.setFromText("", 0, noForce, p.source, false))
                               p.setError(statusValueError);
                       });
            return true;
        case token::longString:
            readData(p, stringLength, 1);
            return true;
        case token::longIndex:
            readData(p, indexBytes, 2);
            return true;
        case token::int16:
            readData(p, int16Bytes, 2);
            return true;
        case token::int32:
            readData(p, int32Bytes, 4);
            return true;
        case token::realValue:
            readData(p, realBytes, 4);
            return true;
        case token::position:
            readData(p, positionBytes, 4);
            return true;
        case token::hashJump:
            readData(p, hashBytes, 4);
            return true;
        case token::selectNext:
            applyValue(p, query, [](Cpar& par) { par.selectNext(); });
            return true;
        case token::stepBy:
            readData(p, stepBytes, 1);
            return true;
        case token::toBase:
            p.toBase();
            return true;
        case token::up:
            p.up(true);
            return true;
        case token::dumpRequest:
            answer(p, true);
            return true;
        case token::describeRequest:
            answer(p, false);
            return true;
        case token::endMark:
            // The end mark and unknown codes give false and leave the parser's state as it was.
            return false;
        case token::dataBlock:
            readData(p, blockLength16, 2);
            return true;
        case token::noOp:
            return true;
        default:
            return false;
    }
}

// The last byte of a token with data has arrived.
void completeToken(Cparser& p, bool query)
{
    const int state = p.state;
    // Reset before the token is handled, because select may set skipToJump and a later reset would
    // wipe that out.
    p.state = between;
    switch (state)
    {
        case stringBytes:
            // Bytes beyond tokenSize were counted but not stored, so the text is incomplete and is
            // not written to the parameter.
            if (p.length > Cparser::tokenSize)
            {
                p.setError(statusStringTooLong);
                return;
            }
            applyValue(p, query,
                       [&](Cpar& par)
                       {
                           if (!par.setFromText(p.token, p.length, noForce, p.source, false))
                               p.setError(statusValueError);
                       });
            return;
        case keyBytes:
            select(p, true, 0);
            return;
        case indexBytes:
            // The transmitted index is 0-based: bytes 00 04 select child 5.
            select(p, false, static_cast<int>(p.number) + 1);
            return;
        case int16Bytes:
        {
            // The cast restores the sign: bytes FF FE arrive as 0xFFFE and become -2.
            const auto v = static_cast<int16_t>(p.number);
            applyValue(p, query, [&](Cpar& par) { par.setValue(static_cast<float>(v), noForce, p.source); });
            return;
        }
        case int32Bytes:
        {
            const auto v = static_cast<int32_t>(p.number);
            applyValue(p, query, [&](Cpar& par) { par.setValue(static_cast<float>(v), noForce, p.source); });
            return;
        }
        case realBytes:
        {
            const float v = floatFromBits(p.number);
            applyValue(p, query, [&](Cpar& par) { par.setValue(v, noForce, p.source); });
            return;
        }
        case positionBytes:
        {
            const float v = floatFromBits(p.number);
            applyValue(p, query, [&](Cpar& par) { par.setPositionChecked(v, noForce, p.source); });
            return;
        }
        case hashBytes:
            hashJump(p, p.number);
            return;
        case stepBytes:
        {
            // A signed byte, so 0xFF steps by -1.
            const auto n = static_cast<int8_t>(p.number);
            applyValue(p, query, [&](Cpar& par) { par.stepBy(n); });
            return;
        }
        default:
            return;
    }
}

// A byte of a token's data, or of a data block.
void continueToken(Cparser& p, uint8_t b, bool query)
{
    switch (p.state)
    {
        case stringLength:
            // The length byte holds the length minus one, giving 1 to 256 bytes.
            readData(p, stringBytes, b + 1);
            return;
        case stringBytes:
        case keyBytes:
            // Surplus bytes are dropped but still counted, so the token ends at the right place in
            // the stream.
            if (p.length < Cparser::tokenSize)
                p.token[p.length] = static_cast<char>(b);
            ++p.length;
            if (p.length == p.expectedLength)
                completeToken(p, query);
            return;
        case blockLength16:
        case blockLength32:
            p.number = (p.number << 8) | b;
            if (++p.length < p.expectedLength)
                return;
            // A 16-bit length of 0 announces a 32-bit one. Bytes 01 00 mean 256 bytes of data; 00
            // 00 followed by 00 01 00 00 means 65536.
            if (p.state == blockLength16 && p.number == 0)
                readData(p, blockLength32, 4);
            else
                beginBlock(p, p.number);
            return;
        case blockData:
            if (uint8_t* data = blockBuffers().find(p))
                data[p.length] = b;
            if (++p.length == p.expectedLength)
                p.state = blockEnd;
            return;
        // The value of this byte is not looked at; its arrival triggers the delivery.
        case blockEnd:
            endBlock(p);
            return;
        case blockSkip:
            if (--p.number == 0)
                p.state = blockSkipEnd;
            return;
        case blockSkipEnd:
            p.state = between;
            return;
        default:
            // Numeric data arrives high byte first and is shifted together until the expected
            // count is reached.
            p.number = (p.number << 8) | b;
            if (++p.length == p.expectedLength)
                completeToken(p, query);
            return;
    }
}
} // namespace

bool ncl_node(Cparser* parser, uint8_t b, bool query)
{
    if (parser == nullptr || !parser->binaryMode)
        return false;
    Cparser& p = *parser;
    // Counts the byte in steps of 256, leaving the low eight bits of position unchanged.
    p.position += 1u << 8;

    if (p.state == skipToJump)
    {
        if (b != token::toBase && b != token::hashJump)
            return true;
        // The jump byte itself goes on to startToken below, as it begins a normal token.
        p.state = between;
    }
    if (p.state == between)
        return startToken(p, b, query);
    continueToken(p, b, query);
    return true;
}

// A stream that stops inside a data block, or while skipping to a jump, does not count as an
// unfinished token.
bool isInsideNodeToken(const Cparser& parser)
{
    return parser.state != between && parser.state != skipToJump && !isBlockState(parser.state);
}

// Frees the collected bytes in any case, but resets the state only when a block was in progress,
// so another half-read token can continue.
void dropDataBlock(Cparser& parser)
{
    blockBuffers().take(parser);
    if (isBlockState(parser.state))
        parser.state = between;
}

// ---------------------------------------------------------------------------------------------------------------

uint32_t Cnode::execBinary(const uint8_t* data, int length, int source, Cbinarystream* reply, bool readOnly)
{
    Cparser p(this, source, true, readOnly);
    p.binaryReply = reply;
    // The result of ncl_node is ignored, so an end mark or unknown code does not stop the run.
    for (int i = 0; i < length && data != nullptr; ++i)
        ncl_node(&p, data[i], false);
    // Checked only when no error was set before, so the earlier status is kept.
    if (p.status == 0 && isInsideNodeToken(p))
        p.setError(statusIncompleteData);
    // The parser is a local object; an entry left in the map would be keyed by an address that a
    // later parser may reuse.
    dropDataBlock(p);
    return p.status;
}

void Cnode::dumpBinary(Cbinarystream* out, bool byHash, bool withInternal)
{
    if (out == nullptr || !isVisible())
        return;
    // By hash, each value is preceded by its own jump and stands alone. Otherwise the caller has
    // already written the key that leads here.
    if (const Cpar* par = asPar())
    {
        if (byHash)
            writeHash(*out, getPathHash());
        writeValueToken(*out, *par);
        return;
    }
    if (!byHash && getRoot() == this)
        out->put(token::toBase);
    Cnode* first = getFirstChild();
    if (first == nullptr)
        return;
    Cnode* child = first;
    // Siblings form a ring, so the walk ends on returning to the first child, not at null.
    do
    {
        const char* key = child->getName();
        // Names starting with '~' are left out of every dump, those with '$' only when internal
        // ones are not wanted. Children without a name are kept.
        const bool skipped = !child->isVisible() || (key != nullptr && key[0] == '~') ||
                             (!withInternal && key != nullptr && key[0] == '$');
        if (!skipped)
        {
            if (byHash)
            {
                child->dumpBinary(out, true, withInternal);
            }
            else
            {
                writeKeyToken(*out, *child);
                child->dumpBinary(out, false, withInternal);
                // A value token already moves the reader one level up, so only a node needs an
                // explicit up. An integer y in node x gives: key x, key y, value, up.
                if (child->isNode())
                    out->put(token::up);
            }
        }
        child = child->getNextSibling();
    } while (child != first);
}

void Cnode::describeBinary(Cbinarystream* out, bool self)
{
    if (out == nullptr)
        return;
    // A parameter describes itself whatever self says; a node does so only when asked, and
    // otherwise lists its children.
    if (self || !isNode())
    {
        writeDescriptionRecord(*out, *this);
        return;
    }
    Cnode* first = getFirstChild();
    if (first == nullptr)
        return;
    Cnode* child = first;
    do
    {
        // Passing true yields one record per child, so the listing goes just one level deep.
        if (child->isVisible() && !child->isUnlisted())
            child->describeBinary(out, true);
        child = child->getNextSibling();
    } while (child != first);
}

void writeValueToken(Cbinarystream& out, const Cpar& par)
{
    if (!par.isVisible())
        return;
    switch (par.getKind())
    {
        case kindInt:
            // Rounds with floor because a plain cast truncates toward zero: index 3 with minimum
            // -10 gives floor(-6.5) = -7, where truncation would give -6.
            writeInt(out,
                     static_cast<int32_t>(std::floor(static_cast<double>(par.getIndex()) + par.getMinimum() + 0.5)));
            return;
        case kindEnum:
        {
            // An index outside the list is sent as an empty string instead of reading past the
            // names.
            const int index = par.getIndex();
            // The names may be live texts that another thread renames.
            par.readItems([&] { writeString(out, index >= 0 && index < par.getSteps() ? par.getText(false) : ""); });
            return;
        }
        case kindString:
        {
            char text[token::maxString + 1];
            writeString(out, reinterpret_cast<const uint8_t*>(text), par.copyString(text, (int) sizeof text));
            return;
        }
        default:
            // The remaining kinds send their actual value, not their position.
            writeFloat(out, par.getValue());
            return;
    }
}
} // namespace ncl
