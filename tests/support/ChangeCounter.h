// Counts the change messages a broadcaster sends, for tests of what a node or trigger announces.
#pragma once

#include <juce_events/juce_events.h>

namespace zarn::test
{
/** Listens to source for its lifetime; counts every change message and those that arrived off the message thread. */
class ChangeCounter final : public juce::ChangeListener
{
public:
    explicit ChangeCounter(juce::ChangeBroadcaster& sourceIn) : source(sourceIn) { source.addChangeListener(this); }
    ~ChangeCounter() override { source.removeChangeListener(this); }
    ChangeCounter(const ChangeCounter&) = delete;
    ChangeCounter& operator=(const ChangeCounter&) = delete;

    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        ++count;
        if (!juce::MessageManager::existsAndIsCurrentThread())
            ++offMessageThread;
    }

    int count = 0;
    int offMessageThread = 0;

private:
    juce::ChangeBroadcaster& source;
};
} // namespace zarn::test
