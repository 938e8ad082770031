// The EQ/RTA settings overlay of the equaliser, filter and channel setup views: a dimmed layer over the view with a
// box of the analyser's settings and, in the channel EQ view, the types of the lowest and highest EQ band.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Built once by its view as a hidden child over the whole view, bound at construction to the display, colour and
    tap parameters the view hands it and to the analyser's settings of the audio engine's RTA configuration. The
    view shows it while the settings-overlay parameter is 1; CLOSE or a click on the dimmed area outside the box
    writes 0 there. Every switch writes its parameter at once, with the editor as source. Message thread only.
*/
class EqSetup : public juce::Component, public juce::Button::Listener
{
public:
    /** The constructor's mode: the channel EQ view's form, with the band types, or every other view's. */
    enum Mode : int
    {
        otherView = 0,
        channelEqView = 1
    };
    /** Size of a channel view, over which the overlay lies until its view sizes it. */
    static constexpr int viewWidth = 1206;
    static constexpr int viewHeight = 438;
    static constexpr int boxX = 272;
    static constexpr int boxWidth = 460;
    static constexpr juce::uint32 tapColour = 0xff01b23e;
    static constexpr juce::uint32 autoGainColour = 0xfff0cb5c;

    /** Where the children go: one form per mode and tap row, worked out from the box's rows. */
    struct Layout
    {
        enum Child : int
        {
            title,
            closeKey,
            lowBand,
            highBand,
            sourceLabel,
            sourceSwitchWide,
            sourceSwitchNarrow,
            rangeLabel,
            rangeSwitch,
            decayLabel,
            decaySwitch,
            detectorLabel,
            detectorSwitch,
            autoGainLabel,
            autoGainSwitch,
            gainEncoder,
            sizeModeButton,
            colourButton,
            childCount
        };
        /** The tap row: none, a two-step switch 128 wide, a three-step switch 192 wide. */
        enum Source : int
        {
            noSource,
            narrowSource,
            wideSource,
            sourceKinds
        };
        struct Form
        {
            gui_modules::Placement rows[childCount];
        };
        /** The form of a mode (0 or 1) and tap row. */
        static const Form& formOf(int mode, int source);
    };

    /** tapPar may be null (no "RTA SOURCE" row); mode 1 is the channel EQ view's. */
    EqSetup(ncl::Cpar* displayPar, ncl::Cpar* colourPar, ncl::Cpar* tapPar, int mode);
    ~EqSetup() override;

    /** The box's top and height in this mode. */
    int getBoxY() const;
    int getBoxHeight() const;
    juce::Rectangle<int> getBox() const { return {boxX, getBoxY(), boxWidth, getBoxHeight()}; }
    const Layout::Form& form() const;

    /** Shows the band types of the selected strip's EQ, or hides them under a model of its own (mode 1). */
    void showBands();

    /** Opens the band-type list of an outer band at button: one row per type of band (none without a band). */
    static void openBandTypeList(juce::Component& button, ncl::Cpar* band);

    void buttonClicked(juce::Button* button) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel titleLabel;
    std::unique_ptr<gui_modules::IconButton> closeKey;
    std::unique_ptr<gui_modules::MultiButton> lowBand;
    std::unique_ptr<gui_modules::MultiButton> highBand;
    std::unique_ptr<gui_modules::TextLabel> sourceLabel;
    std::unique_ptr<gui_modules::MultiSwitch> sourceSwitch;
    std::unique_ptr<gui_modules::TextLabel> rangeLabel;
    std::unique_ptr<gui_modules::MultiSwitch> rangeSwitch;
    std::unique_ptr<gui_modules::TextLabel> decayLabel;
    std::unique_ptr<gui_modules::MultiSwitch> decaySwitch;
    std::unique_ptr<gui_modules::TextLabel> detectorLabel;
    std::unique_ptr<gui_modules::MultiSwitch> detectorSwitch;
    std::unique_ptr<gui_modules::TextLabel> autoGainLabel;
    std::unique_ptr<gui_modules::OnOffSwitch> autoGainSwitch;
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::unique_ptr<gui_modules::MultiButton> sizeModeButton;
    std::unique_ptr<gui_modules::MultiButton> colourButton;

private:
    /** The selected strip's EQ band parameter "leq" or "heq" while its model is the standard one, else null. */
    static ncl::Cpar* bandParameter(const char* key);
    void openBandList(gui_modules::MultiButton& button, const char* key);
    void closeOverlay(bool withPageOverlay);
    /** The keys the overlay listens to; the band keys are null outside the channel EQ view. */
    std::array<juce::Button*, 5> keys() const;

    const int mode;
    const int source;
    ncl::Cpar* const displayPar;
    ncl::Cpar* const colourPar;
    // Last, so that it goes first: its callbacks reach the band buttons.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqSetup)
};
