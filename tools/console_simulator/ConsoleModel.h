// The project's own state model as the console behind the simulator's sockets: it applies what the editor writes,
// derives what a console derives and sends every change back in the link's own records.
#pragma once

#include "ncl/Cbinarystream.h"
#include "ncl/Cparser.h"
#include "support/ConsoleSimulator.h"

#include <string>
#include <vector>

namespace ncl
{
class Cnode;
class Croot;
} // namespace ncl

/**
    A started audio-engine tree of this process, which no editor is connected to, so its hooks derive everything a
    console derives (effective mutes, solo lamps, effective faders, active looks ...).

    Who calls whom: the simulator's thread hands every channel-1 byte of the editor to the tree's parser, which
    writes with the editor's slot as its source and sends its replies to requests (values, descriptions, the whole
    state) on channel 1. The tree's change thread calls the change sink in that slot with every change that did not
    come from the editor: what the hooks derive, what is typed on the console, the parameters a request names; it
    writes each as the link writes a record and sends them at the end of each batch. The main thread types. The
    parser's replies and the sink's records each have a buffer of their own; the simulator keeps each frame whole.
*/
class ConsoleModel
{
public:
    /** The sink slot of the connected editor, and the change source of what it writes. */
    static constexpr int editorSlot = 1;

    ConsoleModel(zarn::test::ConsoleSimulator& sockets, ncl::Croot& tree);
    /** Leaves the simulator's channel 1 and the tree's sink before the parser goes. */
    ~ConsoleModel();

    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;

    /** What became of a typed line. */
    enum class Typed
    {
        done,
        notPathAndValue,
        noSuchParameter,
        refused
    };

    /**
        A line typed on the console, "path value" ("ch.1.mute 1", "ch.1.fdr -10", "cfg.solo.mode SIP",
        "ch.2.tags #M1,#D2"): the value's text written to the parameter at the numeric path below the root, as the
        console's own input writes it.
    */
    Typed type(const std::string& line);

private:
    /** Bytes for channel 1 of the connected editor, framed and sent on flush (nothing goes while none is). */
    class ChannelOne final : public Cbinarystream
    {
    public:
        explicit ChannelOne(zarn::test::ConsoleSimulator& socketsIn) : sockets(socketsIn) {}

        void put(uint8_t b) override { bytes.push_back(b); }
        bool get(uint8_t&) override { return false; }
        bool atEnd() override { return true; }
        void flush() override;

    private:
        zarn::test::ConsoleSimulator& sockets;
        std::vector<uint8_t> bytes;
    };

    static void sendChange(void* model, ncl::Cnode* node);
    void received(const uint8_t* data, int length);

    zarn::test::ConsoleSimulator& sockets;
    ncl::Croot& tree;
    ChannelOne replies;
    ChannelOne changes;
    ncl::Cparser parser;
    int connection = 0;
};
