// Parameter node: definers, the kinds' forward and inverse laws, the numeric setters, read-only refusal, reset.
#include "ncl/Cpar.h"

#include "ncl/Croot.h"
#include "ncl/Cstrref.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ncl
{
namespace
{
// One value for each thread, so a write on the link reader's thread can't change the source that
// hooks on the message thread see at the same time.
thread_local int writeSource = 0;

// Positions from 0.46 to 0.54 form the centre detent. Each half of the range is then spread over
// the remaining 0.46 of travel on its side, in both derive and positionForValue.
constexpr double detentLow = 0.46;
constexpr double detentHigh = 0.54;

float limitPosition(float pos)
{
    // The negated comparison also catches NaN, which fails every comparison and so becomes 0.
    if (!(pos > 0.0f))
        return 0.0f;
    return pos > 1.0f ? 1.0f : pos;
}

/** (steps - 1) x position formed in single precision, rounded in double precision. */
int stepOf(int s, float pos)
{
    const float product = (float) (s - 1) * pos;
    // Adding one half before the cast rounds to the nearest step, halves upward: with 5 steps,
    // position 0.6 gives 2.4 and step 2, and 0.625 gives 2.5 and step 3.
    return (int) ((double) product + 0.5);
}
} // namespace

Seam<ConnectionState> connectionSeam{"connection state"};

bool isEditorConnected()
{
    // The pointer is fetched once, so the null test and the call use the same object.
    const auto* state = connectionSeam.get();
    return state != nullptr && state->isEditorConnected();
}

int currentWriteSource()
{
    return writeSource;
}

// The kind in the flags word must agree with the one in the published range. A new Range starts as
// one step of the integer kind, so an undefined parameter reads as index 0 and value 0.
Cpar::Cpar(Cnode* parentNode) : Cnode(parentNode, "", nullptr, (uint32_t) kindInt << kindShift) {}

Cpar::Cpar(Cnode* parentNode, int index) : Cnode(parentNode, index, nullptr, (uint32_t) kindInt << kindShift) {}

// Defined here because the header only forward-declares Cstrref, and destroying the unique_ptr
// needs the complete type.
Cpar::~Cpar() = default;

// The position is not touched, so a parameter that is defined again reads its old position through
// the new law until someone writes it. Nothing reaches readers of the range until the definer
// publishes the returned copy.
Cpar::Range Cpar::beginDefinition(const char* key, const char* labelText, uint32_t callerFlags, Kind kind)
{
    setKeyAndLabel(key, labelText);
    const uint32_t kept = getFlags() & flagRecordFocus;
    // The caller can choose neither the kind bits nor the not-set mark. The mark stays on until
    // the first announced write, and makes setPosition announce that write even when it changes
    // nothing.
    const uint32_t given = callerFlags & ~(kindMask | flagNotSet);
    changeFlagsLocked(0xffffffffu, kept | given | ((uint32_t) kind << kindShift) | flagNotSet);
    // What this kind's definer does not set stays as the one before left it (a list keeps a linear default).
    Range r = range();
    r.kind = kind;
    r.minText = nullptr;
    r.maxText = nullptr;
    r.centreDetent = false;
    return r;
}

void Cpar::defineLin(const char* key, const char* labelText, uint32_t flagsIn, float min, float max, float stepIn,
                     const char* formatIn, float defaultIn)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindLin);
    r.minimum = min;
    r.format = formatIn;
    // Floats of this size lie about 0.008 apart, so the tolerance amounts to an exact match with
    // the noDefault marker.
    r.defaultGiven = std::abs(defaultIn - noDefault) >= 1e-7f;
    r.defaultValue = r.defaultGiven ? defaultIn : 0.0f;
    r.centreDetent = stepIn < 0.0f && min == -max;
    if (stepIn == 0.0f)
    {
        // For a continuous range, step holds the whole span and zero steps tells derive to
        // multiply the position by it directly.
        r.step = max - min;
        r.steps = 0;
    }
    else
    {
        // The sign follows the direction of the range, so index 0 is at min even when max is the
        // smaller number.
        r.step = max < min ? -std::abs(stepIn) : std::abs(stepIn);
        // One is added because both ends count, and one half rounds the quotient: -12 to 12 in
        // steps of 0.5 gives 48 + 1.5, cut to 49 steps.
        r.steps = (int) (std::abs((max - min) / std::abs(stepIn)) + 1.5f);
    }
    publishedRange.store(r);
}

void Cpar::defineLog(const char* key, const char* labelText, uint32_t flagsIn, float min, float max, int stepsIn,
                     const char* formatIn, float defaultIn)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindLog);
    r.minimum = min;
    r.format = formatIn;
    r.defaultGiven = std::abs(defaultIn - noDefault) >= 1e-7f;
    r.defaultValue = r.defaultGiven ? defaultIn : 0.0f;
    r.steps = stepsIn;
    const float logRange = std::log(max / min);
    // The step is a logarithmic increment, so each step multiplies the value by the same factor.
    // From 20 to 20000 in 4 steps it is ln(1000) / 3 = ln(10), which gives 20, 200, 2000 and
    // 20000. Below two steps it spans the whole range and the position scales it.
    r.step = stepsIn < 2 ? logRange : logRange / (float) (stepsIn - 1);
    publishedRange.store(r);
}

void Cpar::defineLevel(const char* key, const char* labelText, uint32_t flagsIn)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn | unitDb, kindLevel);
    r.steps = 1024;
    r.minimum = 0.0f;
    publishedRange.store(r);
}

void Cpar::defineInt(const char* key, const char* labelText, uint32_t flagsIn, int min, int max)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindInt);
    // Both ends count: -3 to 4 gives 8 steps.
    r.steps = max - min + 1;
    r.minimum = (float) min;
    publishedRange.store(r);
}

void Cpar::defineEnum(const char* key, const char* labelText, uint32_t flagsIn, int count, const char* const* namesIn,
                      bool withLongNames)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindEnum);
    r.steps = count;
    // Only the pointer is kept, so the caller's array must stay alive as long as a published range
    // refers to it.
    r.items = namesIn;
    r.secondItems = withLongNames && namesIn != nullptr ? namesIn + count : nullptr;
    r.minimum = 0.0f;
    publishedRange.store(r);
}

void Cpar::defineFenum(const char* key, const char* labelText, uint32_t flagsIn, int count, const float* values,
                       const char* formatIn, const char* const* labels)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindFenum);
    r.steps = count;
    r.items = values;
    // For this kind the second list holds the labels of the numbers, not long names.
    r.secondItems = labels;
    r.format = formatIn;
    r.minimum = 0.0f;
    publishedRange.store(r);
}

void Cpar::defineString(const char* key, const char* labelText, uint32_t flagsIn, int maxLength)
{
    if (maxLength < 0)
        maxLength = 0;
    // Allocate before taking the spin lock; a buffer that is large enough is kept, so readers never lose it.
    std::unique_ptr<char[]> newBuffer;
    std::unique_ptr<Cstrref> newRef;
    // The capacity includes the terminating zero, so a text of 16 characters needs 17.
    if (stringRef == nullptr || stringRef->getCapacity() < maxLength + 1)
    {
        newBuffer = std::make_unique<char[]>((size_t) maxLength + 1);
        newRef = std::make_unique<Cstrref>(newBuffer.get(), maxLength + 1, true);
    }

    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    Range r = beginDefinition(key, labelText, flagsIn, kindString);
    r.steps = maxLength;
    if (newRef != nullptr)
    {
        stringBuffer = std::move(newBuffer);
        stringRef = std::move(newRef);
    }
    {
        // The string lock is taken inside the tree spin lock. Code that took them in the opposite
        // order could deadlock with this.
        const std::lock_guard<std::mutex> hold(stringLock());
        stringRef->clear();
    }
    stringHash = 0;
    publishedRange.store(r);
}

void Cpar::copyDefinition(const Cpar& source)
{
    constexpr uint32_t taken = 0xdfff0000u; // bits 16-28 and 30-31
    // The range is a snapshot taken before the lock, so later changes to the source do not reach
    // this copy.
    const auto from = source.range();
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    changeFlagsLocked(taken, source.getFlags() & taken);
    Range r = range();
    // The kind is read back from the flags just copied, which keeps the flags word and the
    // published range in agreement.
    r.kind = (Kind) ((getFlags() & kindMask) >> kindShift);
    r.minimum = from.minimum;
    r.step = from.step;
    r.steps = from.steps;
    r.items = from.items;
    r.format = from.format;
    r.centreDetent = from.centreDetent;
    r.minText = from.minText;
    r.maxText = from.maxText;
    publishedRange.store(r);
}

void Cpar::setLimitTexts(const char* minimumText, const char* maximumText)
{
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    // Reading, changing and publishing happen under the same lock the definers hold, so a
    // definition made on another thread is not overwritten with an older range.
    Range r = range();
    r.minText = minimumText;
    r.maxText = maximumText;
    publishedRange.store(r);
}

Cpar::Derived Cpar::derive(const Range& r, float pos) const
{
    Derived d{0.0f, 0, false};
    const int s = r.steps;
    switch (r.kind)
    {
        case kindLin:
            // A continuous range leaves the index at 0, so such a parameter never reads as on.
            if (s == 0)
            {
                d.value = pos * r.step + r.minimum;
            }
            else if (r.centreDetent)
            {
                // With 25 steps from -12 to 12, position 0.23 gives 24 x 0.23 x 0.5 / 0.46 = 6, so
                // the value is -6. Position 0.77 gives 6 + 12 = 18, so the value is 6. Anywhere in
                // the detent gives index 12 and exactly 0.
                const int e = s - 1;
                if (pos >= (float) detentLow && pos <= (float) detentHigh)
                {
                    d.index = (int) (e * 0.5 + 0.5);
                    return {0.0f, d.index, d.index > 0};
                }
                if (pos < (float) detentLow)
                    d.index = (int) ((double) ((float) e * pos) * 0.5 / detentLow + 0.5);
                else
                    d.index = (int) ((double) ((float) e * (pos - (float) detentHigh)) * 0.5 / detentLow + e / 2 + 0.5);
                d.value = (float) d.index * r.step + r.minimum;
            }
            else
            {
                d.index = stepOf(s, pos);
                d.value = (float) d.index * r.step + r.minimum;
            }
            break;
        case kindLog:
            d.index = stepOf(s, pos);
            // With two or more steps the value snaps to the step; otherwise it follows the
            // position smoothly.
            d.value = r.minimum * std::exp((s >= 2 ? (float) d.index : pos) * r.step);
            break;
        case kindLevel:
            d.index = stepOf(1024, pos);
            // Four straight segments that meet at -10, -30 and -60 dB: position 1 is +10 dB, 0.75
            // is 0 dB and 0.5 is -10 dB. Below 1/1024 the value drops to -144. The value follows
            // the position itself, not the rounded index.
            if (pos >= 0.5f)
                d.value = 40.0f * pos - 30.0f;
            else if (pos >= 0.25f)
                d.value = 80.0f * pos - 50.0f;
            else if (pos >= 0.0625f)
                d.value = 160.0f * pos - 70.0f;
            else if (pos >= 0.0009765625f)
                d.value = 480.0f * pos - 90.0f;
            else
                d.value = -144.0f;
            break;
        case kindInt:
        case kindEnum:
            d.index = s >= 2 ? stepOf(s, pos) : 0;
            d.value = std::floor(r.minimum) + (float) d.index;
            break;
        case kindFenum:
        {
            d.index = s >= 1 ? stepOf(s, pos) : 0;
            d.value = (r.numbers() != nullptr && d.index < s) ? r.numbers()[d.index] : 0.0f;
            break;
        }
        case kindString:
            // A parameter that became a string through copyDefinition has no buffer of its own, so
            // the pointer can be null. For strings the index is the text length, which makes a
            // non-empty text read as on.
            if (stringRef != nullptr)
            {
                const std::lock_guard<std::mutex> hold(stringLock());
                d.index = stringRef->getLength();
            }
            break;
        default:
            break;
    }
    d.on = d.index > 0;
    return d;
}

float Cpar::getValue() const
{
    return derive(getPosition()).value;
}

int Cpar::getIndex() const
{
    return derive(getPosition()).index;
}

uint32_t Cpar::getStringHash() const
{
    // The stored hash may remain from an earlier string definition, so other kinds answer 0
    // instead.
    return getKind() == kindString ? stringHash.load() : 0u;
}

int Cpar::getIndexScaled(int n) const
{
    const Range r = range();
    if (n < 2 || r.kind == kindString || r.steps < 2)
        return 0;
    // With 11 steps, index 5 mapped onto 4 is 0.5 x 3 + 0.5 = 2. getIndex loads the range again
    // and may meet a newer definition than r, so the result is held within 0 to n - 1.
    const float quotient = (float) getIndex() / (float) (r.steps - 1);
    const int scaled = (int) ((float) (n - 1) * quotient + 0.5f);
    return scaled < 0 ? 0 : (scaled > n - 1 ? n - 1 : scaled);
}

// Flag strings are set a character at a time by the console link's reader and by the editor: each reading holds the
// string lock, so it sees every character as a write left it.

bool Cpar::isFlagSet(int pos) const
{
    if (getKind() != kindString || stringRef == nullptr)
        return false;
    const std::lock_guard<std::mutex> hold(stringLock());
    return pos >= 0 && pos < stringRef->getLength() && stringRef->getText()[pos] == '+';
}

bool Cpar::allFlagsSet() const
{
    const Range r = range();
    if (r.kind != kindString)
        return false;
    if (stringRef == nullptr)
        return r.steps <= 0;
    const std::lock_guard<std::mutex> hold(stringLock());
    const int length = stringRef->getLength();
    const char* text = stringRef->getText();
    // The loop runs over the defined maximum length, not the current one: "++++" in a string of 8
    // is not all set, while a string of maximum length 0 is.
    for (int i = 0; i < r.steps; ++i)
        if (i >= length || text[i] != '+')
            return false;
    return true;
}

bool Cpar::noFlagsSet() const
{
    if (getKind() != kindString || stringRef == nullptr)
        return true;
    const std::lock_guard<std::mutex> hold(stringLock());
    const char* text = stringRef->getText();
    for (int i = 0; i < stringRef->getLength(); ++i)
        if (text[i] == '+')
            return false;
    return true;
}

// The inverse of derive. The result can lie outside 0 to 1, and setValue limits it before writing.
float Cpar::positionForValue(const Range& r, float v) const
{
    const int s = r.steps;
    switch (r.kind)
    {
        case kindLin:
            if (r.centreDetent)
            {
                const int half = (s - 1) / 2;
                // Held within -1..s before it becomes an int: every step beyond lies at an end already, and a huge
                // value or NaN has no int.
                const float x = (v - r.minimum) / r.step + 0.5f;
                const int g = x >= -1.0f ? (x <= (float) s ? (int) x : s) : -1;
                if (g == half)
                    return 0.5f;
                // Mirrors the detent law in derive: with 25 steps from -12 to 12, value 6 is step
                // 18, and 6 x 0.92 / 24 + 0.54 = 0.77.
                const double scale = detentLow * 2.0 / (double) (s - 1);
                return g < half ? (float) (g * scale) : (float) ((g - half) * scale + detentHigh);
            }
            // The step is 0 when minimum and maximum are equal, and the divisions below would then
            // have no usable result.
            if (r.step == 0.0f)
                return 0.0f;
            if (s >= 2)
                return std::floor((v - r.minimum) / r.step + 0.5f) / (float) (s - 1);
            return (v - r.minimum) / r.step;
        case kindLog:
        {
            // Without a positive ratio to the minimum the law has no position; the lowest step is the safe answer.
            if (r.step == 0.0f || !(v / r.minimum > 0.0f))
                return 0.0f;
            const float x = std::log(v / r.minimum) / r.step;
            return s >= 2 ? std::floor(x + 0.5f) / (float) (s - 1) : x;
        }
        case kindLevel:
            // Inverts the four segments of derive. Values just above -90 dB, such as -89.7, land
            // below position 1/1024 and so read back as -144.
            if (v >= -10.0f)
                return (v + 30.0f) / 40.0f;
            if (v >= -30.0f)
                return (v + 50.0f) / 80.0f;
            if (v >= -60.0f)
                return (v + 70.0f) / 160.0f;
            if (v >= -90.0f)
                return (v + 90.0f) / 480.0f;
            return 0.0f;
        case kindInt:
        case kindEnum:
            // The position is not rounded to a step here, because derive rounds it on each read.
            return s >= 2 ? (v - r.minimum) / (float) (s - 1) : 0.0f;
        case kindFenum:
        {
            if (s < 2 || r.numbers() == nullptr)
                return 0.0f;
            // The nearest number wins, and on a tie the earlier item stays.
            int best = 0;
            for (int i = 1; i < s; ++i)
                if (std::abs(r.numbers()[i] - v) < std::abs(r.numbers()[best] - v))
                    best = i;
            return (float) best / (float) (s - 1);
        }
        default:
            return 0.0f;
    }
}

void Cpar::refuseWrite(int source)
{
    // The source goes in with its sign unchanged, which addresses the writer's own sink;
    // announceChange negates it to leave that sink out. Source 0 is the same either way and
    // reaches every sink.
    if (isVisible() && !isUnlisted() && getRoot() != nullptr && !isEditorConnected())
        getRoot()->enqueueChange(this, source);
}

void Cpar::announceChange(int source)
{
    // The mark is cleared before the hooks run. Otherwise a hook that wrote the same value back
    // would count as a first write and announce again.
    if ((getFlags() & flagNotSet) != 0)
        changeFlags(flagNotSet, 0);
    if (isVisible() && !isUnlisted() && getRoot() != nullptr)
        getRoot()->enqueueChange(this, -source);
    notifyChangeFrom(source);
}

void Cpar::notifyChangeFrom(int source)
{
    // Hooks may write further parameters, so the outer write's source comes back afterwards.
    const int outer = writeSource;
    writeSource = source;
    notifyChange();
    writeSource = outer;
}

void Cpar::recordChange()
{
    if ((getFlags() & flagRecordFocus) != 0 && isVisible())
        setRecorded(true);
}

void Cpar::setPosition(float pos, int source)
{
    if (getKind() == kindString)
        return;
    // The exchange hands each of two competing writers the position it really replaced, so each
    // compares against the right old value.
    const float old = position.exchange(limitPosition(pos), std::memory_order_relaxed);
    const auto before = derive(old);
    const auto after = derive(getPosition());
    // Recording comes before the test for a change, so a write that leaves the value as it was
    // still marks the parameter.
    recordChange();
    // The derived values are compared, not the positions. With 5 steps, a move from 0.50 to 0.55
    // stays on step 2: the new position is kept but nothing is announced.
    if (before == after && (getFlags() & (flagNotSet | flagNotifyAlways)) == 0)
        return;
    announceChange(source);
}

void Cpar::setValue(float value, bool force, int source)
{
    if (isReadOnly() && !force)
    {
        // A refused value equal to the current one needs no echo. NaN differs from everything, so
        // it is echoed.
        if (value != getValue())
            refuseWrite(source);
        return;
    }
    if (std::isnan(value))
        value = 0.0f;
    if (getKind() == kindString)
        return;
    setPosition(limitPosition(positionForValue(range(), value)), source);
}

void Cpar::setIndex(int index, bool force, int source)
{
    const Range r = range();
    if (index != getIndex() && isReadOnly() && !force)
    {
        refuseWrite(source);
        return;
    }
    if (r.kind == kindString)
        return;
    // Steps of a detent range are not evenly spread over the travel, so the index goes through the
    // value law. With 25 steps, index 6 written as 6 / 24 = 0.25 would read back as 7.
    if (r.kind == kindLin && r.centreDetent)
        setValue((float) index * r.step + r.minimum, force, source);
    else if (r.steps >= 2)
        setPosition((float) index / (float) (r.steps - 1), source);
}

void Cpar::setPositionChecked(float pos, bool force, int source)
{
    if (isReadOnly() && !force)
    {
        // Unlike setValue and setIndex, this refuses without comparing, so a write of the current
        // position is echoed as well.
        refuseWrite(source);
        return;
    }
    setPosition(pos, source);
}

// For integers the value becomes an index: in the range -3 to 4, -1 is index 2. A value outside
// the range ends at the nearer end, because the position is limited on the way.
void Cpar::setInt(int v, bool force, int source)
{
    const Range r = range();
    const int kind = r.kind;
    // The minimum rounds to the nearest integer on both sides of zero, matching the value law floor(minimum) + index.
    if (kind == kindInt)
        setIndex(v - (int) std::floor(r.minimum + 0.5f), force, source);
    else if (kind == kindEnum || kind == kindFenum)
        setIndex(v, force, source);
}

void Cpar::stepBy(int n)
{
    const Range r = range();
    if (isReadOnly() || r.kind == kindString || r.steps < 2)
        return;
    // Beyond either end the position saturates; keep the sum inside int before it gets there.
    long long target = (long long) getIndex() + n;
    // One step beyond either end is enough, since the setters bring it back to the end.
    target = std::max(-1LL, std::min(target, (long long) r.steps));
    setIndex((int) target, noForce, editorSource);
}

void Cpar::selectNext()
{
    const Range r = range();
    if (isReadOnly() || r.kind == kindString || r.steps < 2)
        return;
    const int index = getIndex();
    setIndex(index + 1 >= r.steps ? 0 : index + 1, noForce, editorSource);
}

void Cpar::nudge(float delta, bool stepScaled)
{
    const Range r = range();
    if (isReadOnly())
        return;
    float d = delta;
    if (stepScaled)
    {
        const int s = r.steps;
        if (s >= 202)
        {
            // For many steps, delta counts steps. A detent range packs half its steps into 0.46 of
            // the travel, so it needs a larger divisor: 241 steps give n = 262, and a delta of 1
            // moves 1/261, about one step.
            const int n = r.centreDetent ? (int) ((float) s * 0.5f / (float) detentLow + 1.0f) : s;
            d = delta / (float) (n - 1);
        }
        else
        {
            // With fewer steps a delta of 1 moves 1/384 of the travel, sped up for 15 steps or
            // less: with 2 steps it moves 8/384, so 48 units cross the range. Small moves add up
            // because setPosition keeps the position between steps.
            d = delta / 384.0f;
            if (s >= 1 && s <= 15)
                d = d * 16.0f / (float) s;
        }
    }
    setPosition(getPosition() + d, editorSource);
}

void Cpar::resetToDefaults()
{
    const Range r = range();
    if (!isVisible() || isReadOnly() || isInternal())
        return;
    switch (r.kind)
    {
        case kindLin:
        case kindLog:
            // Without a given default this writes 0, limited to the range. A logarithmic range has
            // no position for 0 and goes to its minimum.
            setValue(r.defaultValue, noForce, editorSource);
            break;
        case kindInt:
            // The stored default is not used here. Where 0 is outside the range, the nearer end is
            // taken: 1 to 8 resets to 1.
            setValue(0.0f, noForce, editorSource);
            break;
        case kindEnum:
            // The definers of lists set no default, so this uses one left by an earlier linear or
            // logarithmic definition, else item 0.
            setIndex((int) (r.defaultValue + 0.5f), noForce, editorSource);
            break;
        case kindLevel:
        case kindFenum:
            // Position 0 is the first number of a list and -144 for a level.
            setPosition(0.0f, editorSource);
            break;
        case kindString:
            setFromText("", -1, noForce, editorSource, false);
            break;
        default:
            break;
    }
}

void Cpar::onUpdate(uint16_t codes)
{
    if (auto* p = getParent())
        p->onUpdate(codes);
}

void Cpar::onChange(uint16_t code)
{
    if (auto* p = getParent())
        p->onChange(code);
}

// A reset ends here, while the two hooks above go on to the parent.
void Cpar::onReset() {}
} // namespace ncl
