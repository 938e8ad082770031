// Binds one tree node to a handler that is called back on the message thread when the node or anything below it
// changes.
#include "ncl/Clistener.h"

#include "ncl/Cnode.h"

#include <algorithm>

namespace ncl
{
// Carries a node's change message to its handlers: the node's BoundListeners calls each Clistener
// in turn, and that passes its tag and node to the handler. The registered flag records whether a
// binding is in the node's list, so attaching or detaching twice has no further effect.
void ClistenCallbackHandler::listenCallback(int, Cnode*) {}

void BoundListeners::add(Clistener* listener)
{
    listeners.push_back(listener);
}

void BoundListeners::remove(Clistener* listener)
{
    const auto at = std::find(listeners.begin(), listeners.end(), listener);
    if (at == listeners.end())
        return;
    const auto index = (size_t) (at - listeners.begin());
    listeners.erase(at);
    // A call in progress past the removed binding would otherwise skip the one that moved into its place.
    for (auto* cursor : cursors)
    {
        if (cursor->next > index)
            --cursor->next;
        // Removing index 2 while next is 1 and end is 3 leaves end at 2, so the loop neither runs
        // past the list nor reaches a binding added during the call.
        if (cursor->end > index)
            --cursor->end;
    }
}

void BoundListeners::forgetNode()
{
    for (auto* listener : listeners)
    {
        listener->node = nullptr;
        listener->registered = false;
    }
    listeners.clear();
}

void BoundListeners::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    Cursor cursor{0, listeners.size()};
    cursors.push_back(&cursor);
    // next moves on before the call. A callback that removes its own binding at index 0 finds next
    // at 1, and remove sets it back to 0, where the following binding now sits.
    while (cursor.next < cursor.end)
        listeners[cursor.next++]->changeListenerCallback(source);
    cursors.pop_back();
}

Clistener::Clistener(ClistenCallbackHandler* handlerIn, Cnode* nodeIn, int tagIn)
    : node(nodeIn), tag(tagIn), handler(handlerIn)
{
    addToNode();
}

Clistener::~Clistener()
{
    removeFromNode();
}

void Clistener::addToNode()
{
    if (node == nullptr || registered)
        return;

    const juce::MessageManagerLock lock;
    node->bindListener(this);
    registered = true;
}

void Clistener::removeFromNode()
{
    if (!registered)
        return;

    const juce::MessageManagerLock lock;
    node->unbindListener(this);
    registered = false;
}

void Clistener::setNode(Cnode* newNode)
{
    if (newNode == node)
        return;

    // Must come before node is replaced, because the binding has to leave the old node's list.
    removeFromNode();
    node = newNode;
    addToNode();
}

void Clistener::setNodeAndRefresh(Cnode* newNode)
{
    if (newNode == node)
        return;

    setNode(newNode);

    if (node != nullptr)
        node->sendChangeMessage();
}

void Clistener::attach()
{
    addToNode();
}

void Clistener::detach()
{
    removeFromNode();
}

void Clistener::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (handler != nullptr)
        handler->listenCallback(tag, node);
}
} // namespace ncl
