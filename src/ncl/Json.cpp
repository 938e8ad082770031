// The project's thin JSON layer over the JSON library; the only file that includes it.
#include "ncl/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace ncl
{
namespace
{
using Json = nlohmann::ordered_json;

// JsonNode is only an opaque name for the library's value type; a handle must come back through
// this cast before it is used.
Json* get(JsonNode* n)
{
    return reinterpret_cast<Json*>(n);
}

JsonNode* handle(Json* j)
{
    return reinterpret_cast<JsonNode*>(j);
}

// What a value and everything below it counts against a document's budget.
size_t footprint(const Json& j)
{
    // Strings and keys cost their length plus one, and each value costs a slot. {"a":"xy"} counts
    // two slots + 2 + 3 bytes. parse charges by the same scheme, so copied and parsed values weigh
    // the same.
    size_t bytes = JsonDocument::slotSize;
    if (j.is_string())
        bytes += j.get_ref<const Json::string_t&>().size() + 1;
    else if (j.is_object())
        for (const auto& [key, value] : j.items())
            bytes += key.size() + 1 + footprint(value);
    else if (j.is_array())
        for (const auto& element : j)
            bytes += footprint(element);
    return bytes;
}

std::string pretty(const Json& j)
{
    // The library escapes control characters inside strings, so every raw line feed it writes ends a line.
    const auto text = j.dump(2, ' ', false, Json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
    {
        // Lines end in CR LF in the result.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
} // namespace

struct JsonDocument::Impl
{
    Json root;
};

// ---------------------------------------------------------------------------------------------------------------

bool JsonVariant::isNull() const
{
    // A variant without a node counts as null, while the other type tests answer false for it.
    return node == nullptr || get(node)->is_null();
}

bool JsonVariant::isObject() const
{
    return node != nullptr && get(node)->is_object();
}

bool JsonVariant::isArray() const
{
    return node != nullptr && get(node)->is_array();
}

bool JsonVariant::isString() const
{
    return node != nullptr && get(node)->is_string();
}

bool JsonVariant::isBool() const
{
    return node != nullptr && get(node)->is_boolean();
}

bool JsonVariant::isInteger() const
{
    // True for the library's signed and unsigned integers alike, so isUnsigned is the narrower
    // test. A parsed 5 is stored as unsigned, whereas setInt(5) stores a signed one.
    return node != nullptr && get(node)->is_number_integer();
}

bool JsonVariant::isUnsigned() const
{
    return node != nullptr && get(node)->is_number_unsigned();
}

bool JsonVariant::isFloat() const
{
    return node != nullptr && get(node)->is_number_float();
}

bool JsonVariant::isNumber() const
{
    return node != nullptr && get(node)->is_number();
}

double JsonVariant::asDouble() const
{
    if (node == nullptr)
        return 0.0;
    const Json& j = *get(node);
    switch (j.type())
    {
        case Json::value_t::number_float:
            return j.get<double>();
        case Json::value_t::number_integer:
            return static_cast<double>(j.get<int64_t>());
        case Json::value_t::number_unsigned:
            return static_cast<double>(j.get<uint64_t>());
        case Json::value_t::boolean:
            return j.get<bool>() ? 1.0 : 0.0;
        case Json::value_t::string:
            // Reads the leading number of the text: "12ab" gives 12, and a text that starts with
            // no number gives 0.
            return std::strtod(j.get_ref<const Json::string_t&>().c_str(), nullptr);
        default:
            return 0.0;
    }
}

// Integers are read directly, because a detour through double would lose digits above 2^53. Other
// values go through asDouble, so true gives 1 and the text "42" gives 42.
int64_t JsonVariant::asInt64() const
{
    if (node == nullptr)
        return 0;
    const Json& j = *get(node);
    if (j.is_number_integer() && !j.is_number_unsigned())
        return j.get<int64_t>();
    if (j.is_number_unsigned())
    {
        const auto u = j.get<uint64_t>();
        // Values above the signed range are held at its maximum instead of turning negative.
        return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(u);
    }
    const double d = asDouble();
    if (std::isnan(d))
        return 0;
    // The bound is 2^63, the first double beyond the range. Casting a double outside the range is
    // undefined, so the limits are applied before the cast, which then cuts toward zero: -3.9
    // gives -3.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

bool JsonVariant::asBool() const
{
    if (node == nullptr)
        return false;
    const Json& j = *get(node);
    if (j.is_boolean())
        return j.get<bool>();
    if (j.is_number())
        return asDouble() != 0.0;
    // Texts are not interpreted: even "true" and "1" give false.
    return false;
}

const char* JsonVariant::asString() const
{
    // The pointer leads into the stored string, so it holds only until that value is changed,
    // moved or removed.
    return isString() ? get(node)->get_ref<const Json::string_t&>().c_str() : nullptr;
}

size_t JsonVariant::stringLength() const
{
    return isString() ? get(node)->get_ref<const Json::string_t&>().size() : 0;
}

size_t JsonVariant::size() const
{
    // The library reports a size of 1 for a plain value such as a number; here anything but an
    // object or array has size 0.
    return isObject() || isArray() ? get(node)->size() : 0;
}

JsonVariant JsonVariant::getMember(const char* key) const
{
    if (!isObject() || key == nullptr)
        return {};
    Json& j = *get(node);
    // A lookup with find leaves the object unchanged, where the library's operator[] would insert
    // a missing key.
    auto it = j.find(key);
    return it == j.end() ? JsonVariant() : JsonVariant(doc, handle(&*it));
}

JsonVariant JsonVariant::getElement(size_t i) const
{
    if (!isArray() || i >= get(node)->size())
        return {};
    return JsonVariant(doc, handle(&(*get(node))[i]));
}

JsonMember JsonVariant::getMemberAt(size_t i) const
{
    if (!isObject())
        return {};
    // The ordered object keeps its members in a vector in insertion order, so the i-th is reached
    // directly. The returned key points into that entry.
    auto* members = get(node)->get_ptr<Json::object_t*>();
    if (i >= members->size())
        return {};
    auto& entry = *(members->begin() + static_cast<std::ptrdiff_t>(i));
    return JsonMember(entry.first.c_str(), JsonVariant(doc, handle(&entry.second)));
}

// Returns the existing member, or adds a null one for the caller to set. Adding can move the other
// members in memory, so variants taken from this object earlier must be fetched again.
JsonVariant JsonVariant::getOrAddMember(const char* key)
{
    if (node == nullptr || key == nullptr)
        return {};
    Json& j = *get(node);
    // A null value turns into an object on first use, which lets nested paths be built in one go.
    // It stays an object even if the budget then refuses the member.
    if (j.is_null())
        j = Json::object();
    if (!j.is_object())
        return {};
    auto it = j.find(key);
    if (it != j.end())
        return JsonVariant(doc, handle(&*it));
    // Charged before the insertion, so a refusal adds no member.
    if (!doc->charge(JsonDocument::slotSize + std::strlen(key) + 1))
        return {};
    return JsonVariant(doc, handle(&j[key]));
}

bool JsonVariant::removeMember(const char* key)
{
    if (!isObject() || key == nullptr)
        return false;
    // The bytes charged for the member are not given back to the budget, and later members may
    // move up in memory.
    return get(node)->erase(key) > 0;
}

// The new element is null, and its slot is paid here, so setting a number or bool in it later
// costs nothing more. As with members, growing the array can move earlier elements.
JsonVariant JsonVariant::addElement()
{
    if (node == nullptr)
        return {};
    Json& j = *get(node);
    if (j.is_null())
        j = Json::array();
    if (!j.is_array() || !doc->charge(JsonDocument::slotSize))
        return {};
    j.push_back(nullptr);
    return JsonVariant(doc, handle(&j.back()));
}

bool JsonVariant::setNull()
{
    if (node == nullptr)
        return false;
    *get(node) = nullptr;
    return true;
}

bool JsonVariant::setEmptyObject()
{
    if (node == nullptr)
        return false;
    *get(node) = Json::object();
    return true;
}

bool JsonVariant::setEmptyArray()
{
    if (node == nullptr)
        return false;
    *get(node) = Json::array();
    return true;
}

bool JsonVariant::setBool(bool v)
{
    if (node == nullptr)
        return false;
    *get(node) = v;
    return true;
}

bool JsonVariant::setInt(int64_t v)
{
    if (node == nullptr)
        return false;
    *get(node) = v;
    return true;
}

bool JsonVariant::setDouble(double v)
{
    if (node == nullptr)
        return false;
    *get(node) = v;
    return true;
}

bool JsonVariant::setFloat(float v)
{
    // Infinities and NaN have no decimal digits to round through and are stored as they are.
    if (!std::isfinite(v))
        return setDouble(v);
    char text[32];
    // Takes the shortest text that identifies the float and reads it back as a double: 0.1f is
    // stored as 0.1, not as 0.10000000149011612. One byte of the buffer is kept for the
    // terminating zero.
    const auto written = std::to_chars(text, text + sizeof(text) - 1, v);
    *written.ptr = 0;
    return setDouble(std::strtod(text, nullptr));
}

bool JsonVariant::setString(const char* text)
{
    return setString(text, text == nullptr ? 0 : std::strlen(text));
}

bool JsonVariant::setString(const char* text, size_t length)
{
    // Every call charges the full new length, also when it replaces a text; the old one is not
    // credited. A refusal leaves the value unchanged.
    if (node == nullptr || !doc->charge(length + 1))
        return false;
    *get(node) = Json::string_t(text == nullptr ? "" : text, text == nullptr ? 0 : length);
    return true;
}

bool JsonVariant::setCopyOf(const JsonVariant& source)
{
    if (node == nullptr)
        return false;
    if (source.node == nullptr)
        return setNull();
    // The copy is taken first: the source may lie inside this value.
    Json copy = *get(source.node);
    // This value's own slot was paid when it was created, so only the rest of the copy is charged.
    // On refusal the target keeps its old value.
    if (!doc->charge(footprint(copy) - JsonDocument::slotSize))
        return false;
    *get(node) = std::move(copy);
    return true;
}

std::string JsonVariant::toPrettyText() const
{
    return node == nullptr ? std::string("null") : pretty(*get(node));
}

// ---------------------------------------------------------------------------------------------------------------

JsonDocument::JsonDocument(size_t capacityInBytes) : impl(std::make_unique<Impl>()), capacityBytes(capacityInBytes) {}

JsonDocument::~JsonDocument() = default;

JsonVariant JsonDocument::root()
{
    return JsonVariant(this, handle(&impl->root));
}

void JsonDocument::clear()
{
    impl->root = nullptr;
    usedBytes = 0;
    overflow = false;
}

bool JsonDocument::charge(size_t bytes)
{
    // Compared by subtraction because a sum could wrap for a huge request. usedBytes never exceeds
    // the capacity here, so the difference cannot wrap either.
    if (bytes > capacityBytes - usedBytes)
    {
        overflow = true;
        return false;
    }
    usedBytes += bytes;
    return true;
}

JsonDocument::ParseResult JsonDocument::parse(const char* text, size_t length, int nestingLimit)
{
    // Clearing first means that a failed parse leaves a null root, not the previous content.
    clear();
    if (text == nullptr || length == 0)
        return ParseResult::emptyInput;

    // The library reads a zero byte as the end of the input and would ignore whatever follows; JSON has no place
    // for one outside a string's escapes.
    if (std::memchr(text, 0, length) != nullptr)
        return ParseResult::invalidInput;

    auto failure = ParseResult::ok;
    size_t used = 0;
    // The callback sees every value before it is kept, so depth and budget are checked before anything grows; the
    // first failure ends the parse at once.
    struct Stop
    {
    };
    auto check = [&](int depth, Json::parse_event_t event, Json& parsed)
    {
        size_t cost = 0;
        switch (event)
        {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                // The depth counts the containers already open: with a limit of 1, [] passes and
                // the inner array of [[]] is refused.
                if (depth >= nestingLimit)
                    failure = ParseResult::tooDeep;
                cost = slotSize;
                break;
            case Json::parse_event_t::key:
            {
                // Keys are looked up as zero-terminated texts: "a\u0000b" would stand for "a".
                const auto& key = parsed.get_ref<const Json::string_t&>();
                if (key.find('\0') != Json::string_t::npos)
                    failure = ParseResult::invalidInput;
                cost = key.size() + 1;
                break;
            }
            case Json::parse_event_t::value:
                cost = slotSize + (parsed.is_string() ? parsed.get_ref<const Json::string_t&>().size() + 1 : 0);
                break;
            default:
                break;
        }
        // An earlier failure is kept, so a bad key is not reported as lack of memory.
        if (failure == ParseResult::ok && cost > capacityBytes - used)
            failure = ParseResult::noMemory;
        used += cost;
        if (failure != ParseResult::ok)
            throw Stop();
        return true;
    };

    Json parsed;
    try
    {
        // With exceptions turned off, a syntax error comes back as a discarded value, which is
        // tested below.
        parsed = Json::parse(text, text + length, check, false);
    }
    catch (const Stop&)
    {
    }
    if (failure == ParseResult::ok && parsed.is_discarded())
        failure = ParseResult::invalidInput;
    if (failure != ParseResult::ok)
    {
        overflow = failure == ParseResult::noMemory;
        return failure;
    }
    impl->root = std::move(parsed);
    // Later additions continue on the same budget, from what the parsed text has used.
    usedBytes = used;
    return ParseResult::ok;
}

std::string JsonDocument::toPrettyText() const
{
    return pretty(impl->root);
}
} // namespace ncl
