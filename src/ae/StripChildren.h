// The table of a strip's children: which child each strip kind has, in creation order, with its definition.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
class Cchannel;

/** Bits of the strip kinds in a table row. */
enum StripKindBits : uint8_t
{
    onChannel = 1,
    onAux = 2,
    onBus = 4,
    onMain = 8,
    onMatrix = 16,
    onAll = 31
};

constexpr uint8_t stripKindBit(unsigned kind)
{
    return (uint8_t) (1u << kind);
}

enum class StripChildType : uint8_t
{
    flag,
    integer,
    text,
    level,
    linear,
    list,
    input,
    filter,
    direct,
    preEq,
    gate,
    gateKey,
    eq,
    dynamics,
    crossover,
    dynKey,
    preInsert,
    mainSends,
    sends,
    postInsert,
    outputDelay,
    tags
};

/** One child of a strip: a parameter with its definition, or a sub-node of the given type. */
struct StripChild
{
    const char* key;
    const char* label;
    StripChildType type;
    uint32_t flags;
    uint8_t kinds;
    float minimum;
    float maximum;
    float step;
    const char* format;
    float defaultValue;
    int count;
    const char* const* names;
    bool longNames;
    /** Where the strip keeps a parameter child; null for sub-nodes, which the builder stores by type. */
    ncl::Cpar* Cchannel::*member;
};

/** The rows in creation order; count receives their number. */
const StripChild* stripChildTable(int& count);
} // namespace ae
