// Parameter node: one value held as a normalised position, its seven kinds, setters, texts and limits.
#pragma once

#include "ncl/Cnode.h"
#include "ncl/Seam.h"
#include "ncl/SeqLocked.h"

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

class Cstrref;
class Ctextwriter;

namespace ncl
{
/** Tells the setters and hooks whether the editor is connected to a console. */
class ConnectionState
{
public:
    virtual ~ConnectionState() = default;
    virtual bool isEditorConnected() const = 0;
};

/** The editor-local control engine's connected flag; while none is installed the editor counts as not connected. */
extern Seam<ConnectionState> connectionSeam;

/**
    The write flags of every setter, named at the call site: setIndex(i, ncl::noForce, ncl::editorSource).
    A forced write changes a read-only parameter too; an unforced one is refused there.
*/
inline constexpr bool noForce = false;
inline constexpr bool force = true;
/** The change source of the editor's own writes; a positive source names one registered change sink. */
inline constexpr int editorSource = 0;

/** True while the editor is connected to a console. */
bool isEditorConnected();

/** The source of the write whose change hooks run on this thread now (onChange of the node and its parents);
    0 outside any write. */
int currentWriteSource();

/**
    A node that holds one setting. Its master value is a position from 0 to 1; value, step index and on are
    derived from it by the kind's law whenever they are read, so a reader on any thread sees one consistent
    value: the position is a single atomic word, written without a lock by the message thread, the link reader
    and the MIDI input thread. Only the flags word changes under the tree spin lock. A definition (kind, range,
    steps, item lists, texts) is published as one unit when it is complete, so a model that re-types a parameter
    while the update thread reads it never shows that thread a half-defined range. A string's text changes under
    the string lock; a thread that reads a text it does not write copies it with copyString (the text formats and
    the binary value token do). A list's names may be such texts too (the group names a user control chooses
    from): the parameter reads its names under the string lock, and so do readItems and the copying readers.

    Sources: 0 is the editor itself, s > 0 the registered change sink s. An effective change is queued for every
    sink but the writer's; a refused write to a read-only parameter echoes the current value to the writer's sink
    alone (every sink when the editor wrote) while the editor is not connected.
*/
class Cpar : public Cnode
{
public:
    /** A parameter with an empty key and the integer kind, linked under the parent (which may be null). */
    explicit Cpar(Cnode* parent);
    /** The same on an indexed node. */
    Cpar(Cnode* parent, int index);
    ~Cpar() override;

    /** The default argument that means "no default". */
    static constexpr float noDefault = -123456.0f;

    /** Linear: step 0 is continuous; step < 0 with min = -max gives a centre detent. */
    void defineLin(const char* key, const char* label, uint32_t flags, float min, float max, float step,
                   const char* format, float defaultValue = noDefault);
    /** Logarithmic over steps steps from min to max. */
    void defineLog(const char* key, const char* label, uint32_t flags, float min, float max, int steps,
                   const char* format, float defaultValue = noDefault);
    /** Fader level in dB, 1024 steps; dB is forced when no unit is given. */
    void defineLevel(const char* key, const char* label, uint32_t flags);
    void defineInt(const char* key, const char* label, uint32_t flags, int min, int max);
    /** A list of names; with long names the array holds count short names followed by count long names. */
    void defineEnum(const char* key, const char* label, uint32_t flags, int count, const char* const* names,
                    bool withLongNames);
    /** A list of numbers, each shown with the format, or with its label when labels are given. */
    void defineFenum(const char* key, const char* label, uint32_t flags, int count, const float* values,
                     const char* format, const char* const* labels);
    /** A text of at most maxLength characters. */
    void defineString(const char* key, const char* label, uint32_t flags, int maxLength);
    /** Takes the source's definition but keeps this one's change code, record focus, key, label and default. */
    void copyDefinition(const Cpar& source);
    /** Texts shown instead of the number at the first and last step (owners set them after the definition). */
    void setLimitTexts(const char* minimumText, const char* maximumText);

    float getPosition() const { return position.load(std::memory_order_relaxed); }
    float getValue() const;
    int getIndex() const;
    bool isOn() const { return getIndex() > 0; }
    Cstrref* getString() const { return stringRef.get(); }
    /** Copies at most capacity - 1 characters of a string's text into out, zero-terminated, under the string lock;
        the length copied (0 for other kinds). */
    int copyString(char* out, int capacity) const;
    /** Runs edit on the string's text under the string lock, for a change made in place without a notification. */
    template <typename Edit> void editString(Edit&& edit)
    {
        const std::lock_guard<std::mutex> hold(stringLock());
        if (stringRef != nullptr)
            edit(*stringRef);
    }
    /**
        A read-modify-write of the string's text as one step, so that neither this edit nor a write another thread
        makes meanwhile is lost: under the string lock, edit gets a copy of the current text to change in place
        (false: leave the text as it is). The new text is then written as setFromText writes one, refused when
        read-only, and announced once the lock is let go.
    */
    template <typename Edit> void rewriteString(Edit&& edit, bool force = noForce, int source = editorSource)
    {
        using EditType = std::remove_reference_t<Edit>;
        rewriteStringWith([](void* e, Cstrref& text) -> bool { return (*static_cast<EditType*>(e))(text); },
                          const_cast<void*>(static_cast<const void*>(&edit)), force, source);
    }
    uint32_t getStringHash() const;
    /** The index mapped onto n steps. */
    int getIndexScaled(int n) const;
    int getSteps() const { return range().steps; }
    float getMinimum() const { return range().minimum; }
    float getStep() const { return range().step; }
    float getDefault() const { return range().defaultValue; }
    bool hasDefault() const { return range().defaultGiven; }
    bool hasCentreDetent() const { return range().centreDetent; }
    const char* getFormat() const { return range().format; }
    const char* getMinText() const { return range().minText; }
    const char* getMaxText() const { return range().maxText; }
    /** Sinks still to receive this parameter while it waits in the root's change queue. */
    uint32_t getPendingChangeMask() const { return pendingChangeMask; }

    /** Flag strings: the character at pos of a string parameter is "+". */
    bool isFlagSet(int pos) const;
    bool allFlagsSet() const;
    bool noFlagsSet() const;

    /** The core write, without the read-only test. */
    void setPosition(float pos, int source = editorSource);
    /** A value in real units through the kind's inverse law. */
    void setValue(float value, bool force = noForce, int source = editorSource);
    void setIndex(int index, bool force = noForce, int source = editorSource);
    void setPositionChecked(float pos, bool force = noForce, int source = editorSource);
    /** Integer kind: the integer value; list kinds: the index; other kinds: nothing. */
    void setInt(int v, bool force = noForce, int source = editorSource);
    /**
        Reads a value from text: "#n" a step index, list names (case ignored), "-oo" for levels, "on"/"off" for
        two steps, the minimum and maximum texts, numbers with "k" for thousands. False when the text could not be
        read; a refused or unchanged write still gives true.
    */
    bool setFromText(const char* text, int length = -1, bool force = noForce, int source = editorSource,
                     bool bandwidthToQ = false);
    /** One character of a string parameter. */
    void setChar(int pos, char c, bool force = noForce, int source = editorSource);
    /** Moves n steps as the editor; saturates at either end. */
    void stepBy(int n);
    /** The next step as the editor, wrapping to the first after the last. */
    void selectNext();
    /** Moves the position by delta, or by delta scaled to the number of steps. */
    void nudge(float delta, bool stepScaled);
    /** Marks the parameter recorded when it is in record focus and visible. */
    void recordChange();

    /** The current value as text, optionally with unit, item and limit texts, and quoting. */
    void formatValue(Ctextstream& out, bool withUnit, bool useTexts, bool quote) const;
    /** The same into a writer, as the text dump writes every value. */
    void formatValue(Ctextwriter& out, bool withUnit, bool useTexts, bool quote) const;
    /** The current item's text (list of names, labelled list of numbers, string); otherwise empty. The text is the
        parameter's own: another thread may rewrite a string or a list's live names meanwhile, so such a reader
        copies it with copyText, or reads inside readItems. */
    const char* getText(bool longName) const;
    /** The text of step i; note that shortName is the opposite sense of getText's flag. Like getText, read live
        names with copyItemText or inside readItems. */
    const char* getItemText(int i, bool shortName) const;
    /** getText copied whole, under the string lock. */
    std::string copyText(bool longName) const;
    /** getItemText copied whole, under the string lock. */
    std::string copyItemText(int i, bool shortName) const;
    /**
        Runs read, and gives back what it gives, while the names of a list hold still: a list's names may be live
        texts that other threads rewrite under the string lock, and read runs under it. Inside, read the names with
        getText, getItemText and getLongName only, and write nothing.
    */
    template <typename Read> decltype(auto) readItems(Read&& read) const
    {
        const std::lock_guard<std::mutex> hold(stringLock());
        return read();
    }
    /**
        Runs change under the string lock, for the owner of a list whose table of names it rewrites at run time (a
        listing the console sends): the parameter's readers, readItems and the copying readers then see the table
        and its names as one change or the next left them. Inside, read or write no parameter.
    */
    template <typename Change> void changeItems(Change&& change)
    {
        const std::lock_guard<std::mutex> hold(stringLock());
        change();
    }
    /** A list of names defined with long names: the long name of item 0..steps-1 as defined (empty when it has
        none); null for any other parameter or item. Unlike getItemText it never falls back to the short name. */
    const char* getLongName(int i) const;
    /** A list of numbers: the number of step 0..steps-1; 0 for any other parameter or step. */
    float getItemNumber(int i) const;
    /**
        True when the short name of step i reads back as step i: it is not empty, does not begin with "#" and no
        earlier step has the same name (case ignored). Lists of live names (group names) may fail this; the dump
        forms then write the step index instead.
    */
    bool itemReadsBack(int i) const;
    /** A list of names: the short name of step i copied whole where it reads back as step i (itemReadsBack),
        otherwise empty; the saved forms store the name, or the index in its place. */
    std::string savedName(int i) const;
    void writeUnit(Ctextstream& out) const;
    /** The lowest or highest value the parameter can take. */
    void formatLimit(Ctextstream& out, bool max, bool withUnit) const;

    /** The listing line. */
    void describeText(Ctextstream& out, bool withValue) override;
    void resetToDefaults() override;
    /** A parameter passes its hooks on to its parent. */
    void onUpdate(uint16_t codes) override;
    void onChange(uint16_t code) override;
    void onReset() override;

private:
    friend class Croot;

    struct Derived
    {
        float value;
        int index;
        bool on;
        bool operator==(const Derived& o) const { return value == o.value && index == o.index && on == o.on; }
    };

    /** What a definition sets besides the key, the label and the flags word. */
    struct Range
    {
        float minimum = 0.0f;
        float step = 0.0f;
        int steps = 1;
        float defaultValue = 0.0f;
        const void* items = nullptr;
        const void* secondItems = nullptr;
        const char* format = nullptr;
        const char* minText = nullptr;
        const char* maxText = nullptr;
        Kind kind = kindInt;
        bool centreDetent = false;
        bool defaultGiven = false;

        const char* const* names() const { return static_cast<const char* const*>(items); }
        const char* const* longNames() const { return static_cast<const char* const*>(secondItems); }
        const float* numbers() const { return static_cast<const float*>(items); }
    };

    /** How a write of a string's text ended. */
    enum class TextWrite
    {
        changed,
        unchanged,
        refused
    };

    /** The current definition, whole. */
    Range range() const { return publishedRange.load(); }

    Derived derive(const Range& r, float pos) const;
    Derived derive(float pos) const { return derive(range(), pos); }
    float positionForValue(const Range& r, float v) const;
    /** Sets key, label and flags (the caller holds the spin lock) and returns the range to fill and publish. */
    Range beginDefinition(const char* key, const char* label, uint32_t callerFlags, Kind kind);
    /** The text of step i of the list in r. */
    const char* itemText(const Range& r, int i, bool shortName) const;
    bool itemReadsBack(const Range& r, int i) const;
    /** The step index of the current position over the steps of r (a list's index as that definition gives it). */
    int indexIn(const Range& r) const;
    void announceChange(int source);
    void announceTextChange(int source);
    /** notifyChange with source as the current write source of this thread. */
    void notifyChangeFrom(int source);
    void refuseWrite(int source);
    void writeString(const char* text, int length, bool force, int source);
    void rewriteStringWith(bool (*edit)(void*, Cstrref&), void* context, bool force, int source);
    /** Puts at most the capacity's worth of text, and its hash, in place of the string's; the caller holds the
        string lock. */
    TextWrite storeText(const char* text, int length, bool force);
    /** What follows a write once the string lock is let go: the record mark, the announcement or the refusal. */
    void finishTextWrite(TextWrite result, int source);
    /** Held while a string's text changes and while another thread copies it. */
    static std::mutex& stringLock();
    // Next to the node's own fields the dump reads, as Cnode lays them out.
    std::atomic<float> position{0.0f};
    SeqLocked<Range> publishedRange;
    std::unique_ptr<char[]> stringBuffer;
    std::unique_ptr<Cstrref> stringRef;
    std::atomic<uint32_t> stringHash{0};
    Cpar* nextInChangeQueue = nullptr;
    uint32_t pendingChangeMask = 0;
};

/**
    The value of a parameter as documents store it: -infinity and NaN become the lowest finite value the parameter
    takes (a fader level's floor), so that every number written is valid JSON.
*/
float documentValue(const Cpar& par);

/** Role tags: each is built with the parameter constructor and then given the definer its name says. */
class CparBool : public Cpar
{
public:
    using Cpar::Cpar;
};

/** An integer 0..1 defined with flagNotifyAlways: every write notifies, changed or not. */
class CparTrigger : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparEnum : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparFenum : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparLinFloat : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparLogFloat : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparLevel : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparInt : public Cpar
{
public:
    using Cpar::Cpar;
};

/** A hidden integer (flagHidden). */
class CparVar : public Cpar
{
public:
    using Cpar::Cpar;
};

class CparStr : public Cpar
{
public:
    using Cpar::Cpar;
};

/** Null-safe reads for pages and hooks that hold a parameter which may not exist: a missing one reads as off, as
    the fallback index, or as an empty text. */
inline bool isOn(const Cpar* par)
{
    return par != nullptr && par->isOn();
}

inline int indexOf(const Cpar* par, int fallback = 0)
{
    return par != nullptr ? par->getIndex() : fallback;
}

/** The parameter's text (its long form when longName), never null. */
inline const char* textOf(const Cpar* par, bool longName = false)
{
    const char* text = par != nullptr ? par->getText(longName) : nullptr;
    return text != nullptr ? text : "";
}

/** A string's whole text copied under the string lock, as a thread that does not write it reads it; empty for a null
    parameter and for other kinds. */
std::string copiedText(const Cpar* par);
} // namespace ncl
