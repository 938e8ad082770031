// The effects-slot chooser overlay.
#include "views/FxSlotSelect.h"

#include "ce/CcontrolEngine.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

using gui_modules::Placement;

namespace
{
// Shows the effects units as a grid of small FxSlotFrame tiles with NONE and CLOSE buttons, and
// passes the user's pick on to an owner. The tiles post their clicks here, since this component is
// their parent, and handleMessage forwards them when passesEvents allows it. setup sets the
// purpose and owner, on which both that test and the layout depend. The marked tile comes from
// setup's number or from a parameter given to setParameter, whichever was applied last.
enum Tag : int
{
    choiceTag
};
} // namespace

// Each column holds four tiles, 92 pixels apart and 88 high, which leaves a gap of 4.
constexpr Placement FxSlotSelect::Layout::insertPlacements[FxSlotSelect::Layout::childCount] = {
    {Layout::noneButton, 8, 8, 96, 36},
    {Layout::title, 284, 8, 480, 36},
    {Layout::closeButton, 932, 8, 96, 36},
    {Layout::frameColumn0, 4, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn1, 260, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn2, 520, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn3, 776, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
};

// The same arrangement moved 40 pixels to the right, for the purposes other than insertView.
constexpr Placement FxSlotSelect::Layout::otherPlacements[FxSlotSelect::Layout::childCount] = {
    {Layout::noneButton, 48, 8, 96, 36},
    {Layout::title, 324, 8, 480, 36},
    {Layout::closeButton, 972, 8, 96, 36},
    {Layout::frameColumn0, 44, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn1, 300, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn2, 560, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
    {Layout::frameColumn3, 816, 58, FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 4, 0, 92},
};

FxSlotSelect::FxSlotSelect()
    : title(480, 36, 24.0f, gui_modules::paletteColour(gui_modules::grey8), "SELECT FX PROCESSOR",
            juce::Justification::centred, 0)
{
    const auto grey8 = gui_modules::paletteColour(gui_modules::grey8);
    auto makeButton = [&](const char* icon, const char* caption)
    {
        auto button = std::make_unique<gui_modules::IconButton>(
            96, 36, resources::getImage(icon), caption, gui_modules::IconButton::plainPictureRight, grey8,
            juce::Colour(gui_modules::IconButton::noBackground), grey8);
        button->addListener(this);
        addAndMakeVisible(*button);
        return button;
    };
    noneButton = makeButton("clearIconX16Y16_png", "NONE");
    closeButton = makeButton("doneButtonX16Y16_png", "CLOSE");
    addAndMakeVisible(title);
    for (int k = 0; k < (int) frames.size(); ++k)
    {
        auto& frame = frames[(size_t) k];
        // Passing this as owner makes the tile report clicks by position to its parent. The flags
        // after it leave out the chooser, the dimming, the full controls and the drop column.
        frame = std::make_unique<FxSlotFrame>(FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, k, this, false,
                                              true, false, false);
        addAndMakeVisible(*frame);
    }
    // Last, because it triggers resized, which places the buttons and tiles made above.
    setSize(width, height);
}

FxSlotSelect::~FxSlotSelect() = default;

// currentChoice counts from 1, so 3 marks frames[2] and 0 marks none.
void FxSlotSelect::setup(int currentChoice, int purposeIn, juce::Component* ownerIn, bool hideNone)
{
    purpose = purposeIn;
    owner = ownerIn;
    noneButton->setVisible(!hideNone);
    for (int k = 0; k < (int) frames.size(); ++k)
        frames[(size_t) k]->setSelected(currentChoice == k + 1);
    setTopLeftPosition(purpose == insertView ? insertViewX : otherX, getY());
    // Called by hand because moving a component does not trigger resized, while a new purpose can
    // mean another placement table.
    resized();
}

// Without a parameter there is no callback to refresh the tiles, so the marks are cleared
// directly, after the unbinding so that markChoice finds no parameter.
void FxSlotSelect::setParameter(ncl::Cpar* choice)
{
    if (choice == nullptr)
    {
        bindings.unbind(choiceTag);
        markChoice();
        return;
    }
    bindings.bind(choiceTag, choice, [this] { markChoice(); });
}

// The parameter's index counts from 1 as in setup; index 0 matches no tile.
void FxSlotSelect::markChoice()
{
    const auto* choice = bindings.parameterOf(choiceTag);
    for (int k = 0; k < (int) frames.size(); ++k)
        frames[(size_t) k]->setSelected(choice != nullptr && choice->getIndex() == k + 1);
}

// For other purposes, or once the owner is gone, picks are dropped here.
bool FxSlotSelect::passesEvents() const
{
    return (purpose == insertView || purpose == effectsLibrary || purpose == channelLibrary) && owner != nullptr;
}

void FxSlotSelect::buttonClicked(juce::Button* button)
{
    if (button == noneButton.get())
    {
        // Uses the same event as a tile click, with 4 as its value. The overlay stays open;
        // closing is left to others.
        if (passesEvents())
            postCallbackEvent(dynamic_cast<juce::MessageListener*>(owner.getComponent()), CallbackEvent::fxSlotClicked,
                              4, this);
    }
    else if (button == closeButton.get())
    {
        // Resets the popup index as well as hiding, so that the engine's state agrees with the
        // screen. Without an engine the overlay still hides.
        if (auto* engine = CcontrolEngine::getLocal())
            engine->popupIndex->setIndex(0, ncl::noForce, ncl::editorSource);
        setVisible(false);
    }
}

void FxSlotSelect::handleMessage(const juce::Message& message)
{
    // from gives null for a message that is not a CallbackEvent, and such messages are ignored.
    const auto* event = CallbackEvent::from(message);
    if (event != nullptr && passesEvents())
        forwardCallbackEvent(dynamic_cast<juce::MessageListener*>(owner.getComponent()), *event);
}

juce::Component* FxSlotSelect::childAt(int child, int n) const
{
    switch (child)
    {
        case Layout::noneButton:
            return noneButton.get();
        case Layout::title:
            return const_cast<gui_modules::TextLabel*>(&title);
        case Layout::closeButton:
            return closeButton.get();
        case Layout::frameColumn0:
        case Layout::frameColumn1:
        case Layout::frameColumn2:
        case Layout::frameColumn3:
            // Tiles run down the columns: row 1 of column 2 is frames[2 * 4 + 1], the tenth unit.
            // This relies on the four column ids being consecutive.
            return frames[(size_t) ((child - Layout::frameColumn0) * 4 + n)].get();
        default:
            return nullptr;
    }
}

void FxSlotSelect::resized()
{
    gui_modules::place(purpose == insertView ? Layout::insertPlacements : Layout::otherPlacements, getWidth(),
                       getHeight(), [this](int child, int n) { return childAt(child, n); });
}

void FxSlotSelect::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
    g.setColour(gui_modules::paletteColour(gui_modules::grey1));
    // The header band spans y 6 to 50, behind the buttons and title and clear of the tiles, which
    // start at 58.
    g.fillRect(2, 6, getWidth() - 2, 44);
}
