// The one way the editor opens a pop-up beside the control that asked for it.
#include "gui_modules/CallOutLauncher.h"

namespace gui_modules
{
ncl::Seam<CallOutHost> callOutHost{"call-out host"};

void launchCallOut(std::unique_ptr<juce::Component> content, juce::Rectangle<int> screenArea)
{
    if (content == nullptr)
        return;
    if (auto* host = callOutHost.get())
        host->launch(std::move(content), screenArea);
    else
        juce::CallOutBox::launchAsynchronously(std::move(content), screenArea, nullptr);
}

void launchCallOut(std::unique_ptr<juce::Component> content, juce::Component& target)
{
    launchCallOut(std::move(content), target.getScreenBounds());
}
} // namespace gui_modules
