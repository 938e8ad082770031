// Binds one tree node to a handler that is called back on the message thread when the node or anything below it
// changes.
#pragma once

#include <juce_events/juce_events.h>
#include <vector>

namespace ncl
{
class Cnode;

/** The owner side of a binding: one callback that tells by tag which of the owner's bindings fired. */
class ClistenCallbackHandler
{
public:
    /** Called on the message thread with the binding's tag and its bound node (not the parameter that changed). */
    virtual void listenCallback(int tag, Cnode* node);

protected:
    // Handlers are mixed into owners beside their JUCE bases and are never deleted through this interface.
    ~ClistenCallbackHandler() = default;
};

class Clistener;

/** The bindings of one node in the order they were made. The toolkit calls a broadcaster's listeners last-added
    first; a node registers this one listener instead and calls its bindings first-bound first, so an owner that binds
    before its children is called before them. Bindings may come and go while they are being called. */
class BoundListeners : public juce::ChangeListener
{
public:
    void add(Clistener* listener);
    void remove(Clistener* listener);
    int size() const noexcept { return (int) listeners.size(); }
    /** The node is being destroyed: every binding forgets it and is left bound to nothing. */
    void forgetNode();

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    /** A call in progress: the next binding to call and the end of those bound when the call began (a binding made
        during the call waits for the next notice, so a callback that rebinds itself runs once). Calls nest when a
        callback dispatches messages. */
    struct Cursor
    {
        size_t next = 0;
        size_t end = 0;
    };

    std::vector<Clistener*> listeners;
    std::vector<Cursor*> cursors;
};

/** One binding of a node's change notices to a handler under an integer tag. Every add and remove of the listener
    happens under the message-manager lock, so bindings may be changed from any thread; callbacks always arrive on
    the message thread, merged when several notices come before the first is delivered. A binding may outlive its
    node: the node's destruction leaves it bound to nothing. */
class Clistener : public juce::ChangeListener
{
public:
    Clistener(ClistenCallbackHandler* handler, Cnode* node, int tag);
    ~Clistener() override;

    Cnode* getNode() const noexcept { return node; }
    int getTag() const noexcept { return tag; }

    /** Moves the binding to node (null unbinds). Nothing happens when node is already bound; no callback follows. */
    void setNode(Cnode* node);

    /** As setNode; then, for a new non-null node, posts a change notice on it so that all its listeners (this one
        included) are called back once. */
    void setNodeAndRefresh(Cnode* node);

    /** Re-registers with the bound node after detach. */
    void attach();

    /** Stops hearing the bound node without forgetting it. */
    void detach();

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    friend class BoundListeners;

    void addToNode();
    void removeFromNode();

    Cnode* node = nullptr;
    int tag = 0;
    bool registered = false;
    ClistenCallbackHandler* handler = nullptr;

    JUCE_DECLARE_NON_COPYABLE(Clistener)
};
} // namespace ncl
