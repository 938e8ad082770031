// Where the floating-window table gets the contents it makes itself: the effects controls with their model pages and
// the Dorvik panel.
#include "app/FloatingContents.h"

#include "app/DvControl.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"

std::unique_ptr<juce::Component> makeEffectsContent(int unit, juce::Component&, juce::DocumentWindow& window)
{
    return std::make_unique<FxControl>(unit, &window, FxModelPages::forEffectsWindow());
}

void setEffectsContentWindow(juce::Component& content, juce::DocumentWindow& window)
{
    if (auto* effects = dynamic_cast<FxControl*>(&content))
        effects->setWindow(&window);
}

void refreshEffectsContent(juce::Component& content)
{
    if (auto* effects = dynamic_cast<FxControl*>(&content))
        effects->refresh();
}

std::unique_ptr<juce::Component> makeDorvikContent(juce::Component&, juce::DocumentWindow&)
{
    return std::make_unique<DvControl>();
}
