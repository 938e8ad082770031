// Parameter texts: reading a value from text, string and character writes, formatting, items, limits, listing.
#include "ncl/BinaryTokens.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"
#include "ncl/Cstr.h"
#include "ncl/Ctextwriter.h"
#include "ncl/TextHash.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ncl
{
namespace
{
// Turns parameter values into text and text back into values. setFromText picks a route by the
// parameter's kind and hands the result to a setter; formatValue goes the other way from a
// position and a range. String writes share one path: under stringLock the new text is compared
// and stored, which yields a TextWrite, and finishTextWrite sends the notifications once the lock
// is released. Item and string texts may change in another thread, so functions either take that
// lock or expect the caller to hold it. The lock is not recursive, so mixing up the two groups
// deadlocks.
const char* const unitTexts[] = {"", " dB", " %", " ms", " Hz", " m", " s", " ft"};

/** The text behind a value in unit; null for none. */
const char* unitText(int unit)
{
    // Unit 0 has an empty text in the table but still yields null, like a unit outside 1 to 7, so
    // the index cannot leave the table.
    return unit >= 1 && unit <= 7 ? unitTexts[unit] : nullptr;
}

char foldCase(char c)
{
    // Only a to z change, whatever the locale; other bytes must match exactly.
    return (c >= 'a' && c <= 'z') ? (char) (c - 'a' + 'A') : c;
}

/** The first len characters of text equal the whole of word, ASCII case ignored. */
bool equalsWord(const char* text, int len, const char* word)
{
    // Comparing lengths first keeps the loop inside word and rejects mere prefixes: "on" does not
    // match "one". The text itself needs no terminator.
    if (word == nullptr || (int) std::strlen(word) != len)
        return false;
    for (int i = 0; i < len; ++i)
        if (foldCase(text[i]) != foldCase(word[i]))
            return false;
    return true;
}

/** Both texts are the same word, ASCII case ignored; a null word is no word. Each dumped list item is compared with
    every item before it, so this stops at the first difference instead of measuring both. */
bool sameWord(const char* text, const char* word)
{
    if (word == nullptr)
        return false;
    for (;; ++text, ++word)
    {
        if (foldCase(*text) != foldCase(*word))
            return false;
        // The characters are equal here, so a zero in text means that word ends too.
        if (*text == 0)
            return true;
    }
}

const char* orEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

bool isFilled(const char* text)
{
    return text != nullptr && text[0] != 0;
}

const char* formatOf(const char* format)
{
    // Without a format of its own a value gets six decimals: 0.5 prints as "0.500000". Callers
    // pass a single double, so a format must take exactly that.
    return format != nullptr ? format : "%f";
}
} // namespace

// The tests run from special forms down to a plain number, and the first match decides. A negative
// length means that text is terminated and gets measured. True means the text was understood, not
// that the value changed: a known item name refused by a read-only parameter still returns true.
bool Cpar::setFromText(const char* text, int length, bool force, int source, bool bandwidthToQ)
{
    const Range r = range();
    if (text == nullptr)
        return false;
    if (length < 0)
        length = (int) std::strlen(text);
    // Zero bytes at the end do not count, so "on" passed with length 4 and two zeros still matches
    // the word "on".
    while (length > 0 && text[length - 1] == 0)
        --length;

    const int kind = r.kind;
    // Strings go ahead of the test for empty text, because an empty text is a valid string value.
    if (kind == kindString)
    {
        writeString(text, length, force, source);
        return true;
    }
    if (length == 0)
    {
        if (kind == kindEnum && (getFlags() & flagNotifyAlways) != 0)
            notifyChange();
        return false;
    }

    // "#3" selects index 3. This comes before the name search, so an item whose name starts with
    // '#' cannot be chosen by name; itemReadsBack relies on that.
    if (text[0] == '#')
    {
        Cstrref rest(text + 1, length - 1);
        int n = 0;
        if (!rest.readInt(&n, length - 1))
            return false;
        // Writing the index that already stands is no refusal, even on a read-only parameter.
        if (n != getIndex() && isReadOnly() && !force)
            refuseWrite(source);
        else
            setIndex(n, force, source);
        return true;
    }

    if (kind == kindEnum)
    {
        int named = -1;
        {
            // The names may be live texts that another thread renames; what follows a match runs hooks.
            const std::lock_guard<std::mutex> hold(stringLock());
            // The lowest matching index wins, so a later item with the same name is reached only
            // as "#index". Long names are not searched.
            for (int i = 0; i < r.steps && r.names() != nullptr && named < 0; ++i)
                if (equalsWord(text, length, r.names()[i]))
                    named = i;
        }
        if (named >= 0)
        {
            // With one step there is nothing to choose, and steps - 1 would divide by zero. With
            // minimum 0 and 5 steps, item 2 becomes position 2 / 4 = 0.5.
            if (named != getIndex() && isReadOnly() && !force)
                refuseWrite(source);
            else if (r.steps != 1)
                setPosition(((float) named - r.minimum) / (float) (r.steps - 1), source);
            return true;
        }
        if ((getFlags() & flagNotifyAlways) != 0)
            notifyChange();
        refuseWrite(source);
        return false;
    }

    // formatValue writes "-oo" for levels of -90 and below, so its output can be read back here.
    if (kind == kindLevel && length == 3 && std::memcmp(text, "-oo", 3) == 0)
    {
        setValue(-144.0f, force, source);
        return true;
    }

    // Other texts for a two-step parameter, such as "1", fall through to the limit texts and the
    // number.
    if (r.steps == 2)
    {
        if (equalsWord(text, length, "off") || equalsWord(text, length, "on"))
        {
            setValue(equalsWord(text, length, "on") ? 1.0f : 0.0f, force, source);
            return true;
        }
    }
    // A limit text stands for an end of the range, position 0 or 1. A missing one is null and
    // matches nothing; if both are the same word, the lower end wins.
    if (equalsWord(text, length, r.minText) || equalsWord(text, length, r.maxText))
    {
        setPositionChecked(equalsWord(text, length, r.minText) ? 0.0f : 1.0f, force, source);
        return true;
    }

    Cstrref number(text, length);
    float v = 0.0f;
    if (!number.readFloat(&v, length))
        return false;
    // Q is the square root of 2 divided by the bandwidth: 0.5 becomes about 2.83. Zero stays zero,
    // which avoids the division. Only plain numbers get here, so "#n" and limit texts are not
    // converted.
    if (bandwidthToQ && v != 0.0f)
        v = (float) (1.414213562 / (double) v);
    setValue(v, force, source);
    return true;
}

// One mutex serves the texts of all parameters. A thread that holds it must not call a function
// that locks it again, such as copyString, copyText or the public itemReadsBack.
std::mutex& Cpar::stringLock()
{
    static std::mutex lock;
    return lock;
}

// Returns the length without the terminator. A text that does not fit is cut: 10 characters into a
// capacity of 8 give 7 and a zero. Other kinds give an empty text, and a capacity of 0 or less
// leaves out untouched.
int Cpar::copyString(char* out, int capacity) const
{
    if (capacity <= 0)
        return 0;
    int length = 0;
    if (range().kind == kindString && stringRef != nullptr)
    {
        const std::lock_guard<std::mutex> hold(stringLock());
        length = std::min(stringRef->getLength(), capacity - 1);
        std::memcpy(out, stringRef->getText(), (size_t) length);
    }
    out[length] = 0;
    return length;
}

std::string copiedText(const Cpar* par)
{
    if (par == nullptr || par->getKind() != kindString)
        return {};
    // The number of steps is the longest text a string parameter takes, so this buffer, with one
    // more place for the terminator, holds it uncut. The resize then drops the unused rest.
    std::string text((size_t) std::max(par->getSteps(), 0) + 1, '\0');
    text.resize((size_t) par->copyString(text.data(), (int) text.size()));
    return text;
}

// Call this with stringLock released, since the notification may run hooks that need it. The
// queued change carries the source negated, while the refusal echo in setChar passes it as it is.
void Cpar::announceTextChange(int source)
{
    if ((getFlags() & flagNotSet) != 0)
        changeFlags(flagNotSet, 0);
    notifyChangeFrom(source);
    if (isVisible() && !isUnlisted() && getRoot() != nullptr)
        getRoot()->enqueueChange(this, -source);
}

// The caller holds stringLock and has checked that stringRef is not null. Text beyond the number
// of steps is cut: with 4 steps "abcdef" is stored as "abcd".
Cpar::TextWrite Cpar::storeText(const char* text, int length, bool force)
{
    const int steps = range().steps;
    const int stored = length < steps ? length : steps;
    // This comes before the read-only test, so writing the same text to a read-only parameter
    // counts as unchanged and not as refused.
    if (stored == stringRef->getLength() && std::memcmp(stringRef->getText(), text, (size_t) stored) == 0)
        return TextWrite::unchanged;
    if (isReadOnly() && !force)
        return TextWrite::refused;
    // The text need not be terminated within length, so it is copied character by character.
    stringRef->clear();
    for (int i = 0; i < stored && text[i] != 0; ++i)
        stringRef->appendChar(text[i]);
    // Hashed under the lock of the write: the hash that stands is always that of the text that stands.
    stringHash = hashText(stringRef->getText(), stringRef->getLength(), true, stringHashSeed);
    return TextWrite::changed;
}

// Runs after the lock is released. An unchanged text is still recorded, but announced only if the
// parameter was marked as not set or wants a notification for every write.
void Cpar::finishTextWrite(TextWrite result, int source)
{
    switch (result)
    {
        case TextWrite::changed:
            recordChange();
            announceTextChange(source);
            return;
        case TextWrite::unchanged:
            recordChange();
            if ((getFlags() & (flagNotSet | flagNotifyAlways)) != 0)
                announceTextChange(source);
            return;
        case TextWrite::refused:
            refuseWrite(source);
            return;
    }
}

void Cpar::writeString(const char* text, int length, bool force, int source)
{
    if (stringRef == nullptr)
        return;
    TextWrite result = TextWrite::unchanged;
    {
        // Another thread may be rewriting the text (a hook copying a source's name): compare and write as one.
        const std::lock_guard<std::mutex> hold(stringLock());
        result = storeText(text, length, force);
    }
    finishTextWrite(result, source);
}

// Reading, editing and storing happen under one lock, so no write from another thread can slip in
// between. The edit function therefore must not take stringLock itself. If it returns false,
// nothing is stored or announced.
void Cpar::rewriteStringWith(bool (*edit)(void*, Cstrref&), void* context, bool force, int source)
{
    if (stringRef == nullptr)
        return;
    // The edit works on a scratch copy, which leaves the old text whole for the comparison in
    // storeText.
    std::vector<char> scratch((size_t) stringRef->getCapacity());
    Cstrref next(scratch.data(), (int) scratch.size(), true);
    TextWrite result = TextWrite::unchanged;
    {
        const std::lock_guard<std::mutex> hold(stringLock());
        next.assign(stringRef->getText(), stringRef->getLength());
        if (!edit(context, next))
            return;
        result = storeText(next.getText(), next.getLength(), force);
    }
    finishTextWrite(result, source);
}

void Cpar::setChar(int pos, char c, bool force, int source)
{
    const Range r = range();
    // A place outside the text's capacity cannot take the character: nothing is written or announced.
    if (r.kind != kindString || stringRef == nullptr || pos < 0 || pos >= r.steps)
        return;
    TextWrite result = TextWrite::changed;
    {
        // Another thread may be typing into the same text: the comparison is with the text the write lands in.
        const std::lock_guard<std::mutex> hold(stringLock());
        // A place at or past the present end is never unchanged, even if it lies within the
        // capacity.
        if (pos < stringRef->getLength() && stringRef->getText()[pos] == c)
            result = TextWrite::unchanged;
        else if (isReadOnly() && !force)
            result = TextWrite::refused;
        else
        {
            stringRef->setCharAt(pos, c);
            stringHash = hashText(stringRef->getText(), stringRef->getLength(), true, stringHashSeed);
        }
    }
    if (result == TextWrite::refused)
    {
        // Typed characters are echoed whether or not the editor is connected, so the typist sees the refusal.
        if (isVisible() && !isUnlisted() && getRoot() != nullptr)
            getRoot()->enqueueChange(this, source);
        return;
    }
    finishTextWrite(result, source);
}

void Cpar::writeUnit(Ctextstream& out) const
{
    out.writeText(unitText(getUnit()));
}

void Cpar::formatValue(Ctextstream& out, bool withUnit, bool useTexts, bool quote) const
{
    out.beginWrite();
    {
        // The inner block destroys the writer before endWrite is called.
        Ctextwriter writer(out);
        formatValue(writer, withUnit, useTexts, quote);
    }
    out.endWrite();
}

// Strings and limit texts return early and so never get a unit. With useTexts, limit texts replace
// the numbers at both ends, a two-step integer reads ON or OFF, and items show their long names or
// labels.
void Cpar::formatValue(Ctextwriter& out, bool withUnit, bool useTexts, bool quote) const
{
    const Range r = range();
    const int kind = r.kind;
    if (kind == kindString)
    {
        char text[token::maxString + 1];
        // A string that fits is copied out, so the lock is not held while writing. A longer one is
        // written straight from the store under the lock.
        if (r.steps < (int) sizeof text)
        {
            const int length = copyString(text, (int) sizeof text);
            out.writeText(text, length, quote);
        }
        else if (stringRef != nullptr)
        {
            const std::lock_guard<std::mutex> hold(stringLock());
            out.writeText(stringRef->getText(), stringRef->getLength(), quote);
        }
        return;
    }

    // A string's text above needs no derived value, whose length would take the string lock once more.
    const auto d = derive(r, getPosition());
    if (useTexts && (kind == kindLin || kind == kindLog || kind == kindLevel || kind == kindInt))
    {
        if (d.index == 0 && r.minText != nullptr)
        {
            out.writeText(r.minText);
            return;
        }
        if (d.index >= r.steps - 1 && r.maxText != nullptr)
        {
            out.writeText(r.maxText);
            return;
        }
    }

    switch (kind)
    {
        case kindLin:
        case kindLog:
            out.printf(formatOf(r.format), (double) d.value);
            break;
        case kindLevel:
            // Everything at -90 or below reads "-oo", including the -144 that setFromText stores
            // for that text.
            if (d.value > -90.0f)
                out.printf("%.1f", (double) d.value);
            else
                out.writeText("-oo");
            break;
        case kindInt:
            if (useTexts && r.steps == 2)
                out.writeText(d.on ? "ON" : "OFF");
            else
                out.writeInt((int) d.value);
            break;
        case kindEnum:
        {
            // The names may be live texts that another thread renames.
            const std::lock_guard<std::mutex> hold(stringLock());
            // The quoted form is read back: an item whose name would select another step is written as "#index".
            if (quote && !itemReadsBack(r, d.index))
            {
                out.put('#');
                out.writeInt(d.index);
            }
            else
                out.writeText(itemText(r, d.index, !useTexts), -1, quote);
            // copyItemText would lock again and hang, so the unlocked itemText is used.
            break;
        }
        case kindFenum:
            if (useTexts && isFilled(getText(false)))
                out.writeText(getText(false));
            else
                out.printf(formatOf(r.format), (double) d.value);
            break;
        default:
            break;
    }
    if (withUnit)
        out.writeText(unitText(getUnit()));
}

// Takes no lock and returns a pointer into the live text. If another thread may write, hold
// stringLock while using it, or call copyText.
const char* Cpar::getText(bool longName) const
{
    const Range r = range();
    switch (r.kind)
    {
        case kindFenum:
        case kindEnum:
            // Index and list from one definition: a parameter being re-typed is read whole.
            return itemText(r, indexIn(r), !longName);
        case kindString:
            return stringRef != nullptr ? stringRef->getText() : "";
        default:
            return "";
    }
}

// The returned string is built before the lock is released, so it is a whole copy.
std::string Cpar::copyText(bool longName) const
{
    const std::lock_guard<std::mutex> hold(stringLock());
    return getText(longName);
}

std::string Cpar::copyItemText(int i, bool shortName) const
{
    const std::lock_guard<std::mutex> hold(stringLock());
    return getItemText(i, shortName);
}

// Null means that there is no such list or item; an item with a null entry gives an empty text
// instead.
const char* Cpar::getLongName(int i) const
{
    const Range r = range();
    if (r.kind != kindEnum || r.longNames() == nullptr || i < 0 || i >= r.steps)
        return nullptr;
    return orEmpty(r.longNames()[i]);
}

// 0 is also the answer for a wrong kind or index, so it does not prove that the item exists.
float Cpar::getItemNumber(int i) const
{
    const Range r = range();
    if (r.kind != kindFenum || r.numbers() == nullptr || i < 0 || i >= r.steps)
        return 0.0f;
    return r.numbers()[i];
}

const char* Cpar::getItemText(int i, bool shortName) const
{
    const Range r = range();
    switch (r.kind)
    {
        case kindInt:
            return i != 0 ? "ON" : "OFF";
        case kindEnum:
        case kindFenum:
            return itemText(r, i, shortName);
        default:
            return "";
    }
}

// An enum index past the end is moved to the last item: with 4 steps, 7 becomes 3. A negative
// index gives an empty text, as does any index outside a kindFenum list. An empty long name falls
// back to the short one.
const char* Cpar::itemText(const Range& r, int i, bool shortName) const
{
    if (r.kind == kindFenum)
        return (r.longNames() != nullptr && i >= 0 && i < r.steps) ? orEmpty(r.longNames()[i]) : "";
    if (i >= r.steps)
        i = r.steps - 1;
    if (i < 0 || r.names() == nullptr)
        return "";
    if (!shortName && r.longNames() != nullptr && isFilled(r.longNames()[i]))
        return r.longNames()[i];
    return orEmpty(r.names()[i]);
}

// With fewer than two steps the only index is 0, and nothing is derived.
int Cpar::indexIn(const Range& r) const
{
    return r.steps >= 2 ? derive(r, getPosition()).index : 0;
}

bool Cpar::itemReadsBack(int i) const
{
    const Range r = range();
    if (r.kind != kindEnum)
        return true;
    const std::lock_guard<std::mutex> hold(stringLock());
    return itemReadsBack(r, i);
}

// An empty result means that the name cannot identify the item and the caller needs another form,
// such as the index. The check also guarantees that names exists and i is in range.
std::string Cpar::savedName(int i) const
{
    const Range r = range();
    if (r.kind != kindEnum)
        return {};
    const std::lock_guard<std::mutex> hold(stringLock());
    return itemReadsBack(r, i) ? r.names()[i] : "";
}

// Mirrors the name search in setFromText, so change both together. In "Hall", "Room", "HALL", item
// 2 fails because its name would select item 0. The caller holds stringLock.
bool Cpar::itemReadsBack(const Range& r, int i) const
{
    const auto* names = r.names();
    if (names == nullptr || i < 0 || i >= r.steps || !isFilled(names[i]) || names[i][0] == '#')
        return false;
    for (int j = 0; j < i; ++j)
        if (sameWord(names[i], names[j]))
            return false;
    return true;
}

void Cpar::formatLimit(Ctextstream& out, bool max, bool withUnit) const
{
    const Range r = range();
    const int s = r.steps;
    switch (r.kind)
    {
        case kindLin:
        {
            // Minimum 0 with step 0.5 and 21 steps ends at 20 * 0.5 = 10. With 0 steps, step
            // counts as the whole span.
            const float top = s == 0 ? r.minimum + r.step : r.minimum + (float) (s - 1) * r.step;
            out.printf(formatOf(r.format), (double) (max ? top : r.minimum));
            break;
        }
        case kindLog:
        {
            // Here step is the natural logarithm of the ratio between neighbours: minimum 20, step
            // 0.01 and 101 steps end at 20 * e, about 54.4.
            const float top = r.minimum * std::exp((s < 2 ? 1.0f : (float) (s - 1)) * r.step);
            out.printf(formatOf(r.format), (double) (max ? top : r.minimum));
            break;
        }
        case kindLevel:
            out.writeText(max ? "10.0" : "-oo");
            break;
        case kindInt:
            out.printf("%.f", (double) (max ? r.minimum + (float) (s - 1) : r.minimum));
            break;
        case kindEnum:
            // This takes stringLock, so do not format an enum's limit while holding it.
            out.writeText(copyItemText(max && s >= 2 ? s - 1 : 0, false).c_str());
            break;
        case kindFenum:
        {
            // With no steps the upper index is -1, and neither a label nor a number is written.
            const int i = max ? s - 1 : 0;
            if (r.longNames() != nullptr && i >= 0)
                out.writeText(r.longNames()[i]);
            else if (r.numbers() != nullptr && i >= 0)
                out.printf(formatOf(r.format), (double) r.numbers()[i]);
            break;
        }
        default:
            return;
    }
    if (withUnit)
        writeUnit(out);
}

void Cpar::describeText(Ctextstream& out, bool withValue)
{
    const Range r = range();
    if (withValue)
    {
        Cstr<64> value;
        // Must run before the list branch below takes stringLock, because formatting an enum or
        // string locks it too.
        formatValue(value, false, false, false);
        out.printf("%15s", value.getText());
        // Both texts are five characters wide, which keeps the columns aligned.
        out.writeText(isReadOnly() ? " r/o " : "     ");
    }

    const int kind = r.kind;
    switch (kind)
    {
        case kindLin:
        case kindLog:
            out.writeText(kind == kindLin ? "lin [" : "log [");
            formatLimit(out, false, false);
            out.writeText(" .. ");
            // Only the upper limit carries the unit.
            formatLimit(out, true, true);
            out.printf("], %d steps", r.steps);
            break;
        case kindLevel:
            out.writeText("fader [");
            formatLimit(out, false, false);
            out.writeText(" .. ");
            formatLimit(out, true, true);
            out.writeText("], 1024 steps");
            break;
        case kindInt:
            out.writeText("int [");
            formatLimit(out, false, false);
            out.writeText(" .. ");
            formatLimit(out, true, true);
            out.writeText("]");
            break;
        case kindEnum:
        case kindFenum:
        {
            // Held for the whole list, so the names come from one state; they are read directly
            // because copyItemText would lock again.
            const std::lock_guard<std::mutex> hold(stringLock());
            out.writeText("list [");
            for (int i = 0; i < r.steps; ++i)
            {
                if (i > 0)
                    out.writeText(", ");
                if (kind == kindEnum && r.names() != nullptr)
                    out.writeText(r.names()[i]);
                else if (kind == kindFenum && r.numbers() != nullptr)
                    out.printf(formatOf(r.format), (double) r.numbers()[i]);
            }
            out.writeText("]");
            break;
        }
        case kindString:
            out.printf("string [%d]", r.steps);
            break;
        default:
            break;
    }
    out.writeText("\n");
}
} // namespace ncl
