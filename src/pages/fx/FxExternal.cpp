// The EXTERNAL effect page.
#include "pages/fx/FxExternal.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/OnScreen.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxModel.h"
#include "popups/RoutingTileNodes.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::paletteColour;
using gui_modules::TextLabel;

namespace child
{
// Builds the page for an effect run outside the program: send and return meters, a trim, a mode
// selector, send tiles and a return tile. The enum ties the placement table to the members through
// childAt, for both construction and layout. bind attaches a unit's parameters and refreshes the
// tiles; afterwards mode and return notices update their own parts, and a periodic tick looks up
// the send outputs while the page is on screen. paint draws the lamps from the stored send
// positions, and mouseDown uses the same positions to select an output.
enum Child : int
{
    title,
    modeCaption,
    sendCaption,
    returnCaption,
    sendMeters,
    sendScale,
    trim,
    returnMeters,
    returnScale,
    modeLabels,
    sendNumbers,
    sendNames,
    returnTile,
};
} // namespace child

// Widgets are built and stacked in this order.
constexpr gui_modules::Placement placements[] = {
    {child::title, 288, 0, 520, 64},
    {child::modeCaption, 488, 64, 120, 32},
    {child::sendCaption, 140, 64, 120, 32},
    {child::returnCaption, 832, 64, 120, 32},
    {child::sendMeters, 72, 120, 13, 330, 2, 19, 0},
    {child::sendScale, 34, 116, 30, 350},
    {child::trim, 160, 224, 176, 44},
    {child::returnMeters, 992, 120, 13, 330, 2, 19, 0},
    {child::returnScale, 954, 116, 30, 350},
    {child::modeLabels, 536, 120, 128, 56, FxExternal::modeCount, 0, 56},
    {child::sendNumbers, 184, 163, 48, 32, 2, 80, 0},
    {child::sendNames, 159, 111, 96, 32, 2, 80, 0},
    {child::returnTile, 796, 148, SourceBox::size, SourceBox::size},
};

constexpr int meterType = 1;
constexpr int trimDisplayMode = 2;
/** Encoder::setParameter keeps the display mode given at construction for a mode above 12. */
constexpr int keepDisplayMode = 13;
constexpr bool showValue = false;
constexpr int returnTileId = 1;
constexpr int plain = 0;
constexpr float titleFont = 24.0f;
constexpr float textFont = 18.0f;
constexpr int leftSide = 0;
constexpr int rightSide = 1;

constexpr const char* modeNames[FxExternal::modeCount] = {"MONO", "STEREO", "MID/SIDE"};
constexpr const char* modeIcons[FxExternal::modeCount] = {"monoX32Y16_png", "stereoX32Y16_png", "msX32Y16_png"};
constexpr juce::uint32 modeFills[FxExternal::modeCount] = {0xff4175c8, 0xff829900, 0xffbd631a};
/** The drawn mode rows: 200 x 56 from y 120, their icons 16 and 12 pixels in. */
constexpr int modeRowHeight = 56;
constexpr juce::Point<int> modeIconInset{16, 12};

// Corner brackets above the SEND and FX MODE sections; the well behind the return tile, then RETURN's brackets.
const juce::Rectangle<int> sectionBrackets[] = {
    {40, 78, 20, 4},  {40, 78, 4, 24},  {340, 78, 20, 4}, {356, 78, 4, 24},
    {448, 78, 20, 4}, {448, 78, 4, 24}, {628, 78, 20, 4}, {644, 78, 4, 24},
};
// The well starts 28 pixels left of and above the return tile at (796, 148), which leaves a dark
// border around it.
const juce::Rectangle<int> returnWell{768, 120, 168, 168};
const juce::Rectangle<int> returnBrackets[] = {
    {736, 78, 20, 4}, {736, 78, 4, 24}, {1034, 78, 20, 4}, {1052, 78, 4, 24}};
constexpr float bracketCorner = 2.0f;

TextLabel caption(int w, int h, float font, int grey, const char* text, juce::Justification justification)
{
    return TextLabel(w, h, font, paletteColour(grey), text, justification, plain);
}

// The size matches the meters' rows in the placement table. Source unit and side are set
// afterwards, by the constructor and refreshSends.
gui_modules::Meter levelMeter(int slot)
{
    return gui_modules::Meter(13, 330, meterType, slot, gui_modules::Meter::verticalMeter,
                              ae::MeterReadings(strips::engine()));
}

// Called for the send tiles on each tick while the page is on screen, so unchanged text is left
// alone.
void setTextIfChanged(juce::Label& label, const juce::String& text)
{
    if (label.getText() != text)
        label.setText(text, juce::dontSendNotification);
}
} // namespace

// insertModeIn chooses the return tile's symbol and also decides whether bind and handleMessage
// pass the external source on to the owner.
FxExternal::FxExternal(bool insertModeIn)
    : insertMode(insertModeIn),
      title(caption(520, 64, titleFont, gui_modules::grey6, "EXTERNAL EFFECT", juce::Justification::centred)),
      modeCaption(caption(120, 32, textFont, gui_modules::grey6, "FX MODE", juce::Justification::centred)),
      sendCaption(caption(120, 32, textFont, gui_modules::grey6, "SEND", juce::Justification::centred)),
      returnCaption(caption(120, 32, textFont, gui_modules::grey6, "RETURN", juce::Justification::centred)),
      sendMeters{{levelMeter(graphs::meters::fxInput), levelMeter(graphs::meters::fxInput)}},
      sendScale(30, 350, meterType, gui_modules::Meter::verticalMeter),
      trim(176, 44, trimDisplayMode, nullptr), returnMeters{{levelMeter(graphs::meters::fxOutput),
                                                             levelMeter(graphs::meters::fxOutput)}},
      returnScale(30, 350, meterType, gui_modules::Meter::verticalMeter),
      modeLabels{{caption(128, 56, textFont, gui_modules::grey8, modeNames[0], juce::Justification::centredLeft),
                  caption(128, 56, textFont, gui_modules::grey8, modeNames[1], juce::Justification::centredLeft),
                  caption(128, 56, textFont, gui_modules::grey8, modeNames[2], juce::Justification::centredLeft)}},
      sendNumbers{{caption(48, 32, textFont, gui_modules::grey8, "", juce::Justification::centred),
                   caption(48, 32, textFont, gui_modules::grey8, "", juce::Justification::centred)}},
      sendNames{{caption(96, 32, textFont, gui_modules::grey6, "", juce::Justification::centred),
                 caption(96, 32, textFont, gui_modules::grey6, "", juce::Justification::centred)}},
      returnTile(returnTileId, insertModeIn ? SourceBox::withAddSymbol : SourceBox::withNoneSymbol,
                 RoutingTileNodes::ofProgram())
{
    // Until the first tick names the shown unit, every meter shows unit 0.
    for (auto* meters : {&sendMeters, &returnMeters})
        for (int side : {leftSide, rightSide})
        {
            (*meters)[(size_t) side].sourceIndex = 0;
            (*meters)[(size_t) side].side = (uint8_t) side;
        }
    sendScale.setTextColour(paletteColour(gui_modules::grey6));
    returnScale.setTextColour(paletteColour(gui_modules::grey6));
    // A row with a count above 1 adds that many children, so each table row needs a case in
    // childAt that accepts every n below its count.
    for (const auto& row : placements)
        for (int n = 0; n < row.count; ++n)
            addAndMakeVisible(childAt(row.child, n));
    setSize(pageWidth, pageHeight);
    // Comes last, when all the children that a tick updates have been built and added.
    tickBinding.bindQuietly(strips::localTick());
}

FxExternal::~FxExternal() = default;

// Turns a table row into the member it stands for. n counts within the paired and tripled members
// and is ignored for single ones; an unknown id gives null.
juce::Component* FxExternal::childAt(int child, int n)
{
    switch (child)
    {
        case child::title:
            return &title;
        case child::modeCaption:
            return &modeCaption;
        case child::sendCaption:
            return &sendCaption;
        case child::returnCaption:
            return &returnCaption;
        case child::sendMeters:
            return &sendMeters[(size_t) n];
        case child::sendScale:
            return &sendScale;
        case child::trim:
            return &trim;
        case child::returnMeters:
            return &returnMeters[(size_t) n];
        case child::returnScale:
            return &returnScale;
        case child::modeLabels:
            return &modeLabels[(size_t) n];
        case child::sendNumbers:
            return &sendNumbers[(size_t) n];
        case child::sendNames:
            return &sendNames[(size_t) n];
        case child::returnTile:
            return &returnTile;
        default:
            return nullptr;
    }
}

// Uses the same table and childAt as the constructor, so a child is moved by changing its row
// alone.
void FxExternal::resized()
{
    gui_modules::place(placements, std::size(placements), getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// The insert's on switch is ignored, since this page shows no control for it. The group, input and
// mode bindings are set before the refreshes below, which read the parameters back through them.
void FxExternal::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    constexpr int groupEntry = 0;
    constexpr int inputEntry = 1;
    constexpr int modeEntry = 2;
    constexpr int trimEntry = 4;
    groupBinding.bindQuietly(unitParams[groupEntry]);
    inputBinding.bindQuietly(unitParams[inputEntry]);
    modeBinding.bindQuietly(unitParams[modeEntry]);
    refreshReturn();
    // Only an insert page names its return parameters to the owner, and only when it already sits
    // inside an FxModel that has one.
    if (insertMode)
        if (auto* owner = containerOwner())
            owner->targetExternalSource(unitParams[groupEntry], unitParams[inputEntry]);
    auto* trimPar = unitParams[trimEntry];
    // Mode 13 is above 12, so the encoder keeps display mode 2 from its construction.
    trim.setParameter(trimPar, keepDisplayMode, showValue, nullptr);
    // The middle step of TRIM is 0.0 dB.
    trim.setDoubleClickReturnValue(true, trimPar->getSteps() / 2, juce::ModifierKeys::altModifier);
    refreshSends();
    repaint(modeArea);
}

// A slot of 0 or more fixes the unit. A negative slot makes the page follow the effect unit
// selected in the local engine, and without a local engine the result is -1.
int FxExternal::shownUnit() const
{
    if (slot >= 0)
        return slot;
    auto* local = strips::localEngine();
    return local != nullptr ? ncl::indexOf(local->selectedFxUnit, -1) : -1;
}

// Looked up on each use, so it follows the page's current parent. The result is null when the
// parent is not an FxModel, so callers must test it.
FxModelOwner* FxExternal::containerOwner() const
{
    auto* container = dynamic_cast<FxModel*>(getParentComponent());
    return container != nullptr ? container->getOwner() : nullptr;
}

void FxExternal::listenCallback(int tag, ncl::Cnode*)
{
    // Hidden, the page walks no outputs: the first tick after it shows again catches up.
    if (tag == tickTag)
    {
        if (gui_modules::isOnScreen(*this))
            refreshSends();
    }
    else if (tag == modeTag)
        recolourModes();
    else if (tag == returnTag)
        refreshReturn();
}

// Needs both the group and the input; if either is unbound the source is 0. The result is kept and
// also handed to the tile.
void FxExternal::refreshReturn()
{
    const auto* group = groupBinding.getParameter();
    const auto* input = inputBinding.getParameter();
    returnSource =
        group != nullptr && input != nullptr ? extrouting::returnSource(group->getIndex(), input->getIndex()) : 0;
    returnTile.setSource(returnSource, nullptr);
}

// The chosen mode gets dark text for its coloured row, the others grey text. The fallback of -1
// matches no row, so without a mode parameter none is marked. The rows and icons are drawn by
// paint, hence the repaint.
void FxExternal::recolourModes()
{
    const int mode = ncl::indexOf(modeParameter(), -1);
    for (int k = 0; k < modeCount; ++k)
        modeLabels[(size_t) k].setColour(juce::Label::textColourId,
                                         paletteColour(k == mode ? gui_modules::grey0 : gui_modules::grey6));
    repaint(modeArea);
}

// Looks up the outputs fed by the shown unit and brings tiles, meters and lamps up to date. The
// tiles and meters are updated before the comparison because they can change while the positions
// stay the same, for example when the shown unit changes and neither unit has an output.
void FxExternal::refreshSends()
{
    const int unit = shownUnit();
    const auto* engine = strips::engine();
    const auto* io = engine != nullptr ? engine->io : nullptr;
    // Without an engine or its io the default result stands in, so the tiles and lamps are still
    // updated.
    const auto found = io != nullptr ? extrouting::findSendOutputs(*io, unit) : extrouting::SendOutputs{};
    showSendTile(leftSide, found.left);
    showSendTile(rightSide, found.right);
    for (auto* meters : {&sendMeters, &returnMeters})
        for (auto& meter : *meters)
            meter.sourceIndex = unit;
    // The lamps follow only the positions: an unchanged walk repaints nothing.
    if (found == sends)
        return;
    // Stored before the repaints, since paint and mouseDown both work from this copy.
    sends = found;
    repaint(leftLamp);
    repaint(rightLamp);
}

void FxExternal::showSendTile(int side, int position)
{
    const auto* engine = strips::engine();
    extrouting::SendTileText text;
    // Without an engine only the name is filled in, and the number keeps its default.
    if (engine != nullptr && engine->io != nullptr)
        text = extrouting::sendTileText(*engine->io, position);
    else
        text.name = extrouting::noOutputName;
    setTextIfChanged(sendNames[(size_t) side], text.name);
    setTextIfChanged(sendNumbers[(size_t) side], text.number.getText());
}

// Acts only on a click of a source tile, and only on an insert page, by asking the owner to open
// the external source. Every other message is dropped.
void FxExternal::handleMessage(const juce::Message& message)
{
    if (!insertMode)
        return;
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr || event->code != CallbackEvent::sourceTileClicked)
        return;
    if (auto* owner = containerOwner())
        owner->openExternalSource();
}

// A press in the mode area picks a mode, and a press in the send area leads to the output that
// carries that side.
void FxExternal::mouseDown(const juce::MouseEvent& event)
{
    const auto at = event.getPosition();
    // Both tests on every press; the areas do not overlap.
    if (modeArea.contains(at))
        if (auto* mode = modeParameter())
            mode->setIndex((at.y - modeArea.getY()) / modeBand, ncl::noForce, ncl::editorSource);
    if (!sendArea.contains(at))
        return;
    // Positions count from 1 and the output parameter from 0, so position 5 sets index 4. A
    // position of 0 means no output and leaves the selection as it was.
    const int position = at.x >= rightSendX ? sends.right : sends.left;
    if (position > 0)
        if (auto* owner = containerOwner())
            if (auto* output = owner->selectedOutput())
                output->setIndex(position - 1, ncl::noForce, ncl::editorSource);
    // Done for unassigned sends as well. It follows the selection, so the output is already chosen
    // when the page changes.
    if (auto* page = strips::pageParameter())
        page->setIndex(outputGroupPage, ncl::noForce, ncl::editorSource);
}

// Paints from back to front: background, brackets, return well, lamps and mode rows. The child
// components are drawn on top afterwards, so the mode names and the return tile appear over what
// is painted here.
void FxExternal::paint(juce::Graphics& g)
{
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 0, getWidth(), pageHeight);
    g.setColour(paletteColour(gui_modules::grey4));
    for (const auto& b : sectionBrackets)
        g.fillRoundedRectangle(b.toFloat(), bracketCorner);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(returnWell);
    g.setColour(paletteColour(gui_modules::grey4));
    for (const auto& b : returnBrackets)
        g.fillRoundedRectangle(b.toFloat(), bracketCorner);

    // Uses the positions stored by refreshSends, so painting never walks the outputs. A position
    // above 0 shows the assigned connector.
    for (const auto& [lamp, position] : {std::pair{leftLamp, sends.left}, std::pair{rightLamp, sends.right}})
        g.drawImageAt(
            resources::getImage(position > 0 ? "connectorAssignedX32Y32_png" : "connectorUnassignedX32Y32_png"),
            lamp.getX(), lamp.getY());

    const int mode = ncl::indexOf(modeParameter(), -1);
    for (int k = 0; k < modeCount; ++k)
    {
        const bool chosen = k == mode;
        // Row k starts 56 * k below the top of the area, so the third row begins 112 pixels down.
        const auto row = modeArea.withHeight(modeRowHeight).translated(0, k * modeRowHeight);
        g.setColour(chosen ? juce::Colour(modeFills[k]) : paletteColour(gui_modules::grey0));
        g.fillRect(row);
        // This colour also tints the icon: the final true in drawImageAt uses the image's alpha as
        // a mask for the current colour. The icon therefore turns dark on the chosen row and grey
        // on the others, like the label text.
        g.setColour(paletteColour(chosen ? gui_modules::grey0 : gui_modules::grey6));
        const auto icon = row.getPosition() + modeIconInset;
        g.drawImageAt(resources::getImage(modeIcons[k]), icon.x, icon.y, true);
    }
}
