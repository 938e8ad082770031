// The strip and DCA name plates of the fader strips.
#include "strips/ChInfoField.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ce/Cconfig.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/GesturePreferences.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "strips/ChannelIcon.h"
#include "strips/StripActions.h"
#include "strips/StripNodes.h"
#include "strips/StripText.h"

namespace
{
constexpr int barHeight = 16;
constexpr float corner = 2.0f;
constexpr float nameFont = 14.0f;
constexpr float numberFont = 18.0f;
constexpr int iconSize = 32;
constexpr juce::uint32 unlitName = 0xffcbcbcb;
constexpr float noSourceShade = 0.5f;
constexpr int homePage = 0;

/** SEL->SOLO: a click on a plate solos its strip while any solo is active, after clearing the others with EXCL. */
void soloOnSelect(ae::Cchannel& strip)
{
    auto* local = strips::localEngine();
    auto* engine = strips::engine();
    // Both engines are checked before use: the preferences come from the local one, the solo state
    // from the other. Nothing happens while the select-solos preference is off.
    if (local == nullptr || local->config == nullptr || engine == nullptr || engine->stat == nullptr ||
        !ncl::isOn(local->config->selectSolos))
        return;
    // Selecting never starts soloing by itself; either the solo or the sip state must already be
    // on.
    if (!ncl::isOn(engine->stat->solo) && !ncl::isOn(engine->stat->sip))
        return;
    // The clearing has to come before the strip's own solo is set, or it would wipe that one too.
    if (ncl::isOn(local->config->exclusiveSolo) && engine->config != nullptr && engine->config->solo != nullptr)
        engine->config->solo->clearAllSolos();
    strips::setIndexAsEditor(strip.solo, 1);
}
} // namespace

NamePlate::~NamePlate()
{
    // A hold still running when the plate is destroyed must not fire afterwards.
    stopTimer();
}

// Returns false when a popup click has already been handled by running the hold's action at once,
// so the caller does nothing more. True means an ordinary press, whether or not the touch-hold
// preference let the timer start.
bool NamePlate::pressStartsHold(const juce::MouseEvent& e)
{
    if (strips::isPopupClick(e.mods))
    {
        timerCallback();
        return false;
    }
    if (gui_modules::GesturePreferences::of(strips::localEngine()).touchHoldEnabled())
        startTimer(gui_modules::touchHoldMs);
    return true;
}

void NamePlate::mouseDrag(const juce::MouseEvent& e)
{
    // A press that turns into a drag is no hold; without this the editor would open in the middle
    // of the movement.
    if (gui_modules::movedOffHold(e.getDistanceFromDragStart()))
        stopTimer();
}

void NamePlate::mouseUp(const juce::MouseEvent&)
{
    stopTimer();
}

void NamePlate::paintBar(juce::Graphics& g, juce::Colour colour, int width)
{
    g.setColour(colour);
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, (float) barHeight, corner);
}

void NamePlate::paintName(juce::Graphics& g, const juce::String& name, int width, bool lit)
{
    // Black reads on the coloured bar; an unlit plate has no bar, so the name is light on the dark
    // background.
    g.setColour(lit ? juce::Colours::black : juce::Colour(unlitName));
    g.setFont(gui_modules::arialFont(nameFont));
    // As the top bar does: a name too long for the bar is narrowed a little, then cut with an ellipsis on its one
    // line; squeezing it further makes the letters of a 64-pixel plate run into each other.
    g.drawFittedText(name, {0, 0, width, barHeight}, juce::Justification::centred, 1);
}

ChInfoField::ChInfoField(int width, int height, bool showAltStateIn) : showAltState(showAltStateIn)
{
    strip = strips::stripAt(0);
    bindStrip();
    setSize(width, height);
}

ChInfoField::~ChInfoField() = default;

// Rebinds every parameter to the current strip, with null where the strip or its input is absent,
// then reads colour, name and icon into the members paint uses. The LED and source id are not
// cached; paint reads them from their bindings.
void ChInfoField::bindStrip()
{
    auto* input = strip != nullptr ? strip->input : nullptr;
    colourBinding.bindQuietly(strip != nullptr ? strip->activeCol : nullptr);
    nameBinding.bindQuietly(strip != nullptr ? strip->activeName : nullptr);
    iconBinding.bindQuietly(strip != nullptr ? strip->activeIcon : nullptr);
    sourceIdBinding.bindQuietly(input != nullptr ? input->mainId : nullptr);
    altSourceBinding.bindQuietly(input != nullptr ? input->altsrc : nullptr);
    ledBinding.bindQuietly(strip != nullptr ? strip->led : nullptr);
    colour = strips::colourOf(colourBinding.getParameter());
    name = gui_modules::copiedText(nameBinding.getParameter());
    icon = ncl::indexOf(iconBinding.getParameter());
}

void ChInfoField::setChannel(int index)
{
    channelIndex = index;
    strip = strips::stripAt(index);
    bindStrip();
    // bindStrip leaves hasAlt and altOn alone, so they are refreshed here through the callback's
    // own branch, which also repaints.
    listenCallback(altSourceTag, nullptr);
}

void ChInfoField::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case colourTag:
            colour = strips::colourOf(colourBinding.getParameter());
            break;
        case nameTag:
            name = gui_modules::copiedText(nameBinding.getParameter());
            break;
        case iconTag:
            icon = ncl::indexOf(iconBinding.getParameter());
            break;
        case altSourceTag:
        {
            const auto* alt = altSourceBinding.getParameter();
            // hasAlt says that the strip has the parameter at all, not that it is on. altOn stays
            // false while showAltState is off, so such a plate keeps the filled badge.
            hasAlt = alt != nullptr;
            altOn = showAltState && ncl::isOn(alt);
            break;
        }
        // LED and source id changes need no stored value, only the repaint below.
        default:
            break;
    }
    repaint();
}

void ChInfoField::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(paletteColour(gui_modules::grey2));
    if (strip == nullptr)
        return;
    const bool lit = alwaysColoured || ncl::isOn(ledBinding.getParameter());
    if (lit)
        paintBar(g, colour, w);
    const auto* sourceId = sourceIdBinding.getParameter();
    // The fallback of -1 keeps a strip without a source id apart from one whose index is 0; only
    // the latter gets the half-transparent shade. It is painted after the coloured bar so that it
    // dims it.
    if (ncl::indexOf(sourceId, -1) == 0)
        paintBar(g, paletteColour(gui_modules::grey0).withAlpha(noSourceShade), w);
    if (icon != 0)
        strips::drawChannelIcon(g, w - iconSize, h - iconSize, icon, paletteColour(gui_modules::grey5));

    g.setColour(paletteColour(gui_modules::grey5));
    // The badge goes under the strip label, so it is drawn first. The 2-pixel outline is centred
    // on its path, so its inner edge starts at x 6 and encloses 24 by 16 pixels, the same area as
    // the filled form.
    if (hasAlt && !altOn)
        g.fillRoundedRectangle(6.0f, (float) (h - 24), 24.0f, 16.0f, corner);
    else if (hasAlt)
        g.drawRoundedRectangle(5.0f, (float) (h - 25), 26.0f, 18.0f, corner, 2.0f);

    paintName(g, name, w, lit);
    // On the filled badge the label turns dark, since grey5 is also the badge's own colour.
    g.setColour(paletteColour(hasAlt && !altOn ? gui_modules::grey0 : gui_modules::grey5));
    g.setFont(gui_modules::arialFont(numberFont));
    strips::drawSqueezedText(g, strips::labelOf(strip), {0, h - iconSize, 36, iconSize}, juce::Justification::centred);
}

void ChInfoField::mouseDown(const juce::MouseEvent& e)
{
    // After a popup click timerCallback has already selected the strip and opened the editor;
    // returning here keeps that click from soloing it as well.
    if (!pressStartsHold(e))
        return;
    strips::setIndexAsEditor(strips::selectionParameter(), channelIndex);
    if (strip != nullptr)
        soloOnSelect(*strip);
}

void ChInfoField::mouseDoubleClick(const juce::MouseEvent&)
{
    // The presses of the double click have already selected the strip through mouseDown, so only
    // the page is left to set.
    strips::setIndexAsEditor(strips::pageParameter(), homePage);
}

void ChInfoField::timerCallback()
{
    // A JUCE timer repeats until stopped, so it is stopped first to make one hold open the editor
    // once.
    stopTimer();
    if (strip == nullptr)
        return;
    // Selecting comes before opening because a popup click reaches this point without passing the
    // selection in mouseDown.
    strips::setIndexAsEditor(strips::selectionParameter(), channelIndex);
    strips::openNameIconColour(*this, channelIndex);
}

DcaInfoField::DcaInfoField(int width, int height)
{
    setDca(0);
    setSize(width, height);
}

DcaInfoField::~DcaInfoField() = default;

// Keeps the index for the label and the editor, rebinds to the DCA, or to null if there is none,
// and reloads the cached colour, name and icon so that nothing of the previous DCA stays on the
// plate.
void DcaInfoField::setDca(int index)
{
    dcaIndex = index;
    dca = strips::dcaAt(index);
    colourBinding.bindQuietly(dca != nullptr ? dca->col : nullptr);
    nameBinding.bindQuietly(dca != nullptr ? dca->name : nullptr);
    iconBinding.bindQuietly(dca != nullptr ? dca->icon : nullptr);
    ledBinding.bindQuietly(dca != nullptr ? dca->led : nullptr);
    colour = strips::colourOf(colourBinding.getParameter());
    name = gui_modules::copiedText(nameBinding.getParameter());
    icon = ncl::indexOf(iconBinding.getParameter());
    repaint();
}

void DcaInfoField::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == colourTag)
        colour = strips::colourOf(colourBinding.getParameter());
    else if (tag == nameTag)
        name = gui_modules::copiedText(nameBinding.getParameter());
    else if (tag == iconTag)
        icon = ncl::indexOf(iconBinding.getParameter());
    // An LED change matches no branch above and still repaints, since paint reads the LED
    // directly.
    repaint();
}

void DcaInfoField::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(paletteColour(gui_modules::grey2));
    if (dca == nullptr)
        return;
    const bool lit = ncl::isOn(ledBinding.getParameter());
    if (lit)
        paintBar(g, colour, w);
    if (icon != 0)
        strips::drawChannelIcon(g, w - iconSize, h - iconSize, icon, paletteColour(gui_modules::grey5));
    paintName(g, name, w, lit);
    g.setColour(paletteColour(gui_modules::grey5));
    g.setFont(gui_modules::arialFont(numberFont));
    // The label counts from 1: dcaIndex 0 reads "D1".
    strips::drawSqueezedText(g, "D" + juce::String(dcaIndex + 1), {0, h - iconSize, iconSize, iconSize},
                             juce::Justification::centred);
}

void DcaInfoField::mouseDown(const juce::MouseEvent& e)
{
    // The result is not needed: a press selects nothing here, and the page changes on release.
    pressStartsHold(e);
}

void DcaInfoField::mouseUp(const juce::MouseEvent& e)
{
    // This override hides the base version, so it must be called to end the hold; otherwise a
    // short click would still open the editor later.
    NamePlate::mouseUp(e);
    strips::setIndexAsEditor(strips::pageParameter(), dcaPage);
}

void DcaInfoField::timerCallback()
{
    // Stopped even when no DCA is bound, or the timer would keep firing.
    stopTimer();
    if (dca != nullptr)
        strips::openDcaNameIconColour(*this, dcaIndex);
}
