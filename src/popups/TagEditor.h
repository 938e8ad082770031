// The editor of a strip's or a source's tags: free tags typed in, the DCA and mute-group tags and the talkback tags
// as tiles, and the list of the tags it carries with a delete key each.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class CparTag;
class Cgroup;
} // namespace ae

class TagEditor;

/** One tag of the list: its text on a tag shape in the tag's colour, and a key that deletes it. */
class TagEditorTag : public juce::Component
{
public:
    static constexpr int width = 144;
    static constexpr int height = 60;

    explicit TagEditorTag(int position);
    ~TagEditorTag() override;

    /** The text and the colour of the shape and the delete key. */
    void show(const juce::String& text, juce::Colour colour);
    juce::Colour getColour() const { return colour; }
    juce::String getText() const { return label.getText(); }

    void paint(juce::Graphics& g) override;

    const int position;
    gui_modules::TextLabel label;
    gui_modules::IconButton deleteButton;

private:
    juce::Colour colour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TagEditorTag)
};

/** The tile of a DCA or mute group: its name and number in its colour, framed in amber while the tags hold its tag,
    dimmed otherwise. A click goes to the editor. */
class TagEditorSysTag : public juce::Button
{
public:
    static constexpr int width = 104;
    static constexpr int height = 72;

    /** number: the group's number within its kind, from 1. */
    TagEditorSysTag(ae::Cgroup* group, int number);
    ~TagEditorSysTag() override;

    ae::Cgroup* getGroup() const { return group; }
    juce::Colour getColour() const { return colour; }
    bool selected = false;

    gui_modules::TextLabel groupLabel;
    gui_modules::TextLabel nameLabel;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    void refresh();

    ae::Cgroup* const group;
    juce::Colour colour;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TagEditorSysTag)
};

/** A talkback tag's tile ("TALK.ON" as "TALK" over "ON"); its click toggles the tag in the editor's tags. */
class TagEditorFixTag : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 72;
    static constexpr int height = 52;

    TagEditorFixTag(TagEditor& editor, const char* tagText, const char* line1, const char* line2);
    ~TagEditorFixTag() override;

    const char* getTagText() const { return tagText; }
    juce::uint32 getHash() const { return hash; }
    bool selected = false;

    void buttonClicked(juce::Button*) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;

    gui_modules::TextLabel line1Label;
    gui_modules::TextLabel line2Label;
    gui_modules::jButton clickArea;

private:
    TagEditor& editor;
    const char* const tagText;
    const juce::uint32 hash;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TagEditorFixTag)
};

/**
    Mode 0 (popUp), made per opening and owned by its call-out box: bound to the selected strip's tags, with the DCA,
    mute-group and talkback tiles and arrows that step the selection. Mode 1 (embedded), the source editor's child:
    mute-group tiles only, pointed at a source's tags with setTarget. Every key and tile edits the tags the editor
    shows, whatever the selection has become meanwhile; each change comes back through the binding and refreshes.
    Message thread only.
*/
class TagEditor : public juce::Component, public juce::TextEditor::Listener, public juce::Button::Listener
{
public:
    enum Mode : int
    {
        popUp = 0,
        embedded = 1
    };
    static constexpr int tagCount = 8;
    static constexpr int dcaTiles = 16;
    static constexpr int muteGroupTiles = 8;
    static constexpr int talkbackTiles = 6;
    /** The characters of a tag: the name set without the comma, which separates tags, and without '~'. */
    static constexpr const char* characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-!#$%&'()*+[]=|<>/?";
    static constexpr int maxTagLength = 8;

    struct Layout
    {
        enum Child : int
        {
            clear,
            entry,
            add,
            previous,
            next,
            close,
            tags,
            tagsRight,
            dcas,
            muteGroups,
            muteGroupsRight,
            talkbacks,
            childCount
        };
        static const gui_modules::Placement popUpPlacements[10];
        static const gui_modules::Placement embeddedPlacements[7];
    };

    explicit TagEditor(int mode);
    ~TagEditor() override;

    /** Binds another tags parameter (null: none) and refreshes. */
    void setTarget(ae::CparTag* tags);
    ae::CparTag* getTags() const { return tags; }
    int getMode() const { return mode; }
    int getStripIndex() const { return stripIndex; }

    /** Toggles a talkback tag in the bound tags. */
    void toggleTalkback(const char* text);

    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void textEditorTextChanged(juce::TextEditor&) override {}
    void textEditorReturnKeyPressed(juce::TextEditor&) override {}
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

    TagEditorTag& tagItem(int i) { return *items[(size_t) i]; }
    TagEditorSysTag* dcaTile(int k) { return dcas[(size_t) k].get(); }
    TagEditorSysTag* muteGroupTile(int k) { return muteGroups[(size_t) k].get(); }
    TagEditorFixTag* talkbackTile(int i) { return talkbacks[(size_t) i].get(); }

    gui_modules::IconButton clearButton;
    gui_modules::IconButton addButton;
    juce::TextEditor entry;
    std::unique_ptr<gui_modules::IconButton> previousButton;
    std::unique_ptr<gui_modules::IconButton> nextButton;
    std::unique_ptr<gui_modules::IconButton> closeButton;

private:
    void refresh();
    void bindSelectedStrip();
    void step(int by);

    const int mode;
    int stripIndex = 0;
    ae::CparTag* tags = nullptr;
    std::array<std::unique_ptr<TagEditorTag>, tagCount> items;
    std::array<std::unique_ptr<TagEditorSysTag>, dcaTiles> dcas;
    std::array<std::unique_ptr<TagEditorSysTag>, muteGroupTiles> muteGroups;
    std::array<std::unique_ptr<TagEditorFixTag>, talkbackTiles> talkbacks;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TagEditor)
};
