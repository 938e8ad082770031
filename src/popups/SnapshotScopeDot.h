// A square toggle for one item of a scope string, or for the whole string, coloured by whether a second string
// (the console's safes) holds it too.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    A single dot stands for one character of its scope string, a group dot (position -1) for the whole string and
    carries a corner marker. The dot never takes clicks itself: its holder (the scope editor, the sub-selection
    pop-up, a library page or tool) finds the dot under the pointer and calls setIn, so that one press and drag can
    switch a row of dots. The state (scopes::DotState) follows both strings through their bindings on the message
    thread; every write goes through the scope string's own setter, one character at a time.
*/
class SnapshotScopeDot : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int dotSize = 52;

    /** A numbered dot: caption above, index + 1 below. */
    SnapshotScopeDot(const char* caption, int index, bool outlined);
    /** A dot with a text instead of the number (null: empty). */
    SnapshotScopeDot(const char* caption, const char* text, bool outlined);
    /** A dot of size x size with an icon and the caption at its foot. */
    SnapshotScopeDot(int size, const char* caption, const juce::Image& icon, bool outlined);
    ~SnapshotScopeDot() override;

    /** Watches scope at position (-1: the whole string) against compare; either may be null. */
    void bind(ncl::Cpar* scope, ncl::Cpar* compare, int position, bool alternate);
    /** Sets the caption and the number position + 1, then binds. */
    void bindWithCaption(const char* caption, ncl::Cpar* scope, ncl::Cpar* compare, int position, bool alternate);
    /** Sets both label texts, then binds. */
    void bindWithCaptionAndText(const char* caption, const char* text, ncl::Cpar* scope, ncl::Cpar* compare,
                                int position, bool alternate);

    /** Writes '+' (in) or ' ' (out) at the dot's position, or at every position of a group dot's string. */
    void setIn(bool in);
    /** A single dot whose character is '+'; false for a group dot. */
    bool isIn() const;

    int getState() const { return state; }
    int getPosition() const { return position; }
    bool isGroup() const { return position < 0; }
    bool isAlternate() const { return alternate; }
    ncl::Cpar* getScope() const { return scopeBinding.getParameter(); }
    ncl::Cpar* getCompare() const { return compareBinding.getParameter(); }
    juce::Label& getCaptionLabel() { return *captionLabel; }
    /** Null for an icon dot. */
    juce::Label* getNumberLabel() { return numberLabel.get(); }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics&) override;

private:
    void finishConstruction(int size);
    void refresh();

    std::unique_ptr<gui_modules::TextLabel> captionLabel;
    std::unique_ptr<gui_modules::TextLabel> numberLabel;
    juce::Image icon;
    int position = -1;
    int state = 0;
    bool alternate = false;
    bool outlined;
    gui_modules::ParameterBinding scopeBinding{*this, gui_modules::ParameterBinding::mainTag};
    gui_modules::ParameterBinding compareBinding{*this, gui_modules::ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SnapshotScopeDot)
};
