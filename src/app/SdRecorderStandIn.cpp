// The SD recorder window's stand-in content: card 1's parts and the settings pop-up.
#include "app/SdRecorderStandIn.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

namespace
{
using gui_modules::Placement;
using L = SdRecorderStandIn::Layout;

// Shows the parts of one recorder card in the left half of the window, with a settings panel that
// covers everything when open. The constructor takes the parts' widths from the placement table,
// creates them, places them through childAt and then follows the pop-up parameter. The settings
// button and the panel know nothing of each other: both are tied to that parameter, and
// followPopup shows or hides the panel when it changes.
constexpr int card = 0;
constexpr int fieldX = 8;
// The column starts at 8, so it ends 4 pixels short of the window's middle.
constexpr int fieldWidth = SdRecorderStandIn::width / 2 - 12;
constexpr juce::uint32 titleColour = 0xffcbcbcb;
constexpr juce::uint32 settingsOff = 0xff8e8e8e;
} // namespace

// Each row holds the child, then x, y, width and height. Insets come in pairs: the machine starts
// 10 further in and is 20 narrower, which leaves 10 on both sides. Heights are repeated as plain
// numbers in the constructor, so a change here needs the same change there.
constexpr Placement L::placements[L::childCount] = {
    {L::title, fieldX + 12, 8, 240, 40},
    {L::machine, fieldX + 10, 56, fieldWidth - 20, 204},
    {L::transport, fieldX + 10, 268, fieldWidth - 20, 64},
    {L::timeBar, fieldX + 8, 348, fieldWidth - 16, 64},
    {L::markerBar, fieldX, 416, fieldWidth, 32},
    {L::settingsButton, SdRecorderStandIn::width / 2 + 128, 52, 48, 48},
    {L::settings, 0, 0, SdRecorderStandIn::width, SdRecorderStandIn::height},
};

SdRecorderStandIn::SdRecorderStandIn(const SdRecorderNodes& nodesIn) : nodes(nodesIn)
{
    // The row that is found is dereferenced directly, so a child sized through this needs a row in
    // the table.
    auto sizeOf = [](int child) { return gui_modules::placementOf(L::placements, child)->boundsOf(0, width, height); };
    title = std::make_unique<gui_modules::TextLabel>(240, 40, 24.0f, juce::Colour(titleColour), "SD CARD 1",
                                                     juce::Justification::centredLeft, 0);
    addAndMakeVisible(*title);
    machine = std::make_unique<BandMaschine>(sizeOf(L::machine).getWidth(), 204, card, false, nodes);
    addAndMakeVisible(*machine);
    transport = std::make_unique<BandControl>(sizeOf(L::transport).getWidth(), 64, card, 0, nodes);
    addAndMakeVisible(*transport);
    timeBar = std::make_unique<TimeBar>(sizeOf(L::timeBar).getWidth(), 64, card, nodes);
    addAndMakeVisible(*timeBar);
    markerBar = std::make_unique<MarkerBar>(sizeOf(L::markerBar).getWidth(), 32, card, 10, nodes);
    addAndMakeVisible(*markerBar);

    settingsButton = std::make_unique<gui_modules::IconButton>(
        48, 48, resources::getImage("settingsX24Y24LA_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(titleColour), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(settingsOff));
    settingsButton->fixedIndexMode = true;
    settingsButton->fixedIndex = sdrec::settingsPopup;
    settingsButton->valueIndex = sdrec::settingsPopup;
    settingsButton->setParameter(&nodes.popupSelect);
    addAndMakeVisible(*settingsButton);

    // Created last and therefore in front of the other parts. It is added without being made
    // visible and stays hidden until followPopup shows it.
    settings = std::make_unique<SdCardSettings>(width, height, 448, 120, nodes);
    addChildComponent(*settings);

    // Needs the children to exist already, since childAt hands out their plain pointers.
    gui_modules::place(L::placements, width, height, [this](int child, int n) { return childAt(child, n); });
    // Bound after the panel is made, because followPopup uses it without a null test.
    bindings.bind(0, &nodes.popupSelect, [this] { followPopup(); });
    setSize(width, height);
}

SdRecorderStandIn::~SdRecorderStandIn()
{
    // The callback holds this object, so it is taken off before the children it touches are
    // destroyed.
    bindings.unbindAll();
}

juce::Component* SdRecorderStandIn::childAt(int child, int n)
{
    // There is one of each child, so any repeat number above 0 has no component.
    if (n != 0)
        return nullptr;
    switch (child)
    {
        case L::title:
            return title.get();
        case L::machine:
            return machine.get();
        case L::transport:
            return transport.get();
        case L::timeBar:
            return timeBar.get();
        case L::markerBar:
            return markerBar.get();
        case L::settingsButton:
            return settingsButton.get();
        case L::settings:
            return settings.get();
        default:
            return nullptr;
    }
}

void SdRecorderStandIn::followPopup()
{
    // Only two values matter here: the settings pop-up shows the panel and no pop-up hides it. Any
    // other value leaves the panel as it was, open or closed.
    const int open = nodes.popupSelect.getIndex();
    if (open == sdrec::settingsPopup)
    {
        settings->setVisible(true);
        // Raises the panel above the other parts without taking the keyboard focus.
        settings->toFront(false);
    }
    else if (open == sdrec::noPopup)
    {
        settings->setVisible(false);
    }
}

void SdRecorderStandIn::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
}
