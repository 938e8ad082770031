// The editor's standard parameter strip: name and value above a bar drawn in one of thirteen display modes.
#pragma once

#include "gui_modules/ControlElement.h"

namespace ae
{
class Ccards;
}

namespace ncl
{
class ConnectionState;
}

namespace gui_modules
{
/**
    A ControlElement dragged horizontally, with the value editor on a right-click or a still hold. barLength holds
    the value in pixels (0 to W - 11 in most modes) and the mode decides the drawing:

        0  bar from the left with a start tick        7  position dot; with a range parameter, of 0..its index - 1
        1  bar from the value to the right end        8  as 0, with a mark at 77 %
        2  bar from the centre                        9  16 segments, the one of the step index lit (W 170 or 144)
        3  symmetric spread (red when narrowing)      10 as 8 without the track and without labels
        4  width display                              11, 12  nothing
        5  position dot with a centre tick
        6  position dot

    Without a parameter it is hidden. A custom-control encoder (customControl) bound to an SD slot's elapsed time
    sends the slot to that time on release while the editor is connected: its builder hands it the card node and
    the connected flag (setCardLocate).
*/
class Encoder : public ControlElement
{
public:
    /** The display modes of the table above. */
    enum Mode : int
    {
        fromLeft = 0,
        fromRight = 1,
        fromCentre = 2,
        spread = 3,
        widthDisplay = 4,
        dotWithTick = 5,
        dot = 6,
        rangedDot = 7,
        fromLeftWithMark = 8,
        segments = 9,
        bareFromLeftWithMark = 10,
        noBar = 11,
        /** The highest display mode; setParameter keeps the current mode for a larger one. */
        lastMode = 12
    };

    Encoder(int width, int height, int mode, ncl::Cpar* par);

    /**
        Binds par with mode (kept when above 12). With par it shows at once, titled title (else par's label, else
        its key) and visible; without, it is hidden. hideValue and mode 10 hide the value, mode 10 the title.
    */
    void setParameter(ncl::Cpar* par, int mode, bool hideValue, const char* title);

    /** The parameter whose step index sets the range of mode 7; refreshes once at once. */
    void setRangeParameter(ncl::Cpar* par);
    ncl::Cpar* getRangeParameter() const { return rangeBinding.getParameter(); }

    /** Colour of the bar and of the value text; refreshes. */
    void setValueColour(juce::uint32 colour);

    /** The card node whose slots a custom-control encoder locates, and the connected flag; null: never locates. */
    void setCardLocate(ae::Ccards* cardNode, const ncl::ConnectionState* connectedFlag);

    /** Removes every c from the title, cut to 15 characters first, and trims spaces; nothing when c is absent. */
    void stripTitleChar(char c);

    /** The bar length of a step for the mode and width (mode 7 with a range of m: (W - 10) x index / m). */
    static int barLengthFor(const ncl::Cpar& par, int mode, int width, const ncl::Cpar* range);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void resized() override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int mode = 0;
    bool customControl = false;
    juce::Label valueLabel;
    juce::Label titleLabel;
    juce::Rectangle<float> outline;
    int barLength = 0;
    juce::Colour valueColour;

private:
    /** Sends an SD slot to its elapsed time when this encoder shows that slot's "etime". */
    void locateCard();

    ParameterBinding rangeBinding{*this, ParameterBinding::secondTag};
    ae::Ccards* cards = nullptr;
    const ncl::ConnectionState* connection = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Encoder)
};
} // namespace gui_modules
