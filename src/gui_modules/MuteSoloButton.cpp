// The mute and solo keys of channel strips and views: a switch, the strip's direct-or-group state and an override.
#include "gui_modules/MuteSoloButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

namespace gui_modules
{
namespace
{
/** A state at this step or above is on through a group. */
constexpr int groupState = 2;
// Only this exact index gives the grey0 caption on a full fill; setting textOnColour to onColour
// is how the other look is passed to paintButton.
constexpr int directState = 1;
constexpr float cornerSize = 2.0f;
constexpr float groupFillAlpha = 0.25f;
constexpr int markThickness = 4;
/** Keys at least this wide get the 3-pixel frame, narrower ones 2 pixels. */
constexpr int wideKey = 25;
constexpr int captionLines = 2;
} // namespace

MuteSoloButton::MuteSoloButton(int width, int height, ncl::Cpar* togglePar, ncl::Cpar* statePar, const char* text)
    : juce::Button("MuteSoloButton"), textOnColour(paletteColour(grey0)), onColour(paletteColour(paletteAmber)),
      offColour(paletteColour(grey5))
{
    if (text != nullptr)
    {
        setButtonText(juce::String::fromUTF8(text));
        setColour(juce::TextButton::textColourOnId, textOnColour);
        setColour(juce::TextButton::textColourOffId, offColour);
    }
    // Runs after the caption is set and may call listenCallback, which replaces the two caption
    // colours above according to the parameter's index.
    setParameters(togglePar, statePar, nullptr, false);
    setTriggeredOnMouseDown(true);
    setSize(width, height);
}

MuteSoloButton::~MuteSoloButton()
{
    // The button listens to itself, registered in setParameters, so it takes itself off its own
    // listener list.
    removeListener(this);
}

void MuteSoloButton::setParameters(ncl::Cpar* toggle, ncl::Cpar* state, ncl::Cpar* overrideSwitch, bool mark)
{
    togglePar = toggle;
    statePar = state;
    overridePar = overrideSwitch;
    marked = mark;

    auto* shown = statePar != nullptr ? statePar : togglePar;
    binding.bindQuietly(shown);
    // A switch that is also the shown parameter is left out here, because binding already writes
    // it; writerOf relies on the same rule.
    toggleWriter.bindQuietly(togglePar != shown ? togglePar : nullptr);
    overrideWriter.bindQuietly(overridePar != shown ? overridePar : nullptr);
    if (shown == nullptr)
        return;

    listenCallback(ParameterBinding::mainTag, shown);
    // The toolkit ignores a second registration.
    addListener(this);
    setVisible(true);
}

void MuteSoloButton::setColours(juce::Colour on, juce::Colour off)
{
    onColour = on;
    // A colour whose ARGB value is 0 means "keep the present offColour", so fully transparent
    // black cannot be set here.
    if (off.getARGB() != 0)
        offColour = off;
    listenCallback(ParameterBinding::mainTag, binding.getNode());
}

void MuteSoloButton::listenCallback(int, ncl::Cnode* node)
{
    const auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return;

    // With a notification the button would call its own buttonClicked and write to a parameter in
    // answer to a mere notice.
    setToggleState(par->isOn(), juce::dontSendNotification);
    // The on-through-a-group look is recognised in paint by the caption taking the fill colour.
    textOnColour = par->getIndex() == directState ? paletteColour(grey0) : onColour;
    setColour(juce::TextButton::textColourOnId, textOnColour);
    setColour(juce::TextButton::textColourOffId, offColour);
    repaint();
}

// Expects the shown parameter, togglePar or overridePar. The shown one is tested first because its
// own writer is unbound in that case.
const ParameterBinding& MuteSoloButton::writerOf(const ncl::Cpar* par) const
{
    if (par == binding.getParameter())
        return binding;
    return par == togglePar ? toggleWriter : overrideWriter;
}

void MuteSoloButton::buttonClicked(juce::Button*)
{
    if (!clickable)
        return;

    // The order matters: with the console switch on, state 2 writes 1 to the override, while state
    // 1 goes on to the branches below. The null tests guard getIndex.
    if (ncl::isOn(consoleMuteOverride) && statePar != nullptr && overridePar != nullptr &&
        statePar->getIndex() >= groupState)
        writerOf(overridePar).setIndex(1);
    else if (ncl::isOn(overridePar))
        writerOf(overridePar).setIndex(0);
    else if (togglePar != nullptr)
        writerOf(togglePar).selectNext();
}

void MuteSoloButton::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool on = getToggleState();
    const auto bounds = getLocalBounds().toFloat();

    g.fillAll(paletteColour(grey2));
    if (on)
    {
        // Equal colours mean on through a group: a quarter-strength fill leaves the caption, drawn
        // in the full colour, readable over it.
        g.setColour(onColour == textOnColour ? onColour.withAlpha(groupFillAlpha) : onColour);
        g.fillRoundedRectangle(bounds, cornerSize);
        if (marked)
        {
            g.setColour(juce::Colour(markColour));
            // Drawn before the frame, which then covers the outer 3 of these 4 pixels on a wide
            // key and 2 on a narrow one.
            g.drawRect(getLocalBounds(), markThickness);
            g.drawImageAt(resources::getImage("exclamationSX10Y10_png"), w - 21, h - 21, true);
        }
    }

    const float thickness = w >= wideKey ? 3.0f : 2.0f;
    g.setColour(on ? onColour : offColour);
    // The stroke is centred on its path, so insetting by half the thickness, 1.5 for 3 pixels,
    // keeps it inside the button.
    g.drawRoundedRectangle(bounds.reduced(thickness / 2), cornerSize, thickness);

    g.setColour(findColour(on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    // Half the height up to 24: a key 20 high gets size 10, and from a height of 48 on the size
    // stays 24.
    g.setFont(arialFont(juce::jmin((float) h * 0.5f, 24.0f)));
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, captionLines);
}
} // namespace gui_modules
