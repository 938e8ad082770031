// The small pop-up in which the user types a name or a short text: a control's, a fader layer's, a session's, a
// source's, a file's, a scene tag or a MIDI string; in its layer mode also the fader-layer commands.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** The characters a name may hold, in every name editor of the pages (the line feed included). */
inline constexpr char nameCharacterSet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890,.:_-!#$%&'()*+[]=|<>/?~";
/** The characters of a scene tag. */
inline constexpr char tagCharacterSet[] = "1234567890. #\n";
/** The characters of a MIDI transmit string. */
inline constexpr char midiCharacterSet[] = "ABCDEFU1234567890, :\n";

/** What LOAD and SAVE do with a fader layer (area, layer): the library's file dialogs, handed in by the opener. */
struct FaderLayerFiles
{
    void (*load)(int area, int layer) = nullptr;
    void (*save)(int area, int layer) = nullptr;
};

/** An owner whose tiles carry marks (the source selector): NEXT clears them before it moves to the next source. */
class MarkedTilesOwner
{
public:
    virtual void clearMarks() = 0;

protected:
    ~MarkedTilesOwner() = default;
};

/** The routing pages' selection of an input source, which NEXT advances: "srcgrp", "srcin" and the absolute index. */
struct SourceSelection
{
    ncl::Cpar* group = nullptr;
    ncl::Cpar* input = nullptr;
    ncl::Cpar* absolute = nullptr;
};

/**
    Edits one string parameter, the target, in a one-line field restricted to the mode's characters and a length.
    Made per use by its caller, set up once and shown in a call-out box that owns it; it closes by ending the box's
    modal state with 0. To store is to set the target from the field's whole text, forced, with the editor as source.
    The mode (ModeRule) decides the keys shown and what Return, Escape, losing the focus and ACTION do; in the layer
    mode the editor also resets, clears, loads and saves its fader layer. Notices go to the owner's message listener
    as CallbackEvents of code CallbackEvent::nameEditorDone (value closedNotice or actionNotice), the editor as
    sender. Message thread only.
*/
class NameEditor : public juce::Component,
                   public ncl::ClistenCallbackHandler,
                   public juce::TextEditor::Listener,
                   public juce::Button::Listener
{
public:
    enum Mode : int
    {
        /** The input sources' names one after another (the source selector's RENAME). */
        sourceNames = 0,
        /** A fader layer's name and the layer commands (the surface replicas, the layer assignment page). */
        layerEdit = 1,
        /** The SD recorder's session name. */
        sessionName = 2,
        /** A custom control's name. */
        controlName = 3,
        /** The file browser's new folder and renamed entry. */
        browserEntry = 4,
        renameEntry = 5,
        saveSnapshot = 6,
        saveSnippet = 7,
        savePreset = 8,
        saveShow = 9,
        sceneTag = 10,
        midiString = 11
    };
    static constexpr int modeCount = 12;

    /** The values of the notices. */
    static constexpr int closedNotice = 0;
    static constexpr int actionNotice = 2;

    enum class ReturnKey
    {
        storeAndKeepEditing,
        storeAnnounceLayerAndClose,
        storeNotifyAndClose,
        storeAndAct
    };

    /** The keys placed for a mode, besides the title, the field, CLOSE and the erase key. */
    enum class Keys
    {
        next,
        layerCommands,
        none,
        action
    };

    /** What a mode does differently from the others. */
    struct ModeRule
    {
        Keys keys;
        ReturnKey onReturn;
        bool storesOnFocusLoss;
        /** CLOSE posts closedNotice (the file browser's entries). */
        bool closeNotifies;
        const char* characters;
        /** The painted "ALLOWED:" line with the character set. */
        bool showsCharacters;
    };

    /** The rule of mode 0..11; a mode outside is taken as the last. */
    static const ModeRule& ruleOf(int mode);

    /** What setup needs; callers fill it by name. */
    struct Request
    {
        ncl::Cpar* target = nullptr;
        const char* title = "";
        /** "FIRST|SECOND" gives two lines; modes 4 and above. */
        const char* actionText = "";
        juce::Image actionIcon;
        const char* closeText = "CLOSE";
        int width = 520;
        int height = 112;
        /** The component whose message listener hears the notices (mode 0: the owner of the marked tiles). */
        juce::Component* owner = nullptr;
        int mode = controlName;
        /** Mode 1: the fader area 0..7 and the layer of it. */
        int area = 0;
        int layer = 0;
    };

    /** The children by id, and one placement table for each set of keys. */
    struct Layout
    {
        enum Child : int
        {
            title,
            field,
            close,
            erase,
            next,
            init,
            clear,
            load,
            save,
            action,
            childCount
        };
        static const gui_modules::Placement nextPlacements[5];
        static const gui_modules::Placement layerPlacements[8];
        static const gui_modules::Placement plainPlacements[4];
        static const gui_modules::Placement actionPlacements[5];
    };

    /** INIT and CLEAR, LOAD and SAVE only when asked for; the field takes maxLength name characters. */
    NameEditor(bool withInitAndClear, int maxLength, bool withLoadSave);
    ~NameEditor() override;

    /** Binds the target and shows its text, takes the title, the owner and the mode, places the keys and sizes. */
    void setup(const Request& request);

    /**
        A new editor of at most maxLength characters, without INIT/CLEAR and LOAD/SAVE, set up with request and
        launched in a call-out box pointing at the button at, which owns it (the library's name questions).
    */
    static void launchPlain(juce::Component& at, const Request& request, int maxLength);
    /**
        The LAYER EDIT editor of a fader layer's name (layer of fader area area), with INIT/CLEAR and LOAD/SAVE
        through files, its notices to owner, launched in a call-out box pointing at the button at.
    */
    static void launchLayerName(juce::Component& at, ncl::Cpar* name, juce::Component* owner, int area, int layer,
                                FaderLayerFiles files);
    void setLayerFiles(FaderLayerFiles files) { layerFiles = files; }
    void setSourceSelection(SourceSelection selection) { sourceSelection = selection; }

    ncl::Cpar* getTarget() const { return binding.getParameter(); }
    int getMode() const { return mode; }
    /** Closing was asked for (the call-out box then deletes the editor). */
    bool isClosing() const { return closing; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    /** The target changed: the field shows its text and takes the focus when it can. */
    void listenCallback(int tag, ncl::Cnode* node) override;
    void textEditorTextChanged(juce::TextEditor&) override {}
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;
    void buttonClicked(juce::Button* button) override;

    /** Child n of an id of the tables; null for a key not built. */
    juce::Component* childAt(int child, int n = 0);
    /** Where the "ALLOWED:" caption and the character set are painted. */
    static juce::Rectangle<int> allowedCaptionArea() { return {4, 120, 104, 24}; }
    juce::Rectangle<int> allowedSetArea() const { return {108, 120, getWidth() - 220, 24}; }

    gui_modules::TextLabel titleLabel;
    juce::TextEditor textField;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::IconButton> eraseButton;
    std::unique_ptr<gui_modules::IconButton> nextButton;
    std::unique_ptr<gui_modules::IconButton> initButton;
    std::unique_ptr<gui_modules::IconButton> clearButton;
    std::unique_ptr<gui_modules::ActionButton> actionButton;
    std::unique_ptr<gui_modules::TxtButton> loadButton;
    std::unique_ptr<gui_modules::TxtButton> saveButton;

private:
    void store();
    void notifyOwner(int value);
    void close();
    void announceLayer();
    /** The layer commands act only on an area 0..7 and a layer it has. */
    bool layerExists() const;
    void initLayer();
    void clearLayer();
    void nextSource();

    juce::Component::SafePointer<juce::Component> owner;
    int mode = controlName;
    int area = 0;
    int layer = 0;
    const int maxLength;
    bool advanced = false;
    bool closing = false;
    FaderLayerFiles layerFiles;
    SourceSelection sourceSelection;
    gui_modules::ParameterBinding binding{*this, gui_modules::ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(NameEditor)
};
