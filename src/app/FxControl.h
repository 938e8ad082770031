// The content of an effects window: one effects unit with its insert point, output meters and model chooser in a
// left column, and the page of its model beside them.
#pragma once

#include "app/FxModelPage.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
class Cfxunit;
class Cinsert;
} // namespace ae

/**
    Made the first time effects window unit + 1 opens and kept to the end; a reopened window is handed to it. While
    the unit sits on a strip (its "$a_chn") the column shows that strip's name, number, colour and icon, the insert's
    switch and its PRE/POST place, and, when the insert lets it (FX mode, state OK, a model), the model's page; else
    "NONE" over the model's preview picture, dimmed. The window's title and the content's height (348, or 392 for a
    page of 341 pixels or more) follow. A click on the strip's name, icon and number selects that strip. Message
    thread only.
*/
class FxControl : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr juce::uint32 selectionFrame = 0xfff0cb5c;

    struct Layout
    {
        enum Child : int
        {
            onTop,
            insertSwitch,
            name,
            number,
            position,
            meterScale,
            meters,
            fxKey,
            page,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** unit 0..15; page: the model page container it shows (the program's effects pages). */
    FxControl(int unit, juce::DocumentWindow* window, std::unique_ptr<FxModelPage> page);
    ~FxControl() override;

    /** The window it shows in now (null: none). */
    void setWindow(juce::DocumentWindow* window);

    /** The full refresh: insert point, page, and the window's title and content size. */
    void refresh();

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    juce::Component* childAt(int child, int n = 0);

    int getUnit() const { return unit; }
    /** The strip 0..75 the unit sits on, or -1. */
    int insertedStrip() const;
    /** Whether it draws the frame of the selected strip. */
    bool showsSelectionFrame() const;
    /** The preview frame drawn while not inserted: the model number, or -1 for none. */
    int previewFrame() const;
    juce::Colour getStripColour() const { return stripColour; }
    int getStripIcon() const { return stripIcon; }

    gui_modules::TextLabel& getNameLabel() { return nameLabel; }
    gui_modules::TextLabel& getNumberLabel() { return numberLabel; }
    gui_modules::OnOffSwitch& getInsertSwitch() { return *insertSwitch; }
    gui_modules::MultiSwitch& getPositionSwitch() { return *positionSwitch; }
    gui_modules::IconButton& getFxKey() { return *fxKey; }
    FxModelPage& getPage() { return *page; }
    gui_modules::Meter& getMeter(int side) { return *meters[(size_t) side]; }

private:
    ae::Cfxunit* fxUnit() const;
    void showInsertPoint();
    void showModelChooser();
    void followOnTop();
    void bindStrip(ae::Cchannel* shown);

    const int unit;
    /** Nulls itself when the window closes. */
    juce::Component::SafePointer<juce::DocumentWindow> window;
    ae::Cchannel* strip = nullptr;
    ae::Cinsert* insert = nullptr;
    int stripIcon = 0;
    juce::Colour stripColour{0xff000000};

    std::unique_ptr<gui_modules::IconButton> pin;
    std::unique_ptr<gui_modules::OnOffSwitch> insertSwitch;
    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;
    std::unique_ptr<gui_modules::MultiSwitch> positionSwitch;
    std::unique_ptr<gui_modules::MeterScale> meterScale;
    std::array<std::unique_ptr<gui_modules::Meter>, 2> meters;
    std::unique_ptr<gui_modules::IconButton> fxKey;
    std::unique_ptr<FxModelPage> page;
    // Last, so that it goes first: its callbacks reach the widgets above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxControl)
};
