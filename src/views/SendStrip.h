// One column of the channel editor's sends view: a send of the selected strip to one bus or matrix, and the warning
// mark of a bus's send to itself.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Fader.h"
#include "gui_modules/Pan.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cchsend;
} // namespace ae

/** The red mark over a column's ON switch where a bus's send to itself is on: outline and warning triangle. */
class SendWarnOvl : public juce::Component
{
public:
    static constexpr juce::uint32 colour = 0xfff25056;

    SendWarnOvl();
    void paint(juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendWarnOvl)
};

/**
    Column index 0..15 of the sends view. The view calls setSend at every selection or page change; the column then
    reads the selected strip from "selidx" and shows its send c to destination d (bus page: c = d = index; matrix
    page: matrix index mod 8). Channels and aux channels show a full send (tap mode captions, pan, pan link, level,
    ON); buses and mains a simple one (level, ON, PRE); a bus has no send to itself, so its own column shows only
    the header, and the warning mark when that send is on all the same. A press on the upper part (y 0..127) of a
    channel's or aux's column opens the send's options at the pan circle. Message thread only.
*/
class SendStrip : public juce::Component
{
public:
    struct Layout
    {
        enum Child : int
        {
            destinationCaption,
            nameCaption,
            groupCaption,
            tapCaption,
            postCaption,
            panCircle,
            panLinkCaption,
            monoCaption,
            preSwitch,
            levelFader,
            onSwitch,
            warningMark,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };
    static constexpr int width = 60;
    /** Presses above this y open the send options. */
    static constexpr int lastOptionsY = 127;

    /** selection: the editor-local "selidx", read at each setSend. */
    SendStrip(int w, int h, int index, ncl::Cpar& selection);

    /** Re-targets the column at the selected strip's send for the bus page or the matrix page. */
    void setSend(bool matrixPage);

    int getIndex() const { return index; }
    /** The send slot 0..23 and destination 0..27 shown. */
    int getSendNumber() const { return sendNumber; }
    int getDestination() const { return destination; }
    juce::Colour getHeaderColour() const { return headerColour; }
    /** Whether the selected strip has send c. */
    bool hasSend() const { return send() != nullptr; }

    juce::Component* childAt(int child, int n = 0);

    gui_modules::TextLabel destinationCaption;
    gui_modules::TextLabel nameCaption;
    gui_modules::TextLabel groupCaption;
    gui_modules::TextLabel tapCaption;
    gui_modules::TextLabel postCaption;
    gui_modules::TextLabel panLinkCaption;
    gui_modules::TextLabel monoCaption;
    gui_modules::Pan pan;
    gui_modules::TxtButton preSwitch;
    gui_modules::Fader fader;
    gui_modules::TxtButton onSwitch;
    SendWarnOvl warning;

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        colourTag,
        nameTag,
        onTag,
        modeTag,
        panLinkTag
    };

    ae::Cchsend* send() const;
    bool inputStrip() const;
    void showFullSend(ae::Cchannel& target);
    void showSimpleSend(ae::Cchannel& target, bool usable);
    void bindDestination(ae::Cchannel* target);
    void onChanged();
    void modeChanged();
    void panLinkChanged();
    void headerColourChanged();
    void destinationNameChanged();

    const int index;
    ncl::Cpar& selection;
    ae::Cchannel* strip = nullptr;
    int sendNumber = 0;
    int destination = 0;
    bool matrixPage = false;
    juce::Colour headerColour;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendStrip)
};
