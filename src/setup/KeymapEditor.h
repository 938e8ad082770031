// The editor of the application's keyboard shortcuts, opened by SHORTCUT KEYS of the setup page.
#pragma once

#include "gui_modules/Placement.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_gui_extra/juce_gui_extra.h>

/** Hosts the toolkit's key-mapping editor over a command manager's key mappings; changes act on them at once. */
class KeymapEditor : public juce::Component
{
public:
    static constexpr int width = 600;
    static constexpr int height = 800;

    /** The one child and the table it is placed from. */
    struct Layout
    {
        enum Child : int
        {
            keyMappingEditor,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit KeymapEditor(juce::KeyPressMappingSet& mappings);

    void paint(juce::Graphics&) override;
    void resized() override;
    /** Child n of a placement row; null for none. */
    juce::Component* childAt(int child, int n = 0);

    juce::KeyMappingEditorComponent keyMappingEditor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeymapEditor)
};
