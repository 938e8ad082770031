// The strip child table and the loop that builds a strip's children from it.
#include "ae/StripChildren.h"

#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ae/Cmtxdirect.h"
#include "ae/Coutdly.h"
#include "ae/CparTag.h"
#include "console/ConsoleLayout.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/dynamics/DynamicsBlockAdapters.h"
#include "models/eq/Cequalizer.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
using T = StripChildType;
using ncl::unitPercent;

// The "mon" row passes 3 as the count of these names; the array carries no length of its own, so
// the two must change together.
const char* const monitorBusNames[] = {"A", "B", "A+B"};

// The 24 entries are all the orders of the four letters (4 x 3 x 2 x 1). A choice is known by its
// position here, so moving an entry would give an existing index another order.
const char* const processOrderNames[] = {"GEDI", "GEID", "GIED", "IGED", "GDEI", "GDIE", "GIDE", "IGDE",
                                         "EGDI", "EGID", "EIGD", "IEGD", "EDGI", "EDIG", "EIDG", "IEDG",
                                         "DEGI", "DEIG", "DIEG", "IDEG", "DGEI", "DGIE", "DIGE", "IDGE"};

// Two sets of eight in one array: the short names first, then the long ones in the same order. The
// row gives a count of 8 and sets longNames, so entry 6 is "AFL" and its long form is entry 8 + 6
// = 14, "POST FDR". A new tap point has to be added to both halves.
const char* const tapPointNames[] = {"IN",    "FILT",   "3",     "4",     "5",     "PFL",     "AFL",      "POST",
                                     "INPUT", "FILTER", "TAP 3", "TAP 4", "TAP 5", "PRE FDR", "POST FDR", "POST PROC"};

// Marks a row without a default value. Zero could not do this, because it is a real default, as in
// the "pan" row.
constexpr float none = ncl::Cpar::noDefault;
// All five kinds give 31; without the aux bit (2) the mask is 29.
constexpr uint8_t allButAux = onAll & ~onAux;
// 31 without the matrix bit (16) leaves 15: channel, aux, bus and main.
constexpr uint8_t allButMatrix = onAll & ~onMatrix;
// 4 + 8 + 16 = 28, the kinds that take their processing block from the bus table by busSideIndex.
constexpr uint8_t busSide = onBus | onMain | onMatrix;

// clang-format off
const StripChild table[] = {
//   key          label          type             flags           kinds                    min     max    step  format  default count names  long   member
    {"in",        "INPUT",       T::input,        0,              onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"flt",       "FILTER",      T::filter,       0,              onChannel,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"dir",       nullptr,       T::direct,       0,              onMatrix,                0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"clink",     "CUST LINK",   T::flag,         0x2000,         onChannel | onAux,       0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::clink},
    {"col",       "COLOR",       T::integer,      0x2000,         onAll,                   1,      18,    0,    nullptr, none, 0,  nullptr, false, &Cchannel::col},
    {"name",      "NAME",        T::text,         0x2000,         onAll,                   0,      16,    0,    nullptr, none, 0,  nullptr, false, &Cchannel::name},
    {"icon",      "ICON",        T::integer,      0x2000,         onAll,                   0,      999,   0,    nullptr, none, 0,  nullptr, false, &Cchannel::icon},
    {"led",       "LED",         T::flag,         0x8000,         onAll,                   0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::led},
    {"$col",      "ACTCOLOR",    T::integer,      0x8000,         onAll,                   1,      18,    0,    nullptr, none, 0,  nullptr, false, &Cchannel::activeCol},
    {"$name",     "ACTNAME",     T::text,         0x400,          onAll,                   0,      16,    0,    nullptr, none, 0,  nullptr, false, &Cchannel::activeName},
    {"$icon",     "ACTICON",     T::integer,      0,              onAll,                   0,      999,   0,    nullptr, none, 0,  nullptr, false, &Cchannel::activeIcon},
    {"busmono",   "BUSMONO",     T::flag,         0x2200,         busSide,                 0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::busmono},
    {"mute",      "MUTE",        T::flag,         0x2,            onAll,                   0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::mute},
    {"fdr",       "FADER",       T::level,        0x1,            onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::fdr},
    {"pan",       "PAN",         T::linear,       0x10,           onAll,                   -100,   100,   -1,   "%+.f",  0,    0,  nullptr, false, &Cchannel::pan},
    {"wid",       "WIDTH",       T::linear,       0x10 | unitPercent, onAll,               -150,   150,   5,    "%.f",   100,  0,  nullptr, false, &Cchannel::wid},
    {"$solo",     "SOLO",        T::flag,         0x800,          onAll,                   0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::solo},
    {"$sololed",  "SOLO LED",    T::integer,      0,              onAll,                   0,      2,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::soloLed},
    {"solosafe",  "SOLO SAFE",   T::flag,         0x800,          onChannel | onAux,       0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::solosafe},
    {"mon",       "MON BUS",     T::list,         0x4000,         onAll,                   0,      0,     0,    nullptr, none, 3,  monitorBusNames, false, &Cchannel::mon},
    {"proc",      "PROCESS",     T::list,         0x20,           onChannel,               0,      0,     0,    nullptr, none, 24, processOrderNames, false, &Cchannel::proc},
    {"ptap",      "TAP POINT",   T::list,         0x40,           onChannel,               0,      0,     0,    nullptr, none, 8,  tapPointNames, true, &Cchannel::ptap},
    {"$presolo",  "TAP SOLO",    T::flag,         0x1000,         onChannel,               0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::presolo},
    {"peq",       nullptr,       T::preEq,        0,              onChannel,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"gate",      nullptr,       T::gate,         0,              onChannel,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"gatesc",    nullptr,       T::gateKey,      0,              onChannel,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"eq",        nullptr,       T::eq,           0,              onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"dyn",       nullptr,       T::dynamics,     0,              onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"dynxo",     nullptr,       T::crossover,    0,              allButAux,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"dynsc",     nullptr,       T::dynKey,       0,              onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"preins",    "PRE INSERT",  T::preInsert,    0,              onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"main",      "MAIN",        T::mainSends,    0,              onChannel | onAux | onBus, 0,    0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"send",      "SEND",        T::sends,        0,              allButMatrix,            0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"tapwid",    "TAP WIDTH",   T::linear,       0x10 | unitPercent, onChannel,           -150,   150,   5,    "%.f",   100,  0,  nullptr, false, &Cchannel::tapwid},
    {"postins",   "POST INSERT", T::postInsert,   0,              allButAux,               0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"dly",       "OUT DELAY",   T::outputDelay,  0,              busSide,                 0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"tags",      "TAGS",        T::tags,         0x2080,         onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, nullptr},
    {"$fdr",      nullptr,       T::level,        0x4,            onAll,                   0,      0,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::effectiveFdr},
    {"$mute",     nullptr,       T::integer,      0x8,            onAll,                   0,      2,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::effectiveMute},
    {"$muteovr",  nullptr,       T::flag,         0x2,            onAll,                   0,      1,     0,    nullptr, none, 0,  nullptr, false, &Cchannel::muteOverride},
};
// clang-format on

/** Slot type of the dynamics processor, its key filter and its crossover, by strip kind. */
int dynamicsSlotType(unsigned kind)
{
    // The gate and its key filter do not use this function; they pass slot type 0 themselves. A
    // channel therefore has two dynamics processors on one port, told apart by type 0 and type 1.
    switch (kind)
    {
        case stripChannel:
            return 1;
        case stripAux:
            return 3;
        default:
            return 2;
    }
}

/** Type of the main equaliser, by strip kind. */
unsigned equaliserType(unsigned kind)
{
    // Type 2 is missing here because buildChildren gives it to the channel's "peq" equaliser,
    // which shares the channel block with the main one.
    switch (kind)
    {
        case stripChannel:
            return 0;
        case stripAux:
            return 3;
        default:
            return 1;
    }
}

/** The strip's processing block in the root's tables, by kind; all null without tables. */
struct StripBlocks
{
    // At most one of the three pointers is set, since the constructor picks by kind. They point
    // into the root's tables and own nothing, so the tables must outlive whatever is built on the
    // blocks.
    ChannelDspBlock* channel = nullptr;
    AuxDspBlock* aux = nullptr;
    BusDspBlock* bus = nullptr;

    StripBlocks(unsigned kind, int number, int busSideIndex, ChannelDspTable* channels, BusDspTable* buses)
    {
        // Channels and auxes are found by their number within the kind, while buses, mains and
        // matrices share one run of blocks counted by busSideIndex. The last test relies on those
        // three kinds having the highest values. A missing table leaves its pointer null, and the
        // strip is still built, without a block.
        if (kind == stripChannel && channels != nullptr)
            channel = &channels->getChannelBlock(number);
        else if (kind == stripAux && buses != nullptr)
            aux = &buses->getAuxBlock(number);
        else if (kind >= stripBus && buses != nullptr)
            bus = &buses->getBusBlock(busSideIndex);
    }

    std::unique_ptr<DynamicsBlockPort> dynamicsPort() const
    {
        // The port wraps the block in the form the dynamics nodes take, whatever the strip kind.
        // The caller owns it and gets null when the strip has no block.
        if (channel != nullptr)
            return std::make_unique<ChannelDynamicsPort>(*channel);
        if (aux != nullptr)
            return std::make_unique<AuxDynamicsPort>(*aux);
        if (bus != nullptr)
            return std::make_unique<BusDynamicsPort>(*bus);
        return nullptr;
    }

    Cequalizer* equaliser(ncl::NodeBuilder& b, unsigned type, int index) const
    {
        // Each branch passes a pointer of another type, so the choice of constructor follows from
        // the block that is set.
        if (channel != nullptr)
            return b.make<Cequalizer>(type, index, channel);
        if (aux != nullptr)
            return b.make<Cequalizer>(type, index, aux);
        if (bus != nullptr)
            return b.make<Cequalizer>(type, index, bus);
        // The empty pointer carries its type so that the constructor taking an EqDspTarget is
        // chosen; the equaliser then exists as a node without a block behind it.
        return b.make<Cequalizer>(type, index, std::unique_ptr<EqDspTarget>());
    }
};

ncl::Cpar* makeParameter(ncl::NodeBuilder& b, const StripChild& row)
{
    // Each type reads just the row columns it needs. A level takes no range from the table, which
    // is why the "fdr" and "$fdr" rows hold zeros there.
    switch (row.type)
    {
        case T::flag:
            return b.boolean(row.key, row.label, row.flags);
        case T::integer:
            // The table keeps every bound as a float so that one row type serves all parameters;
            // whole numbers of this size, such as 999, survive the cast exactly.
            return b.integer(row.key, row.label, row.flags, (int) row.minimum, (int) row.maximum);
        case T::text:
            // For a text the maximum column is a length: the "name" row gives 16.
            return b.string(row.key, row.label, row.flags, (int) row.maximum);
        case T::level:
            return b.level(row.key, row.label, row.flags);
        case T::linear:
            return b.linear(row.key, row.label, row.flags, row.minimum, row.maximum, row.step, row.format,
                            row.defaultValue);
        case T::list:
            return b.list(row.key, row.label, row.flags, row.count, row.names, row.longNames);
        default:
            // Sub-node types have no parameter; buildChildren handles them in cases of its own
            // before it gets here.
            return nullptr;
    }
}
} // namespace

const StripChild* stripChildTable(int& count)
{
    // The count is taken from the array itself, so an added row needs no other number changed.
    count = (int) (sizeof table / sizeof table[0]);
    return table;
}

void Cchannel::buildChildren(ChannelDspTable* channelBlocks, BusDspTable* busBlocks)
{
    // This builder puts children directly under the strip. The builders made later for the main
    // and send nodes take the same owned container but another parent.
    ncl::NodeBuilder b(this, owned);
    // One bit per kind, tested against each row's mask. Kind 2 gives 1 << 2 = 4, which is in
    // busSide (28), so a bus gets "dly"; kind 0 gives 1, which is not, so a channel skips it.
    const uint8_t bit = stripKindBit(kind);
    const StripBlocks blocks(kind, number, busSideIndex, channelBlocks, busBlocks);
    // The strip keeps the port, because the dynamics nodes below receive a plain pointer to it. It
    // has to be set before the loop makes the first of them, and it stays null when there is no
    // block.
    dynamicsPort = blocks.dynamicsPort();
    auto* port = dynamicsPort.get();
    const int slotType = dynamicsSlotType(kind);

    // Table order is creation order, so moving a row moves the child within the strip. One
    // dependency is hidden in it: "send" must stand before "tapwid", because buildSends fills the
    // node that the "send" row makes.
    for (const auto& row : table)
    {
        if ((row.kinds & bit) == 0)
        {
            // The sends come after "tapwid" whether or not the strip has one.
            if (row.member == &Cchannel::tapwid)
                buildSends();
            // Auxes, buses and mains get their sends on this path. Matrices pass through it too,
            // but they have no "send" row, so buildSends finds no node and returns.
            continue;
        }

        switch (row.type)
        {
            case T::input:
                // The index follows the kind: channels and auxes count by their own number, the
                // other kinds by busSideIndex. The kind goes along because the same index occurs
                // in more than one kind.
                input = b.make<Cchinput>(kind <= stripAux ? number : busSideIndex, kind);
                break;
            case T::filter:
                filter = b.make<Cchfilter>(number);
                break;
            case T::direct:
                direct = b.make<Cmtxdirect>(number, busSideIndex);
                break;
            case T::preEq:
                preEq = blocks.equaliser(b, 2, busSideIndex);
                break;
            case T::gate:
                gate = b.make<Cdynamics>(0, busSideIndex, port);
                break;
            case T::gateKey:
                gateKey = b.make<Cdynsidechain>(0, busSideIndex, port);
                break;
            case T::eq:
                eq = blocks.equaliser(b, equaliserType(kind), busSideIndex);
                break;
            case T::dynamics:
                // Dynamics, crossover and key filter get the same slot type and the same port,
                // which ties the three to one processor. Giving one of them another type would
                // separate it from the others.
                dynamics = b.make<Cdynamics>(slotType, busSideIndex, port);
                break;
            case T::crossover:
                crossover = b.make<Ccompxover>(slotType, busSideIndex, port);
                break;
            case T::dynKey:
                dynKey = b.make<Cdynsidechain>(slotType, busSideIndex, port);
                break;
            case T::preInsert:
                // The last argument tells the strip's two inserts apart: 0 before, 1 after. Number
                // and kind are the same for both.
                preInsert = b.make<Cinsert>(number, (int) kind, 0);
                break;
            case T::postInsert:
                postInsert = b.make<Cinsert>(number, (int) kind, 1);
                break;
            case T::mainSends:
            {
                mainNode = b.node(row.key, row.label);
                // A second builder is needed so that the sends become children of "main"; the
                // strip's own builder would put them beside it.
                ncl::NodeBuilder m(mainNode, owned);
                for (int i = 0; i < mainSends; ++i)
                    mainSend[i] = m.make<Cchmain>(busSideIndex, i, (int) kind);
                break;
            }
            case T::sends:
                // The node is made here to hold its place among the children and is filled later
                // by buildSends, once the "tapwid" row has been passed.
                sendNode = b.node(row.key, row.label);
                break;
            case T::outputDelay:
                outputDelay = b.make<Coutdly>(busSideIndex);
                break;
            case T::tags:
                tags = b.make<CparTag>((uint16_t) row.flags);
                break;
            default:
                // Every type without a case above must be a parameter with its member set. A new
                // sub-node type needs its own case, since makeParameter returns null for it and
                // its member pointer is null, which must not be applied to the strip.
                this->*row.member = makeParameter(b, row);
                break;
        }

        if (row.member == &Cchannel::tapwid)
        {
            // The value equals the default in the row and is set before the sends are made, so
            // they are built on a strip whose tap width is already 100.
            tapwid->setValue(100.0f, ncl::noForce, ncl::editorSource);
            buildSends();
        }
    }
}

void Cchannel::buildSends()
{
    // Null for a matrix, the one kind without a "send" row.
    if (sendNode == nullptr)
        return;
    // The loop below stores each send at its slot number and does not pack them, so send[slot]
    // means the same destination in every strip kind; for a main the entries before the first
    // matrix slot are left untouched.
    ncl::NodeBuilder s(sendNode, owned);
    // Mains reach only the matrices; their bus slots stay empty.
    for (int slot = kind == stripMain ? console::sends::matrices.first : 0; slot < sendSlots; ++slot)
        send[slot] = s.make<Cchsend>(number, slot, kind);
}
} // namespace ae
