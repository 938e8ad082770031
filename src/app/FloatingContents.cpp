// Where the floating-window table gets the contents it makes itself. Until the effects control and the Dorvik panel
// come, their windows show a panel with the title the content will have, and the effects window already takes its
// title and size from its unit as the content will.
#include "app/FloatingContents.h"

#include "ae/CaudioEngine.h"
#include "app/PlaceholderPanel.h"
#include "models/fx/Cfx.h"

namespace
{
constexpr int effectsWidth = 1184;
// The height of a unit whose page is not shown; the effects control also knows the taller one.
constexpr int effectsHeight = 348;

class EffectsContent final : public PlaceholderPanel
{
public:
    EffectsContent(int unitIn, juce::DocumentWindow& windowIn)
        : PlaceholderPanel("FX" + juce::String(unitIn + 1)), unit(unitIn), window(&windowIn)
    {
        setSize(effectsWidth, effectsHeight);
    }

    void refresh()
    {
        juce::String model;
        if (audioEngine != nullptr && audioEngine->fx != nullptr)
            model = audioEngine->fx->unit(unit).model().getText(true);
        window->setName("FX" + juce::String(unit + 1) + ": " + model);
        window->setContentComponentSize(effectsWidth, effectsHeight);
        repaint();
    }

    const int unit;
    juce::DocumentWindow* window;
};
} // namespace

std::unique_ptr<juce::Component> makeEffectsContent(int unit, juce::Component&, juce::DocumentWindow& window)
{
    return std::make_unique<EffectsContent>(unit, window);
}

void setEffectsContentWindow(juce::Component& content, juce::DocumentWindow& window)
{
    if (auto* effects = dynamic_cast<EffectsContent*>(&content))
        effects->window = &window;
}

void refreshEffectsContent(juce::Component& content)
{
    if (auto* effects = dynamic_cast<EffectsContent*>(&content))
        effects->refresh();
}

std::unique_ptr<juce::Component> makeDorvikContent(juce::Component&, juce::DocumentWindow&)
{
    auto panel = std::make_unique<PlaceholderPanel>("DORVIK CONTROL");
    panel->setSize(456, 144);
    return panel;
}
