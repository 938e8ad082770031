// The text command language: parser context operations and the character-level parser.
#include "ncl/Cparser.h"

#include "ncl/Cpar.h"
#include "ncl/Croot.h"

namespace ncl
{
// Parses commands one character at a time, walking a tree of nodes by key and setting, resetting
// or requesting parameter values. ncl_text dispatches on the state: endKey pushes what a key finds
// onto the stack, and endValue writes to the parameter there and steps back up. A key that finds
// nothing is pushed as null, so levels still count while parsing goes on. The first error stays in
// status until finish, which must also be called to complete a last value that has no comma after
// it.
Cparser::Cparser(Cnode* baseIn, int sourceIn, bool binary, bool readOnlyIn)
    : base(baseIn), source(sourceIn), binaryMode(binary), readOnly(readOnlyIn)
{
    reset();
}

void Cparser::reset()
{
    stack[0] = base;
    current = base;
    state = 0;
    depth = 0;
    position = 0;
    escapeState = 0;
    status = 0;
    quote = false;
    bandwidthAlias = false;
}

uint32_t Cparser::finish()
{
    if (binaryMode)
    {
        if (status == 0 && state != 0)
            status = position | statusIncompleteData;
    }
    else
    {
        // A backslash still waiting for its character would take the comma below as text, so it is
        // dropped first.
        escapeState = 0;
        ncl_text(this, ',', false);
    }

    const auto result = status;
    // Only the status is cleared; the place in the tree stays for the next text.
    status = 0;
    return result;
}

void Cparser::setError(int code)
{
    if (status != 0)
        return;

    // In text mode the position grows by 256 per character, leaving the low eight bits for the
    // code: code 5 at the third character gives 0x305.
    status = code == statusStackEmpty ? (uint32_t) code : (position | (uint32_t) code);
}

// Does not check the depth; the caller must make sure that it is below maxDepth, as endKey does.
void Cparser::push(Cnode* node)
{
    ++depth;
    stack[depth] = node;
    current = node;
}

void Cparser::up(bool reportAtBase)
{
    if (depth > 0)
        --depth;
    else if (reportAtBase)
        setError(statusStackEmpty);

    // Reloaded even at the base, which restores a current that beginValue set to null.
    current = stack[depth];
}

void Cparser::toBase()
{
    depth = 0;
    current = base;
}

// Returns null whenever nothing is to be written. A null current is passed over silently, since
// its error was set when the key failed. The parser's readOnly stops queries too, while writeGuard
// is asked only about writes.
Cpar* Cparser::valueTarget(bool query)
{
    if (current == nullptr)
        return nullptr;

    if (current->isNode())
    {
        setError(statusNodeIsNotPar);
        return nullptr;
    }

    if (readOnly)
    {
        setError(statusReadOnly);
        return nullptr;
    }

    auto* par = current->asPar();

    if (query)
    {
        if (auto* root = par->getRoot())
            root->enqueueChange(par, source);
        return nullptr;
    }

    if (writeGuard != nullptr && !writeGuard(*par))
    {
        setError(statusReadOnly);
        return nullptr;
    }

    return par;
}

namespace
{
bool isHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

uint8_t hexValue(unsigned char c)
{
    if (c <= '9')
        return (uint8_t) (c - '0');
    // Setting bit 0x20 folds to lower case: 'B' becomes 'b' and gives 11. The caller has checked
    // that c is a hex digit.
    return (uint8_t) ((c | 0x20) - 'a' + 10);
}

bool isKeyTerminator(unsigned char c)
{
    switch (c)
    {
        case '#':
        case '*':
        case ',':
        case '.':
        case '=':
        case '?':
        case '@':
            return true;
        default:
            return false;
    }
}

void beginValue(Cparser& p)
{
    if (p.current != nullptr && p.current->isNode())
    {
        p.setError(statusNodeIsNotPar);
        // With no target the value is still read to its end, so its characters are not mistaken
        // for keys.
        p.current = nullptr;
    }
    p.state = Cparser::textValueStart;
}

// "=", "@" and the listing characters act alike between items and as the end of a key; false means the character
// is no command here.
bool itemAction(Cparser& p, unsigned char c)
{
    switch (c)
    {
        case '=':
            beginValue(p);
            return true;
        case '@':
            if (p.current != nullptr && p.writeGuard != nullptr && !p.writeGuard(*p.current))
                p.setError(statusReadOnly);
            else if (p.current != nullptr)
                p.current->resetToDefaults();
            return true;
        case '#':
        case '*':
        case '?':
            return false;
        default:
            return true;
    }
}

// A two-character key ending in "w" names a bandwidth that the tree keeps as Q: "bw" is "q", "1w" is "1q".
Cnode* findWithBandwidthAlias(Cparser& p)
{
    p.bandwidthAlias = false;

    // An exact match wins, so a tree with a real "bw" gets its value unconverted.
    if (auto* found = p.current->findChild(p.token, p.length))
        return found;

    if (p.length == 2 && p.token[1] == 'w')
    {
        const char alias[2] = {p.token[0], 'q'};
        auto* found = p.token[0] == 'b' ? p.current->findChild("q", 1) : p.current->findChild(alias, 2);
        if (found != nullptr)
        {
            p.bandwidthAlias = true;
            return found;
        }
    }

    p.setError(statusNodeNotFound);
    return nullptr;
}

bool endKey(Cparser& p, unsigned char terminator)
{
    if (p.depth >= Cparser::maxDepth)
    {
        p.setError(statusDepthExceeded);
        // The rest is ignored up to the next '/', which returns to a known level.
        p.state = Cparser::textSkip;
        return true;
    }

    Cnode* found = nullptr;
    if (p.current != nullptr)
        found = findWithBandwidthAlias(p);
    else
        p.bandwidthAlias = false;

    // Set before itemAction, because '=' moves the state on to the value.
    p.state = Cparser::textBetween;

    if (terminator == '.' && found != nullptr && !found->isNode())
    {
        p.setError(statusNodeIsPar);
        // The null level keeps the count right for later dots.
        p.push(nullptr);
        return true;
    }

    p.push(found);
    return itemAction(p, terminator);
}

bool inKey(Cparser& p, unsigned char c)
{
    if (c == ' ')
        return true;

    if (isKeyTerminator(c))
        return endKey(p, c);

    if (p.length >= Cparser::tokenSize)
    {
        p.setError(statusStringTooLong);
        p.state = Cparser::textSkip;
        return true;
    }

    p.token[p.length++] = (char) c;
    return true;
}

bool betweenItems(Cparser& p, unsigned char c)
{
    switch (c)
    {
        case ' ':
        case ',':
            return true;
        case '#':
        case '*':
        case '?':
        case '=':
        case '@':
            return itemAction(p, c);
        case '.':
            p.up(true);
            return true;
        case '/':
            p.toBase();
            return true;
        default:
            // The key is looked up from the level on the stack, and its first character is passed
            // on to inKey.
            p.current = p.stack[p.depth];
            p.length = 0;
            p.state = Cparser::textKey;
            return inKey(p, c);
    }
}

void endValue(Cparser& p, bool query)
{
    if (auto* par = p.valueTarget(query))
        if (!par->setFromText(p.token, p.length, noForce, p.source, p.bandwidthAlias))
            p.setError(statusValueError);

    // Leaving the parameter makes the next key its sibling: "a.b=3,c=4" sets b and c, both under
    // a.
    p.up(false);
    p.state = Cparser::textBetween;
}

void storeValueChar(Cparser& p, unsigned char c)
{
    // A value longer than the token is cut, whereas a key that long is an error.
    if (p.length < Cparser::tokenSize)
        p.token[p.length++] = (char) c;
}

// A backslash with two hex digits gives one byte: \41 is 4 * 16 + 1 = 65, 'A'. Before any other
// character it makes that character literal, so escapes are handled ahead of quotes, spaces and
// commas.
void inValue(Cparser& p, unsigned char c, bool query)
{
    if (p.escapeState == 1)
    {
        if (isHexDigit(c))
        {
            p.firstHexDigit = hexValue(c);
            p.escapeState = 2;
        }
        else
        {
            storeValueChar(p, c);
            p.escapeState = 0;
        }
        return;
    }

    if (p.escapeState == 2)
    {
        p.escapeState = 0;
        if (isHexDigit(c))
        {
            storeValueChar(p, (unsigned char) (p.firstHexDigit * 16 + hexValue(c)));
            return;
        }
        if (c == '\\')
        {
            p.escapeState = 1;
            return;
        }
    }

    if (c == '\'')
    {
        // The quote mark is not stored; until the next one, spaces and commas belong to the value.
        p.quote = !p.quote;
        return;
    }

    if (c == ' ' && !p.quote)
        return;

    if (c == '\\')
    {
        p.escapeState = 1;
        return;
    }

    if (c == ',' && !p.quote)
    {
        endValue(p, query);
        return;
    }

    storeValueChar(p, c);
}
} // namespace

// False means that the character was not handled and is left to the caller: in binary mode, or for
// '#', '*' and '?' outside a value. With query set, the end of a value requests the parameter
// instead of writing it.
bool ncl_text(Cparser* parser, char ch, bool query)
{
    auto& p = *parser;

    if (p.binaryMode)
        return false;

    p.position += 1u << 8;

    const auto c = (unsigned char) ch;
    // Control characters and bytes from 0x80 are counted but ignored; a value can hold them only
    // through hex escapes.
    if (c < 0x20 || c >= 0x80)
        return true;

    switch (p.state)
    {
        case Cparser::textSkip:
            if (c == '/')
            {
                p.toBase();
                p.state = Cparser::textBetween;
            }
            return true;
        case Cparser::textKey:
            return inKey(p, c);
        case Cparser::textValueStart:
            if (c == ' ')
                return true;
            p.length = 0;
            p.state = Cparser::textValue;
            // The first character goes through inValue as well, so a value may open with a quote
            // or an escape, or be empty.
            inValue(p, c, query);
            return true;
        case Cparser::textValue:
            inValue(p, c, query);
            return true;
        default:
            return betweenItems(p, c);
    }
}
} // namespace ncl
