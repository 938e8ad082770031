// The editor's standard parameter strip: name and value above a bar drawn in one of thirteen display modes.
#include "gui_modules/Encoder.h"

#include "ae/Ccards.h"
#include "gui_modules/CornerMarks.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
constexpr juce::uint32 labelColour = 0xfff0f0f0;
constexpr juce::uint32 narrowingColour = 0xffe02040;
/** Encoders at least this wide get 18-point labels, narrower ones 16. */
constexpr int wideEncoder = 160;
/** The height of the custom-control encoders, which draw a frame. */
constexpr int framedHeight = 120;

/** The dot's left edge for a bar length on a W-wide encoder. */
int dotX(int width, int length)
{
    // The scaling keeps the 8-pixel dot over the track. With W 170, length 0 gives 4 + 1 = 5, the
    // track's left end; the longest length, 159, gives 156 + 1 = 157, so the dot ends at 165,
    // where the track ends too.
    return (int) ((float) (width - 17) * ((float) length / (float) (width - 10)) + 4.0f) + 1;
}
} // namespace

Encoder::Encoder(int width, int height, int modeIn, ncl::Cpar* par)
    : ControlElement(width, height, par, encoderBar, withValuePopup),
      outline(0.0f, 0.0f, (float) width, (float) framedHeight), valueColour(paletteColour(grey8))
{
    const auto font = arialFont(width < wideEncoder ? 16.0f : 18.0f);
    for (auto* label : {&titleLabel, &valueLabel})
    {
        label->setFont(font);
        label->setColour(juce::Label::textColourId, juce::Colour(labelColour));
        // Presses on the text fall through to the encoder, so a drag can start on the labels as
        // well.
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
    }
    titleLabel.setJustificationType(juce::Justification::centredLeft);
    valueLabel.setJustificationType(juce::Justification::centredRight);

    setParameter(par, modeIn, false, nullptr);
    // customControl is still false here, so this lays out a plain encoder; setting the flag later
    // takes effect at the next resized().
    resized();
}

void Encoder::setParameter(ncl::Cpar* par, int modeIn, bool hideValue, const char* title)
{
    // Set before the binding, since listenCallback measures the bar by the mode. A number above 12
    // given to the constructor leaves the initial 0.
    if (modeIn <= lastMode)
        mode = modeIn;

    bindParameter(par);
    if (par != nullptr)
        titleLabel.setText(title != nullptr ? juce::String::fromUTF8(title) : parameterName(*par),
                           juce::dontSendNotification);
    else
        setVisible(false);

    // Both visibilities are worked out afresh on each call, so a rebind without hideValue brings a
    // hidden value back.
    valueLabel.setVisible(!hideValue && mode != bareFromLeftWithMark);
    titleLabel.setVisible(mode != bareFromLeftWithMark);
}

void Encoder::setRangeParameter(ncl::Cpar* par)
{
    // The range has its own binding beside the main one. listenCallback ignores its tag, so a
    // change of either parameter measures the bar again.
    rangeBinding.bind(par);
    repaint();
}

void Encoder::setValueColour(juce::uint32 colour)
{
    valueColour = juce::Colour(colour);
    if (valueLabel.isVisible())
        valueLabel.setColour(juce::Label::textColourId, valueColour);
    // Called directly to refresh at once; it reads the parameter from the binding and ignores both
    // arguments.
    listenCallback(ParameterBinding::mainTag, binding.getNode());
}

void Encoder::stripTitleChar(char c)
{
    const auto current = titleLabel.getText();
    if (current.isEmpty() || !current.containsChar((juce::juce_wchar)(unsigned char) c))
        return;

    // The title's 16-byte buffer: cut to 15 characters before c goes.
    Cstr<16> title;
    title.assign(current.toRawUTF8());
    // The search resumes at the index just removed, because the next character has moved into it:
    // in "a**b" both stars go.
    for (int at = title.indexOf(c); at >= 0; at = title.indexOf(c, at))
        title.remove(at, 1);
    title.trim(' ');
    titleLabel.setText(juce::String::fromUTF8(title.getText(), title.getLength()), juce::dontSendNotification);
}

int Encoder::barLengthFor(const ncl::Cpar& par, int mode, int width, const ncl::Cpar* range)
{
    // Here the length is no pixel count but the step index itself, which paint compares with the
    // segment numbers.
    if (mode == segments)
        return par.getIndex();
    if (mode == rangedDot && range != nullptr)
    {
        // The range's index counts the positions, so the last one is a step lower. With W 170, a
        // range index of 5 gives m = 4, and step 1 gives 160 x 1 / 4 = 40. An m of 0 returns 0
        // instead of dividing by it.
        const int m = juce::jmax(0, range->getIndex() - 1);
        return m > 0 ? (int) ((float) (width - 10) * ((float) par.getIndex() / (float) m)) : 0;
    }
    return par.getIndexScaled(width - 10);
}

void Encoder::listenCallback(int, ncl::Cnode*)
{
    const auto* par = binding.getParameter();
    if (par == nullptr)
    {
        // Without a parameter the last bar length and value text are kept.
        repaint();
        return;
    }

    barLength = barLengthFor(*par, mode, getWidth(), getRangeParameter());
    if (const auto* range = getRangeParameter(); mode == rangedDot && range != nullptr)
    {
        // A range of fewer than two positions leaves nothing to choose: the encoder goes.
        const int m = juce::jmax(0, range->getIndex() - 1);
        // Set ahead of setValue below, so that the index meets the new range and not the previous
        // one.
        if (m > 0)
            setRange(0.0, m, 1.0);
        setVisible(m > 0);
    }

    // Without a notification this refresh is not mistaken for a user's change and written back to
    // the parameter.
    setValue(par->getIndex(), juce::dontSendNotification);
    valueLabel.setText(shownValue(*par), juce::dontSendNotification);
    repaint();
}

void Encoder::resized()
{
    const int w = getWidth();
    if (customControl)
    {
        // The two boxes overlap by 8 pixels to give the title more room: at W 160 the title ends
        // at 100 and the value starts at 92. They share the space because one text is left-aligned
        // and the other right-aligned.
        titleLabel.setBounds(0, 0, w / 2 + 20, 20);
        valueLabel.setBounds(w / 2 + 12, 0, w / 2 - 12, 20);
    }
    else
    {
        titleLabel.setBounds(0, 0, w / 2 + 2, 20);
        valueLabel.setBounds(w / 2 + 2, 0, w / 2 - 2, 20);
    }
}

void Encoder::mouseUp(const juce::MouseEvent& event)
{
    if (customControl && connection != nullptr && connection->isEditorConnected())
        locateCard();
    ControlElement::mouseUp(event);
}

void Encoder::setCardLocate(ae::Ccards* cardNode, const ncl::ConnectionState* connectedFlag)
{
    cards = cardNode;
    connection = connectedFlag;
}

void Encoder::locateCard()
{
    const auto* shown = binding.getParameter();
    if (cards == nullptr || shown == nullptr)
        return;

    // The card's commands are written like any gesture: no force, the editor as source.
    struct IgnoreNotices : ncl::ClistenCallbackHandler
    {
        void listenCallback(int, ncl::Cnode*) override {}
    } ignoreNotices;
    // A separate binding carries the writes, so the encoder's own binding stays on the elapsed
    // time it displays.
    ParameterBinding command{ignoreNotices};

    for (int slot = 0; slot < ae::Ccards::slotCount; ++slot)
    {
        auto& status = cards->stat(slot);
        // The slot is recognised by the address of its etime, not by a number. A state beyond
        // statePause or a session position of 0 sends nothing.
        if (shown != &status.etime || status.state.getIndex() > ae::Czarnlive_stat::statePause ||
            status.sessionpos.getIndex() <= 0)
            continue;

        auto& control = cards->ctl(slot);
        // The time goes out before the marker command, so it is already in place when the command
        // arrives. One binding is pointed at each target in turn.
        command.bindQuietly(&control.stime);
        command.setValue(status.etime.getValue());
        command.bindQuietly(&control.gotomarker);
        command.setIndex(ae::Czarnlive_ctl::sessionStart);
    }
}

void Encoder::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int b = barLength;
    const int half = (w - 10) / 2;
    const int c = w / 2;
    const auto grey5Colour = paletteColour(grey5);
    const auto grey8Colour = paletteColour(grey8);
    const auto drawing = isEnabled() ? valueColour : grey5Colour;

    if (highlighted)
        g.fillAll(grey8Colour.withAlpha(0.25f));
    // This relies on the order of the enum: modes 0 to 8 have a track, 9 to 12 none.
    if (mode <= fromLeftWithMark)
    {
        g.setColour(grey5Colour);
        g.fillRect(5, h - 10, w - 10, 2);
    }

    auto centreTick = [&]
    {
        g.setColour(grey8Colour);
        g.fillRect(c - 1, h - 16, 2, 14);
    };

    g.setColour(drawing);
    switch (mode)
    {
        case fromLeft:
        case fromLeftWithMark:
        case bareFromLeftWithMark:
            fillRoundedBar(g, 6, h - 13, b, 8);
            // The fixed tick keeps a start visible when the bar length is 0.
            fillRoundedBar(g, 5, h - 13, 4, 8);
            if (mode != fromLeft)
            {
                g.setColour(grey8Colour);
                g.fillRect((int) ((float) w * 0.77f), h - 16, 2, 14);
            }
            break;
        case fromRight:
            // The right end stays at w - 6 while the left end follows the value: at W 170, length
            // 0 covers 4 to 164 and length 159 leaves one pixel beside the end tick.
            fillRoundedBar(g, b + 4, h - 13, w - b - 10, 8);
            fillRoundedBar(g, w - 9, h - 13, 4, 8);
            break;
        case fromCentre:
            // At W 170 the half is 80 and the centre 85: length 40 fills 45 to 85, length 120
            // fills 85 to 126.
            if (b < half)
                fillRoundedBar(g, b + 5, h - 13, half - b, 8);
            else
                fillRoundedBar(g, c, h - 13, b - half + 1, 8);
            centreTick();
            break;
        case spread:
        {
            // The distance from the middle sets the width and its sign the colour: at W 170,
            // lengths 120 and 40 both fill 45 to 125, the second in red.
            const int d = b - half;
            if (d > 0)
            {
                fillRoundedBar(g, c - d, h - 13, 2 * d, 8);
            }
            else
            {
                g.setColour(juce::Colour(narrowingColour));
                fillRoundedBar(g, c + d, h - 13, -2 * d, 8);
            }
            centreTick();
            break;
        }
        case widthDisplay:
        {
            // A longer bar length draws a narrower block. At W 170, length 0 gives 36800 / 500 =
            // 73, a block 162 wide; length 159 gives 0, leaving the minimum of 16.
            const int spreadWidth = ((w - b) * 230 - 2300) / 500;
            fillRoundedBar(g, c - spreadWidth - 8, h - 13, 2 * spreadWidth + 16, 8);
            centreTick();
            break;
        }
        case dotWithTick:
        case dot:
        case rangedDot:
            fillRoundedBar(g, dotX(w, b), h - 16, 8, 14);
            if (mode == dotWithTick)
            {
                g.setColour(isEnabled() ? grey8Colour : grey5Colour);
                g.fillRect(c - 1, h - 13, 2, 8);
            }
            break;
        case segments:
            // The segment pitch is fixed for these two widths, 10 and 8 pixels; at another width
            // nothing is drawn. An index above 15 lights no segment.
            if (w == 170 || w == 144)
            {
                for (int i = 0; i < 16; ++i)
                {
                    g.setColour(i == b ? drawing : paletteColour(grey4));
                    if (w == 170)
                        fillRoundedBar(g, 10 * i + 6, h - 16, 8, 12);
                    else
                        fillRoundedBar(g, 8 * i + 9, h - 16, 5, 12);
                }
            }
            break;
        default:
            break;
    }

    // The height alone decides on the frame, not customControl.
    if (h == framedHeight)
    {
        g.setColour(grey5Colour);
        g.drawRect(outline.reduced(1.0f), 2.0f);
    }
}
} // namespace gui_modules
