// The name, icon and colour pop-up of a strip or DCA group, and the name pop-up of a mute group; for channels and aux
// channels also the customisation link that makes it edit the look of the input source feeding the channel.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "popups/AlertWin.h"
#include "popups/IconSelector.h"
#include "popups/NameEditor.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
class Cgroup;
class Csource;
} // namespace ae

/** The colour grid's order: cell k (column k / 6, row k % 6) sets the colour step index colourGridOrder[k]. */
inline constexpr int colourGridOrder[gui_modules::channelColourCount] = {12, 6, 13, 1, 0, 2,  11, 10, 8,
                                                                         14, 9, 7,  5, 4, 15, 3,  16, 17};

/**
    Made per opening by a caller that binds it once (setChannel, setDca or setMuteGroup) and shows it in a call-out
    box that owns it. Every choice is written at once with the editor as source; the typed name on Return, when the
    editor loses the focus, and before next or previous moves to another target. NONE and ALL ask in an alert of the
    pop-up's own before they switch the link of all 48 input strips. Message thread only.
*/
class SetupIconColName : public juce::Component, public juce::Button::Listener, public juce::TextEditor::Listener
{
public:
    static constexpr int width = 748;
    static constexpr int height = 616;
    static constexpr int muteGroupWidth = 676;
    static constexpr int muteGroupHeight = 72;
    static constexpr int nameLength = 16;
    static constexpr int muteGroupNameLength = 8;
    static constexpr juce::uint32 amber = 0xfffac536;
    static constexpr const char* linkNoteText =
        "* CUSTOMIZATION LINK IS ENABLED, ICON/COLOR SELECT ARE ASSIGNED TO THE SELECTED SOURCE";

    enum class Target
    {
        strip,
        dca,
        muteGroup
    };

    /** The confirmations NONE and ALL ask for (the alert's actionCode). */
    enum Question : int
    {
        enableLinks = 1,
        disableLinks = 2
    };

    /** Where the children go: one table for a strip or DCA, one for the mute group's top band. */
    struct Layout
    {
        enum Child : int
        {
            caption,
            nameEditor,
            clearKey,
            previousKey,
            nextKey,
            closeKey,
            iconSelector,
            linkKey,
            noneKey,
            allKey,
            lightKey,
            soloBusSwitch,
            soloLabel,
            busLabel,
            linkNote,
            colourColumn0,
            colourColumn1,
            colourColumn2,
            alert,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
        static constexpr int muteGroupChildCount = 7;
        static const gui_modules::Placement muteGroupPlacements[muteGroupChildCount];
    };

    SetupIconColName();
    ~SetupIconColName() override;

    /** Binds strip 0..75 of the root's strip table: its own look, or its source's while its link is on. */
    void setChannel(int strip);
    /** Binds DCA group 0..15. */
    void setDca(int dca);
    /** Binds mute group 0..7: only its name, in the 676 x 72 top band. */
    void setMuteGroup(int group);

    Target getTarget() const { return target; }
    int getIndex() const { return index; }
    ncl::Cpar* nameParameter() const;
    ncl::Cpar* colourParameter() const;
    ncl::Cpar* iconParameter() const;
    /** The source whose look a linked channel edits, or null. */
    ae::Csource* linkedSource() const { return source; }

    void buttonClicked(juce::Button* button) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel captionLabel;
    juce::TextEditor nameEditor;
    gui_modules::IconSelector iconSelector;
    std::unique_ptr<gui_modules::IconButton> clearKey;
    std::unique_ptr<gui_modules::IconButton> previousKey;
    std::unique_ptr<gui_modules::IconButton> nextKey;
    std::unique_ptr<gui_modules::IconButton> closeKey;
    std::unique_ptr<gui_modules::IconButton> linkKey;
    std::unique_ptr<gui_modules::IconButton> noneKey;
    std::unique_ptr<gui_modules::IconButton> allKey;
    std::unique_ptr<gui_modules::IconButton> lightKey;
    std::unique_ptr<gui_modules::IconSwitch> soloBusSwitch;
    gui_modules::TextLabel soloLabel;
    gui_modules::TextLabel busLabel;
    gui_modules::TextLabel linkNote;
    std::array<std::unique_ptr<gui_modules::jButton>, gui_modules::channelColourCount> colourCells;
    AlertWin alert{AlertWin::confirm};

private:
    /** Binds name, colour and icon and shows them once. */
    void bindLook(ncl::Cpar* name, ncl::Cpar* colour, ncl::Cpar* icon);
    void showSoloBus(ae::Cgroup* dca);
    void showLinkNote();
    void showName();
    void commitName();
    void step(int delta);
    void askAboutLinks(Question question);
    void answer(juce::Button* button);
    /** The colour the swatch shows: the strip's active colour (halved without a source), the DCA's, or crimson. */
    juce::Colour swatchColour() const;

    Target target = Target::strip;
    int index = 0;
    ae::Cchannel* strip = nullptr;
    ae::Cgroup* dca = nullptr;
    ae::Csource* source = nullptr;
    // Last, so that it goes first: its callbacks reach every widget above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupIconColName)
};
