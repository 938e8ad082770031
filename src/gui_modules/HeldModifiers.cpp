// The modifiers held now.
#include "gui_modules/HeldModifiers.h"

namespace gui_modules
{
// Answers each call from the provider in the seam if there is one, else from JUCE's own record of
// the current modifiers.
ncl::Seam<HeldModifiers> heldModifiersSeam{"held modifiers"};

juce::ModifierKeys heldModifiers()
{
    if (const auto* provider = heldModifiersSeam.get())
        return provider->held();
    return juce::ModifierKeys::currentModifiers;
}

bool isMarkingHeld()
{
    const auto modifiers = heldModifiers();
    return modifiers.isCtrlDown() || modifiers.isRightButtonDown();
}
} // namespace gui_modules
