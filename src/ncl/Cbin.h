// Byte stream that carries its own fixed buffer, for building one message on the stack.
#pragma once

#include "ncl/Cbinbuf.h"

#include <cstddef>

/**
    A Cbinbuf over an inline array of N bytes, zeroed on construction.

    Not copyable: a copy would keep pointing at the original's array.
*/
template <int N> class Cbin : public Cbinbuf
{
    static_assert(N > 0, "a Cbin needs room for at least one byte");

public:
    Cbin() : Cbinbuf(storage, N) { clear(); }

    Cbin(const Cbin&) = delete;
    Cbin& operator=(const Cbin&) = delete;

private:
    uint8_t storage[static_cast<size_t>(N)];
};
