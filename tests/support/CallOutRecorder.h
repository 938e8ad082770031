// Records the pop-ups that would open in call-out boxes, with the screen area each points at, instead of opening them.
#pragma once

#include "gui_modules/CallOutLauncher.h"

#include <memory>
#include <vector>

namespace zarn::test
{
/** Installed for its lifetime; keeps each launched content (owned here) and its target area, in order. */
class CallOutRecorder : public gui_modules::CallOutHost
{
public:
    struct Launch
    {
        std::unique_ptr<juce::Component> content;
        juce::Rectangle<int> screenArea;
    };

    void launch(std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea) override
    {
        launches.push_back({std::move(content), screenArea});
    }

    /** The content of launch n as T, null when there is no such launch or it is of another type. */
    template <typename T> T* contentOf(size_t n = 0) const
    {
        return n < launches.size() ? dynamic_cast<T*>(launches[n].content.get()) : nullptr;
    }

    std::vector<Launch> launches;

private:
    ncl::ScopedSeam<gui_modules::CallOutHost> installed{gui_modules::callOutHost, this};
};
} // namespace zarn::test
