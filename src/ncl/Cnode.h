// Node of the parameter tree: key, label, child ring, path lookup, flags word and change notification.
#pragma once

#include <atomic>
#include <cstdint>
#include <juce_events/juce_events.h>
#include <memory>

class Cbinarystream;
class Ctextstream;
class Ctextwriter;

namespace ncl
{
class BoundListeners;
class Clistener;
class Croot;
class JsonVariant;
class Cpar;

/** Results of tree operations. Parsers report an error word: the 1-based position of the fault << 8 | code. */
enum Status : int
{
    statusOk = 0,
    statusNodeNotFound = 1,
    statusNodeIsPar = 2,
    statusNodeIsNotPar = 3,
    statusStringTooLong = 4,
    statusStackEmpty = 5,
    statusValueError = 6,
    statusDepthExceeded = 7,
    statusIncompleteData = 8,
    statusBufferOverflow = 9,
    statusReadOnly = 10
};

/** The text of a status code or error word (its low byte); "UNKNOWN" above READ ONLY. */
const char* statusText(int status);

/** An error word: the 1-based position of the offending character or byte above the code. */
constexpr int errorWord(int position, int code)
{
    return (position << 8) | code;
}

/** Bits of the flags word. Bits 0-15 hold the change code, 16-19 the unit, 20-23 the kind. */
enum Flag : uint32_t
{
    codeMask = 0xffffu,
    unitShift = 16,
    unitMask = 0xfu << unitShift,
    kindShift = 20,
    kindMask = 0xfu << kindShift,
    flagHidden = 1u << 24,
    flagReadOnly = 1u << 25,
    flagNotSet = 1u << 26,
    flagNotifyAlways = 1u << 27,
    flagRecorded = 1u << 28,
    flagRecordFocus = 1u << 29,
    flagUser30 = 1u << 30,
    flagUser31 = 1u << 31
};

/** Units of a parameter, already shifted into place for the flags word. */
enum Unit : uint32_t
{
    unitNone = 0,
    unitDb = 1u << unitShift,
    unitPercent = 2u << unitShift,
    unitMs = 3u << unitShift,
    unitHz = 4u << unitShift,
    unitMeter = 5u << unitShift,
    unitSecond = 6u << unitShift,
    unitFeet = 7u << unitShift
};

/** Kinds: 0 is a plain node, 1 to 7 the parameter kinds. */
enum Kind : int
{
    kindNode = 0,
    kindLin = 1,
    kindLog = 2,
    kindLevel = 3,
    kindInt = 4,
    kindEnum = 5,
    kindFenum = 6,
    kindString = 7
};

/**
    A named or indexed node of the tree. Children form a circular doubly linked ring in construction order.
    A node never owns its children, its key or its label: all must outlive it.

    Threads: the fields other than the flags word, the key, the label and the queue links are written only while
    the tree is built. The flags word changes under the tree spin lock (Croot::getSpinLock) and is read without a
    lock. A parameter re-defined by a model hook changes its key and label while other threads walk the tree (the
    snapshot writer, the update thread), so both are atomic pointers to texts that outlive the node.
    notifyChange runs on the writer's thread; JUCE delivers the change messages to listeners on the message thread.
*/
class Cnode : public juce::ChangeBroadcaster
{
public:
    /** An unlinked node without key, label or flags. */
    Cnode();
    /** A named node (index 0), appended to the parent's children when the parent is not null. */
    Cnode(Cnode* parent, const char* name, const char* label, uint32_t flags);
    /** An indexed node without key, appended to the parent's children when the parent is not null. */
    Cnode(Cnode* parent, int index, const char* label, uint32_t flags);
    ~Cnode() override;

    Cnode(const Cnode&) = delete;
    Cnode& operator=(const Cnode&) = delete;

    /** Links a node built before its parent at the tail of the ring; nothing when it already has a parent. */
    void addChild(Cnode* child);

    const char* getName() const { return name.load(std::memory_order_relaxed); }
    const char* getLabel() const { return label.load(std::memory_order_relaxed); }
    /** The 1-based position among like siblings of an indexed node; 0 for a named node. */
    int getNodeIndex() const { return nodeIndex; }
    uint32_t getFlags() const { return flags.load(std::memory_order_relaxed); }
    uint16_t getCode() const { return (uint16_t) (getFlags() & codeMask); }
    int getUnit() const { return (int) ((getFlags() & unitMask) >> unitShift); }
    int getKind() const { return (int) ((getFlags() & kindMask) >> kindShift); }
    Croot* getRoot() const { return root; }
    Cnode* getParent() const { return parent; }
    Cnode* getFirstChild() const { return firstChild; }
    /** The next child of the parent in ring order; safe while another thread links a child into the ring. */
    Cnode* getNextSibling() const { return nextSibling.load(std::memory_order_acquire); }
    Cnode* getPrevSibling() const { return prevSibling; }
    uint32_t getPathHash() const { return pathHash; }

    /** This node as a parameter, or null for a plain node. */
    Cpar* asPar();
    const Cpar* asPar() const;

    /**
        The first visible child whose key equals the first len characters of text (ASCII case ignored), or whose
        index is above 0 and equals the text read as an all-digit decimal number. len < 0: up to the zero.
    */
    Cnode* findChild(const char* text, int len = -1) const;
    /** The first visible child with this index; null for index 0 or below. */
    Cnode* findChildByIndex(int index) const;
    /** "/" starts at the root, each leading "." goes one level up, then keys separated by "."; null if missing. */
    Cnode* resolvePath(const char* path);

    /** The key, or the index in decimal when there is no key. */
    void writeName(Ctextstream& out) const;
    /** The label, else the key, else the index in decimal. */
    void writeLabel(Ctextstream& out) const;
    /**
        The path below the root: with slashes "/ch/3/eq_on" (keys first); without, the numeric form
        "/ch.3.eq_on" (indices first) from which the path hash is made. "/" for the root and rootless trees.
    */
    void writePath(Ctextstream& out, bool slashes) const;

    bool isVisible() const { return (getFlags() & flagHidden) == 0; }
    void setVisible(bool visible);
    bool isReadOnly() const { return (getFlags() & flagReadOnly) != 0; }
    void setReadOnly(bool on);
    /** True for a plain node, false for a parameter. */
    bool isNode() const { return (getFlags() & kindMask) == 0; }
    /** The key begins with "$" or "~". */
    bool isInternal() const;
    /** The key begins with "~": never handed to change sinks. */
    bool isUnlisted() const;
    /** A path can name the node: it has a key, or an index from 1. Dumps leave out what cannot be read back. */
    bool isNameable() const;
    /** Marks parameters as part of the current recording; a plain node passes it on to its children. */
    void setRecorded(bool on);
    /** Marks parameters whose next change marks them recorded; a plain node passes it on to its children. */
    void setRecordFocus(bool on);

    /**
        Announces a change of this node: its own child-changed hook at once, the parent queued for its
        child-updated hook (rooted trees only), and a change message on the node and every ancestor.
        Nothing happens for a hidden node.
    */
    void notifyChange();

    /** The listing of the children (a parameter: its one listing line). */
    virtual void describeText(Ctextstream& out, bool withValue);

    /**
        Runs commands of the text language from this node with a fresh parser: length characters, or up to the
        zero byte when length < 0. Returns 0, or the first error word (position << 8 | status code).
    */
    int execText(const char* text, int length = -1, int source = 0, Ctextstream* reply = nullptr,
                 bool readOnly = false);
    /** Writes the visible values below this node in the text language, so that execText reads them back. */
    void dumpText(Ctextstream& out, bool newlines);
    /** Resets every visible child whose key does not begin with "$" or "~", then calls onReset. */
    virtual void resetToDefaults();
    /** Runs on the update thread with the change codes gathered from changed children. */
    virtual void onUpdate(uint16_t codes);
    /** Runs at once on the writing thread when a child (or the node itself) changed, with its change code. */
    virtual void onChange(uint16_t code);
    /** Runs after the children were reset. */
    virtual void onReset();

    /**
        Copies the values of a source subtree into this one, matching children by index or key.
        Returns 0, 1 when a source child has no match here, 2 for a node copied onto a parameter,
        3 for a parameter copied onto a plain node.
    */
    int copyValues(Cnode& source, bool force);

    // Byte-coded node protocol (NodeProtocol.cpp).
    /** Runs length bytes of the node protocol from this node with a fresh parser; returns the status word. */
    uint32_t execBinary(const uint8_t* data, int length, int source, Cbinarystream* reply, bool readOnly);
    /** The visible values below this node as hash jumps and value tokens (byHash) or as key steps. */
    void dumpBinary(Cbinarystream* out, bool byHash, bool withInternal);
    /** The description record of this node (self) or those of its children; a parameter describes itself. */
    virtual void describeBinary(Cbinarystream* out, bool self);

    /** Adds or removes a binding of the node's change notices; bindings are called in the order they were added.
        The caller holds the message-manager lock. */
    void bindListener(Clistener* listener);
    void unbindListener(Clistener* listener);
    /** How many bindings hear the node's change notices. */
    int getBoundListenerCount() const;

    // JSON mapping (CnodeJson.cpp).
    /** Applies a JSON value (members are paths relative to this node); false when a path or a type failed. */
    bool execJson(JsonVariant value, int source, bool markOnly);
    /** Writes the visible children into target, or into its member key; true when a parameter was written. */
    bool exportJson(JsonVariant target, const char* key, bool recordedOnly);

protected:
    /** Changes the flags word under the tree spin lock; the caller must not hold it. */
    void changeFlags(uint32_t clearBits, uint32_t setBits);
    /** The same for a caller that already holds the tree spin lock. */
    void changeFlagsLocked(uint32_t clearBits, uint32_t setBits);
    void setKeyAndLabel(const char* newName, const char* newLabel);

    /** Used by the root's start-up walk to tie a node to its tree. */
    static void setRootOf(Cnode& node, Croot* newRoot) { node.root = newRoot; }

private:
    friend class Croot;

    void link(Cnode* newParent);
    /** The children's part of dumpText. */
    void dumpChildren(Ctextwriter& out, bool newlines) const;
    void writeLevels(Ctextstream& out, bool slashes, bool& first) const;

    std::atomic<const char*> label{nullptr};
    Croot* root = nullptr;
    Cnode* parent = nullptr;
    Cnode* prevSibling = nullptr;
    uint32_t pathHash = 0;
    uint32_t pendingUpdateBits = 0;
    Cnode* nextInUpdateQueue = nullptr;
    /** Made at the first binding and kept while the node lives, so a call in progress never outlives it. */
    std::unique_ptr<BoundListeners> boundListeners;
    // What a walk of the tree reads of every node stands together at the end, beside a parameter's value and
    // definition: the state storage's dump of all the trees then fetches a few cache lines per node, not all.
    std::atomic<const char*> name{nullptr};
    int nodeIndex = 0;
    std::atomic<uint32_t> flags{0};
    Cnode* firstChild = nullptr;
    /** The forward link: a node may join a started tree while other threads walk the ring forward without the
        tree lock, so it is published with release and read with acquire. */
    std::atomic<Cnode*> nextSibling{nullptr};
};

/** Calls fn for each child of node in ring order (fn may not unlink the child it is given). */
template <typename Fn> void forEachChild(const Cnode& node, Fn&& fn)
{
    auto* first = node.getFirstChild();
    if (first == nullptr)
        return;
    auto* child = first;
    do
    {
        auto* next = child->getNextSibling();
        fn(*child);
        child = next;
    } while (child != first);
}
} // namespace ncl
