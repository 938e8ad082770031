// The link object: decoder of channel 1, the audio-engine change sink and the full state push.
#include "link/ZarnHandler.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Cbinbuf.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/NodeProtocol.h"

#include <cstring>

namespace nrp
{
namespace
{
// What the push writes after the audio-engine tree, in order, as paths below the audio-engine root. A path that
// names a plain node writes its subtree; one that names a parameter writes it even when its key begins with "$".
// "$ctl.user" stands for each of its layer nodes in turn.
constexpr const char* pushedAfterTree[] = {
    "$syscfg.usbh_spd",
    "$ctl.layer.L",
    "$ctl.layer.C",
    "$ctl.layer.R",
    "$ctl.layer.CMPCT",
    "$ctl.layer.RCK",
    "$ctl.layer.EXT",
    "$ctl.layer.VRT",
    "$ctl.layer.ZEDIT",
    "$ctl.user",
    "$ctl.cfg.mfdr",
    "$stat.usbstate",
    "cards.$type",
    "cards.zlive.1.$stat.sdstate",
    "cards.zlive.2.$stat.sdstate",
    "cards.zlive.1.$stat.sessions",
    "cards.zlive.2.$stat.sessions",
    "$ctl.lib.$actshow",
};

void pushNode(ncl::Cnode& node, Cbinarystream& out)
{
    if (auto* par = node.asPar())
    {
        ncl::writeHash(out, par->getPathHash());
        ncl::writeValueToken(out, *par);
        return;
    }
    node.dumpBinary(&out, true, false);
}
} // namespace

ZarnHandler::ZarnHandler(ZarnServer* serverIn, ncl::Croot* audioEngineIn)
    : ZarnConnector(serverIn), audioEngine(audioEngineIn), nodeStream(this, nodeChannel),
      parser(audioEngineIn, consoleSource, true, false)
{
    parser.binaryReply = &nodeStream;
    parser.reset();
}

ZarnHandler::~ZarnHandler()
{
    // The reader decodes into this object's parser; stop it before the members go.
    disconnect(4000, false);
    if (audioEngine != nullptr)
        audioEngine->registerSink(clientId + 1, nullptr, nullptr);
    ncl::dropDataBlock(parser);
}

void ZarnHandler::onConnected()
{
    {
        const juce::ScopedLock lock(getSendLock());
        ncl::dropDataBlock(parser);
        parser.reset();
    }
    if (audioEngine != nullptr)
        audioEngine->registerSink(clientId + 1, this, &ZarnHandler::sendChange);
}

void ZarnHandler::onDisconnected()
{
    if (audioEngine != nullptr)
        audioEngine->registerSink(clientId + 1, nullptr, nullptr);
}

void ZarnHandler::onChannelByte(int channel, uint8_t byte)
{
    if (channel == nodeChannel)
        ncl::ncl_node(&parser, byte, false);
}

void ZarnHandler::sendChange(void* link, ncl::Cnode* node)
{
    auto& handler = *static_cast<ZarnHandler*>(link);
    if (node == nullptr || handler.audioEngine == nullptr || node->getRoot() != handler.audioEngine)
        return;
    if (node == handler.audioEngine)
        handler.flush();
    else
        handler.writeChange(*node);
}

void ZarnHandler::writeChange(ncl::Cnode& node)
{
    auto* par = node.asPar();
    if (par == nullptr)
        return;
    // Room for the longest value token (a 256-byte string) after the hash jump, so no record is ever cut.
    uint8_t record[5 + 2 + 256];
    Cbinbuf out(record, (int) sizeof(record));
    ncl::writeHash(out, par->getPathHash());
    ncl::writeValueToken(out, *par);
    // One send per record: the send lock keeps the record whole against the decoder's replies and the push.
    send(nodeChannel, record, out.getPos());
}

void ZarnHandler::pushState()
{
    if (audioEngine == nullptr)
        return;
    const juce::ScopedLock push(pushLock);
    const juce::ScopedLock sending(getSendLock());

    audioEngine->dumpBinary(&nodeStream, true, false);
    for (const char* path : pushedAfterTree)
    {
        auto* node = audioEngine->resolvePath(path);
        if (node == nullptr)
            continue;
        if (std::strcmp(path, "$ctl.user") == 0)
            ncl::forEachChild(*node, [this](ncl::Cnode& layer) { pushNode(layer, nodeStream); });
        else
            pushNode(*node, nodeStream);
    }
}
} // namespace nrp
