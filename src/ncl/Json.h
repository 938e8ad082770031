// The project's thin JSON layer: size-limited documents, value references, parsing and the pretty text form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ncl
{
/** A value of the underlying JSON library; only Json.cpp knows what it is. */
struct JsonNode;

class JsonDocument;
class JsonMember;

/**
    A reference to one value inside a JsonDocument; copying a variant copies the reference.

    A default-made variant (or one returned by a failed lookup or a write that ran out of document memory) refers
    to nothing: it reads as null, has no members and ignores every write.

    Validity: members and elements are kept in one contiguous list per object or array, so a variant stays valid
    only until a member or element is added to or removed from the object or array that holds it. Take a fresh
    variant after changing its container; variants of the container itself and of values nested deeper stay valid.
*/
class JsonVariant
{
public:
    JsonVariant() = default;

    /** True when this refers to a value (which may be JSON null). */
    bool isValid() const { return node != nullptr; }

    // Type tests.
    bool isNull() const; // refers to nothing, or to JSON null
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isBool() const;
    bool isInteger() const;  // signed or unsigned integer
    bool isUnsigned() const; // an integer written without sign
    bool isFloat() const;    // a number with a fraction or exponent
    bool isNumber() const;   // integer or floating point

    // Conversions.
    /** Numbers as they are, booleans as 0 or 1, a string parsed as a number (0 when it is none); anything else 0. */
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    /** Like asDouble, truncated toward zero and limited to the 64-bit range. */
    int64_t asInt64() const;
    /** True for true and for non-zero numbers; false otherwise. */
    bool asBool() const;
    /** The text of a string value, null for any other value. Valid until the value is changed. */
    const char* asString() const;
    /** Bytes of the string value, 0 for any other value. */
    size_t stringLength() const;

    // Reading objects and arrays.
    /** Members of an object or elements of an array; 0 otherwise. */
    size_t size() const;
    /** The object member with this key (exact, case-sensitive); an invalid variant when there is none. */
    JsonVariant getMember(const char* key) const;
    /** The i-th array element; an invalid variant when there is none. */
    JsonVariant getElement(size_t i) const;
    /** The i-th member of an object in document order; an empty member when out of range. */
    JsonMember getMemberAt(size_t i) const;

    /** Range over an object's members in document order: for (auto m : v.members()). */
    class MemberRange;
    MemberRange members() const;

    // Writing. Each returns false (or an invalid variant) when nothing was written: no value, a type that does
    // not allow the operation, or the document's size limit reached.
    /** The member key of an object, added (with a copy of the key, value null) when missing; null becomes an
        empty object first. Any other type gives an invalid variant. */
    JsonVariant getOrAddMember(const char* key);
    /** Removes the member key of an object; false when there was none. */
    bool removeMember(const char* key);
    /** Appends a null element to an array (null becomes an empty array first). */
    JsonVariant addElement();

    bool setNull();
    bool setEmptyObject();
    bool setEmptyArray();
    bool setBool(bool v);
    bool setInt(int64_t v);
    bool setDouble(double v);
    /** Stores the double nearest to the shortest decimal text of v, so that 0.1f is written as 0.1. */
    bool setFloat(float v);
    /** Stores a copy of the text. */
    bool setString(const char* text);
    bool setString(const char* text, size_t length);
    /** Replaces this value by a deep copy of source (which may belong to another document). */
    bool setCopyOf(const JsonVariant& source);

    /** The value in the pretty text form of the library documents (see JsonDocument::toPrettyText). */
    std::string toPrettyText() const;

    bool operator==(const JsonVariant& other) const { return node == other.node; }
    bool operator!=(const JsonVariant& other) const { return node != other.node; }

private:
    friend class JsonDocument;
    JsonVariant(JsonDocument* d, JsonNode* n) : doc(d), node(n) {}

    JsonDocument* doc = nullptr;
    JsonNode* node = nullptr;
};

/** One member of an object: its key and a reference to its value. */
class JsonMember
{
public:
    JsonMember() = default;
    JsonMember(const char* k, JsonVariant v) : memberKey(k), memberValue(v) {}

    /** The key text, null for an empty member. Valid while the member exists. */
    const char* key() const { return memberKey; }
    JsonVariant value() const { return memberValue; }

private:
    const char* memberKey = nullptr;
    JsonVariant memberValue;
};

class JsonVariant::MemberRange
{
public:
    class Iterator
    {
    public:
        Iterator(const JsonVariant& o, size_t i) : object(o), index(i) {}
        JsonMember operator*() const { return object.getMemberAt(index); }
        Iterator& operator++()
        {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }

    private:
        JsonVariant object;
        size_t index;
    };

    explicit MemberRange(const JsonVariant& o) : object(o) {}
    Iterator begin() const { return Iterator(object, 0); }
    Iterator end() const { return Iterator(object, object.isObject() ? object.size() : 0); }

private:
    JsonVariant object;
};

inline JsonVariant::MemberRange JsonVariant::members() const
{
    return MemberRange(*this);
}

/**
    A JSON document: one root value and a memory budget that stands in for a fixed pool.

    Every value counts slotSize bytes and every stored text (key or string) its length plus one. Usage only
    grows (removing a member gives nothing back) until clear() or a new parse; a write that would pass the
    capacity is refused and marks the document as overflowed.
*/
class JsonDocument
{
public:
    static constexpr size_t slotSize = 16;
    static constexpr int defaultNestingLimit = 10;

    enum class ParseResult
    {
        ok,
        emptyInput,
        invalidInput,
        tooDeep,
        noMemory
    };

    explicit JsonDocument(size_t capacityInBytes);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /** The root value (null in an empty document). */
    JsonVariant root();

    /** Root null, usage 0, overflow mark cleared. */
    void clear();

    /** Replaces the content by the parsed text. Objects and arrays may nest at most nestingLimit deep (a
        scalar has depth 0, {"a":1} depth 1). Only white space may follow the value; a zero byte anywhere and a
        key holding "\u0000" are invalid input. The parse stops at the first failure, the budget's included; the
        document is then left empty. */
    ParseResult parse(const char* text, size_t length, int nestingLimit = defaultNestingLimit);

    /** Two spaces of indentation per level, CR LF line ends, ": " between key and value. Texts that are not
        valid UTF-8 have their faulty bytes replaced by U+FFFD. Non-finite numbers are written as null. */
    std::string toPrettyText() const;

    size_t capacity() const { return capacityBytes; }
    size_t memoryUsage() const { return usedBytes; }
    bool overflowed() const { return overflow; }

private:
    friend class JsonVariant;
    bool charge(size_t bytes);

    struct Impl;
    std::unique_ptr<Impl> impl;
    size_t capacityBytes;
    size_t usedBytes = 0;
    bool overflow = false;
};
} // namespace ncl
