// Where the channel section gets its page views and the FX slot chooser: the one place that names their classes.
#pragma once

#include "shell/PageTable.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/*
    The pages of the channel section are built here, once, by the section's constructor, in the section's order,
    with the helpers below for what the section needs more of a page. Nothing else in the section names a page
    class.
*/

/**
    The view of a page, sized later by the section; never null. Called only while the engine runs, for a view other
    than none. owner: the main component; commands: the application's command manager, whose key mappings the setup
    page edits.
*/
std::unique_ptr<juce::Component> makePageView(app::PageView view, juce::Component& owner,
                                              juce::ApplicationCommandManager& commands);

/** The FX slot chooser that the section lays over its page area, hidden. */
std::unique_ptr<juce::Component> makeFxSlotChooser();

/** The one FX slot chooser; null until the channel section has made it. */
extern juce::Component* fxSlotChooser;

/**
    The place in the home view's editor strip of the field that opens channel view 0 to 9, in the order the strip
    shows them now (the selected channel's processing order, and the bus-side rows), and whether the strip shows
    that field for the selected strip: a view whose field it hides (or has none of) is one the strip lacks.
*/
app::ChannelViewSlots channelViewSlots(juce::Component& homeView);

/** Re-binds the fader-layer assignment page's slots without applying a selection, as page 27 opens. */
void refreshFaderAssignSlots(juce::Component& faderAssignView);
