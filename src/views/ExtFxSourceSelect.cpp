// The external effects model's source overlay.
#include "views/ExtFxSourceSelect.h"

#include "gui_modules/Palette.h"
#include "shell/SourceSelectorRules.h"

namespace
{
// The insert view stays readable under the overlay.
constexpr float dimAlpha = 0.8f;
} // namespace

// Dims whatever lies beneath it and carries a source selector aimed at a group and an index
// parameter; a click that lands beside the selector hides the overlay.
ExtFxSourceSelect::ExtFxSourceSelect(int width, int height) : selector(selector::externalEffects)
{
    addAndMakeVisible(selector);
    setSize(width, height);
}

ExtFxSourceSelect::~ExtFxSourceSelect() = default;

void ExtFxSourceSelect::setTarget(ncl::Cpar* groupPar, ncl::Cpar* indexPar)
{
    // Requested ahead of setTarget, so the jump is already pending when the selector receives its
    // new parameters.
    selector.requestGroupJump();
    selector.setTarget(groupPar, indexPar);
}

void ExtFxSourceSelect::mouseDown(const juce::MouseEvent&)
{
    setVisible(false);
}

void ExtFxSourceSelect::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0).withAlpha(dimAlpha));
}

void ExtFxSourceSelect::resized()
{
    selector.setTopLeftPosition(selectorX, selectorY);
}
