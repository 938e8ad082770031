// One tile of the input-select editor: a strip's input (MAIN/ALT) or its automatic input switching (AUTO).
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class TextLabel;
}

/**
    A 52 x 52 tile bound to one switch of a strip's input settings: "altsrc" on a MAIN/ALT tile, "srcauto" on an
    AUTO tile. It shows the switch in its colours and takes no mouse input itself, nor do its labels: the editor
    finds the tile under the pointer and writes through it.
*/
class SetupAutoEditDot : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int size = 52;

    enum class Kind
    {
        mainAlt,
        autoSwitch
    };

    /** prefix "CH" or "AUX"; index 0-based (index + 1 is shown); bound to parameter at once. */
    SetupAutoEditDot(const char* prefix, int index, ncl::Cpar* parameter, Kind kind);
    ~SetupAutoEditDot() override;

    /** The bound switch is on. */
    bool isOn() const;
    /** Writes the bound switch as the editor; a read-only switch keeps its state. */
    void setOn(bool on);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics&) override;

    Kind getKind() const { return kind; }
    juce::Colour getFill() const { return fill; }
    gui_modules::TextLabel& getPrefixLabel() { return *prefixLabel; }
    gui_modules::TextLabel& getNumberLabel() { return *numberLabel; }

private:
    const Kind kind;
    juce::Colour fill;
    std::unique_ptr<gui_modules::TextLabel> prefixLabel;
    std::unique_ptr<gui_modules::TextLabel> numberLabel;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupAutoEditDot)
};
