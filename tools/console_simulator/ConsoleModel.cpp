// The state model as the console: the editor's bytes into the tree, the tree's changes and replies back.
#include "ConsoleModel.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/NodeProtocol.h"

#include <cctype>
#include <sstream>

void ConsoleModel::ChannelOne::flush()
{
    if (bytes.empty())
        return;
    sockets.sendRaw(zarn::test::ConsoleSimulator::frame(1, bytes));
    // Cleared whether or not an editor took the frame, so changes made while none is connected do
    // not pile up for the next one.
    bytes.clear();
}

ConsoleModel::ConsoleModel(zarn::test::ConsoleSimulator& socketsIn, ncl::Croot& treeIn)
    : sockets(socketsIn), tree(treeIn), replies(socketsIn), changes(socketsIn), parser(&treeIn, editorSlot, true, false)
{
    parser.binaryReply = &replies;
    parser.reset();
    tree.registerSink(editorSlot, this, &ConsoleModel::sendChange);
    // Last, so that no editor byte arrives before the parser is reset and has its reply stream.
    sockets.setNodeChannel([this](const uint8_t* data, int length) { received(data, length); });
}

ConsoleModel::~ConsoleModel()
{
    // Input stops first, then the sink; waitIdle() lets a change call under way end before the
    // buffer it writes to goes.
    sockets.setNodeChannel({});
    tree.registerSink(editorSlot, nullptr, nullptr);
    tree.waitIdle();
    ncl::dropDataBlock(parser);
}

void ConsoleModel::received(const uint8_t* data, int length)
{
    // A new editor starts its stream afresh.
    if (sockets.acceptedCount() != connection)
    {
        // The count starts at 0, so the first editor takes this branch too; what a lost link left
        // half read is dropped.
        connection = sockets.acceptedCount();
        ncl::dropDataBlock(parser);
        parser.reset();
    }
    for (int i = 0; i < length; ++i)
        ncl::ncl_node(&parser, data[i], false);
}

void ConsoleModel::sendChange(void* context, ncl::Cnode* node)
{
    auto& model = *static_cast<ConsoleModel*>(context);
    // The root itself marks the end of a batch; the parameters before it only gather in the
    // buffer.
    if (node == &model.tree)
    {
        model.changes.flush();
        return;
    }
    if (auto* par = node != nullptr ? node->asPar() : nullptr)
    {
        ncl::writeHash(model.changes, par->getPathHash());
        ncl::writeValueToken(model.changes, *par);
    }
}

ConsoleModel::Typed ConsoleModel::type(const std::string& line)
{
    std::istringstream words(line);
    std::string path;
    std::string value;
    // "ch.1.name Lead Vocal" gives the path ch.1.name and the value "Lead Vocal" with its space; a
    // path alone fails here.
    if (!(words >> path >> std::ws) || !std::getline(words, value) || value.empty())
        return Typed::notPathAndValue;
    while (!value.empty() && std::isspace((unsigned char) value.back()))
        value.pop_back();
    auto* node = tree.resolvePath(path.c_str());
    auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return Typed::noSuchParameter;
    // Written under editorSource, not editorSlot, so the sink passes the change on to the
    // connected editor.
    return par->setFromText(value.c_str(), (int) value.size(), ncl::noForce, ncl::editorSource) ? Typed::done
                                                                                                : Typed::refused;
}
