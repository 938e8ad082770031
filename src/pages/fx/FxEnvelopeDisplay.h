// The attack-hold-release display of the modulation pages: a trapezoid over the page's envelope window.
#pragma once

#include "models/graphs/FxPageMeters.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fxpages
{
/** The display's window on the page, which a page repaints when the layout changes. */
inline const juce::Rectangle<int> envelopeWindow{graphs::fxmeters::envelopeLeft, 91, graphs::fxmeters::envelopeWidth,
                                                 88};

/** Draws the parts' boundaries, the translucent fill and the outline of a layout (graphs::fxmeters::envelopeLayout). */
void paintEnvelope(juce::Graphics& g, const graphs::fxmeters::EnvelopeLayout& layout);
} // namespace fxpages
