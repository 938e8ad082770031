// The overlay on which the user picks the main or the alternative input source of the selected channel or aux, and
// copies name, colour and icon between the channel and that source by dragging one onto the other.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "popups/RoutingTileNodes.h"
#include "popups/SourceBox.h"
#include "popups/SourceBoxSmall.h"
#include "popups/SourceSelector.h"
#include "shell/InputSourceRules.h"
#include "strips/ChInfoField.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
}

/*
    Who calls whom: its owner view builds it hidden with the owner's size and keeps it. The owner follows the
    editor-local pop-up index: when it is set, the owner calls setAlternative and shows the overlay in front; when it
    returns to 0 the owner hides it. The overlay itself only ever writes 0 there (a click on the edited tile; the
    selector's CLOSE does the same). It follows "selidx" while hidden too, but does nothing for a strip that selects
    no source (bus, main, matrix). Message thread only.
*/
class InputSourceSelect : public juce::Component, private juce::Button::Listener
{
public:
    /** Where the tile of the edited source sits: the input view's two tiles side by side, or the setup view's one. */
    enum Layout : int
    {
        besideEachOther = 0,
        singleTile = 1
    };

    struct Placements
    {
        enum Child : int
        {
            title,
            copyCaption,
            mainTile,
            altTile,
            mainArea,
            altArea,
            selector,
            channelField,
            smallTile,
            childCount
        };
        /** One table per layout. */
        static const gui_modules::Placement inView[childCount];
        static const gui_modules::Placement inSetup[childCount];
    };

    /** The two wells of the copy area, where the items rest and are pressed. */
    static juce::Rectangle<int> channelWell() { return {40, 344, 84, 76}; }
    static juce::Rectangle<int> sourceWell() { return {208, 344, 84, 76}; }
    /** The area a drag repaints. */
    static juce::Rectangle<int> copyArea() { return {2, 316, 340, 116}; }

    /** selection, popupIndex: the editor-local "selidx" and pop-up index. */
    InputSourceSelect(int width, int height, int layout, ncl::Cpar& selection, ncl::Cpar& popupIndex,
                      const RoutingTileNodes& nodes);
    ~InputSourceSelect() override;

    /** Edits the alternative source (else the main one) from now on; the selector opens at its group. */
    void setAlternative(bool alternative);
    bool isAlternative() const { return alternative; }

    /** The frame around the edited tile. */
    juce::Rectangle<int> frameBounds() const;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0);

    SourceSelector sourceSelector;
    gui_modules::TextLabel titleLabel;
    gui_modules::TextLabel copyCaption;
    SourceBox mainTile;
    SourceBox altTile;
    gui_modules::jButton mainArea;
    gui_modules::jButton altArea;
    ChInfoField channelField;
    SourceBoxSmall smallTile;

private:
    /** The selected channel or aux, null for any other strip. */
    ae::Cchannel* selectedInputStrip() const;
    ncl::Cpar* editedId() const;
    void followSelection();
    void showEditedSource();
    void drop(inputsource::Item item, int x);
    void buttonClicked(juce::Button* button) override;
    const gui_modules::Placement* table() const;

    const int layout;
    ncl::Cpar& selection;
    ncl::Cpar& popupIndex;
    const RoutingTileNodes nodes;
    bool alternative = false;
    bool dragging = false;
    inputsource::Item dragged = inputsource::channelField;
    int pressX = 0;
    int draggedX = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InputSourceSelect)
};
