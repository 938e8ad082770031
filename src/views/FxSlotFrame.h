// The tile of one effects unit: its number, its model's picture and the strip it is inserted on; used by the slot
// chooser (small, reporting clicks), the effects overview (full, opening the model chooser) and the library pages.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
class Cfxunit;
} // namespace ae
namespace gui_modules
{
class Encoder;
class Meter;
class MultiSwitch;
class TextStatusBox;
} // namespace gui_modules

/** The dimming a frame lies under while its unit is inserted nowhere; the mouse passes through it. */
class FxSlotOffFrame : public juce::Component
{
public:
    FxSlotOffFrame();
    void paint(juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSlotOffFrame)
};

/*
    Who calls whom: everything on the message thread. The frame follows its unit's "mdl", "$a_chn" and "$a_pos",
    the "on" of the insert that holds the unit, the assigned strip's "$col", "$name" and "$icon", and "pageidx"
    (the name of a free unit reads "NONE" on the effects overview and "ASSIGN" elsewhere). A click either jumps to
    the insert or opens the effects model chooser (a frame that opens the chooser), or posts CallbackEvent 16 to
    its parent (a frame with an owner, or in a report mode) for the page to decide.
*/
class FxSlotFrame : public juce::Component
{
public:
    /** Where a frame without owner and without chooser sends its clicks (the library pages set it). */
    enum ReportMode : int
    {
        reportNothing = 0,
        reportToParent = 1,
        reportToGrandparent = 2
    };

    struct Layout
    {
        enum Child : int
        {
            slotNumber,
            slotNumberBesideDrop,
            nameLabel,
            stripLabel,
            insertLabel,
            encoder,
            meters,
            prePost,
            insertState,
            offOverlay,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int chooserWidth = 252;
    static constexpr int chooserHeight = 88;
    static constexpr int fullWidth = 282;
    static constexpr int fullHeight = 92;
    static constexpr int dropColumnWidth = 32;

    /**
        slot 0..15 (unit 1..16) or -1 (no unit). owner not null: clicks are reported by position to the parent.
        opensChooser: a click selects the insert's strip or opens the model chooser. noOverlay: no dimming overlay.
        full: with the key-parameter encoder, meters, pre/post switch and insert state. dropColumn: a 32-pixel
        column with a down arrow at the right.
    */
    FxSlotFrame(int width, int height, int slot, juce::Component* owner, bool opensChooser, bool noOverlay, bool full,
                bool dropColumn);
    ~FxSlotFrame() override;

    /** Rebinds the frame to slot 0..15 (or none, -1) and marks it selected or not. */
    void setSlot(int slot, bool selected);
    void setSelected(bool selected);

    int getSlot() const { return slot; }
    bool isSelected() const { return selected; }
    /** The unit is inserted on no strip (or its insert cannot be found). */
    bool isFree() const { return free; }
    /** The strip 0..75 the unit is inserted on, or -1. */
    int getAssignedStrip() const { return assignedStrip; }
    juce::Colour getNameColour() const { return nameColour; }
    int getIconNumber() const { return iconNumber; }

    ReportMode reportMode = reportNothing;

    juce::Label& getSlotLabel() { return slotLabel; }
    juce::Label& getNameLabel() { return nameLabel; }
    juce::Label& getStripLabel() { return stripLabel; }
    juce::Label& getInsertLabel() { return insertLabel; }
    gui_modules::Encoder* getEncoder() const { return encoder.get(); }
    gui_modules::Meter* getMeter(int side) const { return meters[(size_t) side].get(); }
    gui_modules::MultiSwitch* getPrePost() const { return prePost.get(); }
    gui_modules::TextStatusBox* getInsertState() const { return insertState.get(); }
    FxSlotOffFrame* getOffOverlay() const { return offOverlay.get(); }

    /** Child n of a placement row's id; null for a child this frame does not build. */
    juce::Component* childAt(int child, int n = 0) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    enum Tag : int
    {
        modelTag,
        assignTag,
        insertOnTag,
        colourTag,
        nameTag,
        iconTag,
        positionTag,
        pageTag
    };

    ae::Cfxunit* unit() const;
    void followModel();
    void followAssignment();
    void followInsert();
    void followFreedom();
    void showFreeName();
    void openModelChooser();

    const bool opensChooser;
    const bool full;
    const bool dropColumn;
    juce::Component* const owner;

    int slot = -1;
    bool selected = false;
    bool free = true;
    int assignedStrip = -1;
    juce::Colour nameColour{0xff000000};
    int iconNumber = -1;

    gui_modules::TextLabel slotLabel;
    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel stripLabel;
    gui_modules::TextLabel insertLabel;
    std::unique_ptr<gui_modules::Encoder> encoder;
    std::array<std::unique_ptr<gui_modules::Meter>, 2> meters;
    std::unique_ptr<gui_modules::MultiSwitch> prePost;
    std::unique_ptr<gui_modules::TextStatusBox> insertState;
    std::unique_ptr<FxSlotOffFrame> offOverlay;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSlotFrame)
};
