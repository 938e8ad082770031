// The input source overlay of the input and setup views.
#include "views/InputSourceSelect.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Csource.h"
#include "ae/SourceLookup.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "shell/RoutingTileRules.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using P = InputSourceSelect::Placements;

// Each click area repeats its tile's row. frameBounds and paint hold matching numbers of their own
// (the frame starts 4 pixels outside the tile, 24 for 28), so a moved row must be followed there.
constexpr Placement P::inView[P::childCount] = {
    {title, 2, 6, 340, 36},
    {copyCaption, 2, 274, 340, 36},
    {mainTile, 28, 132, SourceBox::size, SourceBox::size},
    {altTile, 202, 132, SourceBox::size, SourceBox::size},
    {mainArea, 28, 132, SourceBox::size, SourceBox::size},
    {altArea, 202, 132, SourceBox::size, SourceBox::size},
    {selector, 348, 0, selector::widthWithoutTarget, 0, 1, 0, 0, Placement::stretchHeight},
    {channelField, inputsource::channelFieldX, 354, 76, 56},
    {smallTile, inputsource::sourceTileX, 348, SourceBoxSmall::width, SourceBoxSmall::height},
};

// Both tiles share one place here, which works because setAlternative shows only one of them at a
// time.
constexpr Placement P::inSetup[P::childCount] = {
    {title, 2, 6, 340, 36},
    {copyCaption, 2, 274, 340, 36},
    {mainTile, 16, 70, SourceBox::size, SourceBox::size},
    {altTile, 16, 70, SourceBox::size, SourceBox::size},
    {mainArea, 16, 70, SourceBox::size, SourceBox::size},
    {altArea, 16, 70, SourceBox::size, SourceBox::size},
    {selector, 348, 0, selector::widthWithoutTarget, 0, 1, 0, 0, Placement::stretchHeight},
    {channelField, inputsource::channelFieldX, 354, 76, 56},
    {smallTile, inputsource::sourceTileX, 348, SourceBoxSmall::width, SourceBoxSmall::height},
};

namespace
{
enum Tag : int
{
    selectionTag = 0,
    sourceTag = 1
};

// Dragging moves the items along x only and passes these heights back in, so they must equal the y
// of the channelField and smallTile rows; otherwise the item would jump when first dragged.
constexpr int channelFieldY = 354;
constexpr int sourceTileY = 348;
constexpr int closedPopup = 0;

gui_modules::TextLabel caption(const char* text)
{
    return {340, 36, 18.0f, paletteColour(gui_modules::grey8), text, juce::Justification::centred, 0};
}

} // namespace

// The overlay shows nothing of the strip at first: the title is empty and both tiles are hidden
// until setAlternative is called, which also picks main or alt.
InputSourceSelect::InputSourceSelect(int width, int height, int layoutIn, ncl::Cpar& selectionIn,
                                     ncl::Cpar& popupIndexIn, const RoutingTileNodes& nodesIn)
    : sourceSelector(selector::inputSourceOverlay, nullptr, false, nodesIn), titleLabel(caption("")),
      copyCaption(caption("COPY CUSTOMIZATION")), mainTile(0, SourceBox::withNoneSymbol, nodesIn),
      altTile(0, SourceBox::withNoneSymbol, nodesIn), channelField(76, 56, ChInfoField::followsAltState),
      smallTile(0, false, nodesIn), layout(layoutIn), selection(selectionIn), popupIndex(popupIndexIn), nodes(nodesIn)
{
    // The click areas lie over the tiles they stand for.
    addChildComponent(mainTile);
    addChildComponent(altTile);
    for (auto* child : std::initializer_list<juce::Component*>{&sourceSelector, &titleLabel, &copyCaption,
                                                               &channelField, &smallTile, &mainArea, &altArea})
        addAndMakeVisible(child);
    // The overlay handles the copy gesture over both items itself.
    channelField.setInterceptsMouseClicks(false, false);
    smallTile.setInterceptsMouseClicks(false, false);
    mainArea.addListener(this);
    altArea.addListener(this);

    bindings.bindQuietly(selectionTag, &selection, [this] { followSelection(); });
    setSize(width, height);
}

InputSourceSelect::~InputSourceSelect()
{
    mainArea.removeListener(this);
    altArea.removeListener(this);
}

const Placement* InputSourceSelect::table() const
{
    return layout == singleTile ? P::inSetup : P::inView;
}

// Gives null unless the strip has an input with a mainId, so callers may use both without a test
// of their own.
ae::Cchannel* InputSourceSelect::selectedInputStrip() const
{
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    return strip != nullptr && strip->input != nullptr && strip->input->mainId != nullptr ? strip : nullptr;
}

ncl::Cpar* InputSourceSelect::editedId() const
{
    auto* strip = selectedInputStrip();
    if (strip == nullptr)
        return nullptr;
    return alternative ? strip->input->altId : strip->input->mainId;
}

// The flag is set first because editedId, followSelection and frameBounds all read it.
// followSelection then moves the binding and the selector's target to the other input, and the
// repaint moves the frame, which in the two-tile layout jumps between x 24 and 198.
void InputSourceSelect::setAlternative(bool alternativeIn)
{
    alternative = alternativeIn;
    mainTile.setVisible(!alternative);
    mainArea.setVisible(!alternative);
    altTile.setVisible(alternative);
    altArea.setVisible(alternative);
    titleLabel.setText(alternative ? "SELECT ALT INPUT" : "SELECT MAIN INPUT", juce::dontSendNotification);
    sourceSelector.requestGroupJump();
    followSelection();
    repaint();
}

// For a strip without an input this returns early, and the last binding, target and channel number
// stay.
void InputSourceSelect::followSelection()
{
    auto* strip = selectedInputStrip();
    if (strip == nullptr)
        return;
    auto& input = *strip->input;
    // The tiles get their source through this binding alone, so it is renewed on a change of strip
    // and on a switch between main and alt.
    bindings.bind(sourceTag, editedId(), [this] { showEditedSource(); });
    if (alternative)
        sourceSelector.setTarget(input.altGroup, input.altInput);
    else
        sourceSelector.setTarget(input.mainGroup, input.mainInput);
    channelField.setChannel(strip->stripNumber);
}

void InputSourceSelect::showEditedSource()
{
    const int entry = ncl::indexOf(editedId());
    (alternative ? altTile : mainTile).setSource(entry, nullptr);
    smallTile.setSource(entry, nullptr);
}

// A click on the current source's tile closes the overlay only by writing 0 to the pop-up index;
// nothing here hides the component.
void InputSourceSelect::buttonClicked(juce::Button* button)
{
    if (button == &mainArea || button == &altArea)
        popupIndex.setIndex(closedPopup, ncl::noForce, ncl::editorSource);
}

// The channel well's top and bottom are tested for both wells, so the two must stand in the same
// row. A press elsewhere leaves dragging false, and mouseDrag and mouseUp then do nothing.
void InputSourceSelect::mouseDown(const juce::MouseEvent& e)
{
    const auto at = e.getPosition();
    if (at.y < channelWell().getY() || at.y >= channelWell().getBottom())
        return;
    if (at.x >= channelWell().getX() && at.x < channelWell().getRight())
    {
        dragged = inputsource::channelField;
        // Starting from the pressed position gives drop an x even if the mouse is released without
        // moving.
        draggedX = inputsource::channelFieldPressedX;
        channelField.toFront(false);
    }
    else if (at.x >= sourceWell().getX() && at.x < sourceWell().getRight())
    {
        dragged = inputsource::sourceTile;
        draggedX = inputsource::sourceTilePressedX;
        smallTile.toFront(false);
    }
    else
        return;
    dragging = true;
    pressX = at.x;
}

void InputSourceSelect::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    draggedX = inputsource::draggedX(dragged, e.getPosition().x - pressX);
    if (dragged == inputsource::channelField)
        channelField.setTopLeftPosition(draggedX, channelFieldY);
    else
        smallTile.setTopLeftPosition(draggedX, sourceTileY);
    repaint(copyArea());
}

void InputSourceSelect::mouseUp(const juce::MouseEvent&)
{
    if (!dragging)
        return;
    dragging = false;
    drop(dragged, draggedX);
    // The items return to their wells whether or not drop copied anything.
    channelField.setTopLeftPosition(inputsource::channelFieldX, channelFieldY);
    smallTile.setTopLeftPosition(inputsource::sourceTileX, sourceTileY);
    repaint(copyArea());
}

// Copies the look, meaning icon, colour and name, in the direction of the drag: the source tile
// gives the source's look to the strip, the channel field the strip's to the source. Nothing
// happens without a strip with an input, an engine and a drop position that dropCopies accepts.
void InputSourceSelect::drop(inputsource::Item item, int x)
{
    auto* strip = selectedInputStrip();
    auto* engine = strips::engine();
    if (strip == nullptr || engine == nullptr || !inputsource::dropCopies(item, x))
        return;
    auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(*engine, ncl::indexOf(editedId())));
    if (source == nullptr)
        return;
    // The outputs' sources take their look from their strips, so only real inputs take a channel's.
    const bool withHeadamp = !source->internal;
    if (item == inputsource::sourceTile)
    {
        strip->icon->copyValues(*source->icon, ncl::noForce);
        strip->col->copyValues(*source->colour, ncl::noForce);
        const auto name = gui_modules::copiedText(source->name);
        if (name.isNotEmpty())
            strip->name->setFromText(name.toRawUTF8(), -1, ncl::noForce, ncl::editorSource);
        else
        {
            // An unnamed source would leave the strip without a name, so the strip gets a default
            // one built from the source's group and position, its stereo state and whether it is a
            // real input.
            const inputsource::SourceNaming naming{tiles::groupKey(source->group), source->group, source->position,
                                                   source->isStereo(), withHeadamp};
            strip->name->setFromText(inputsource::defaultSourceName(naming).c_str(), -1, ncl::noForce,
                                     ncl::editorSource);
        }
    }
    else if (withHeadamp)
    {
        // This direction reads the strip's active icon, colour and name, while the other one
        // writes its plain icon, col and name. An internal source skips it, though it can still
        // give its look to a strip.
        source->icon->copyValues(*strip->activeIcon, ncl::noForce);
        source->colour->copyValues(*strip->activeCol, ncl::noForce);
        source->name->setFromText(gui_modules::copiedText(strip->activeName).toRawUTF8(), -1, ncl::noForce,
                                  ncl::editorSource);
    }
}

juce::Rectangle<int> InputSourceSelect::frameBounds() const
{
    if (layout == singleTile)
        return {12, 66, 120, 120};
    return alternative ? juce::Rectangle<int>(198, 128, 120, 120) : juce::Rectangle<int>(24, 128, 120, 120);
}

// The background is 80 percent opaque, so what lies below shows through. The two title bars repeat
// the title and copyCaption rows. JUCE paints children after their parent, so the wells filled at
// the end lie beneath the items standing in them.
void InputSourceSelect::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(0.8f));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(2, 6, 340, 36);
    g.fillRect(2, 274, 340, 36);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRect(2, 44, 340, 6);
    g.fillRect(2, 310, 340, 6);
    g.setColour(paletteColour(gui_modules::grey5));
    const auto frame = frameBounds();
    g.drawRect(frame, 5);
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(copyArea());

    g.setColour(paletteColour(gui_modules::grey6));
    g.setFont(gui_modules::arialFont(14.0f));
    g.drawText("CHANNEL", 6, 322, 156, 24, juce::Justification::centred);
    g.drawText("SOURCE", 174, 322, 156, 24, juce::Justification::centred);

    // Arrows both ways between the wells: the look goes whichever way the user drags.
    g.setColour(paletteColour(gui_modules::grey5));
    const auto left = resources::getImage("inputArrowLeftX8Y8_png");
    const auto right = resources::getImage("inputArrowRightX8Y8_png");
    // With true as the last argument JUCE uses the image as a mask and fills it with the current
    // colour, so grey5 must be set before.
    g.drawImageAt(left, 130, 364, true);
    g.drawImageAt(left, 138, 364, true);
    g.drawImageAt(right, 162, 364, true);
    g.drawImageAt(right, 170, 364, true);

    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRoundedRectangle(channelWell().toFloat(), 4.0f);
    g.fillRoundedRectangle(sourceWell().toFloat(), 4.0f);
}

void InputSourceSelect::resized()
{
    // table() returns a bare pointer, which carries no length, so the row count goes along; both
    // tables have childCount rows.
    gui_modules::place(table(), P::childCount, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// A new id in the tables needs a case here as well, or its row finds no component.
juce::Component* InputSourceSelect::childAt(int child, int)
{
    switch (child)
    {
        case P::title:
            return &titleLabel;
        case P::copyCaption:
            return &copyCaption;
        case P::mainTile:
            return &mainTile;
        case P::altTile:
            return &altTile;
        case P::mainArea:
            return &mainArea;
        case P::altArea:
            return &altArea;
        case P::selector:
            return &sourceSelector;
        case P::channelField:
            return &channelField;
        case P::smallTile:
            return &smallTile;
        default:
            return nullptr;
    }
}
