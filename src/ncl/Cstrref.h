// A text stream and string operations over a character buffer that someone else owns.
#pragma once

#include "ncl/Ctextstream.h"

#include <cstdint>

/**
    A string view that reads and writes a caller's buffer of fixed capacity.

    At most capacity - 1 characters are ever stored and the text is always followed by a zero byte; writes that would
    go further are cut or dropped without any report (a caller that must know compares getLength() with
    getCapacity() - 1). The cursor is the read and write position of the stream operations; the string operations
    move it as documented on each.

    Views made on constant text (the const char* constructors) are read-only: every writing operation leaves them
    alone. A view with an explicit length need not be zero-terminated, so getText() is then only valid up to
    getLength() characters.
*/
class Cstrref : public Ctextstream
{
public:
    /** Writable view on buffer. clear empties it; otherwise the text is what stands before its first zero byte. */
    Cstrref(char* buffer, int capacity, bool clear);
    /** Writable view on an existing text; capacity is its length + 1. */
    explicit Cstrref(char* text);
    /** Read-only view on at most len characters of constant text (no terminating zero needed). */
    Cstrref(const char* text, int len);
    /** Read-only view on constant text. */
    explicit Cstrref(const char* text);

    Cstrref(const Cstrref&) = default;
    Cstrref& operator=(const Cstrref&) = default;
    ~Cstrref() = default;

    bool get(char& c) override;
    /** Writes c at the cursor when there is room; whatever followed the cursor is cut off. */
    void put(char c) override;
    /** Writes as many characters as fit at the cursor, as put would one by one. */
    void write(const char* text, int len) override;
    bool peek(char& c) override;
    bool atEnd() override;

    const char* getText() const { return buffer; }
    int getLength() const { return length; }
    int getCapacity() const { return capacity; }
    int getCursor() const { return cursor; }
    bool isEmpty() const { return length == 0; }
    bool isReadOnly() const { return readOnly; }

    /** Zeroes the whole buffer; cursor 0. */
    void clear();
    /** Replaces the text with at most maxLen (when >= 0) characters of text; null clears. Cursor to the end. */
    void assign(const char* text, int maxLen = -1);
    /** Appends at most maxLen (when >= 0) characters of text, cut to fit. Cursor to the end. */
    void append(const char* text, int maxLen = -1);
    /** Appends c when there is room. Cursor to the end. */
    void appendChar(char c);
    /** Puts as many leading characters of text as fit in front. Cursor unchanged. */
    void prepend(const char* text);
    /** Puts c in front when there is room. Cursor unchanged. */
    void prependChar(char c);
    /** Inserts as many characters of text as fit at pos (limited to 0..length). Cursor unchanged. */
    void insert(const char* text, int pos);
    /** Inserts c at pos (limited to 0..length) when there is room; a cursor at or behind pos moves on by one. */
    void insertChar(char c, int pos);
    /** Sets the character at pos; beyond the text the gap is filled with spaces. Ignored outside the capacity. */
    void setCharAt(int pos, char c);
    /**
        count > 0 removes up to count characters from pos on; count < 0 removes up to -count characters before pos.
        A cursor behind the removed part moves back with the text, one inside it goes to where the part began.
    */
    void remove(int pos, int count);
    /** n > 0 removes n characters from the front, n < 0 removes -n from the end. */
    void cut(int n);
    /** Keeps the first n characters (a negative n empties the text). */
    void truncate(int n);
    /** Removes every trailing c, then every leading c. */
    void trim(char c);
    void toUpper();
    void toLower();

    /** First position >= from holding c, else -1. */
    int indexOf(char c, int from = 0) const;
    /** Last position <= from holding c, else -1; a negative from is returned as it is. */
    int lastIndexOf(char c, int from) const;
    /** Last position holding c, else -1. */
    int lastIndexOf(char c) const;
    /** First position of the first count characters of text (count < 0: all of it), else -1. */
    int find(const char* text, int count = -1, bool ignoreCase = false) const;
    /** True when the text (from 0, or from the cursor when fromStart is false) equals s exactly. */
    bool equals(const char* s, bool ignoreCase = false, bool fromStart = true) const;
    bool startsWith(const char* s, bool ignoreCase = false) const;
    bool endsWith(const char* s, bool ignoreCase = false) const;
    bool startsWithChar(char c) const;
    bool endsWithChar(char c) const;

    /**
        Sorts the items between separators in place, smallest first. Items compare character by character, except
        that digit runs compare by their value (so 9 sorts before 10); empty items sort first.
    */
    void sortItems(char separator);

    /** Moves the cursor to pos, limited to 0..length. */
    void seek(int pos);

    /** The text hash (ncl::hashText) of the characters from start to start + count, the end limited to the text;
        0 when count <= 0, start < 0 or start >= length. */
    uint32_t hash(int start, int count, bool foldCase, uint32_t seed) const;

protected:
    /** Points a freshly built owner at its own storage (used by Cstr when copying). */
    void copyStateFrom(const Cstrref& other, char* ownBuffer);

private:
    bool canWrite() const { return !readOnly && capacity > 0; }
    int room() const { return capacity - 1 - length; }
    void terminate() { buffer[length] = 0; }
    void openGap(int pos, int n);
    bool itemsOutOfOrder(int a0, int la, int b0, int lb) const;
    void moveItemBehindNext(int a0, int la, int lb);

    int cursor = 0;
    int length = 0;
    int capacity = 0;
    char* buffer = nullptr;
    bool readOnly = false;
};
