// The lower half of a mixer column: the strip's name plate, DCA and mute-group lights, solo, the fader with the
// strip's meters, mute and the route name. It stands for whatever one fader-layer slot holds.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/Fader.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/SquaredButton.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"
#include "strips/ChInfoField.h"
#include "strips/FxParField.h"
#include "strips/MidiField.h"
#include "strips/S2BusField.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ae
{
class Cchannel;
}

/**
    How to use it: build it (after the audio-engine root exists) with its layer slot number, add it to a section,
    then either
    - call setAssignment(fader-layer slot, -1, slot number) once and let it follow the slot (fader section): CH, BUS,
      DCA, MIDI, SEND, FX and SENDS slots each show their own header and controls;
    - or call setChannel(strip 0..75) / setDca(dca 0..15) yourself (master section, with fixedFader true), or
      showEmpty(slot) for a slot left empty (surface windows).
    Rebinding drops the old listeners, binds the new ones and refreshes once; nothing polls.

    While "busmaster" names a bus, main or matrix, a strip (unless fixedFader) turns its fader into its send to that
    destination: "ON" and "SOF" show, mute and mute groups hide, the route reads "Ch5>B4" and the fader area is
    framed in the destination's colour. Message thread only.
*/
class FaderChannelStrip : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Button::Listener
{
public:
    static constexpr int dcaLights = console::dcaCount;
    static constexpr int muteGroupLights = console::muteGroupCount;

    /** The strip's children as its placement table names them (in the order they are built), and the table. */
    struct Layout
    {
        enum Child : int
        {
            slotLabel,
            emptyLabel,
            channelInfo,
            dcaInfo,
            sendInfo,
            fxParameterInfo,
            fxInfo,
            midiInfo,
            midiFader,
            soloButton,
            dcaClickArea,
            dcaButtons,
            muteGroupClickArea,
            meterLeft,
            meterRight,
            fader,
            sofLabel,
            nameLabel,
            onButton,
            muteGroupButtons,
            muteButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    FaderChannelStrip(int width, int height, int slot, bool fixedFader);
    ~FaderChannelStrip() override;

    /** Follows a fader-layer slot (`ce::Cfader`) from now on; every caller passes -1 for fixedDest. */
    void setAssignment(ncl::Cnode* faderNode, int fixedDest, int slot);
    /** Shows strip 0..75 (an index outside shows the empty slot). */
    void setChannel(int channel);
    /** Shows DCA 0..15 (16 or more: DCA 1; below 0: the empty slot). */
    void setDca(int dca);
    /** Shows the send from strip source (1-based, 77 or more counts as 1) to destination dest 0..27. */
    void setSend(int source, int dest, bool busSource);
    /** Shows parameter p of effects unit u (p below 1: the unit's mix). */
    void setFxUnit(int parameter, int unit);
    /** Shows a MIDI slot: its channel, controller and value. */
    void setMidi(ncl::Cnode* faderNode);
    /** The empty slot n: its number, "EMPTY" and an unbound fader. */
    void showEmpty(int slot);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void listenCallback(int tag, ncl::Cnode* node) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}

    /** Child n of a table row's id (n counts the lights of a row); null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    int getChannel() const { return channel; }
    int getDca() const { return dca; }
    int getSendDest() const { return sendDest; }
    int getFxUnit() const { return fxUnit; }
    int getSlot() const { return slot; }
    /** The strip or DCA the meters show (-1: none) and whether they show a DCA. */
    int getMeterSource() const { return meterSource; }
    gui_modules::Meter& getMeterLeft() { return *meterLeft; }
    gui_modules::Meter& getMeterRight() { return *meterRight; }
    ncl::Cpar* getSoloParameter() const { return soloParameter; }

    /** A DCA or mute-group light: a flat key that remembers the modifiers of its last click. */
    class TagLight : public gui_modules::SquaredButton
    {
    public:
        TagLight(const juce::String& text, juce::Colour onColour);
        void clicked(const juce::ModifierKeys& modifiers) override { lastModifiers = modifiers; }
        juce::ModifierKeys lastModifiers;
    };

    // Children, in the order they are built (later ones lie above earlier ones).
    gui_modules::TextLabel slotLabel;
    gui_modules::TextLabel emptyLabel;
    ChInfoField channelInfo;
    DcaInfoField dcaInfo;
    S2BusField sendInfo;
    FxParField fxParameterInfo;
    FxInfoField fxInfo;
    MidiField midiInfo;
    MidiFdrField midiFader;
    gui_modules::MuteSoloButton soloButton;
    gui_modules::jButton dcaClickArea;
    std::array<std::unique_ptr<TagLight>, dcaLights> dcaButtons;
    gui_modules::jButton muteGroupClickArea;
    gui_modules::Fader fader;
    juce::Label sofLabel;
    juce::Label nameLabel;
    gui_modules::MuteSoloButton onButton;
    std::array<std::unique_ptr<TagLight>, muteGroupLights> muteGroupButtons;
    gui_modules::MuteSoloButton muteButton;

    const juce::Colour backgroundColour;
    const bool fixedFader;

private:
    enum Tag
    {
        assignmentTag = -1,
        tagsTag = 0,
        levelMarkTag = 1,
        sendOnTag = 2,
        destColourTag = 3,
        meterSettingsTag = 4,
        selectionTag = 5,
        fineTag = 6,
        firstDcaColourTag = 10
    };

    void addModeChildren();
    void buildSolo();
    void buildDcaLights();
    void buildFader();
    void buildNameLabels();
    void buildSendAndMuteKeys();
    /** The keys whose clicks the strip handles: solo, the two click areas and the lights. */
    std::vector<juce::Button*> keys();
    /** The bindings the strip holds for its whole life: its slot's tags, the editor's settings, the DCA colours. */
    void bindForLife();
    /** Builds a run of lights, lit in colourOf(k), added hidden. */
    template <size_t N, typename ColourOf>
    void addLights(std::array<std::unique_ptr<TagLight>, N>& lights, ColourOf colourOf);
    juce::Rectangle<int> boundsOf(Layout::Child child) const;
    /** The fader's drag distance for its whole range: its height, doubled while "fdrfine" is on. */
    void followFineMode();

    void applyAssignment();
    void followDestinationColour();
    void showTags();
    /** Hides every header and control of the channel, DCA, send, effects and MIDI modes. */
    void hideModeChildren();
    void showChannelFader(ae::Cchannel& strip);
    /** The meters show strip m (or DCA d when dcaMeters) with the surface meter tap of its kind; -1 none. */
    void bindMeters(int source, bool dcaMeters);
    void layoutMeters();
    /** The effects and MIDI modes: no solo, no strip fader and no meters; their own fields stand in. */
    void showWithoutSoloOrMeters();
    /** Rebuilds both meters when their slot changes (a meter's slot is fixed when it is built). */
    void useMeterSlot(int meterSlot);
    void clickSolo();
    void openTagEditorAt(juce::Component& target);

    int channel = -1;
    int dca = -1;
    int sendDest = -1;
    int fxUnit = -1;
    bool sendFromSource = true;
    int fixedDest = -1;
    int slot = 0;
    bool metersShown = false;
    int meterSource = -1;
    bool meterOfDca = false;
    ncl::Cpar* soloParameter = nullptr;

    std::unique_ptr<gui_modules::Meter> meterLeft;
    std::unique_ptr<gui_modules::Meter> meterRight;

    gui_modules::ParameterBinding assignmentBinding{*this, assignmentTag};
    gui_modules::ParameterBinding tagsBinding{*this, tagsTag};
    gui_modules::ParameterBinding levelMarkBinding{*this, levelMarkTag};
    gui_modules::ParameterBinding sendOnBinding{*this, sendOnTag};
    gui_modules::ParameterBinding busMasterBinding{*this, sendOnTag};
    gui_modules::ParameterBinding destColourBinding{*this, destColourTag};
    gui_modules::ParameterBinding soloLedBinding{*this, destColourTag};
    gui_modules::ParameterBinding meterTapBinding{*this, meterSettingsTag};
    gui_modules::ParameterBinding stereoBinding{*this, meterSettingsTag};
    gui_modules::ParameterBinding selectionBinding{*this, selectionTag};
    gui_modules::ParameterBinding fineBinding{*this, fineTag};
    std::array<std::unique_ptr<gui_modules::ParameterBinding>, dcaLights> dcaColourBindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderChannelStrip)
};
