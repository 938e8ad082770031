// The bound fader of strips, sends and monitors: a track lit from the bottom, its value box and its value bubble.
#include "gui_modules/Fader.h"

#include "gui_modules/CornerMarks.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/ValueEditor.h"
#include "models/graphs/SliderMath.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
using namespace graphs::slider_math;

// Y of the dark track's upper end in types 2 to 5. The heights in paintTrack subtract 11, this 10
// and one more, so a dark bar that starts here ends one pixel above the part below it.
constexpr int trackTop = 10;
constexpr int bubbleDistance = 15;
constexpr int bubbleArrowLength = 10;
constexpr int largeMarksAbove = 63;
/** The shown value text holds at most 16 characters. */
constexpr int valueTextCapacity = 16 + 1;

} // namespace

FaderPopupDisplayComponent::FaderPopupDisplayComponent(juce::Slider& ownerIn)
    : owner(ownerIn), font(ownerIn.getLookAndFeel().getSliderPopupFont(ownerIn))
{
    // The arrow and the rounded body don't fill the component's rectangle, so what lies behind has
    // to show through.
    setOpaque(false);
    setAlwaysOnTop(true);
    setAllowedPlacement(owner.getLookAndFeel().getSliderPopupPlacement(owner));
}

// Neither resizes nor repaints the bubble; updateBubble does both after calling this.
void FaderPopupDisplayComponent::setText(const juce::String& newText)
{
    text = newText;
}

void FaderPopupDisplayComponent::getContentSize(int& width, int& height)
{
    // A text 40 pixels wide in a font 20 high asks for 58 by 32; the cast drops any fraction of
    // the height.
    width = font.getStringWidth(text) + 18;
    height = (int) (font.getHeight() * 1.6f);
}

void FaderPopupDisplayComponent::paintContent(juce::Graphics& g, int width, int height)
{
    g.setFont(font);
    // Looked up through the owner with inheritance, because a bubble on the desktop has no parent
    // whose colours it could inherit.
    g.setColour(owner.findColour(juce::TooltipWindow::textColourId, true));
    g.drawFittedText(text, juce::Rectangle<int>(width, height), juce::Justification::centred, 1);
}

// The order matters: setSize runs resized, which sets travel, and setParameter then needs travel
// to work out the cap position. With a null par the cap stays at 0.
Fader::Fader(int width, int height, int typeIn, ncl::Cpar* par, bool valueBoxIn, bool mouseEnabledIn)
    : SliderBase("Fader", typeIn == horizontalBar ? Drag::horizontal : Drag::vertical), type(typeIn),
      valueBox(valueBoxIn), fillColour(paletteColour(paletteAmber)), valueBoxColour(paletteColour(grey8)),
      mouseEnabled(mouseEnabledIn)
{
    setSize(width, height);
    if (valueBox)
        valueBoxBounds = {0, 0, valueBoxWidth, juce::jmin(height, valueBoxHeight)};
    if (par != nullptr)
        setParameter(par);
    bubble = std::make_unique<FaderPopupDisplayComponent>(*this);
}

Fader::~Fader() = default;

void Fader::setParameter(ncl::Cpar* par)
{
    // The range is set before refresh shows the value, since the slider would otherwise clamp the
    // new index to the old parameter's range.
    if (par != nullptr)
        setRange(0.0, par->getSteps(), 1.0);
    binding.bindQuietly(par);
    setWriteParameter(par);
    if (par != nullptr)
    {
        binding.refresh();
        return;
    }
    // Unbound, only the cap is reset here; the repaint clears the value text, because
    // paintValueText finds no parameter.
    capPosition = 0.0f;
    repaint();
}

void Fader::listenCallback(int, ncl::Cnode*)
{
    if (auto* par = binding.getParameter())
    {
        // There are travel + 1 pixel positions: a travel of 200 gives 0 to 200 inclusive.
        capPosition = (float) par->getIndexScaled(travel + 1);
        // Sent without notification, so showing a value that came from the parameter is not taken
        // for a user's move and written back.
        setValue(par->getIndex(), juce::dontSendNotification);
        // Relies on the type codes 2 to 5 being consecutive. Only the position changes, so the
        // size set in the constructor stays; other types keep their box at 0, 0.
        if (valueBox && type >= roundedTrack && type <= centredTrack)
            valueBoxBounds.setPosition(valueBoxLeft(getWidth()), valueBoxTop(getHeight(), (int) capPosition));
    }
    repaint();
}

void Fader::resized()
{
    travel = faderTravel(type, getHeight());
}

void Fader::paint(juce::Graphics& g)
{
    paintTrack(g);
    paintValueText(g);
}

void Fader::paintTrack(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const float H = (float) h;
    const float P = capPosition;
    const float L = (float) trackInsetLeft;
    const float TW = (float) (w - trackInsetLeft - trackInsetRight);
    const float top = (float) trackTop;
    // An ARGB of 0, the default, means no background, so types 2, 4 and 5 skip the fill and let
    // the parent show through.
    const bool hasBackground = backgroundColour.getARGB() != 0;

    // fromTop counts upwards from the top of the lit part. With H 300, P 100 and 25 for both
    // fromTop and height, the box covers y 175 to 200 and rests on the lit part. In a fader
    // narrower than the box, the bar starts no further left than 0 and is no wider than the fader.
    auto valueBoxBar = [&](juce::Colour colour, float fromTop, float height)
    {
        g.setColour(colour);
        fillRoundedBar(g, (float) juce::jmax(valueBoxLeft(w), 0), H - P - fromTop, (float) juce::jmin(w, valueBoxWidth),
                       height);
    };
    auto marks = [&](bool large)
    {
        if (!highlighted)
            return;
        g.setColour(paletteColour(paletteAmber));
        paintCornerMarks(g, w, h, large ? longCornerMarks : smallCornerMarks);
    };

    switch (type)
    {
        case plainBar:
        {
            // Cutting to whole pixels once makes both rectangles share an edge: h 100 and P 40.7
            // give 60 rows of background and 40 lit ones, without gap or overlap.
            const int lit = (int) P;
            g.setColour(backgroundColour);
            g.fillRect(0, 0, w, h - lit);
            g.setColour(fillColour);
            g.fillRect(0, h - lit, w, lit);
            if (quarterMark)
            {
                g.setColour(paletteColour(grey5));
                g.fillRect(0, h / 4, w, 1);
            }
            break;
        }
        case roundedTrack:
        case channelStripTrack:
        case trackAboveLit:
        {
            if (type == channelStripTrack && quarterMark)
            {
                g.setColour(paletteColour(grey4));
                // A quarter of the way down a span with 10 pixels free at both ends: for h 300, 10
                // + 280 / 4 = 80, the same as 75 + 5. It is drawn before the bars, so they cover
                // it where they cross.
                g.fillRect(0, h / 4 + 5, w, 1);
            }
            if (type != channelStripTrack && hasBackground)
                g.fillAll(backgroundColour);

            // Type 4 stops the dark track 25 pixels above the lit part, so the value box sits on the background.
            const float gap = type == trackAboveLit ? 35.0f : 11.0f;
            // The lit bar begins at H - P and is P - litStart high, so its foot stays 10 or 11
            // pixels above the bottom edge wherever the cap is.
            const float litStart = type == trackAboveLit ? 10.0f : 11.0f;
            g.setColour(paletteColour(grey0));
            // Type 4's dark track is H - P - 35 high, which is no longer positive once the cap is
            // within 35 pixels of the top; with H 300 it is left out from P 265 upwards.
            if (type != trackAboveLit || H - 35.0f > P)
                fillRoundedBar(g, L, top, TW, H - P - gap);
            // Near the bottom the height P - litStart would be zero or negative, so no lit part is
            // drawn there.
            if (P > litStart)
            {
                g.setColour(fillColour);
                fillRoundedBar(g, L, H - P, TW, P - litStart);
            }
            if (type == trackAboveLit)
            {
                g.setColour(backgroundColour);
                g.fillRect(w - trackInsetRight, 0, trackInsetRight, h);
            }
            if (valueBox)
            {
                // Only the channel strip's box changes colour under the pointer. It is 23 high and
                // starts 24 above the lit part, which leaves one pixel between them.
                if (type == channelStripTrack)
                    valueBoxBar(highlighted ? paletteColour(grey8) : valueBoxColour, 24.0f, 23.0f);
                else
                    valueBoxBar(valueBoxColour, 25.0f, 25.0f);
            }
            // Type 4 has long marks at any width, type 2 only from 64 pixels, and the channel
            // strip always has the small ones.
            marks(type == trackAboveLit || (type == roundedTrack && w > largeMarksAbove));
            break;
        }
        case centredTrack:
        {
            const float C = (float) (h / 2);
            if (hasBackground)
                g.fillAll(backgroundColour);
            // Three bars, lit between the centre and the cap. For h 300 and P 200: dark 10 to 99,
            // lit 100 to 150, dark 150 to 289. For P 100, in the other branch: dark 10 to 149, lit
            // 150 to 200, dark 200 to 289. At P equal to C the lit height is 0.
            if (P > C)
            {
                g.setColour(paletteColour(grey0));
                fillRoundedBar(g, L, top, TW, H - P - 11.0f);
                g.setColour(fillColour);
                fillRoundedBar(g, L, H - P, TW, P - C);
                g.setColour(paletteColour(grey0));
                fillRoundedBar(g, L, C, TW, C - 11.0f);
            }
            else
            {
                g.setColour(paletteColour(grey0));
                fillRoundedBar(g, L, top, TW, C - 11.0f);
                g.setColour(fillColour);
                fillRoundedBar(g, L, C, TW, C - P);
                g.setColour(paletteColour(grey0));
                fillRoundedBar(g, L, H - P, TW, P - 11.0f);
            }
            if (valueBox)
                valueBoxBar(valueBoxColour, 25.0f, 25.0f);
            marks(true);
            break;
        }
        default:
            break;
    }
}

void Fader::paintValueText(juce::Graphics& g)
{
    auto* par = getParameter();
    // Clearing the text here also empties the bubble at its next update, as that copies valueText.
    if (!valueBox || par == nullptr)
    {
        valueText.clear();
        return;
    }

    Cstr<valueTextCapacity> text;
    // The channel strip passes false here to leave out the unit.
    par->formatValue(text, type != channelStripTrack, true, false);
    valueText = juce::String::fromUTF8(text.getText(), text.getLength());

    // compact wins over the type, so a compact type 2 fader uses 14 points rather than 16.
    const float points = compact ? 14.0f : type == roundedTrack ? 16.0f : 18.0f;
    g.setColour(paletteColour(grey0));
    g.setFont(arialFont(points));
    // paintTrack draws the box and this only its text; both places follow from capPosition, which
    // keeps them together. Text too long for the box ends in an ellipsis.
    g.drawText(valueText, valueBoxBounds, juce::Justification::centred, true);
}

void Fader::mouseDown(const juce::MouseEvent& e)
{
    if (!mouseEnabled || getParameter() == nullptr)
        return;

    const auto& mods = e.mods;
    // Ctrl+Shift has to be tested before Ctrl alone, which would match it too, and both come
    // before the right button. That button calls the hold timer's callback directly, so the value
    // editor opens without the wait.
    if (mods.isCtrlDown() && mods.isShiftDown())
        binding.setValue(0.0f);
    else if (mods.isCtrlDown())
        binding.setIndex(0);
    else if (mods.isRightButtonDown())
        timerCallback();
    else
    {
        passPressToSlider(e);
        startHold();
    }
}

void Fader::mouseDrag(const juce::MouseEvent& e)
{
    if (!mouseEnabled)
        return;
    SliderBase::mouseDrag(e);
    updateBubble();
}

void Fader::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A refused wheel move ends here; it is not handed on to the parent as Component's own handler
    // would do.
    if (!mouseEnabled || !getGesturePreferences().mouseWheelEnabled())
        return;
    juce::Slider::mouseWheelMove(e, wheel);
    updateBubble();
}

void Fader::mouseEnter(const juce::MouseEvent&)
{
    if (!mouseEnabled)
        return;
    highlight(true);
    repaint();
    // On the desktop the bubble can reach beyond the fader and its window. It is added for every
    // fader with the mouse enabled, but shown only for compact ones.
    bubble->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    bubble->setVisible(compact);
    updateBubble();
}

void Fader::mouseExit(const juce::MouseEvent&)
{
    if (!mouseEnabled)
        return;
    highlight(false);
    repaint();
    bubble->setVisible(false);
    bubble->removeFromDesktop();
}

void Fader::updateBubble()
{
    // The text goes first because setPosition sizes the bubble through getContentSize, which
    // measures it. The repaint is needed as setText does none, and a new text of equal size would
    // otherwise not show.
    bubble->setText(valueText);
    bubble->setPosition(this, bubbleDistance, bubbleArrowLength);
    bubble->repaint();
}

Textbox* Fader::openEditor()
{
    auto* editor = openValueEditor(*this, getParameter());
    // No editor may have been opened, in which case null goes back to the caller unchanged.
    if (editor != nullptr)
    {
        editor->setColour(juce::TextEditor::backgroundColourId, paletteColour(grey8));
        editor->setColour(juce::TextEditor::highlightedTextColourId, paletteColour(grey0));
        editor->setColour(juce::TextEditor::textColourId, paletteColour(grey0));
        // The text colour set above applies only to text entered later; this recolours what the
        // editor already holds.
        editor->applyColourToAllText(paletteColour(grey0));
    }
    return editor;
}
} // namespace gui_modules
