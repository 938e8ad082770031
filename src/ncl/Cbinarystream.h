// Abstract byte stream through which the node protocol reads and writes, with the fixed-width integer helpers.
#pragma once

#include <cstdint>

/**
    A byte sink and source: a fixed buffer, the console link's send path or a received message.

    The interface never reports overflow: a put that does not fit is dropped by the stream, and a get at the end
    returns false. A writer that must know whether everything fitted checks the concrete stream afterwards.

    Streams are never deleted through this base, so it has no virtual destructor; the destructor is protected to
    keep it that way.
*/
class Cbinarystream
{
public:
    /** Writes one byte; a stream that is full drops it. */
    virtual void put(uint8_t b) = 0;

    /** Takes the next byte into b; returns false, leaving b untouched, when none is left. */
    virtual bool get(uint8_t& b) = 0;

    /** True when no byte is left to read. */
    virtual bool atEnd() = 0;

    /** Reserved hook; empty in every stream and never called. */
    virtual void reservedHookA() {}

    /** Reserved hook; empty in every stream and never called. */
    virtual void reservedHookB() {}

    /** Hands on what was written so far (for a link stream: sends it now). */
    virtual void flush() = 0;

    /** Writes the low 16 bits of v, most significant byte first. */
    void writeU16BE(uint32_t v);
    /** Writes v, most significant byte first. */
    void writeU32BE(uint32_t v);
    /** Writes the low 16 bits of v, least significant byte first. */
    void writeU16LE(uint32_t v);
    /** Writes v, least significant byte first. */
    void writeU32LE(uint32_t v);

    /**
        The readers store the value and return true when every byte could be taken. As soon as a get fails they
        return false and leave *out untouched; bytes already taken are not given back.
    */
    bool readU16BE(uint16_t* out);
    bool readU16LE(uint16_t* out);
    bool readU32BE(uint32_t* out);
    bool readU32LE(uint32_t* out);

protected:
    Cbinarystream() = default;
    Cbinarystream(const Cbinarystream&) = default;
    Cbinarystream& operator=(const Cbinarystream&) = default;
    ~Cbinarystream() = default;

private:
    void writeUnsigned(uint32_t v, int numBytes, bool bigEndian);
    bool readUnsigned(uint32_t& v, int numBytes, bool bigEndian);
};
