// Device option blocks: a short "key=value~key~..." text behind a fixed header, and its key lookups.
#pragma once

/**
    An option block is the text ":KPL", four hex digits, "~" and then entries separated by "~", each either key=value
    or a key alone. The block does not own its text.

    Opening a block checks its header but leaves its length at 0, so lookups report every key as missing until
    measure() has found the end of the text. Lookups never read past text + length.
*/
class OptionBlock
{
public:
    /** Opens text for reading; a valid header has its four hex digits read (see getHeaderValue()). */
    explicit OptionBlock(const char* text);
    /** Opens buffer for writing and resets it to the empty block when it has room for one. */
    OptionBlock(char* buffer, int capacity);

    /** Lets lookups see the whole text: length becomes its number of characters when it is a valid block. */
    int measure();

    /** The value of key (ending at the next "~", the terminating zero or the block's length), or null. */
    const char* find(const char* key) const;
    bool has(const char* key) const;
    /** Copies the value into dst (at most dstSize - 1 characters; empty when missing). True when the key exists. */
    bool readString(const char* key, char* dst, int dstSize) const;
    /**
        Reads skip + count decimal numbers from the value and stores the last count in out. A number is a run of minus
        signs and digits; punctuation and white space between numbers are skipped. False when the value ends first.
    */
    bool readIntList(const char* key, int* out, int skip, int count) const;
    /** Copies item index (from 0) of the comma-separated value, or the whole value when index < 0. */
    bool readItem(const char* key, char* dst, int dstSize, int index) const;

    int getLength() const { return length; }
    bool isReadOnly() const { return readOnly; }
    /** The four hex digits of the header; their meaning is the writer's. */
    int getHeaderValue() const { return headerValue; }

    /** Size of the empty block with its terminating zero. */
    static constexpr int emptyBlockSize = 10;

private:
    friend bool readOptionHexList(const OptionBlock* block, const char* key, int* out, int skip, int count);

    const char* findValue(const char* key, const char** valueEnd) const;
    bool readNumberList(const char* key, int* out, int skip, int count, bool hex) const;

    const char* text = nullptr;
    int length = 0;
    int capacity = 0;
    bool readOnly = true;
    int headerValue = 0;
};

/** Writes the empty block ":KPLFEED~" and its zero into buffer, which must hold OptionBlock::emptyBlockSize bytes. */
void writeEmptyOptionBlock(char* buffer);

/** Checks the header and looks for the terminating zero within maxLen bytes; always 0. */
int checkOptionBlock(const char* text, int maxLen);

/** As OptionBlock::readIntList with hexadecimal numbers (either case) and no sign. */
bool readOptionHexList(const OptionBlock* block, const char* key, int* out, int skip, int count);

/** The option block of the device, null while none has been set up. */
extern OptionBlock* systemOptionBlock;
