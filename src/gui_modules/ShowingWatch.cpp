// Tells the owner of a hidden component when it may show again.
#include "gui_modules/ShowingWatch.h"

#include <algorithm>

namespace gui_modules
{
ShowingWatch::ShowingWatch(juce::Component& componentIn, std::function<void()> onMayShowIn)
    : component(&componentIn), onMayShow(std::move(onMayShowIn))
{
}

ShowingWatch::~ShowingWatch()
{
    disarm();
}

void ShowingWatch::watch(juce::Component& other)
{
    disarm();
    component = &other;
}

void ShowingWatch::arm()
{
    if (armed)
        return;
    armed = true;
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
    {
        c->addComponentListener(this);
        watched.push_back(c);
    }
}

void ShowingWatch::disarm()
{
    if (!armed)
        return;
    armed = false;
    for (auto* c : watched)
        c->removeComponentListener(this);
    watched.clear();
}

bool ShowingWatch::isHiddenByItsHierarchy(const juce::Component& component)
{
    const juce::Component* top = &component;
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        if (!c->isVisible())
            return true;
        top = c;
    }
    return !top->isOnDesktop();
}

void ShowingWatch::componentVisibilityChanged(juce::Component&)
{
    fire();
}

void ShowingWatch::componentParentHierarchyChanged(juce::Component&)
{
    // Heard from the component itself: the toolkit tells every component below a parent that changed.
    fire();
}

void ShowingWatch::componentBeingDeleted(juce::Component& gone)
{
    // An ancestor going first takes its children off, which the component hears as a change of its parents.
    watched.erase(std::remove(watched.begin(), watched.end(), &gone), watched.end());
}

void ShowingWatch::fire()
{
    if (!armed)
        return;
    disarm();
    onMayShow();
}
} // namespace gui_modules
