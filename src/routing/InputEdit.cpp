// The channel input page.
#include "routing/InputEdit.h"

#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "views/CallbackEvent.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = InputEdit::Layout;

namespace
{
// Lays out the channel input page and keeps three things in step: the selected strip, the shown
// connection and the source picker. Changes of the selection, the connection or the lock make the
// picker show the source really patched. In the other direction, a finished pick arrives as a
// message, is applied to the selected strip and may move the selection on, which resyncs the
// picker again. The page owns the connection, auto-increment and picked source parameters, while
// selection and copy mode are handed in by reference.
constexpr int pageWidth = 1230;
constexpr int pageHeight = 440;
// Boxes are 56 wide, so a step of 62 leaves gaps of 6. The selection frame, stroked half to each
// side of its outline, reaches 4.5 pixels out and stays clear of the neighbouring box.
constexpr int boxStep = 62;
constexpr int boxesPerRow = 8;
constexpr int channelRows = 5;
constexpr int channelCount = channelRows * boxesPerRow;
const juce::Rectangle<int> headerArea{4, 6, 502, 48};
const juce::Rectangle<int> boxArea{4, 60, 502, 378};
const juce::Rectangle<float> titleArea{16.0f, 8.0f, 162.0f, 40.0f};
/** The selection frame: 3 pixels outside the box, 3 thick. */
constexpr int frameGap = 3;
constexpr float frameThickness = 3.0f;
constexpr float corner = 3.0f;
constexpr juce::uint32 mainSelected = 0xff4a90e2;
constexpr juce::uint32 altSelected = 0xffbd631a;
constexpr juce::uint32 amber = 0xfffac536;

gui_modules::TxtButton connectionKey(const char* caption)
{
    // The braced return builds the key directly in its place in the array, so the button type
    // needs no copy or move.
    return {80, 28, nullptr, caption, caption, gui_modules::TxtButton::filledKey};
}
} // namespace

// The two last numbers of a repeated entry are its count and step: the connection keys start at x
// 16 and 98. Row 5 starts at y 314, and the aux row at 378, 2 pixels further than a normal step,
// which sets it slightly apart.
constexpr Placement InputEdit::Layout::placements[] = {
    {L::title, 16, 8, 162, 16},
    {L::connectionButtons, 16, 24, 80, 28, 2, 82},
    {L::autoIncrement, 340, 10, 40, 40},
    {L::lock, 420, 10, 80, 40},
    {L::channelRow1, 10, 66, 56, 56, boxesPerRow, boxStep},
    {L::channelRow2, 10, 66 + boxStep, 56, 56, boxesPerRow, boxStep},
    {L::channelRow3, 10, 66 + 2 * boxStep, 56, 56, boxesPerRow, boxStep},
    {L::channelRow4, 10, 66 + 3 * boxStep, 56, 56, boxesPerRow, boxStep},
    {L::channelRow5, 10, 66 + 4 * boxStep, 56, 56, boxesPerRow, boxStep},
    {L::auxRow, 10, 378, 56, 56, boxesPerRow, boxStep},
    {L::picker, 512, 0, selector::widthWithoutTarget, selector::selectorHeight},
};

InputEdit::InputEdit(ncl::Cpar& selectionIn, ncl::Cpar& copyModeIn, const RoutingPageNodes& nodesIn)
    : title(162, 16, 12.0f, paletteColour(gui_modules::grey6), "CHANNEL INPUT", juce::Justification::centred,
            juce::Font::plain),
      connectionButtons{connectionKey(patch::connectionNames[patch::mainConnection]),
                        connectionKey(patch::connectionNames[patch::altConnection])},
      autoIncrementButton(routing::makeAutoIncrementKey()), lockSwitch(routing::makeLockSwitch()),
      selection(selectionIn), copyMode(copyModeIn), nodes(nodesIn),
      picker(selector::inputRouting, nullptr, false, nodesIn.tiles, SourceSelector::Handed{&copyModeIn, {}})
{
    connection.defineEnum("", nullptr, 0, 2, patch::connectionNames, false);
    autoIncrement.defineInt("", nullptr, 0, 0, 1);
    sourceGroup.defineInt("", nullptr, 0, 0, 16);
    sourceInput.defineInt("", nullptr, 0, 1, 64);

    const juce::uint32 selectedColours[2] = {mainSelected, altSelected};
    // Both keys are bound to the same connection parameter, each with its own fixed index, so
    // together they show and choose one of two values.
    for (int k = 0; k < 2; ++k)
    {
        auto& key = connectionButtons[(size_t) k];
        key.valueIndex = k;
        key.fixedIndexMode = true;
        key.fixedIndex = k;
        key.outlineThickness = 2;
        key.onColour = juce::Colour(selectedColours[k]);
        key.offColour = paletteColour(gui_modules::grey4);
        key.setParameter(&connection);
    }
    routing::bindAutoIncrementKey(autoIncrementButton, autoIncrement);
    routing::bindLockSwitch(lockSwitch, nodes.routingUnlock);
    // The boxes must exist before the child loop below: childAt would return null for the first
    // box of each row, the loop would go on to the next child, and no box would be added.
    for (int s = 0; s < stripCount; ++s)
        boxes[(size_t) s] = std::make_unique<InputChBox>(s, nodes.inputStrip(s), nodes.tiles.io, selection);

    // Each child kind is walked until childAt returns null, so childAt has to return null past the
    // last index.
    for (int child = 0; child < L::childCount; ++child)
        for (int n = 0; childAt(child, n) != nullptr; ++n)
            addAndMakeVisible(childAt(child, n));
    // Setting the size runs resized, which places the children through childAt, so this follows
    // their creation.
    setSize(pageWidth, pageHeight);

    // The picker starts on the main connection's source of the selected strip.
    auto* strip = selectedStrip();
    const patch::PickerTargets targets{sourceGroup, sourceInput};
    // The source parameters are filled before the picker gets them as its target; a missing strip
    // or io counts as no source.
    patch::showSource(strip != nullptr && nodes.tiles.io != nullptr
                          ? patch::connectedSource(*nodes.tiles.io, *strip, patch::mainConnection)
                          : nullptr,
                      targets);
    picker.setTarget(&sourceGroup, &sourceInput);

    bindings.bindQuietly(connectionTag, &connection, [this] { followConnection(); });
    bindings.bindQuietly(selectionTag, &selection,
                         [this]
                         {
                             // The frame is painted by the page and not by the box, so a new
                             // selection has to repaint the page's own area.
                             repaint(boxArea);
                             resyncPicker();
                         });
    bindings.bindQuietly(editorSelectionTag, nodes.editorSelection, [this] { followEditorSelection(); });
    bindings.bindQuietly(lockTag, nodes.routingUnlock,
                         [this]
                         {
                             // Locking again drops a pick that was not applied: the picker returns
                             // to the source in use.
                             if (!isUnlocked())
                                 resyncPicker();
                         });
    bindings.bindQuietly(autoIncrementTag, &autoIncrement,
                         [this] { routing::unlockOnAutoIncrement(autoIncrement, nodes.routingUnlock); });
    // These two calls bring in the state that existed before the bindings. The second may change
    // the selection, so it comes after the selection binding, whose callback then updates frame
    // and picker.
    followConnection();
    followEditorSelection();
}

InputEdit::~InputEdit()
{
    // The callbacks capture this and reach into the boxes and the picker, so they go before those
    // members do.
    bindings.unbindAll();
}

ae::Cchannel* InputEdit::selectedStrip() const
{
    return nodes.inputStrip(selection.getIndex());
}

bool InputEdit::isUnlocked() const
{
    return ncl::isOn(nodes.routingUnlock);
}

InputChBox* InputEdit::selectedBox() const
{
    const int s = selection.getIndex();
    // An index outside the strips gives null, and paint then draws no frame.
    return s >= 0 && s < stripCount ? boxes[(size_t) s].get() : nullptr;
}

void InputEdit::followConnection()
{
    // The boxes get the new connection first, each looking up its source again; then the picker
    // moves to the selected strip's source on that connection.
    for (auto& box : boxes)
        box->setConnection(connection.getIndex());
    resyncPicker();
}

void InputEdit::followEditorSelection()
{
    // Buses, mains and matrices have no input connection: the page keeps its strip.
    const int s = ncl::indexOf(nodes.editorSelection, -1);
    if (s >= 0 && s < stripCount)
        selection.setIndex(s, ncl::noForce, ncl::editorSource);
}

void InputEdit::resyncPicker()
{
    auto* strip = selectedStrip();
    const auto* source = strip != nullptr && nodes.tiles.io != nullptr
                             ? patch::connectedSource(*nodes.tiles.io, *strip, connection.getIndex())
                             : nullptr;
    // Uses the connection now shown, unlike the constructor's first fill, which takes the main
    // one. The last argument is true while routing is locked.
    routing::resyncPicker(picker, source, {sourceGroup, sourceInput}, !isUnlocked());
}

void InputEdit::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    // Other messages, and other notices from the selector, are ignored; the null test must come
    // first because the message may not be a CallbackEvent.
    if (event != nullptr && event->code == CallbackEvent::sourceSelectorDone &&
        event->value == SourceSelector::pickedNotice)
        applyPick();
}

void InputEdit::applyPick()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || nodes.tiles.io == nullptr)
        return;
    // The lock state is handed on with the pick, and the result tells whether anything was
    // patched.
    const bool patched = patch::applyInputPick(*nodes.tiles.io, *strip, connection.getIndex(), copyMode.getIndex(),
                                               isUnlocked(), {sourceGroup, sourceInput});
    // Only a pick that was patched advances. With strip 3 selected, the index becomes
    // nextInput(3), and the selection binding then loads that strip's source into the picker, so
    // the next pick goes to that strip.
    if (patched && autoIncrement.isOn())
        selection.setIndex(patch::nextInput(selection.getIndex()), ncl::noForce, ncl::editorSource);
}

void InputEdit::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(headerArea);
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(boxArea);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRoundedRectangle(titleArea, corner);
    if (auto* box = selectedBox())
    {
        g.setColour(juce::Colour(amber));
        // The box's bounds are in page coordinates. The frame lies outside them because the box,
        // as a child, is painted over the page.
        g.drawRoundedRectangle(box->getBounds().expanded(frameGap).toFloat(), corner, frameThickness);
    }
}

void InputEdit::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* InputEdit::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return n == 0 ? &title : nullptr;
        case L::connectionButtons:
            return n >= 0 && n < 2 ? &connectionButtons[(size_t) n] : nullptr;
        case L::autoIncrement:
            return n == 0 ? &autoIncrementButton : nullptr;
        case L::lock:
            return n == 0 ? &lockSwitch : nullptr;
        case L::channelRow1:
        case L::channelRow2:
        case L::channelRow3:
        case L::channelRow4:
        case L::channelRow5:
            // Relies on the five row values being consecutive in the enum: row 3 with n = 2 gives
            // 2 * 8 + 2, box 18.
            return n >= 0 && n < boxesPerRow ? boxes[(size_t) ((child - L::channelRow1) * boxesPerRow + n)].get()
                                             : nullptr;
        case L::auxRow:
            // The aux strips follow the 40 channels, so this row holds boxes 40 to 47.
            return n >= 0 && n < boxesPerRow ? boxes[(size_t) (channelCount + n)].get() : nullptr;
        case L::picker:
            return n == 0 ? &picker : nullptr;
        default:
            return nullptr;
    }
}
