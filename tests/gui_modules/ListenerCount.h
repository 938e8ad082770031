// Counts the change listeners registered with a node, for tests that prove a widget leaves none behind.
#pragma once

#include "ncl/Cnode.h"

namespace zarn::test
{
namespace detail
{
using ListenerList = juce::ListenerList<juce::ChangeListener>;

// The toolkit keeps a broadcaster's listener list private and offers no count. An explicit instantiation may name a
// private member, so this one hands a pointer to it to the friend function below; nothing else reaches it.
template <ListenerList juce::ChangeBroadcaster::*Member> struct ListenersOf
{
    friend ListenerList& changeListenersOf(juce::ChangeBroadcaster& broadcaster) { return broadcaster.*Member; }
};

template struct ListenersOf<&juce::ChangeBroadcaster::changeListeners>;
ListenerList& changeListenersOf(juce::ChangeBroadcaster& broadcaster);
} // namespace detail

/** How many listeners hear the node's change notices. */
inline int countListeners(ncl::Cnode& node)
{
    return detail::changeListenersOf(node).size();
}
} // namespace zarn::test
