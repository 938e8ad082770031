// Tests of the byte-coded node protocol: parser, runner, answers, description records and data blocks.
#include "ncl/NodeProtocol.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Cbin.h"
#include "ncl/Cbinbuf.h"
#include "ncl/Cparser.h"
#include "ncl/DataBlock.h"
#include "support/AllocationCounter.h"
#include "support/ProtocolTree.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ncl;
using zarn::test::ProtocolTree;

namespace
{
using Bytes = std::vector<uint8_t>;

/** A growing reply stream that counts its flushes. */
class ReplyStream : public Cbinarystream
{
public:
    // Collects what the parser writes. The reading side behaves like an exhausted stream: get
    // fails and atEnd is true.
    void put(uint8_t b) override { bytes.push_back(b); }
    bool get(uint8_t&) override { return false; }
    bool atEnd() override { return true; }
    void flush() override { ++flushes; }

    Bytes bytes;
    int flushes = 0;
};

// High byte first, the order used for the protocol's 32-bit fields: 0x01020304 becomes 01 02 03
// 04.
Bytes be32(uint32_t v)
{
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Lets the tests lay tokens end to end. A bare brace list cannot be an operand of +, which is why
// the pieces are written as Bytes{...}.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The token 0xD7 followed by the four bytes of the node's path hash; it reaches the node from
// wherever the parser stands.
Bytes jump(const Cnode& node)
{
    return Bytes{0xD7} + be32(node.getPathHash());
}

// Gives the bare characters without length or terminator. The token before them carries the length
// less one: 0xC3 announces a key of four characters such as "trim", 0x82 a string of three.
Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// Runs the bytes as one complete script and returns its status word. A token left unfinished at
// the end therefore counts as cut; tests that continue across calls use a Feeder instead.
uint32_t run(Cnode& base, const Bytes& bytes, Cbinarystream* reply = nullptr, int source = 1, bool readOnly = false)
{
    return base.execBinary(bytes.data(), static_cast<int>(bytes.size()), source, reply, readOnly);
}

/** A parser fed byte by byte, so that its state can be looked at afterwards. */
struct Feeder
{
    explicit Feeder(Cnode* base, Cbinarystream* reply = nullptr) : parser(base, 1, true, false)
    {
        parser.binaryReply = reply;
    }
    // A test may end in the middle of a data block, so whatever the parser still holds of it is
    // dropped here.
    ~Feeder() { dropDataBlock(parser); }

    // Stores one result per byte, in order, and keeps adding to the same list over several calls.
    // The list can allocate, which matters where allocations are counted.
    void feed(const Bytes& bytes)
    {
        for (auto b : bytes)
            results.push_back(ncl_node(&parser, b, false));
    }

    Cparser parser;
    std::vector<bool> results;
};

/** A chain of nested nodes n1 .. n9 under a rootless top, for the depth limit. */
struct Chain
{
    // Each node becomes the parent of the next. The leaf "v" hangs directly under the top instead,
    // so it can be reached again once the parser is back at its base.
    Chain()
    {
        Cnode* parent = &top;
        for (int i = 0; i < 9; ++i)
        {
            nodes.push_back(std::make_unique<Cnode>(parent, names[i], nullptr, 0));
            parent = nodes.back().get();
        }
        leaf = std::make_unique<Cpar>(&top);
        leaf->defineInt("v", nullptr, 0, 0, 99);
    }

    static constexpr const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    // Declared before the nodes and the leaf, so it is destroyed after them; they are built with
    // it as their ancestor.
    Cnode top{nullptr, "top", nullptr, 0};
    std::vector<std::unique_ptr<Cnode>> nodes;
    std::unique_ptr<Cpar> leaf;
};

// Keeps the count and names of the latest block, while calls adds up until a test resets it.
struct RecordingReceiver : DataBlockReceiver
{
    void receiveDataBlock(const DataBlock& block) override
    {
        ++calls;
        count = block.count;
        names.clear();
        const uint8_t* at = block.items;
        DataBlock::Item item;
        // readItem moves the position forward and returns false when no whole item is left. The
        // names are built from pointer and length, as they lie in the block without a terminator.
        while (block.readItem(at, item))
            names.emplace_back(reinterpret_cast<const char*>(item.shortName), static_cast<size_t>(item.shortLength));
        // True when the items fill the block exactly; an item cut short leaves the position before
        // the end.
        stoppedAtEnd = at == block.end;
    }

    int calls = 0;
    unsigned count = 0;
    std::vector<std::string> names;
    bool stoppedAtEnd = false;
};

/** A data block as the console sends it for the parameter with this hash: record without 0xDF and length, items. */
Bytes dataBlock(uint32_t hash, uint16_t count, const Bytes& items, bool longLength = false)
{
    // Two hashes, a two-byte index, the key and the empty label with their length bytes, the flags
    // 0x0050, a 16-bit count and then the items. With the item {1, 'Z', 0} this makes 4 + 4 + 2 +
    // 7 + 1 + 2 + 2 + 3 = 25 bytes.
    Bytes data = be32(0) + be32(hash) + Bytes{0, 0} + Bytes{6} + text("$songs") + Bytes{0} + Bytes{0x00, 0x50} +
                 Bytes{uint8_t(count >> 8), uint8_t(count)} + items;
    const auto length = static_cast<uint32_t>(data.size());
    // The length covers neither this head nor the closing 0xDE. The long form marks itself with a
    // 16-bit length of zero and follows it with a 32-bit one.
    Bytes head = longLength ? Bytes{0xDF, 0, 0} + be32(length) : Bytes{0xDF, uint8_t(length >> 8), uint8_t(length)};
    return head + data + Bytes{0xDE};
}
} // namespace

TEST(NodeProtocol, HashJumpAndRealValueSetALevelAndReturnToTheBase)
{
    ProtocolTree tree;
    auto& fader = *tree.strip(1).fader;
    Feeder f(tree.top.get());
    // 0xC1200000 is the float -10, which this fader maps to the middle of its travel.
    f.feed(jump(fader) + Bytes{0xD5, 0xC1, 0x20, 0x00, 0x00});
    EXPECT_FLOAT_EQ(fader.getValue(), -10.0f);
    EXPECT_FLOAT_EQ(fader.getPosition(), 0.5f);
    // After a hash jump the value token leads back to the base and not to the parent of the
    // parameter, so the depth is 0 again.
    EXPECT_EQ(f.parser.depth, 0);
    EXPECT_EQ(f.parser.status, 0u);
    EXPECT_EQ(f.parser.state, 0);
}

TEST(NodeProtocol, SelectionsAndValueTokens)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    // An untouched trim sits at its minimum of -20, where the later step of -2 would have no room;
    // starting from 0 makes it visible.
    tree.strip(2).trim->setValue(0.0f);

    // Index 6 of the eq node, then the one-byte integer 18.
    EXPECT_EQ(run(*s.eq, {0x45, 0x12}), 0u);
    // Index tokens carry the index less one: 0x40 is index 1, so 0x45 is index 6, which belongs to
    // the sixth band. 0x12 is the value 18 itself.
    EXPECT_FLOAT_EQ(s.eqBands[5]->getValue(), 18.0f);

    // A long index selects child 100.
    EXPECT_EQ(run(*tree.bank, {0xD2, 0x00, 0x63, 0x07}), 0u);
    // The long form stores the index less one as well: 0x0063 is 99, meaning child 100, or element
    // 99 of the array.
    EXPECT_FLOAT_EQ(tree.bankPars[99]->getValue(), 7.0f);

    // Keys, signed integers, strings and the two stepping tokens, walking down and back up.
    const Bytes script = Bytes{0xC1} + text("ch") + Bytes{0x40} + Bytes{0xC3} + text("trim") + Bytes{0xD3, 0xFF, 0xFB} +
                         Bytes{0xC3} + text("name") + Bytes{0x82} + text("Kik") + Bytes{0xC3} + text("mode") +
                         Bytes{0x80} + text("C") + Bytes{0xC3} + text("gain") + Bytes{0xD4, 0, 0, 0, 3} + Bytes{0xDB} +
                         Bytes{0x41, 0xC3} + text("mode") + Bytes{0xD8} + Bytes{0xC3} + text("trim") +
                         Bytes{0xD9, 0xFE};
    // A value goes up one level, so the next key is looked up in the same strip. 0xDB then leaves
    // strip 1, 0x41 enters strip 2, 0xD8 steps its mode from index 0 to 1, and 0xD9 with the
    // signed byte 0xFE moves the trim from 0 to -2.
    EXPECT_EQ(run(*tree.top, script), 0u);
    EXPECT_FLOAT_EQ(s.trim->getValue(), -5.0f);
    EXPECT_STREQ(s.name->getText(false), "Kik");
    EXPECT_EQ(s.mode->getIndex(), 2);
    EXPECT_FLOAT_EQ(s.gain->getValue(), 3.0f);
    EXPECT_EQ(tree.strip(2).mode->getIndex(), 1);
    EXPECT_FLOAT_EQ(tree.strip(2).trim->getValue(), -2.0f);

    // The position token and the empty string.
    EXPECT_EQ(run(*s.node, Bytes{0xC4} + text("fader") + Bytes{0xD6, 0x3F, 0x00, 0x00, 0x00} + Bytes{0xC3} +
                               text("name") + Bytes{0xD0}),
              0u);
    // 0x3F000000 is the float 0.5, taken here as a position and not as a level; half travel is -10
    // on this fader.
    EXPECT_FLOAT_EQ(s.fader->getValue(), -10.0f);
    EXPECT_STREQ(s.name->getText(false), "");
}

TEST(NodeProtocol, ErrorsCarryThePositionOfTheCompletingByte)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    struct Case
    {
        const char* name;
        Cnode* base;
        Bytes bytes;
        uint32_t status;
    };
    // Positions count from 1. For the unknown key, 0xC1 and "xx" are three bytes, so the error
    // carries 3, and the value after it changes nothing. A data block cut off by the end of input
    // is no error, unlike a cut key, number or hash.
    const Case cases[] = {
        {"up at the base", tree.top.get(), {0xDB}, statusStackEmpty},
        {"unknown key", tree.top.get(), Bytes{0xC1} + text("xx") + Bytes{0x05}, errorWord(3, statusNodeNotFound)},
        {"value on a node", tree.top.get(), Bytes{0xC1} + text("ch") + Bytes{0x05}, errorWord(4, statusNodeIsNotPar)},
        {"value error", s.node.get(), Bytes{0xC3} + text("mode") + Bytes{0x80} + text("Q"),
         errorWord(7, statusValueError)},
        {"cut key", tree.top.get(), Bytes{0xC3} + text("ab"), errorWord(3, statusIncompleteData)},
        {"cut number", tree.top.get(), {0xD4, 0x00}, errorWord(2, statusIncompleteData)},
        {"cut hash", tree.top.get(), {0xD7, 0x00, 0x00}, errorWord(3, statusIncompleteData)},
        {"cut data block", tree.top.get(), {0xDF, 0x00, 0x20, 0x01}, statusOk},
        {"first error stays", tree.top.get(), Bytes{0xDB, 0xC1} + text("xx"), statusStackEmpty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(*c.base, c.bytes), c.status) << c.name;

    // Read-only mode checks but sets nothing.
    EXPECT_EQ(run(*s.node, Bytes{0xC3} + text("trim") + Bytes{0x05}, nullptr, 1, true), errorWord(6, statusReadOnly));
    // The trim keeps its initial -20. The error carries position 6, as the value 0x05 follows one
    // token byte and four key characters.
    EXPECT_FLOAT_EQ(s.trim->getValue(), -20.0f);
}

TEST(NodeProtocol, StringsBeyondTheTokenAreDroppedWithoutGoingUp)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    // 129 characters is one more than the longest string accepted here; the length byte 128
    // announces them, being the length less one.
    const std::string longText(129, 'x');
    Feeder f(s.node.get());
    f.feed(Bytes{0xC3} + text("name") + Bytes{0xD1, 128} + text(longText));
    // The error comes with the last character: 1 + 4 bytes for the key, 2 for the string head and
    // 129 characters make 136.
    EXPECT_EQ(f.parser.status, errorWord(136, statusStringTooLong));
    // No value was set, so the parser still stands on "name" one level down. State 0 shows that
    // the characters were consumed as text and not read as tokens.
    EXPECT_EQ(f.parser.depth, 1);
    EXPECT_EQ(f.parser.state, 0);
    EXPECT_STREQ(s.name->getText(false), "");

    // A string of 65 bytes is cut to the parameter's 12 characters.
    EXPECT_EQ(run(*s.node, Bytes{0xC3} + text("name") + Bytes{0xD1, 64} + text(std::string(65, 'y'))), 0u);
    EXPECT_STREQ(s.name->getText(false), "yyyyyyyyyyyy");
}

TEST(NodeProtocol, DepthLimitSkipsUntilBaseOrHashJump)
{
    Chain chain;
    Bytes eight;
    // Each step is a one-character key: 0xC0 and the letter, so eight steps take 16 bytes.
    for (int i = 0; i < 8; ++i)
        eight = eight + Bytes{0xC0, uint8_t(Chain::names[i][0])};
    Feeder f(&chain.top);
    f.feed(eight + Bytes{0x05});
    // The byte that completes the eighth key raises the error, so seven levels below the base are
    // the most that can be entered. The value 0x05 after it is skipped and does not replace the
    // status.
    EXPECT_EQ(f.parser.status, errorWord(16, statusDepthExceeded));
    // While skipping, even going up and selecting again have no effect. These bytes are still
    // split into tokens but must not reach the leaf.
    f.feed(Bytes{0xDB, 0x40, 0xC0, 'v', 0x09});
    EXPECT_FLOAT_EQ(chain.leaf->getValue(), 0.0f);
    // 0xDA returns to the base, where the position is known again, and ends the skipping; the same
    // key and value now take effect.
    f.feed(Bytes{0xDA, 0xC0, 'v', 0x09});
    EXPECT_FLOAT_EQ(chain.leaf->getValue(), 9.0f);
}

TEST(NodeProtocol, ResultsOfSingleBytes)
{
    ProtocolTree tree;
    Feeder f(tree.top.get());
    f.feed({0xDE, 0xE0, 0xE1, 0xFF, 0xDA});
    EXPECT_EQ(f.results, (std::vector<bool>{false, true, false, false, true}));

    // The third argument switches the byte-coded protocol on. Without it, 0xDA gives false here,
    // although it gave true above.
    Cparser textParser(tree.top.get(), 1, false, false);
    EXPECT_FALSE(ncl_node(&textParser, 0xDA, false));
}

TEST(NodeProtocol, DumpRequestAnswersHashesAndValuesThenEndMark)
{
    ProtocolTree tree;
    auto& s = tree.strip(2);
    s.trim->setValue(-3.0f);
    s.mode->setIndex(1);
    ReplyStream reply;
    EXPECT_EQ(run(*tree.top, jump(*s.eq) + Bytes{0xDC}, &reply), 0u);
    Bytes expected;
    // Each entry is a complete jump and value, so it can be replayed without regard to the entry
    // before it. A value of zero takes the single byte 0x00.
    expected = expected + jump(*s.eqOn) + Bytes{0x00};
    for (auto& band : s.eqBands)
        expected = expected + jump(*band) + Bytes{0x00};
    EXPECT_EQ(reply.bytes, expected + Bytes{0xDE});
    // One flush for the whole answer, not one per entry.
    EXPECT_EQ(reply.flushes, 1);

    // A hash that names no node answers the end mark alone.
    reply.bytes.clear();
    EXPECT_EQ(run(*tree.top, Bytes{0xD7, 1, 2, 3, 4, 0xDC}, &reply), 0u);
    // The end mark must come even when there is nothing to dump, so that the asking side does not
    // wait for more.
    EXPECT_EQ(reply.bytes, Bytes{0xDE});

    // The dump of the whole tree, run on a fresh tree, reproduces every value; internal nodes come along,
    // unlisted ones never.
    tree.unlistedY->setValue(4.0f);
    tree.internalX->setValue(5.0f);
    s.name->setFromText("Snare");
    s.hpf->setIndex(2);
    reply.bytes.clear();
    EXPECT_EQ(run(*tree.top, Bytes{0xDC}, &reply), 0u);
    ProtocolTree fresh;
    // The reply serves as a script for the second tree because path hashes are equal for nodes at
    // the same path. Its closing 0xDE has to pass without an error as well.
    EXPECT_EQ(run(*fresh.top, reply.bytes), 0u);
    auto& t = fresh.strip(2);
    EXPECT_FLOAT_EQ(t.trim->getValue(), -3.0f);
    EXPECT_EQ(t.mode->getIndex(), 1);
    EXPECT_STREQ(t.name->getText(false), "Snare");
    EXPECT_EQ(t.hpf->getIndex(), 2);
    EXPECT_FLOAT_EQ(fresh.internalX->getValue(), 5.0f);
    // The source tree holds 4 here; the fresh tree keeping 0 proves that the dump left the value
    // out.
    EXPECT_FLOAT_EQ(fresh.unlistedY->getValue(), 0.0f);
}

TEST(NodeProtocol, DumpByPathReadsBackFromTheRoot)
{
    ProtocolTree tree;
    tree.strip(1).gain->setValue(-4.5f);
    // Child 81 is beyond the 64 indexes that fit between 0x40 and the string tokens at 0x80, so
    // the dump cannot address it by a one-byte index.
    tree.bankPars[80]->setValue(3.0f);
    ReplyStream out;
    tree.top->dumpBinary(&out, false, false);
    ASSERT_FALSE(out.bytes.empty());
    // The dump opens with the return to the base, so its relative path is right wherever the
    // reading parser stood.
    EXPECT_EQ(out.bytes.front(), 0xDA);

    ProtocolTree fresh;
    EXPECT_EQ(run(*fresh.top, out.bytes), 0u);
    EXPECT_FLOAT_EQ(fresh.strip(1).gain->getValue(), -4.5f);
    EXPECT_FLOAT_EQ(fresh.bankPars[80]->getValue(), 3.0f);
}

TEST(NodeProtocol, DescribeRequestAnswersRecordsThenEndMark)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    ReplyStream reply;
    EXPECT_EQ(run(*tree.top, jump(*s.eq) + Bytes{0xDD}, &reply), 0u);

    // The record of "on": a two-step integer without label.
    const Bytes onRecord = Bytes{0xDF, 0x00, 0x18} + be32(s.eq->getPathHash()) + be32(s.eqOn->getPathHash()) +
                           Bytes{0x00, 0x00, 0x02, 'o', 'n', 0x00} + Bytes{0x00, 0x40} + be32(0) + be32(1);
    // The length 0x18 is 24: two hashes, the index, a key of 3 bytes, an empty label of 1, the
    // flags and two limits. With the three head bytes the record takes 27. The size must be
    // checked before the iterators below are formed.
    ASSERT_GE(reply.bytes.size(), onRecord.size());
    EXPECT_EQ(Bytes(reply.bytes.begin(), reply.bytes.begin() + static_cast<long>(onRecord.size())), onRecord);
    // Seven records of 27 or 25 bytes (the indexed bands have no key), then the end mark.
    EXPECT_EQ(reply.bytes.size(), onRecord.size() + 6 * 25 + 1);
    EXPECT_EQ(reply.bytes.back(), 0xDE);

    // A node describes its visible children that are not unlisted; internal ones are included.
    reply.bytes.clear();
    tree.top->describeBinary(&reply, false);
    int records = 0;
    // Hops from record to record by their lengths. A wrong length would land on a byte other than
    // 0xDF and stop the test.
    for (size_t at = 0; at + 3 <= reply.bytes.size(); ++records)
    {
        ASSERT_EQ(reply.bytes[at], 0xDF);
        at += 3 + ((size_t(reply.bytes[at + 1]) << 8) | reply.bytes[at + 2]);
    }
    EXPECT_EQ(records, 4); // ch, bank, $int, list
}

TEST(NodeProtocol, DescriptionRecordsOfEachKind)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    // The offset is 1 + 2 + 4 + 4 + 2 = 13, which holds for records with the short length form.
    // Passing true describes the node itself, false its children.
    auto record = [](Cnode& node)
    {
        ReplyStream out;
        node.describeBinary(&out, true);
        // Skip 0xDF, length, parent hash, hash and index; keep key, label, flags and kind part.
        return Bytes(out.bytes.begin() + 13, out.bytes.end());
    };
    auto bits = [](float v)
    {
        uint32_t b;
        // Copies the bit pattern, since reading a float through an integer pointer is undefined in
        // C++.
        std::memcpy(&b, &v, 4);
        return be32(b);
    };
    EXPECT_EQ(record(*s.gain), (Bytes{4} + text("gain") + Bytes{4} + text("GAIN") + Bytes{0x00, 0x11} + bits(-12.0f) +
                                bits(12.0f) + be32(49)));
    // This record ends after the flags, without limits, unlike that of the gain.
    EXPECT_EQ(record(*s.fader), (Bytes{5} + text("fader") + Bytes{5} + text("FADER") + Bytes{0x00, 0x31}));
    // A negative limit travels in two's complement: -20 is FF FF FF EC.
    EXPECT_EQ(record(*s.trim),
              (Bytes{4} + text("trim") + Bytes{4} + text("TRIM") + Bytes{0x00, 0x40} + be32(uint32_t(-20)) + be32(20)));
    // A text parameter ends with its 16-bit maximum length, here the 12 at which longer strings
    // are cut.
    EXPECT_EQ(record(*s.name), (Bytes{4} + text("name") + Bytes{4} + text("NAME") + Bytes{0x00, 0x70, 0x00, 0x0C}));
    // After the count, each item gives its short name and then its long name, both led by a
    // length. "B" has no long name and sends a length of zero.
    EXPECT_EQ(record(*s.mode),
              (Bytes{4} + text("mode") + Bytes{4} + text("MODE") + Bytes{0x00, 0x50, 0x00, 0x03} + Bytes{1, 'A', 5} +
               text("Alpha") + Bytes{1, 'B', 0} + Bytes{1, 'C', 5} + text("Gamma")));
    // Here each item puts its float value before its name, and OFF is stored as minus infinity.
    EXPECT_EQ(record(*s.hpf),
              (Bytes{3} + text("hpf") + Bytes{3} + text("HPF") + Bytes{0x00, 0x64, 0x00, 0x04} +
               bits(-std::numeric_limits<float>::infinity()) + Bytes{3} + text("OFF") + bits(20.0f) + Bytes{2} +
               text("20") + bits(40.0f) + Bytes{2} + text("40") + bits(80.0f) + Bytes{2} + text("80")));
    EXPECT_EQ(record(*s.eq), (Bytes{2} + text("eq") + Bytes{0} + Bytes{0x00, 0x00}));

    // Long names go out whenever the list has them, also where they read the same as the short names.
    static const char* const switchNames[] = {"OFF", "ON", "OFF", "SWITCHED ON"};
    CparEnum sameNames(nullptr);
    // The name list alternates short and long names, so two items take four strings.
    sameNames.defineEnum("sw", nullptr, 0, 2, switchNames, true);
    EXPECT_EQ(record(sameNames),
              (Bytes{2} + text("sw") + Bytes{0} + Bytes{0x00, 0x50, 0x00, 0x02} + Bytes{3} + text("OFF") + Bytes{3} +
               text("OFF") + Bytes{2} + text("ON") + Bytes{11} + text("SWITCHED ON")));
}

TEST(NodeProtocol, DescribeRequestsAllocateNothing)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    // A fixed buffer on the stack takes the reply, because a ReplyStream would allocate as it
    // grows.
    uint8_t buffer[16384];
    Cbinbuf reply(buffer, sizeof buffer);
    Feeder f(tree.top.get(), &reply);
    const Bytes requests =
        jump(*s.mode) + Bytes{0xDD} + jump(*s.hpf) + Bytes{0xDD} + jump(*s.eq) + Bytes{0xDD} + Bytes{0xDA, 0xDD};

    // Must come after the tree, parser and requests, whose construction allocates.
    const zarn::test::AllocationCounter allocations;
    // Calls ncl_node directly and not through feed, whose growing list of results would be counted
    // too.
    for (auto b : requests)
        ncl_node(&f.parser, b, false);
    EXPECT_EQ(allocations.count(), 0);
    // Guards against an empty success: without answers, the count of zero would prove nothing.
    EXPECT_GT(reply.getPos(), 100);
}

TEST(NodeProtocol, DataBlocksReachTheirReceiverBoundedByTheirEnd)
{
    ProtocolTree tree;
    RecordingReceiver receiver;
    // The receiver is declared after the tree and destroyed before it, so it has to be
    // unregistered at the end of the test.
    registerDataBlockReceiver(tree.songs.get(), &receiver);

    // Two whole items and one cut short: the announced count is 3, the reader stops at the block's end.
    const Bytes items = Bytes{3} + text("One") + Bytes{0} + Bytes{3} + text("Two") + Bytes{1, 'S'} + Bytes{5, 'x'};
    Feeder f(tree.top.get());
    f.feed(dataBlock(tree.songs->getPathHash(), 3, items) +
           dataBlock(tree.songs->getPathHash(), 1, Bytes{1, 'Z', 0}, true));
    EXPECT_EQ(receiver.calls, 2);
    // The receiver keeps the latest block, which is the one sent in the long length form.
    EXPECT_EQ(receiver.count, 1u);
    EXPECT_EQ(receiver.names, std::vector<std::string>{"Z"});
    EXPECT_EQ(f.parser.status, 0u);

    receiver.calls = 0;
    f.feed(dataBlock(tree.songs->getPathHash(), 3, items));
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.count, 3u);
    EXPECT_EQ(receiver.names, (std::vector<std::string>{"One", "Two"}));
    // The last item announces five characters but has one, so the reader stops in front of it
    // although the count promised a third.
    EXPECT_FALSE(receiver.stoppedAtEnd);

    // A block for any other hash, and one too short for its item count, are read and dropped; the parser is
    // between tokens afterwards and at the same level.
    receiver.calls = 0;
    f.feed(dataBlock(tree.strip(1).name->getPathHash(), 1, Bytes{1, 'Q', 0}));
    // Twelve bytes cannot hold the fixed fields: hashes, index, two name lengths, flags and count
    // alone need 4 + 4 + 2 + 1 + 1 + 2 + 2 = 16.
    f.feed(Bytes{0xDF, 0x00, 0x0C} + Bytes(12, 0) + Bytes{0xDE});
    EXPECT_EQ(receiver.calls, 0);
    EXPECT_EQ(f.parser.state, 0);
    f.feed(jump(*tree.strip(1).trim) + Bytes{0x07});
    EXPECT_FLOAT_EQ(tree.strip(1).trim->getValue(), 7.0f);

    // Without this, the registration would keep pointing at a receiver that no longer exists.
    unregisterDataBlockReceiver(tree.songs.get());
}

TEST(NodeProtocol, OversizedDataBlockIsRefusedAndSkippedUnread)
{
    ProtocolTree tree;
    RecordingReceiver receiver;
    registerDataBlockReceiver(tree.songs.get(), &receiver);
    const uint32_t length = maxDataBlockLength + 1;

    // Its data would set the trim if they were read as tokens.
    Bytes bytes = Bytes{0xDF, 0, 0} + be32(length);
    const Bytes setTrim = jump(*tree.strip(1).trim) + Bytes{0x09};
    bytes.reserve(length + 20);
    // The head takes 7 bytes and one byte closes the block. The six-byte pattern can overshoot, so
    // the resize trims it and the tokens that follow start exactly behind the block.
    while (bytes.size() < 7 + length + 1)
        bytes.insert(bytes.end(), setTrim.begin(), setTrim.end());
    bytes.resize(7 + length + 1);
    const Bytes after = jump(*tree.strip(2).trim) + Bytes{0x03};
    bytes.insert(bytes.end(), after.begin(), after.end());

    // Position 7 is the last byte of the length: the block is refused as soon as its size is
    // known, before its data arrive.
    EXPECT_EQ(run(*tree.top, bytes), errorWord(7, statusBufferOverflow));
    EXPECT_FLOAT_EQ(tree.strip(1).trim->getValue(), -20.0f);
    // Shows that the skip ends at the right byte, since one byte more or less would garble this
    // jump.
    EXPECT_FLOAT_EQ(tree.strip(2).trim->getValue(), 3.0f);
    EXPECT_EQ(receiver.calls, 0);

    // The largest length of all is refused the same way.
    EXPECT_EQ(run(*tree.top, Bytes{0xDF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}), errorWord(7, statusBufferOverflow));
    unregisterDataBlockReceiver(tree.songs.get());
}

TEST(NodeProtocol, ValueTokensOfEachKind)
{
    ProtocolTree tree;
    auto& s = tree.strip(1);
    s.trim->setValue(-1.0f);
    s.mute->setValue(1.0f);
    s.mode->setIndex(2);
    s.name->setFromText("ab");
    s.gain->setValue(0.5f);
    // Encodes one parameter into a stream of its own, so each result holds a single token.
    auto token = [](const Cpar& par)
    {
        ReplyStream out;
        writeValueToken(out, par);
        return out.bytes;
    };
    // -1 does not fit the one-byte form for small non-negative integers and takes the signed
    // 16-bit token.
    EXPECT_EQ(token(*s.trim), (Bytes{0xD3, 0xFF, 0xFF}));
    EXPECT_EQ(token(*s.mute), Bytes{0x01});
    // A choice is sent by its short name, not its index; 0x80 announces one character.
    EXPECT_EQ(token(*s.mode), (Bytes{0x80, 'C'}));
    EXPECT_EQ(token(*s.name), (Bytes{0x81, 'a', 'b'}));
    EXPECT_EQ(token(*s.gain), (Bytes{0xD5, 0x3F, 0x00, 0x00, 0x00}));
    s.gain->setVisible(false);
    // A hidden parameter writes no bytes at all, so code that puts a jump in front of the token
    // has to check visibility first.
    EXPECT_EQ(token(*s.gain), Bytes{});
}
