// The source editor page: a source picker on the left, and the SETTINGS, ICON/COLOR and TAGS tabs of the edited
// source on the right; edits of the edited source reach the sources marked in the picker.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TabField.h"
#include "popups/DirSourceSelector.h"
#include "popups/IconSelector.h"
#include "popups/SourceSelector.h"
#include "popups/TagEditor.h"
#include "routing/SourceControl.h"
#include "routing/SourceEditNodes.h"
#include "shell/SourceEditRules.h"

#include <array>
#include <memory>

/** The right part dimmed while the picker shows another group than the edited source's. */
class SourceEditOvl : public juce::Component
{
public:
    void paint(juce::Graphics& g) override;
};

/**
    The ICON/COLOR tab: the icon selector and a column of the 18 strip colours for the edited source's "col".
    Message thread only.
*/
class SourceIconCol : public juce::Component
{
public:
    static constexpr int width = 552;
    static constexpr int height = 448;

    SourceIconCol();
    ~SourceIconCol() override;

    /** Binds the icon selector (turning its page to the icon's when showPage) and the colour column to source. */
    void setSource(ae::Csource* source, bool showPage);
    ae::Csource* getSource() const { return source; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    gui_modules::IconSelector iconSelector;

private:
    ae::Csource* source = nullptr;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceIconCol)
};

/**
    Built once for the run and shown while "pageidx" is 17. "srcgrp" and "srcin" (shared with the top bar) are what
    the picker edits; sourceNumber, the absolute number they give, is what the panels follow. The page follows the
    channel selection: a channel or aux channel selects the source its active input takes. Every change of one of the
    edited source's copied parameters (source_edit::Copied), whoever made it, is copied to the other sources of the
    group marked in the picker. Message thread only.
*/
class SourceEdit : public juce::Component, public juce::MessageListener
{
public:
    static constexpr int width = 1230;
    static constexpr int height = 440;
    static constexpr juce::uint32 tabColour = 0xfff0cb5c;

    enum Tab : int
    {
        settingsTab,
        iconColourTab,
        tagsTab,
        tabCount
    };

    struct Layout
    {
        enum Child : int
        {
            directPicker,
            pickerOverlay,
            settings,
            iconColour,
            tagEditor,
            tabs,
            picker,
            overlay,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit SourceEdit(const SourceEditNodes& nodes);
    ~SourceEdit() override;

    void handleMessage(const juce::Message& message) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0);

    /** The page's own view parameters: the tab (step = Tab) and the edited source's absolute number (step). */
    ncl::CparInt sourceTab{nullptr};
    ncl::CparInt sourceNumber{nullptr};

    /** The group step the picker shows, as it last reported it or a channel selection set it. */
    int getBoundGroup() const { return boundGroup; }
    ae::Csource* editedSource() const;

    SourceSelector picker;
    DirSourceSelector directPicker;
    SourceSelectorOvl pickerOverlay;
    SourceControl settings;
    SourceIconCol iconColour;
    TagEditor tagEditor;
    std::array<std::unique_ptr<gui_modules::TabField>, tabCount> tabs;
    SourceEditOvl overlay;

private:
    void followSourceNumber();
    void followSelection();
    void followTab();
    void followPopupLevel();
    void copyToMarked(source_edit::Copied which);
    void showSource(ae::Csource* source, bool showIconPage);
    int selectedNumber() const;

    const SourceEditNodes nodes;
    int boundGroup = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceEdit)
};
