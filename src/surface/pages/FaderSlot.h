// One fader position of the fader-layer page: what the fader is assigned to, draggable along or off the row.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "shell/FaderLayerEdit.h"
#include "strips/ChInfoField.h"
#include "strips/DcaField.h"
#include "strips/FxParField.h"
#include "strips/MidiField.h"
#include "strips/S2BusField.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ce
{
class Cfader;
} // namespace ce

/** What a dragged slot reports to the page that shows it (page coordinates of the slot's top-left corner). */
class FaderSlotOwner
{
public:
    virtual ~FaderSlotOwner() = default;
    virtual void trackDrag(int x, int y) = 0;
    /** The slot was released carrying the assignment it last showed. */
    virtual void moveSlot(int x, int y, const app::layeredit::Assignment& carried, int sourceFader) = 0;
};

/**
    Shows one fader's source on one of five fields (or "EMPTY" under its number), refreshed whenever the fader node
    or one of its parameters changes. A drag moves the slot itself and reports where it is; the release hands the
    page the assignment the slot last showed and sends the slot home. Message thread only.
*/
class FaderSlot : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    FaderSlot(int width, int height, int index, FaderSlotOwner* page);
    ~FaderSlot() override;

    /** Shows fader (null: the empty look) and follows it. */
    void bind(ce::Cfader* fader);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    int getIndex() const { return index; }
    /** The assignment as last shown (numbers past their tables stored as 0). */
    const app::layeredit::Assignment& getAssignment() const { return shown; }

    gui_modules::TextLabel numberLabel;
    gui_modules::TextLabel emptyLabel;
    ChInfoField channelField;
    DcaField dcaField;
    S2BusField sendField;
    FxParField fxField;
    MidiField midiField;

private:
    static constexpr int faderTag = 0;

    const int index;
    FaderSlotOwner* page;
    app::layeredit::Assignment shown;
    gui_modules::ParameterBinding faderBinding{*this, faderTag};
    juce::Point<int> home;
    juce::Point<int> dragged;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderSlot)
};
