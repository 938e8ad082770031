// Feeds arbitrary bytes to the node protocol decoder on the shared small tree; used by the fuzzer and the corpus test.
#pragma once

#include "ncl/Cbin.h"
#include "ncl/Cparser.h"
#include "ncl/DataBlock.h"
#include "ncl/NodeProtocol.h"
#include "support/ProtocolTree.h"

#include <cstddef>
#include <cstdint>

namespace zarn::test
{
/** Reads every item of a block the bounded way a receiver must, touching each byte it reads. */
class CheckingReceiver : public ncl::DataBlockReceiver
{
public:
    void receiveDataBlock(const ncl::DataBlock& block) override
    {
        const uint8_t* at = block.items;
        ncl::DataBlock::Item item;
        for (unsigned i = 0; i < block.count && block.readItem(at, item); ++i)
        {
            for (int k = 0; k < item.shortLength; ++k)
                checksum += item.shortName[k];
            for (int k = 0; k < item.longLength; ++k)
                checksum += item.longName[k];
        }
    }

    unsigned checksum = 0;
};

/** Runs the input twice: through Cnode::execBinary from the root, and byte by byte into a parser as the link
    feeds what it receives, answers going to a small reply buffer. */
inline void decodeNodeProtocol(ProtocolTree& tree, CheckingReceiver& receiver, const uint8_t* data, size_t size)
{
    ncl::registerDataBlockReceiver(tree.songs.get(), &receiver);
    Cbin<4096> reply;
    tree.top->execBinary(data, static_cast<int>(size), 1, &reply, false);

    ncl::Cparser parser(tree.top.get(), 1, true, false);
    parser.binaryReply = &reply;
    for (size_t i = 0; i < size; ++i)
    {
        if (reply.atEnd())
            reply.seek(0);
        ncl::ncl_node(&parser, data[i], false);
    }
    ncl::dropDataBlock(parser);
    ncl::unregisterDataBlockReceiver(tree.songs.get());
}
} // namespace zarn::test
