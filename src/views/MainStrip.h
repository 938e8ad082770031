// One of the four main sends of the selected strip on the channel editor's main sends page: the main's look, the
// send's level, ON and PRE.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Fader.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cchmain;
} // namespace ae

/**
    The send of the selected strip to main index 0..3. The main sends view calls refresh at every selection; the
    strip hides itself while a main or matrix (which have no main sends) is selected. Its fader's level colour shows
    the send's state: red while on and pre, blue while on and post, grey while off. Message thread only.
*/
class MainStrip : public juce::Component
{
public:
    struct Layout
    {
        enum Child : int
        {
            nameTag,
            mainName,
            preButton,
            fader,
            onButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };
    static constexpr int width = 60;
    static constexpr int height = 384;
    static constexpr juce::uint32 preColour = 0xfff25056;
    static constexpr juce::uint32 postColour = 0xff4a90e2;

    /** selection: the editor-local "selidx", read at each refresh. */
    MainStrip(int w, int h, int mainIndex, ncl::Cpar& selection);

    /** Follows the selected strip: binds its send to this main, or hides for a main or matrix. */
    void refresh();

    int getMainIndex() const { return mainIndex; }
    juce::Colour getMainColour() const { return mainColour; }
    /** The send shown, or null. */
    ae::Cchmain* send() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n = 0);

    gui_modules::TextLabel nameTag;
    gui_modules::TextLabel mainName;
    gui_modules::TxtButton preButton;
    gui_modules::Fader fader;
    gui_modules::TxtButton onButton;

private:
    ae::Cchannel* mainNode() const;
    void showSendState();
    void showMainName();

    const int mainIndex;
    ncl::Cpar& selection;
    juce::Colour mainColour;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainStrip)
};
