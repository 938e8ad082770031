// The channel picker: all 76 strips as small boxes with name, colour, icon, number and meters; a click writes the
// strip into a target parameter, or, for a DCA or mute group, toggles the strip's membership.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class AlertWin;

namespace ae
{
class Cchannel;
class CparTag;
class Cgroup;
} // namespace ae

/** What a picker that collects several strips (the fader-layer channel picker) hears of its boxes. */
class ChannelSelectHost
{
public:
    /** index 0..75 a strip, 76..91 a DCA; selected: the box's new state. */
    virtual void channelToggled(int index, bool selected) = 0;

protected:
    ~ChannelSelectHost() = default;
};

/**
    One strip as a 96 x 56 box: its active colour, name and icon, its number, and (without a host) its meter pair.
    A click goes to the host when there is one, toggles the group's tag in group mode, else writes the strip into
    the enclosing picker's target by its mode and closes the picker. Message thread only.
*/
class ChannelSelBox : public juce::Component
{
public:
    static constexpr int width = 96;
    static constexpr int height = 56;

    ChannelSelBox(int stripIndex, ae::Cgroup* group, int mode, ChannelSelectHost* host);
    ~ChannelSelBox() override;

    /** Shows strip 0..75: rebinds the five nodes it shows, the meters and the labels, and repaints. */
    void setChannel(int stripIndex);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getStripIndex() const { return stripIndex; }
    bool isSelected() const { return selected; }
    /** The host's mark, set without telling the host (the host draws it). */
    void setSelected(bool on) { selected = on; }
    juce::Colour getColour() const { return colour; }
    int getIcon() const { return icon; }
    bool hasAltSource() const { return altPresent; }
    bool isAltOn() const { return altOn; }
    /** The strip selects a source and none is set: the name bar is drawn darkened. */
    bool hasNoSource() const;

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;

private:
    void showColour();
    void showName();
    void showIcon();
    void showAltSource();

    ChannelSelectHost* host;
    ae::Cgroup* group;
    ae::Cchannel* strip = nullptr;
    juce::Colour colour;
    int icon = 0;
    bool altPresent = false;
    bool altOn = false;
    const int mode;
    bool selected = false;
    int stripIndex = 0;
    std::unique_ptr<gui_modules::Meter> meterL;
    std::unique_ptr<gui_modules::Meter> meterR;
    // Last, so that it goes first: its callbacks reach the labels and the look above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSelBox)
};

/**
    One DCA group as a box like ChannelSelBox: its colour, name, icon and number, and without a host its two meters.
    With direct write (and no host) a click writes the DCA's entry of the console's "mfdr" and closes the picker;
    with a host it tells the host (index 76 + dca).
*/
class DcaSelBox : public juce::Component
{
public:
    DcaSelBox(int dca, ChannelSelectHost* host, bool directWrite);
    ~DcaSelBox() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getDca() const { return dca; }
    bool isSelected() const { return selected; }
    /** The host's mark, set without telling the host (the host draws it). */
    void setSelected(bool on) { selected = on; }
    /** The meter pair of a box without host; null with one. */
    gui_modules::Meter* getMeter(int side) const { return side == 0 ? meterL.get() : meterR.get(); }

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;

private:
    const int dca;
    ChannelSelectHost* host;
    const bool directWrite;
    bool selected = false;
    std::unique_ptr<gui_modules::Meter> meterL;
    std::unique_ptr<gui_modules::Meter> meterR;
    // Last, so that it goes first: its callbacks reach the labels above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaSelBox)
};

/** A group member besides the strips (a monitor output), 64 x 48: its caption, and an amber outline while member. */
class GAspecialElement : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    GAspecialElement(ae::CparTag* tags, ae::Cgroup* group, const char* caption, const char* subCaption,
                     juce::Colour colour);
    ~GAspecialElement() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void listenCallback(int tag, ncl::Cnode* node) override;

    bool isMember() const { return member; }

private:
    ae::CparTag* tags;
    ae::Cgroup* group;
    const juce::String caption;
    const juce::String subCaption;
    const juce::Colour colour;
    bool member = false;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(GAspecialElement)
};

/**
    The picker, made per use and owned by the call-out box that shows it. Modes: 0 select a channel (target
    "selidx" unless set), 1 copy source (the copy tool sets its source parameter as target), 2 main fader (target
    "mfdr"; adds the 16 DCA boxes), 3 direct input (target = strip + 1, 0 off; adds "OFF"); with a group (DCA or
    mute group) each click toggles a strip's membership and the picker stays open. Message thread only.
*/
class ChannelSelect : public juce::Component, public juce::Button::Listener
{
public:
    enum Mode
    {
        selectChannel = 0,
        copySource = 1,
        mainFader = 2,
        directInput = 3
    };
    /** The boxes: one per strip in strip order, then DCA d's box at firstDcaBox + d. */
    static constexpr int firstDcaBox = console::strips::count;
    static constexpr int boxCount = firstDcaBox + console::dcaCount;

    ChannelSelect(ae::Cgroup* group, int mode);
    ~ChannelSelect() override;

    /** Rebinds the target and repaints at once. */
    void setTarget(ncl::Cpar* target);
    ncl::Cpar* getTarget() const;
    int getMode() const { return mode; }
    ae::Cgroup* getGroup() const { return ownerGroup; }

    /** Writes index into the target (editor source, not forced) and closes the picker. */
    void choose(int index);
    /** Ends the call-out box's modal state, which closes and deletes the picker. */
    void close();

    /** The box the current choice outlines: 0..75 a strip, 76..91 a DCA; -1 none. */
    int currentChoice() const;

    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

    ChannelSelBox& getBox(int strip) { return *static_cast<ChannelSelBox*>(boxes[(size_t) strip].get()); }
    DcaSelBox* getDcaBox(int dca) { return static_cast<DcaSelBox*>(boxes[(size_t) (firstDcaBox + dca)].get()); }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::TxtButton* getOffButton() { return offButton.get(); }
    gui_modules::ActionButton* getUnassignButton() { return unassignButton.get(); }
    AlertWin* getGroupAlert() { return groupAlert.get(); }
    GAspecialElement* getSpecialElement(int monitor)
    {
        return monitor == 0 ? phonesElement.get() : speakersElement.get();
    }

private:
    void removeGroupEverywhere();
    void showTarget();
    /** Lights "OFF" (direct input) or "SOURCE OFF" (main fader) while the target stands at 0. */
    void showOffChoice();
    /** Membership changed elsewhere shows on the first tick and then every sixth (600 ms). */
    void followTick();

    std::unique_ptr<GAspecialElement> phonesElement;
    std::unique_ptr<GAspecialElement> speakersElement;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    ae::Cgroup* ownerGroup;
    std::unique_ptr<gui_modules::ActionButton> unassignButton;
    std::unique_ptr<gui_modules::TxtButton> offButton;
    std::unique_ptr<AlertWin> groupAlert;
    int tickCountdown = 0;
    const int mode;
    std::array<std::unique_ptr<juce::Component>, boxCount> boxes;
    // Last, so that it goes first: its callbacks reach the keys above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSelect)
};
