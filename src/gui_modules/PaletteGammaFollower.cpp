// Keeps the palette on the "gamma" preference and repaints the window's content when it changes.
#include "gui_modules/PaletteGammaFollower.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
PaletteGammaFollower::PaletteGammaFollower(juce::Component& contentIn, ncl::Cpar* gamma) : content(contentIn)
{
    // By notice, like every later change: the first refresh too comes on the message thread.
    binding.bindQuietly(gamma);
    if (gamma != nullptr)
        gamma->sendChangeMessage();
}

PaletteGammaFollower::~PaletteGammaFollower() = default;

void PaletteGammaFollower::listenCallback(int tag, ncl::Cnode* node)
{
    auto* gamma = node != nullptr ? node->asPar() : nullptr;
    if (tag != gammaTag || gamma == nullptr)
        return;

    setPaletteGamma(gamma->getValue());
    content.repaint();
}
} // namespace gui_modules
