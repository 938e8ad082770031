// A fixed-capacity string that owns an inline buffer of N bytes.
#pragma once

#include "ncl/Cstrref.h"

#include <cstdarg>
#include <cstring>

/**
    A Cstrref over its own array of N bytes: at most N - 1 characters, never allocates. Usually a local variable of
    the function that formats with it. A copy gets its own buffer with the same text and cursor.
*/
template <int N> class Cstr : public Cstrref
{
    static_assert(N > 0, "a string needs room for its terminating zero");

public:
    Cstr() : Cstrref(storage, N, true) { std::memset(storage, 0, N); }

    /** Builds the string from the system's printf format and arguments (see Ctextstream::printf); cut to fit. */
    explicit Cstr(const char* fmt, ...) : Cstrref(storage, N, true)
    {
        std::memset(storage, 0, N);
        va_list args;
        va_start(args, fmt);
        vprintf(fmt, args);
        va_end(args);
    }

    Cstr(const Cstr& other) : Cstrref(storage, N, true)
    {
        std::memcpy(storage, other.storage, N);
        copyStateFrom(other, storage);
    }

    Cstr& operator=(const Cstr& other)
    {
        if (this != &other)
        {
            std::memcpy(storage, other.storage, N);
            copyStateFrom(other, storage);
        }
        return *this;
    }

    ~Cstr() = default;

private:
    char storage[N];
};
