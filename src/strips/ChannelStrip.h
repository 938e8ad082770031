// The column of processing fields of one strip: what its input, gate, dynamics, EQ, inserts, main sends and bus
// sends are doing, in the order the strip processes them. A click opens the matching view, a right or Ctrl click
// switches the block on or off.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/jButton.h"
#include "strips/StripRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ActiveField;
class DcaAssignField;
class DynField;
class EqField;
class FaderField;
class HomeField;
class InField;
class InsField;
class MainField;
class SendField;
class SourceField;

/**
    How to use it: build it once (after the audio-engine root exists), add it to a section, then either
    - call setChannel(strip 0..75) whenever it should show another strip (the home view, the master section),
    - call setDca(dca 0..15) for a DCA (section variant),
    - or call setAssignment(fader-layer slot) once and let it follow the slot's type and index (fader section).
    Rebinding drops the old listeners, binds the new ones and refreshes once; nothing polls.

    Two variants, chosen at construction: the section strip (64 x 432 in the sections; source field first; a click
    also selects the strip) and the editor strip of the home view (home field first, a thin fader field between the
    inserts, a denser grid and an amber marker on the open view; a click changes the view, never the selection).

    The fields only draw; nine invisible click areas lie over them. Message thread only.
*/
class ChannelStrip : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Button::Listener
{
public:
    static constexpr int clickAreaCount = 9;

    /**
        The strip's children as its placement tables name them, and the tables: one grid for the section strip and
        one for each row of the editor strip (channels and aux channels; buses, mains and matrices). A grid stacks
        the layout slots: slot 0 (the head: source or home field) on its own, then an upper and a lower run of
        slots, the editor's fader field between the two. The processing order decides which field stands in a
        slot; click area k always covers slot k.
    */
    struct Layout
    {
        enum Child : int
        {
            dcaAssignField,
            head,
            headArea,
            upperFields,
            faderField,
            lowerFields,
            upperAreas,
            lowerAreas,
            childCount
        };
        enum Grid : int
        {
            sectionGrid,
            editorInputGrid,
            editorBusSideGrid,
            gridCount
        };
        static const gui_modules::Placement placements[gridCount][childCount];
    };

    ChannelStrip(int width, int height, int channel, bool editorVariant);
    ~ChannelStrip() override;

    /** Shows strip 0..75; an index outside shows the strip without fields. */
    void setChannel(int channel);
    /** Stands for DCA 0..15 (16 or more: DCA 1; below 0: no fields). Section variant. */
    void setDca(int dca);
    /** Follows a fader-layer slot (`ce::Cfader`) from now on; null stops following. Section variant. */
    void setAssignment(ncl::Cnode* faderNode);
    /** Shows or hides the strip, as its slot asks; a covered strip stays hidden until it is uncovered. */
    void setShown(bool shown);
    /**
        Section variant: the page in front of the fader section's upper row covers the whole strip. Hidden while
        covered, its fields and meters sleep instead of following ticks nobody sees; uncovered, it shows again as its
        slot asks.
    */
    void setCovered(bool covered);
    /** Whether the strip shows when nothing covers it. */
    bool isShown() const { return shown; }

    /** Editor variant: moves the marker onto the field of view 0..8; other views do nothing. */
    void showViewMarker(int view);

    /** A click on area 0..8; popupClick: the right button or Ctrl was held. */
    void handleClick(int area, bool popupClick);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void listenCallback(int tag, ncl::Cnode* node) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}

    int getChannel() const { return channel; }
    int getDca() const { return dca; }
    int getFxUnit() const { return fxUnit; }
    bool isEditorVariant() const { return editorVariant; }
    int getSlotOfView(int view) const { return slotOfView[view]; }
    int getLayoutRow() const { return layoutRow; }
    /** The bounds click area 0..8 takes. */
    juce::Rectangle<int> getClickAreaBounds(int area) const;
    /** The field of view 0..8 (the home or source field for view 0), null where the variant has none. */
    juce::Component* fieldOfView(int view) const;
    /** The grid the strip stands in now: by its variant and, in the editor, by its layout row. */
    Layout::Grid getGrid() const;
    /** Child n of a row's id in the current grid (n counts the slots of a run); null for a child not built. */
    juce::Component* childAt(int child, int n = 0) const;

    // The fields, for the sections that place strips and for the tests; null where the variant has none.
    DcaAssignField* getDcaAssignField() const { return dcaAssignField.get(); }
    HomeField* getHomeField() const { return homeField.get(); }
    SourceField* getSourceField() const { return sourceField.get(); }
    InField* getInField() const { return inField.get(); }
    DynField* getGateField() const { return gateField.get(); }
    DynField* getDynField() const { return dynField.get(); }
    EqField* getEqField() const { return eqField.get(); }
    InsField* getPreInsField() const { return preInsField.get(); }
    FaderField* getFaderField() const { return faderField.get(); }
    MainField* getMainField() const { return mainField.get(); }
    InsField* getPostInsField() const { return postInsField.get(); }
    SendField* getSendField() const { return sendField.get(); }
    ActiveField* getViewMarker() const { return viewMarker.get(); }

private:
    enum Tag
    {
        assignmentTag = -1,
        selectionTag = 0,
        processTag = 1,
        fxTag = 2,
        tapTag = 3
    };

    /** An invisible click area that remembers the modifiers of its last click. */
    class ClickArea : public gui_modules::jButton
    {
    public:
        void clicked(const juce::ModifierKeys& modifiers) override { lastModifiers = modifiers; }
        juce::ModifierKeys lastModifiers;
    };

    void buildHead(int width);
    void buildProcessingFields(int width);
    void buildViewMarker(int width);
    void buildClickAreas();
    /** The field drawn in layout slot 1..8: the first view's whose slot it is. */
    juce::Component* fieldInSlot(int slot) const;

    void applyAssignment(ncl::Cnode* faderNode);
    /** No strip, no DCA, no unit: every field hidden, the background stays. */
    void showNoFields();
    void hideFields();
    void showProcessOrder();
    bool followsSelection() const;
    void toggleBlock(int view);

    int channel = -1;
    int dca = -1;
    int fxUnit = -1;
    const bool editorVariant;
    bool shown = false;
    bool covered = false;

    gui_modules::ParameterBinding assignmentBinding{*this, assignmentTag};
    gui_modules::ParameterBinding processBinding{*this, processTag};
    gui_modules::ParameterBinding fxBinding{*this, fxTag};
    gui_modules::ParameterBinding tapBinding{*this, tapTag};

    std::unique_ptr<DcaAssignField> dcaAssignField;
    std::unique_ptr<HomeField> homeField;
    std::unique_ptr<SourceField> sourceField;
    std::unique_ptr<InField> inField;
    std::unique_ptr<DynField> gateField;
    std::unique_ptr<DynField> dynField;
    std::unique_ptr<EqField> eqField;
    std::unique_ptr<InsField> preInsField;
    std::unique_ptr<FaderField> faderField;
    std::unique_ptr<MainField> mainField;
    std::unique_ptr<InsField> postInsField;
    std::unique_ptr<SendField> sendField;
    std::array<std::unique_ptr<ClickArea>, clickAreaCount> clickAreas;
    std::unique_ptr<ActiveField> viewMarker;

    int slotOfView[strips::viewCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    uint8_t layoutRow = 0;

    gui_modules::ParameterBinding selectionBinding{*this, selectionTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelStrip)
};
