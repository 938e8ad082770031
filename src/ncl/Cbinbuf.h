// Byte stream over a buffer the caller owns: the node protocol's writers fill it, its parser reads from it.
#pragma once

#include "ncl/Cbinarystream.h"

/**
    A Cbinarystream over data[0 .. size - 1], which the object does not own.

    One position serves reading and writing. Puts past the end are dropped and gets past the end fail; no operation
    ever touches a byte outside the buffer given to the constructor, and none allocates.
*/
class Cbinbuf : public Cbinarystream
{
public:
    /** Tag for the constructor that marks the buffer as received input. */
    struct InputMark
    {
    };

    /** A stream over size bytes at data, positioned at 0. A negative size counts as 0. */
    Cbinbuf(uint8_t* data, int size);

    /** As above, with the input mark set. */
    Cbinbuf(InputMark, uint8_t* data, int size);

    /** Sets every byte of the buffer to 0 and the position to 0. */
    void clear();

    void put(uint8_t b) override;
    bool get(uint8_t& b) override;
    bool atEnd() override;
    void flush() override {}

    /** Moves the position to p, limited to 0 .. size. */
    void seek(int p);

    /**
        Sets the usable size to n, limited to 0 .. the size given to the constructor, so that the stream can never
        reach past the caller's buffer; the position is limited to the new size.
    */
    void setSize(int n);

    /** The read and write position: after writing, the number of bytes written. */
    int getPos() const noexcept { return pos; }
    int getSize() const noexcept { return size; }
    uint8_t* getData() const noexcept { return data; }
    bool hasInputMark() const noexcept { return inputMark; }

private:
    int32_t pos = 0;
    int32_t size = 0;
    uint8_t* data = nullptr;
    bool inputMark = false;
    int32_t capacity = 0;
};
