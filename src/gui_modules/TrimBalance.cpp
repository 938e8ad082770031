// The trim and balance strip of the input view.
#include "gui_modules/TrimBalance.h"

#include "gui_modules/GraphSupport.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/ValueEditor.h"
#include "models/graphs/ControlGeometry.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
// Shows a strip's trim and balance as a tilting line with two knobs, and turns mouse gestures into
// writes of the two parameters. setChannel binds both; their changes arrive in listenCallback,
// which stores the pixel positions that paint draws from. mouseDown picks the trim or the balance
// by the height of the press, and dragging, double-click and the value editor keep to that choice
// until the next press. The wheel chooses by modifier instead.
constexpr bool positionNotStepScaled = false;

// Listed from top to bottom, and the balance texts from left to right; the counts must match the
// label arrays and the loops that fill them.
const char* const scaleTexts[] = {"18", "12", "6", "0 dB", "-6", "-12", "-18"};
const char* const balanceScaleTexts[] = {"-9 dB", "0 dB", "+9 dB"};

/** A setting of a strip's input node: the audio engine keeps them in its "set" child. */
ncl::Cnode* inputSetting(ncl::Cnode& input, const char* key)
{
    // A direct child wins over one of the same name under "set"; the result is null when neither
    // place has the key.
    if (auto* direct = input.findChild(key))
        return direct;
    auto* settings = input.findChild("set");
    return settings != nullptr ? settings->findChild(key) : nullptr;
}

juce::String formatted(const char* prefix, const ncl::Cpar& par)
{
    // Decoded as UTF-8 because juce::String's plain char constructor, used for the prefix, is
    // meant for ASCII only.
    Cstr<32> text;
    par.formatValue(text, true, true, false);
    return juce::String(prefix) + juce::String::fromUTF8(text.getText());
}
} // namespace

TrimBalance::TrimBalance(int width, int height, ncl::Cnode*)
{
    for (int i = 0; i < 7; ++i)
    {
        styleGraphLabel(scaleLabels[i], 12.0f, juce::Font::plain, juce::Justification::centred, paletteColour(grey6),
                        scaleTexts[i]);
        addAndMakeVisible(scaleLabels[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        styleGraphLabel(balanceScaleLabels[i], 12.0f, juce::Font::plain, juce::Justification::centred,
                        paletteColour(grey6), balanceScaleTexts[i]);
        // A juce::Label's default border takes 5 pixels on each side, which would leave only 20 of
        // the 30 for the text.
        balanceScaleLabels[i].setBorderSize(juce::BorderSize<int>(0));
        addAndMakeVisible(balanceScaleLabels[i]);
    }
    styleGraphLabel(trimLabel, 14.0f, juce::Font::plain, juce::Justification::centredLeft, paletteColour(grey4),
                    "TRIM");
    addAndMakeVisible(trimLabel);
    styleGraphLabel(balanceLabel, 14.0f, juce::Font::plain, juce::Justification::centredRight, paletteColour(grey4),
                    "BAL");
    addAndMakeVisible(balanceLabel);
    // Added without being made visible: it only supplies the screen bounds that the trim's value
    // editor points at.
    addChildComponent(anchor);
    setSize(width, height);
}

TrimBalance::~TrimBalance()
{
    stopTimer();
}

void TrimBalance::setChannel(ncl::Cnode* strip)
{
    auto* input = strip != nullptr ? strip->findChild("in") : nullptr;
    if (input == nullptr)
        return;
    // The bindings carry different tags, by which listenCallback tells the trim from the balance.
    trimBinding.bind(inputSetting(*input, "trim"));
    balanceBinding.bind(inputSetting(*input, "bal"));
}

void TrimBalance::listenCallback(int tag, ncl::Cnode* node)
{
    auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return;

    // The stored positions are scaled to the size at this moment, so the control needs its size
    // before a channel is bound.
    const int w = getWidth();
    const int h = getHeight();
    if (tag == ParameterBinding::mainTag)
    {
        const int scaled = par->getIndexScaled(graphs::trimSteps(h));
        trimPosition = (float) scaled;
        trimLabel.setColour(juce::Label::textColourId,
                            paletteColour(scaled == graphs::trimSteps(h) / 2 ? grey4 : grey6));
        trimLabel.setText(formatted("TRIM: ", *par), juce::dontSendNotification);
    }
    else
    {
        // The middle step counts as centred and gets the quiet grey: with a width of 274 that is
        // (274 - 60) / 2 = 107, drawn at x 137, half the width.
        const int scaled = par->getIndexScaled(graphs::balanceSteps(w));
        balancePosition = (float) scaled;
        balanceLabel.setColour(juce::Label::textColourId,
                               scaled == (w - 60) / 2 ? paletteColour(grey4) : paletteColour(paletteBlue));
        balanceLabel.setText(formatted("BAL: ", *par), juce::dontSendNotification);
    }
    repaint();
}

void TrimBalance::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // Each label's middle, 30 + 40 * i, is also the middle of the 2-pixel tick that paint draws at
    // 29 + 40 * i; change both together.
    for (int i = 0; i < 7; ++i)
        scaleLabels[i].setBounds(0, 23 + 40 * i, 30, 14);
    balanceScaleLabels[0].setBounds(15, h - 22, 30, 20);
    balanceScaleLabels[1].setBounds(w / 2 - 15, h - 22, 30, 20);
    // Halving and doubling drops an odd pixel, so a width of 275 places this label as 274 does,
    // centred at 244.
    balanceScaleLabels[2].setBounds((w / 2) * 2 - 45, h - 22, 30, 20);
    trimLabel.setBounds(29, 6, 98, 16);
    balanceLabel.setBounds(w - 127, 6, 98, 16);
    // Centred on h - 72, the border between the trim and balance areas.
    anchor.setBounds(w / 2 - 2, h - 74, 4, 4);
}

ncl::Cpar* TrimBalance::pressedParameter() const
{
    return which ? balanceBinding.getParameter() : trimBinding.getParameter();
}

void TrimBalance::mouseDown(const juce::MouseEvent& e)
{
    which = graphs::inBalanceArea(e.y, getHeight());
    // Every press keeps its own position, so that whatever a drag that follows does, it moves by the pointer's
    // movement since the press.
    const auto screen = e.getScreenPosition();
    lastScreenX = screen.x;
    lastScreenY = screen.y;

    // Ctrl is tested first, so Ctrl with the right button resets the value instead of opening the
    // editor.
    if (e.mods.isCtrlDown())
        (which ? balanceBinding : trimBinding).setValue(0.0f);
    else if (e.mods.isRightButtonDown())
        timerCallback();
    else if (gestures.touchHoldEnabled())
        startTimer(touchHoldMs);
}

void TrimBalance::mouseDrag(const juce::MouseEvent& e)
{
    // Moving away turns the press into a drag, so the pending hold must no longer open the editor.
    if (movedOffHold(e.getDistanceFromDragStart()))
        stopTimer();

    const auto screen = e.getScreenPosition();
    // The old point is kept and replaced at once, so each event nudges only by the movement since
    // the previous one.
    const int lx = lastScreenX;
    const int ly = lastScreenY;
    lastScreenX = screen.x;
    lastScreenY = screen.y;

    if (!which)
    {
        // Sideways movement alone writes nothing to the trim. Screen y grows downwards, hence the
        // reversed difference: at height 365, moving 61 pixels up nudges by 61 / 305 = 0.2.
        if (screen.y != ly)
            if (auto* trim = trimBinding.getParameter())
                trim->nudge((float) (ly - screen.y) / (float) (getHeight() - 60), positionNotStepScaled);
    }
    else if (screen.x != lx)
    {
        if (auto* balance = balanceBinding.getParameter())
            balance->nudge((float) (screen.x - lx) / (float) (getWidth() - 60), positionNotStepScaled);
    }
    repaint();
}

void TrimBalance::mouseUp(const juce::MouseEvent&)
{
    // Releasing before the hold time has passed cancels the value editor.
    stopTimer();
    lastScreenX = 0;
    lastScreenY = 0;
}

void TrimBalance::mouseDoubleClick(const juce::MouseEvent& e)
{
    (which ? balanceBinding : trimBinding).setValue(0.0f);
    // As after any press: a drag that follows the double-click moves from here.
    const auto screen = e.getScreenPosition();
    lastScreenX = screen.x;
    lastScreenY = screen.y;
}

void TrimBalance::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (!gestures.mouseWheelEnabled())
        return;
    // One event is one step; only the sign of deltaY counts, not its size.
    const bool balance = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
    (balance ? balanceBinding : trimBinding).stepBy(wheel.deltaY >= 0.0f ? 1 : -1);
}

void TrimBalance::timerCallback()
{
    // Makes the repeating juce::Timer fire once per hold; on a right-click, which calls this
    // directly, it does no harm.
    stopTimer();
    auto* par = pressedParameter();
    auto* opened = openValueEditor(which ? static_cast<juce::Component&>(*this) : anchor, par);
    if (opened == nullptr)
        return;
    // Replaces the highlight that openValueEditor set, so that the selection matches the knob
    // being edited.
    const auto highlight = which ? juce::Colour(balanceColour) : paletteColour(grey8);
    opened->setColour(juce::TextEditor::highlightColourId, highlight.withAlpha(0.4f));
    // The call-out box owns the editor; this SafePointer turns null when it is deleted.
    editor = opened;
}

void TrimBalance::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const float b = balancePosition;
    const auto line = graphs::trimLine(w, h, trimPosition, b);

    g.fillAll(paletteColour(grey0));

    if (h >= 125 && w >= 60)
    {
        g.setColour(paletteColour(grey5));
        for (int y = 30; y <= h - 95; y += 20)
            for (int x = 30; x <= w - 30; x += 18)
                g.fillRect(x, y, 1, 1);
    }

    // Ticks run from 28 to 244 with the middle one at 136. Long and short ones are both centred on
    // h - 45, the balance knob's middle.
    for (int k = 0; k <= 12; ++k)
    {
        const int x = 28 + 18 * k;
        g.setColour(paletteColour(x == 136 ? grey5 : grey4));
        if (k % 2 == 0)
            g.fillRect(x, h - 55, 2, 20);
        else
            g.fillRect(x, h - 50, 2, 10);
    }

    g.setColour(paletteColour(grey4));
    // At height 365 this is row 149, where the fourth of the fixed right-hand ticks, the 0 dB one,
    // also lies.
    g.fillRect(30, (h - 65) / 2 - 1, w - 34, 2);
    for (int i = 0; i < 7; ++i)
        g.fillRect(w - 20, 29 + 40 * i, 10, 2);

    g.setColour(juce::Colour(balanceColour));
    g.fillRect((int) b + 30, 20, 2, h - 40);

    if (w >= 60)
    {
        const int zeroRow = (h - 65) / 2;
        g.setColour(paletteColour(grey8).withAlpha(0.5f));
        for (int i = 0; i <= w - 60; ++i)
        {
            // The sign gives the side of the zero row: with zeroRow 150, -40 fills rows 110 to 149
            // and 40 fills 150 to 189.
            const int v = graphs::trimWedgeHeight(line, w, h, i);
            if (v != 0)
                g.fillRect(30 + i, v > 0 ? zeroRow : zeroRow + v, 1, std::abs(v));
        }
    }

    g.setColour(paletteColour(grey8));
    g.drawLine(30.0f, (float) line.leftY, (float) (w - 30), (float) line.rightY, 2.0f);

    // The knobs come last so that they cover the lines; their grips use the background colour and
    // look cut out.
    g.fillEllipse((float) (w / 2 - 20), (float) (line.y0 + 10), 40.0f, 40.0f);
    g.setColour(paletteColour(grey0));
    for (int dy : {25, 30, 35})
        g.fillRect(w / 2 - 10, line.y0 + dy, 20, 2);

    g.setColour(juce::Colour(balanceColour));
    // The circle starts at b + 10 and is 40 wide, so its middle is b + 30, where the vertical
    // balance line stands.
    g.fillEllipse(b + 10.0f, (float) (h - 65), 40.0f, 40.0f);
    g.setColour(paletteColour(grey0));
    for (int dx : {24, 29, 34})
        g.fillRect((int) b + dx, h - 55, 2, 20);
}
} // namespace gui_modules
