// The modifier keys and mouse buttons held now, read through one seam so that a test can hold them.
#pragma once

#include "ncl/Seam.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/** What answers for the modifiers held now (tests hold Ctrl or the right button with one). */
class HeldModifiers
{
public:
    virtual ~HeldModifiers() = default;
    virtual juce::ModifierKeys held() const = 0;
};

/** Empty in the program: the toolkit's current modifiers answer. */
extern ncl::Seam<HeldModifiers> heldModifiersSeam;

/** The modifiers held now. */
juce::ModifierKeys heldModifiers();

/** Ctrl or the right mouse button is held now: a press that marks or unmarks rather than picks. */
bool isMarkingHeld();
} // namespace gui_modules
