// "MADI CONFIGURATION": the MADI card's mode and receive clock, bound to the console's card node.
#include "setup/ZMadiConfig.h"

#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "resources/ImageCatalogue.h"

using gui_modules::Placement;
using Layout = ZMadiConfig::Layout;

// The right-hand children keep their distance from the right edge, and the title its width less 100.
constexpr Placement Layout::placements[Layout::childCount] = {
    {title, 16, 4, -100, 48, 1, 0, 0, Placement::stretchWidth},
    {closeButton, 112, 10, 96, 36, 1, 0, 0, Placement::fromRight},
    {modeButton, 180, 68, 160, 40, 1, 0, 0, Placement::fromRight},
    {modeLabel, 16, 72, 224, 40},
    {rxClockLabel, 16, 124, 288, 36},
    {rxClockSwitch, 64, 124, 44, 36, 1, 0, 0, Placement::fromRight},
};

namespace
{
using gui_modules::paletteColour;

// placed() and the layout both index this table by child id, so a row out of order would give a
// child another's rectangle; the build stops instead.
static_assert(setup::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

/** A child's row, sized as in a pop-up of the usual size. */
Placement placed(Layout::Child child)
{
    // The constructor needs real sizes before setSize has run, so the page's own 400 by 176 is
    // used; the title's width of -100 then comes to 300.
    return setup::sizedIn(Layout::placements[child], ZMadiConfig::width, ZMadiConfig::height);
}

constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 captionOff = 0xff8e8e8e;
constexpr juce::uint32 keyBackground = 0xff373737;
constexpr juce::uint32 background = 0xff000000;
constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr float titlePoints = 24.0f;
constexpr int modeListWidth = 196;
constexpr int bandInset = 4;
constexpr int bandHeight = 48;
constexpr int bodyTop = 60;

ae::Czarnmadi* madiCard()
{
    // Null until the audio engine and its cards exist. The result points into the engine's card
    // object, so the page borrows it and must not delete it.
    return audioEngine != nullptr && audioEngine->cards != nullptr ? &audioEngine->cards->zmadi : nullptr;
}
} // namespace

ZMadiConfig::ZMadiConfig()
{
    setOpaque(true);
    // May be null; the page is still built in full, and each control is then given a null
    // parameter.
    auto* card = madiCard();
    const juce::Colour text(textColour);
    children.add(Layout::title, setup::label(placed(Layout::title), "MADI CONFIGURATION", titlePoints, text));

    // placed() returns by value; binding the result to a const reference keeps it alive to the end
    // of the constructor.
    const auto& at = placed(Layout::closeButton);
    auto close = std::make_unique<gui_modules::IconButton>(at.w, at.h, resources::getImage("doneButtonX16Y16_png"),
                                                           "CLOSE", gui_modules::IconButton::plainPictureRight, text,
                                                           juce::Colour(keyBackground), juce::Colour(captionOff));
    // One grey serves as on colour, off colour and label colour, so these do not differ with the
    // key's state.
    const auto light = paletteColour(gui_modules::grey8);
    close->captionOnColour = light;
    close->offColour = light;
    close->caption.setColour(juce::Label::textColourId, light);
    close->addListener(this);
    // The children list takes ownership; the member is a borrowed pointer, used to recognise the
    // key in buttonClicked.
    closeButton = &children.add(Layout::closeButton, std::move(close));

    modeButton = &children.add(Layout::modeButton, setup::listButton(placed(Layout::modeButton), "MODE",
                                                                     card != nullptr ? &card->mode : nullptr));
    modeButton->addListener(this);
    children.add(Layout::modeLabel, setup::label(placed(Layout::modeLabel), "MADI MODE", setup::rowPoints, text));
    ncl::Cpar* rxClock = card != nullptr ? &card->rxclock : nullptr;
    children.add(Layout::rxClockLabel,
                 setup::label(placed(Layout::rxClockLabel), setup::rowLabelOf(rxClock), setup::rowPoints, text));
    rxClockSwitch = &children.add(Layout::rxClockSwitch, setup::onOffSwitch(placed(Layout::rxClockSwitch), rxClock));
    // Has to come last: the change from an empty size calls resized() at once, which places the
    // children added above.
    setSize(width, height);
}

ZMadiConfig::~ZMadiConfig() = default;

void ZMadiConfig::resized()
{
    children.place(Layout::placements);
}

void ZMadiConfig::paint(juce::Graphics& g)
{
    // The component is declared opaque, so every pixel must be painted; this fill covers the gaps
    // the two panels leave.
    g.fillAll(juce::Colour(background));
    g.setColour(juce::Colour(panel));
    g.fillRect(bandInset, bandInset, getWidth() - 2 * bandInset, bandHeight);
    // At the usual size the title band covers y 4 to 52 and the body y 60 to 172, both 392 wide.
    g.fillRect(bandInset, bodyTop, getWidth() - 2 * bandInset, getHeight() - bodyTop - bandInset);
}

void ZMadiConfig::buttonClicked(juce::Button* button)
{
    if (button == modeButton)
        setup::openItemList(*modeButton, modeListWidth, modeButton->getParameter());
    else if (button == closeButton)
    {
        // The modal state belongs to the enclosing box, not to this page, so it is ended on the
        // parent; without a parent CLOSE does nothing.
        if (auto* box = getParentComponent())
            box->exitModalState(0);
    }
}
