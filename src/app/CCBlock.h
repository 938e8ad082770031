// One block of a custom-control window: its encoder and two buttons as the shown user-control layer assigns them,
// lit by the runtime, pressed and tapped through it.
#pragma once

#include "gui_modules/AssignButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "models/TapTempo.h"
#include "surface/UserControlRuntime.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ce
{
class CuserControlBlock;
class CuserControlElement;
} // namespace ce

/**
    A 154 x 196 block: a title and an encoder (in the layers with encoders), an upper and a lower button, each with a
    name and a value line, and for an FXPAR button on a stepped effects parameter an encoder of its own in the
    button's place. It shows block b of the layer its window shows (the console mirror's) and follows the block's
    nodes, the selected strip and the runtime's lights. A press on a button triggers the runtime's control and, timed
    by the clock, measures a tap tempo for it; the tapped key then flashes on the audio engine's 50 ms tick, which
    the block hears only while a key flashes. Message thread only.
*/
class CCBlock : public juce::Component
{
public:
    static constexpr int width = 154;
    static constexpr int height = 196;
    static constexpr int buttonCount = 2;
    static constexpr juce::uint32 flashColour = 0xfffac536;

    /** The children as the block's placement table names them. */
    struct Layout
    {
        enum Child : int
        {
            title,
            encoder,
            upperExtraEncoder,
            lowerExtraEncoder,
            upperButton,
            lowerButton,
            upperName,
            upperValue,
            lowerName,
            lowerValue,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** A millisecond clock; tests pass their own. */
    using Clock = std::function<int64_t()>;

    /** Block 0..3 of window index 0..3, shown from the runtime's section block. */
    CCBlock(int block, int index, sfc::UserControlRuntime& runtime);
    ~CCBlock() override;

    /** The window shows another layer or assignment: rebinds to the block, clears the taps and shows it again. */
    void refresh();

    void setClock(Clock clock);

    /** One 50 ms tick: the flashing keys light and go dark by their periods. */
    void tick();

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0);

    int getBlock() const { return block; }
    /** The layer position the window shows. */
    int layerPosition() const;
    juce::Colour getBlockColour() const { return blockColour; }
    /** Button 0 (upper) or 1 (lower). */
    gui_modules::AssignButton& button(int k) { return *buttons[(size_t) k]; }
    gui_modules::TextLabel& nameLabel(int k) { return *names[(size_t) k]; }
    gui_modules::TextLabel& valueLabel(int k) { return *values[(size_t) k]; }
    gui_modules::Encoder& extraEncoder(int k) { return *extraEncoders[(size_t) k]; }
    gui_modules::Encoder& getEncoder() { return *encoder; }
    gui_modules::TextLabel& getTitle() { return title; }
    const ae::TapMeter& tapMeter(int k) const { return taps[(size_t) k]; }
    const ae::KeyFlash& keyFlash(int k) const { return flashes[(size_t) k]; }
    /** Whether the block hears the 50 ms tick now. */
    bool isTicking() const;

private:
    ce::CuserControlBlock* blockNode() const;
    ce::CuserControlElement* element(int e) const;
    sfc::UserControlRuntime::Control* control(int k) const;

    void showBlock();
    void showEncoder(const ce::CuserControlElement* encoderElement);
    void showButton(int k);
    void showLight(int k);
    void setFlashes();
    void followFlashing();
    void followOnTop();
    void colourButton(int k, juce::Colour colour);
    /** The button a point lies in, when it is shown: 0 upper, 1 lower, -1 none. */
    int buttonAt(juce::Point<int> point) const;

    const int block;
    const int index;
    sfc::UserControlRuntime& runtime;
    juce::Colour blockColour{0xff000000};
    Clock clock;

    gui_modules::TextLabel title;
    std::unique_ptr<gui_modules::Encoder> encoder;
    std::array<std::unique_ptr<gui_modules::Encoder>, buttonCount> extraEncoders;
    std::array<std::unique_ptr<gui_modules::AssignButton>, buttonCount> buttons;
    std::array<std::unique_ptr<gui_modules::TextLabel>, buttonCount> names;
    std::array<std::unique_ptr<gui_modules::TextLabel>, buttonCount> values;
    std::array<int, buttonCount> flashPeriods{};
    std::array<ae::TapMeter, buttonCount> taps;
    std::array<ae::KeyFlash, buttonCount> flashes;
    // Last, so that it goes first: its callbacks reach the widgets above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CCBlock)
};
