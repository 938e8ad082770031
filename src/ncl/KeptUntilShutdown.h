// Objects made once for the run and kept until the toolkit shuts down: after every window has gone, and before the
// program's statics (among them a debug build's leak counters) are destroyed.
#pragma once

#include <juce_events/juce_events.h>
#include <memory>

namespace ncl
{
/**
    Takes the object, keeps it until the toolkit's shut-down deletes it and returns it: for the process-wide
    parameters outside the trees that pages listen to up to their very end. Message thread; nothing may use the
    object once the toolkit has shut down.
*/
template <typename T> T& keepUntilShutdown(std::unique_ptr<T> object)
{
    struct Holder final : private juce::DeletedAtShutdown
    {
        explicit Holder(std::unique_ptr<T> o) : held(std::move(o)) {}
        std::unique_ptr<T> held;
    };
    return *(new Holder(std::move(object)))->held;
}
} // namespace ncl
