// The first field of a section strip: the input source a channel or aux channel listens to.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Csource;
} // namespace ae

/**
    Shows the source in use (the alternative one while "altsrc" is on): a bar in its colour with its name, its icon,
    its group and its number ("3/4" for a stereo pair). Buses, mains and matrices select no source and show the
    plain field; a channel without a source shows a grey bar and the clear icon. Draws only; the strip takes the
    clicks. It follows the source, the alternative switch and the active connection through three listeners.
*/
class SourceField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            groupLabel,
            numberLabel,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    SourceField(int width, int height);
    ~SourceField() override;

    /** Shows strip 0..75 (an index outside shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cchannel* getStrip() const { return strip; }
    ae::Csource* getSource() const { return source; }

    gui_modules::TextLabel groupLabel;
    gui_modules::TextLabel numberLabel;
    juce::String sourceName;

private:
    enum Tag
    {
        sourceTag = 0,
        altSourceTag = 1,
        connectionTag = 2
    };

    bool selectsSource() const;
    /** Looks the source up again from the active connection and shows it. */
    void followConnection();
    void showSource();

    ae::Cchannel* strip = nullptr;
    ae::Csource* source = nullptr;
    gui_modules::ParameterBinding sourceBinding{*this, sourceTag};
    gui_modules::ParameterBinding altSourceBinding{*this, altSourceTag};
    gui_modules::ParameterBinding connectionBinding{*this, connectionTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceField)
};
