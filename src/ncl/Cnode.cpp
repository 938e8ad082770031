// Node of the parameter tree: linking, lookup, path resolution, flags, notification, reset and copy walks.
#include "ncl/Cnode.h"

#include "ncl/BinaryTokens.h"
#include "ncl/Clistener.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"

#include <cstring>
#include <optional>

namespace ncl
{
namespace
{
// Keeps a tree in which each parent's children form a ring, starting at firstChild. Lookups match
// a key or an index, and resolvePath chains them along a dotted path. Flags change under one spin
// lock obtained from Croot, and changes to the record flags are then counted at the root.
// notifyChange tells the node itself, queues an update for its parent and sends change messages up
// to the top, where bindings hear them through each node's BoundListeners. Reset and copy walk the
// subtree recursively.
const char* const statusTexts[] = {
    "OK",          "NODE NOT FOUND", "NODE IS PAR",     "NODE IS NOT PAR", "STRING TOO LONG", "STACK EMPTY",
    "VALUE ERROR", "DEPTH EXCEEDED", "INCOMPLETE DATA", "BUFFER OVERFLOW", "READ ONLY"};

// Folds ASCII letters only, so matching does not depend on the locale.
char foldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? (char) (c - 'a' + 'A') : c;
}

bool sameIgnoringCase(const char* a, const char* b, int len)
{
    for (int i = 0; i < len; ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

/** The value of an all-digit text, or -1 when it is not one. Values too large for an index give -1 too. */
long long digitValue(const char* text, int len)
{
    long long value = 0;
    for (int i = 0; i < len; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value stays small enough that the next multiplication cannot
        // overflow. "2147483647" is accepted, "2147483648" gives -1, and "007" gives 7.
        if (value > 0x7fffffff)
            return -1;
    }
    return value;
}

} // namespace

const char* statusText(int status)
{
    // Only the low byte selects the text: 0x105 gives entry 5, "STACK EMPTY". The table has to
    // stay in the order of the status codes.
    const int code = status & 0xff;
    return code <= statusReadOnly ? statusTexts[code] : "UNKNOWN";
}

Cnode::Cnode() = default;

Cnode::Cnode(Cnode* parentNode, const char* nameIn, const char* labelIn, uint32_t flagsIn)
    : label(labelIn), name(nameIn), flags(flagsIn)
{
    link(parentNode);
}

Cnode::Cnode(Cnode* parentNode, int index, const char* labelIn, uint32_t flagsIn)
    : label(labelIn), nodeIndex(index), flags(flagsIn)
{
    link(parentNode);
}

Cnode::~Cnode()
{
    if (boundListeners == nullptr)
        return;
    // A tree that outlives the message manager (a static one, at exit) has no message thread left to hold off, and
    // a lock asked of a manager that is gone would wait for ever.
    std::optional<juce::MessageManagerLock> lock;
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        lock.emplace();
    // Taken off the broadcaster while it still exists, since it is destroyed along with this
    // node's members.
    removeChangeListener(boundListeners.get());
    // A binding may outlive its node (a page kept until the toolkit shuts down, after the trees are gone): it
    // forgets the node here, so that nothing it does later reaches into a destroyed one.
    boundListeners->forgetNode();
}

void Cnode::bindListener(Clistener* listener)
{
    // Created at the first binding, so a node nobody listens to carries none; it then stays until
    // the node is destroyed, even with no bindings left.
    if (boundListeners == nullptr)
    {
        boundListeners = std::make_unique<BoundListeners>();
        addChangeListener(boundListeners.get());
    }
    boundListeners->add(listener);
}

void Cnode::unbindListener(Clistener* listener)
{
    if (boundListeners != nullptr)
        boundListeners->remove(listener);
}

int Cnode::getBoundListenerCount() const
{
    return boundListeners != nullptr ? boundListeners->size() : 0;
}

void Cnode::link(Cnode* newParent)
{
    if (newParent == nullptr)
        return;
    parent = newParent;
    if (auto* first = newParent->firstChild)
    {
        // A child may join a started tree while other threads walk the ring forward: the new node is whole before
        // the last one points at it, and a walker that reads the new link sees it whole.
        auto* last = first->prevSibling;
        prevSibling = last;
        nextSibling.store(first, std::memory_order_relaxed);
        first->prevSibling = this;
        last->nextSibling.store(this, std::memory_order_release);
    }
    else
    {
        newParent->firstChild = this;
        // An only child points to itself, which ends the do-while walks after one step.
        nextSibling.store(this, std::memory_order_relaxed);
        prevSibling = this;
    }
}

void Cnode::addChild(Cnode* child)
{
    // A node that already has a parent is refused: linking it again would overwrite its sibling
    // pointers while the old ring still runs through it.
    if (child == nullptr || child->parent != nullptr || child == this)
        return;
    child->link(this);
}

Cpar* Cnode::asPar()
{
    return isNode() ? nullptr : static_cast<Cpar*>(this);
}

const Cpar* Cnode::asPar() const
{
    return isNode() ? nullptr : static_cast<const Cpar*>(this);
}

Cnode* Cnode::findChild(const char* text, int len) const
{
    if (text == nullptr)
        return nullptr;
    if (len < 0)
        len = (int) std::strlen(text);
    if (len == 0 || firstChild == nullptr)
        return nullptr;

    // -1 for a text that is not a number can never match, because only indexes above 0 are
    // compared. Key and index are tested child by child, so a child with key "2" wins over one
    // with index 2 only if it comes earlier in the ring.
    const auto number = digitValue(text, len);
    auto* child = firstChild;
    do
    {
        if (child->isVisible())
        {
            const char* key = child->getName();
            if (key != nullptr && (int) std::strlen(key) == len && sameIgnoringCase(key, text, len))
                return child;
            if (child->nodeIndex > 0 && child->nodeIndex == number)
                return child;
        }
        child = child->getNextSibling();
    } while (child != firstChild);
    return nullptr;
}

Cnode* Cnode::findChildByIndex(int index) const
{
    if (index <= 0 || firstChild == nullptr)
        return nullptr;
    auto* child = firstChild;
    do
    {
        if (child->isVisible() && child->nodeIndex == index)
            return child;
        child = child->getNextSibling();
    } while (child != firstChild);
    return nullptr;
}

// Leading slashes start at the root, each leading dot then climbs one parent, and the rest are
// keys or indexes split by dots. "..gain.3" climbs two levels, then takes child "gain" and its
// child 3. An empty path gives this node, and any step that fails gives null.
Cnode* Cnode::resolvePath(const char* path)
{
    if (path == nullptr)
        return nullptr;
    Cnode* node = this;
    const char* p = path;
    if (*p == '/')
    {
        while (*p == '/')
            ++p;
        node = root;
        if (node == nullptr)
            return nullptr;
    }
    for (; *p == '.'; ++p)
    {
        node = node->parent;
        if (node == nullptr)
            return nullptr;
    }
    while (*p != 0)
    {
        const char* key = p;
        while (*p != 0 && *p != '.')
            ++p;
        // Empty parts are skipped, so "a..b" resolves like "a.b" and a trailing dot changes
        // nothing.
        if (p > key)
        {
            node = node->findChild(key, (int) (p - key));
            if (node == nullptr)
                return nullptr;
        }
        if (*p == '.')
            ++p;
    }
    return node;
}

bool Cnode::isInternal() const
{
    const char* key = getName();
    return key != nullptr && (key[0] == '$' || key[0] == '~');
}

bool Cnode::isUnlisted() const
{
    const char* key = getName();
    return key != nullptr && key[0] == '~';
}

// A node with neither a key nor an index of at least 1 gets no token from writeKeyToken.
bool Cnode::isNameable() const
{
    const char* key = getName();
    return (key != nullptr && key[0] != 0) || nodeIndex >= 1;
}

void Cnode::changeFlags(uint32_t clearBits, uint32_t setBits)
{
    // The JUCE spin lock is not re-entrant, so code that already holds it must call
    // changeFlagsLocked instead, or it would wait for itself.
    const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
    changeFlagsLocked(clearBits, setBits);
}

void Cnode::changeFlagsLocked(uint32_t clearBits, uint32_t setBits)
{
    // The load and the store are separate steps; without the lock a change made between them would
    // be lost. A bit in both masks ends up set.
    flags.store((flags.load(std::memory_order_relaxed) & ~clearBits) | setBits, std::memory_order_relaxed);
}

void Cnode::setKeyAndLabel(const char* newName, const char* newLabel)
{
    // Only the pointers are stored, so both texts must outlive their use by the node.
    name.store(newName, std::memory_order_relaxed);
    label.store(newLabel, std::memory_order_relaxed);
}

void Cnode::setVisible(bool visible)
{
    if (isVisible() != visible)
        changeFlags(visible ? flagHidden : 0u, visible ? 0u : flagHidden);
}

void Cnode::setReadOnly(bool on)
{
    changeFlags(on ? 0u : flagReadOnly, on ? flagReadOnly : 0u);
}

void Cnode::setRecorded(bool on)
{
    if (!isVisible())
        return;
    if (isNode())
    {
        forEachChild(*this,
                     [on](Cnode& child)
                     {
                         // Switching on passes over internal children, while switching off enters
                         // them too. Hidden ones return at once from the visibility check above in
                         // either case.
                         if (!on || (child.isVisible() && !child.isInternal()))
                             child.setRecorded(on);
                     });
        return;
    }

    bool changed = false;
    {
        const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
        // Test and change share one lock, so when two threads set the same state only one sees a
        // change and the root counts it once.
        if (((getFlags() & flagRecorded) != 0) != on)
        {
            changeFlagsLocked(on ? 0u : flagRecorded, on ? flagRecorded : 0u);
            changed = true;
        }
    }
    // Runs after the lock is released; internal parameters change their flag but are not counted.
    if (changed && root != nullptr && !isInternal())
        root->addToRecordCount(false, on ? 1 : -1);
}

void Cnode::setRecordFocus(bool on)
{
    if (isNode())
    {
        // Unlike setRecorded, this walk also reaches hidden and internal children.
        forEachChild(*this, [on](Cnode& child) { child.setRecordFocus(on); });
        return;
    }

    bool changed = false;
    {
        const juce::SpinLock::ScopedLockType lock(Croot::getSpinLock());
        if (((getFlags() & flagRecordFocus) != 0) != on)
        {
            changeFlagsLocked(on ? 0u : flagRecordFocus, on ? flagRecordFocus : 0u);
            changed = true;
        }
    }
    if (changed && root != nullptr && !isInternal())
        root->addToRecordCount(true, on ? 1 : -1);
}

void Cnode::notifyChange()
{
    if (!isVisible())
        return;
    // Read once, so that onChange and the update queued for the parent carry the same code.
    const auto code = getCode();
    onChange(code);
    if (root != nullptr && parent != nullptr)
        root->enqueueUpdate(parent, code);
    // Each ancestor sends its own message, which is how a binding hears of changes below its node.
    // A hidden node returned earlier, so its ancestors stay silent as well.
    for (Cnode* node = this; node != nullptr; node = node->parent)
        node->sendChangeMessage();
}

void Cnode::resetToDefaults()
{
    // Children are reset before onReset runs here, so a node's own hook has the last word. Only
    // children are tested for being hidden or internal; a direct call on such a node still resets
    // it.
    forEachChild(*this,
                 [](Cnode& child)
                 {
                     if (child.isVisible() && !child.isInternal())
                         child.resetToDefaults();
                 });
    onReset();
}

void Cnode::onUpdate(uint16_t) {}

void Cnode::onChange(uint16_t) {}

void Cnode::onReset() {}

int Cnode::copyValues(Cnode& source, bool force)
{
    if (auto* from = source.asPar())
    {
        auto* to = asPar();
        if (to == nullptr)
            return statusNodeIsNotPar;
        // Two strings copy the text itself, a string target takes any other source's text form,
        // and every other target takes the source's position rather than its value.
        if (to->getKind() == kindString && from->getKind() == kindString)
        {
            // The source may be written on another thread: its text is copied whole first.
            char text[token::maxString + 1];
            const int length = from->copyString(text, (int) sizeof text);
            to->setFromText(text, length, force, editorSource, false);
        }
        else if (to->getKind() == kindString)
            to->setFromText(from->copyText(false).c_str(), -1, force, editorSource, false);
        else
            to->setPositionChecked(from->getPosition(), force, editorSource);
        return statusOk;
    }
    if (!isNode())
        return statusNodeIsPar;

    int result = statusOk;
    forEachChild(source,
                 [this, force, &result](Cnode& child)
                 {
                     if (!child.isVisible())
                         return;
                     // The index takes precedence over the key. Both lookups see visible children
                     // only, so a hidden counterpart counts as not found.
                     Cnode* match =
                         child.nodeIndex > 0 ? findChildByIndex(child.nodeIndex) : findChild(child.getName());
                     if (match == nullptr)
                     {
                         result = statusNodeNotFound;
                         return;
                     }
                     // A failure does not stop the walk: later children are still copied, and the
                     // last failure is returned. A status other than OK can therefore mean a
                     // partial copy.
                     if (const int status = match->copyValues(child, force); status != statusOk)
                         result = status;
                 });
    return result;
}
} // namespace ncl
