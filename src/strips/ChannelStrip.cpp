// The channel strip: its fields by strip kind, its processing order, its layer slot and its clicks.
#include "strips/ChannelStrip.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/Cfader.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfxunit.h"
#include "shell/ProcessRows.h"
#include "strips/DcaAssignField.h"
#include "strips/DynField.h"
#include "strips/EqField.h"
#include "strips/FaderField.h"
#include "strips/HomeField.h"
#include "strips/InField.h"
#include "strips/InsField.h"
#include "strips/MainField.h"
#include "strips/SendField.h"
#include "strips/SourceField.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;
using Layout = ChannelStrip::Layout;

// The sections build the strip 64 x 432; the fields are as wide as the strip. The section grid runs its nine slots
// at one pitch; the editor grids stand on the channel editor's row table (shell/ProcessRows.h), which the process
// blocks and the send-tap handle beside the strip share: the fader field after the upper run, which on buses, mains
// and matrices ends one slot earlier.
namespace
{
using app::processRowHeight;
using app::processRowY;
// These two pick the row set of the shared table: the input side for channels and aux, the bus
// side for buses, mains and matrices.
constexpr int in = app::inputSideRows;
constexpr int bus = app::busSideRows;
// Taken from rows 1 and 2 of the input side but used for the runs of both editor grids. The
// static_assert below stops the build if a run of either side no longer stands at this pitch.
constexpr int fieldPitch = processRowY[in][2] - processRowY[in][1];
} // namespace

// Each row gives child, x, y, width, height, count and the x and y step. In the section grid slot
// k stands at 2 + 48k: the head at 2, the upper run at 50 to 242, the lower run at 290, 338 and
// 386. The rows must stay in the order of the Child ids, because placed() finds a row by using the
// id as an index.
constexpr Placement Layout::placements[Layout::gridCount][Layout::childCount] = {
    {
        {dcaAssignField, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
        {head, 0, 2, 0, 42, 1, 0, 0, Placement::stretchWidth},
        {headArea, 0, 2, 0, 42, 1, 0, 0, Placement::stretchWidth},
        {upperFields, 0, 50, 0, 42, 5, 0, 48, Placement::stretchWidth},
        // The section strip has no fader field.
        {faderField, 0, 0, 0, 0, 0},
        {lowerFields, 0, 290, 0, 42, 3, 0, 48, Placement::stretchWidth},
        {upperAreas, 0, 50, 0, 42, 5, 0, 48, Placement::stretchWidth},
        {lowerAreas, 0, 290, 0, 42, 3, 0, 48, Placement::stretchWidth},
    },
    {
        {dcaAssignField, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
        {head, 0, processRowY[in][0] + 2, 0, processRowHeight[0], 1, 0, 0, Placement::stretchWidth},
        {headArea, 0, processRowY[in][0], 0, processRowHeight[0], 1, 0, 0, Placement::stretchWidth},
        {upperFields, 0, processRowY[in][1], 0, processRowHeight[1], 5, 0, fieldPitch, Placement::stretchWidth},
        {faderField, 0, processRowY[in][6], 0, processRowHeight[6], 1, 0, 0, Placement::stretchWidth},
        {lowerFields, 0, processRowY[in][7], 0, processRowHeight[7], 3, 0, fieldPitch, Placement::stretchWidth},
        {upperAreas, 0, processRowY[in][1], 0, processRowHeight[1], 5, 0, fieldPitch, Placement::stretchWidth},
        {lowerAreas, 0, processRowY[in][7], 0, processRowHeight[7], 3, 0, fieldPitch, Placement::stretchWidth},
    },
    {
        {dcaAssignField, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
        {head, 0, processRowY[bus][0] + 2, 0, processRowHeight[0], 1, 0, 0, Placement::stretchWidth},
        {headArea, 0, processRowY[bus][0], 0, processRowHeight[0], 1, 0, 0, Placement::stretchWidth},
        {upperFields, 0, processRowY[bus][1], 0, processRowHeight[1], 4, 0, fieldPitch, Placement::stretchWidth},
        {faderField, 0, processRowY[bus][6], 0, processRowHeight[6], 1, 0, 0, Placement::stretchWidth},
        {lowerFields, 0, processRowY[bus][5], 0, processRowHeight[5], 4, 0, fieldPitch, Placement::stretchWidth},
        {upperAreas, 0, processRowY[bus][1], 0, processRowHeight[1], 4, 0, fieldPitch, Placement::stretchWidth},
        {lowerAreas, 0, processRowY[bus][5], 0, processRowHeight[5], 4, 0, fieldPitch, Placement::stretchWidth},
    },
};

/** Whether the runs of an editor grid stand on the row table: slot k on row k, the fader on its own row. */
constexpr bool editorGridOnRows(Layout::Grid grid, int rowSet)
{
    const auto& upper = Layout::placements[grid][Layout::upperFields];
    const auto& lower = Layout::placements[grid][Layout::lowerFields];
    int row = 1;
    for (int n = 0; n < upper.count; ++n, ++row)
        if (upper.y + n * upper.dy != processRowY[rowSet][row])
            return false;
    for (int n = 0; n < lower.count; ++n, ++row)
    {
        // The fader's row belongs to neither run, so it is stepped over. On the input side the
        // runs take rows 1 to 5 and 7 to 9; on the bus side 1 to 4, then 5, 7, 8 and 9.
        if (row == app::faderRow)
            ++row;
        if (lower.y + n * lower.dy != processRowY[rowSet][row])
            return false;
    }
    // Ending exactly on the row count proves that no row is left without a field; a run one slot
    // too short would otherwise pass the loops.
    return row == app::processRowCount &&
           Layout::placements[grid][Layout::faderField].y == processRowY[rowSet][app::faderRow];
}
static_assert(editorGridOnRows(Layout::editorInputGrid, in) && editorGridOnRows(Layout::editorBusSideGrid, bus),
              "the editor strip's fields stand on the rows the blocks and the handle use");

namespace
{
using strips::Kind;

constexpr const Placement& placed(Layout::Grid grid, Layout::Child child)
{
    return Layout::placements[grid][child];
}

/** Whether a grid's rows stand in child order and its click areas cover its slots one each. */
constexpr bool gridHoldsItsSlots(Layout::Grid grid)
{
    // The split may differ per grid, but the sum may not: 1 + 5 + 3 on the section and input grids
    // and 1 + 4 + 4 on the bus side both give nine click areas.
    const int upper = placed(grid, Layout::upperFields).count;
    const int lower = placed(grid, Layout::lowerFields).count;
    return strips::rowsInChildOrder(Layout::placements[grid]) && placed(grid, Layout::upperAreas).count == upper &&
           placed(grid, Layout::lowerAreas).count == lower && 1 + upper + lower == ChannelStrip::clickAreaCount;
}
static_assert(gridHoldsItsSlots(Layout::sectionGrid) && gridHoldsItsSlots(Layout::editorInputGrid) &&
                  gridHoldsItsSlots(Layout::editorBusSideGrid),
              "a child's row is found by its id, and slot k is click area k");

/** Where layout slot 0..8 of a grid stands: the row (fields or click areas) and the slot's place in its run. */
struct SlotPlace
{
    Layout::Child row;
    int n;
};

// Slot 0 is the head, the next slots fill the upper run and the rest the lower one. Slot 5 is
// therefore the last upper slot (n = 4) where the upper run has five, but the first lower slot (n
// = 0) on the bus-side grid, where it has four. childAt does the reverse and must change with it.
SlotPlace placeOfSlot(Layout::Grid grid, int slot, bool area)
{
    const int upper = placed(grid, Layout::upperFields).count;
    if (slot == 0)
        return {area ? Layout::headArea : Layout::head, 0};
    if (slot <= upper)
        return {area ? Layout::upperAreas : Layout::upperFields, slot - 1};
    return {area ? Layout::lowerAreas : Layout::lowerFields, slot - 1 - upper};
}

ae::Cchannel* stripOf(int channel)
{
    return strips::stripAt(channel);
}
} // namespace

// Only stores the index and builds the children; the fields get their strip later, through
// setChannel or an assignment. The selection is bound first because applyAssignment and
// handleClick read the selected strip through this binding.
ChannelStrip::ChannelStrip(int width, int height, int channelIn, bool editorVariantIn)
    : channel(channelIn), editorVariant(editorVariantIn)
{
    selectionBinding.bindQuietly(strips::selectionParameter());
    // The mixer's strips fill themselves, so a meter's repaint stops at the strip instead of painting the section.
    setOpaque(!editorVariant);
    // Built in this order, later children lying above earlier ones: the click areas above every field.
    buildHead(width);
    buildProcessingFields(width);
    const auto& dcaRow = placed(getGrid(), Layout::dcaAssignField);
    dcaAssignField = std::make_unique<DcaAssignField>(strips::widthIn(dcaRow, width), strips::heightIn(dcaRow, height));
    // Added hidden, unlike the other children, since it spans the whole strip and would cover the
    // fields. setDca shows it.
    addChildComponent(*dcaAssignField);
    buildViewMarker(width);
    buildClickAreas();
    // Comes last because it leads to resized(), which places the children through childAt and
    // needs them all to exist.
    setSize(width, height);
}

ChannelStrip::~ChannelStrip()
{
    for (auto& area : clickAreas)
        area->removeListener(this);
}

// The two variants have different heads, and only the editor strip has a fader. So sourceField is
// null in the editor strip, and homeField and faderField are null in the mixer's, which is why
// later code tests them before use.
void ChannelStrip::buildHead(int width)
{
    const auto& row = placed(getGrid(), Layout::head);
    if (editorVariant)
    {
        const auto& fader = placed(getGrid(), Layout::faderField);
        homeField = std::make_unique<HomeField>(strips::widthIn(row, width), row.h);
        faderField = std::make_unique<FaderField>(strips::widthIn(fader, width), fader.h);
        addAndMakeVisible(*homeField);
        addAndMakeVisible(*faderField);
    }
    else
    {
        sourceField = std::make_unique<SourceField>(strips::widthIn(row, width), row.h);
        addAndMakeVisible(*sourceField);
    }
}

// All eight fields are built at the size of the upper run, because the processing order can move
// some of them between slots. resized() later gives each one the place of its slot.
void ChannelStrip::buildProcessingFields(int width)
{
    const auto& row = placed(getGrid(), Layout::upperFields);
    const int w = strips::widthIn(row, width);
    inField = std::make_unique<InField>(w, row.h);
    gateField = std::make_unique<DynField>(w, row.h, DynField::gateField);
    dynField = std::make_unique<DynField>(w, row.h, DynField::dynamicsField);
    eqField = std::make_unique<EqField>(w, row.h);
    preInsField = std::make_unique<InsField>(w, row.h, InsField::preInsert);
    postInsField = std::make_unique<InsField>(w, row.h, InsField::postInsert);
    mainField = std::make_unique<MainField>(w, row.h, MainField::outputMeters);
    sendField = std::make_unique<SendField>(w, row.h);
    for (juce::Component* field : std::initializer_list<juce::Component*>{
             inField.get(), gateField.get(), dynField.get(), eqField.get(), preInsField.get(), postInsField.get(),
             mainField.get(), sendField.get()})
        addAndMakeVisible(*field);
}

void ChannelStrip::buildViewMarker(int width)
{
    if (!editorVariant)
        return;
    // As big as a field; it moves onto the open view's field (showViewMarker).
    const auto& row = placed(getGrid(), Layout::upperFields);
    viewMarker = std::make_unique<ActiveField>(strips::widthIn(row, width), row.h);
    addAndMakeVisible(*viewMarker);
}

void ChannelStrip::buildClickAreas()
{
    for (auto& area : clickAreas)
    {
        area = std::make_unique<ClickArea>();
        area->addListener(this);
        addAndMakeVisible(*area);
    }
}

// The one mapping from view number to component, used for placing, hiding and clicking. It does
// not say whether the field is visible on the current strip, so callers that care must test that;
// a number that is no view gives null.
juce::Component* ChannelStrip::fieldOfView(int view) const
{
    switch (view)
    {
        case strips::viewHome:
            return editorVariant ? (juce::Component*) homeField.get() : (juce::Component*) sourceField.get();
        case strips::viewInput:
            return inField.get();
        case strips::viewGate:
            return gateField.get();
        case strips::viewDynamics:
            return dynField.get();
        case strips::viewEq:
            return eqField.get();
        case strips::viewPreInsert:
            return preInsField.get();
        case strips::viewPostInsert:
            return postInsField.get();
        case strips::viewMainSends:
            return mainField.get();
        case strips::viewSends:
            return sendField.get();
        default:
            return nullptr;
    }
}

// Fills the strip from one mixer strip in a fixed sequence: rebind, hand the index to the fields,
// hide those the kind has no use for, settle the slots, then lay out. At most one of channel, dca
// and fxUnit is 0 or higher afterwards, and other methods test channel >= 0 to know that a strip
// is shown.
void ChannelStrip::setChannel(int newChannel)
{
    auto* strip = stripOf(newChannel);
    if (strip == nullptr)
    {
        showNoFields();
        return;
    }
    const auto kind = (Kind) strip->kind;
    fxBinding.bindQuietly(nullptr);
    channel = newChannel;
    tapBinding.bindQuietly(strip->ptap);
    dca = -1;
    fxUnit = -1;
    dcaAssignField->setVisible(false);

    if (sourceField != nullptr)
    {
        // hideFields may have hidden it for a DCA or an empty slot, so it is made visible again
        // here.
        sourceField->setVisible(true);
        sourceField->setChannel(channel);
    }
    inField->setChannel(channel);
    if (kind == Kind::channel)
        gateField->setChannel(channel);
    else
        gateField->setVisible(false);
    if (strip->dynamics != nullptr)
        dynField->setChannel(channel);
    else
        dynField->setVisible(false);
    eqField->setChannel(channel);
    preInsField->setChannel(channel);
    if (faderField != nullptr)
        faderField->setChannel(channel);
    mainField->setChannel(channel);
    if (kind == Kind::aux)
        postInsField->setVisible(false);
    else
        postInsField->setChannel(channel);
    if (kind == Kind::matrix)
        sendField->setVisible(false);
    else
        sendField->setChannel(channel);

    // Only input channels have a variable order, read from the strip's process parameter and
    // followed through processBinding. The other kinds get fixed slots, which must be rewritten
    // each time because the last channel shown may have left its own order in slotOfView.
    if (kind == Kind::channel)
    {
        processBinding.bindQuietly(strip->proc);
    }
    else
    {
        processBinding.bindQuietly(nullptr);
        // On buses, mains and matrices the pre insert comes before the EQ.
        const bool busSide = kind != Kind::aux;
        // The gate keeps slot 2 although its field is hidden here, so each slot still belongs to
        // one view. On a bus the EQ gets slot 5, which on the bus-side editor grid is the first
        // slot of the lower run, after the pre insert in slot 4.
        slotOfView[strips::viewGate] = 2;
        slotOfView[strips::viewDynamics] = 3;
        slotOfView[strips::viewEq] = busSide ? 5 : 4;
        slotOfView[strips::viewPreInsert] = busSide ? 4 : 5;
    }
    // From the post insert on, the views do not move: their slot number is their view number.
    for (int v = strips::viewPostInsert; v < strips::viewCount; ++v)
        slotOfView[v] = v;
    // Must follow the slot assignments above, since it lays the fields out by them. The view
    // marker comes after it, because its place depends on the grid chosen there.
    showProcessOrder();
    if (editorVariant)
        showViewMarker(ncl::indexOf(strips::pageParameter(), -1));
    setShown(true);
}

// The editor's home field is left visible on purpose, so its head stays whatever is shown. In the
// mixer's strip homeField is null, so the source field in the same place is hidden with the rest.
void ChannelStrip::hideFields()
{
    for (int v = strips::viewHome; v < strips::viewNone; ++v)
        if (auto* field = fieldOfView(v); field != nullptr && field != homeField.get())
            field->setVisible(false);
    if (faderField != nullptr)
        faderField->setVisible(false);
}

// Leaves the strip itself visible as an empty panel, with all three indices at -1 and the strip's
// bindings released, so changes to the former strip no longer reach it. A caller that wants the
// strip gone has to call setShown(false) afterwards.
void ChannelStrip::showNoFields()
{
    processBinding.bindQuietly(nullptr);
    fxBinding.bindQuietly(nullptr);
    tapBinding.bindQuietly(nullptr);
    channel = -1;
    dca = -1;
    fxUnit = -1;
    dcaAssignField->setVisible(false);
    hideFields();
    setShown(true);
    repaint();
}

void ChannelStrip::setDca(int newDca)
{
    // An index past the last DCA falls back to DCA 0 instead of emptying the strip.
    const int shown = newDca >= console::dcaCount ? 0 : newDca;
    if (strips::dcaAt(shown) == nullptr)
    {
        showNoFields();
        return;
    }
    processBinding.bindQuietly(nullptr);
    fxBinding.bindQuietly(nullptr);
    tapBinding.bindQuietly(nullptr);
    dca = shown;
    channel = -1;
    fxUnit = -1;
    dcaAssignField->setDca(dca);
    dcaAssignField->setVisible(true);
    // The click areas were added after this field and lie above it, so it must be raised to get
    // the mouse itself. The false keeps the keyboard focus where it is.
    dcaAssignField->toFront(false);
    hideFields();
    setShown(true);
}

// Two separate conditions decide visibility: whether the slot has something to show, and whether
// something covers the strip. Keeping both flags means a new assignment does not reveal a covered
// strip, and uncovering does not reveal one that is switched off.
void ChannelStrip::setShown(bool shouldShow)
{
    shown = shouldShow;
    setVisible(shown && !covered);
}

void ChannelStrip::setCovered(bool isCovered)
{
    covered = isCovered;
    setVisible(shown && !covered);
}

// Binds to the layer slot and applies it once by hand; later changes arrive in listenCallback. A
// null node only releases the binding and leaves the strip showing what it had.
void ChannelStrip::setAssignment(ncl::Cnode* faderNode)
{
    assignmentBinding.bindQuietly(faderNode);
    if (faderNode != nullptr)
        applyAssignment(faderNode);
}

// Turns a layer slot into what the strip shows. A node that is not a fader slot is ignored and
// changes nothing.
void ChannelStrip::applyAssignment(ncl::Cnode* faderNode)
{
    auto* slot = dynamic_cast<ce::Cfader*>(faderNode);
    if (slot == nullptr)
        return;
    const int type = ncl::indexOf(slot->type);
    // The selected strip is passed along for slots that name no strip of their own;
    // followsSelection tells which those are.
    const auto target = strips::decodeLayerSlot(type, ncl::indexOf(slot->index), ncl::indexOf(slot->destination),
                                                ncl::indexOf(selectionBinding.getParameter()));
    using Mode = strips::LayerTarget::Mode;
    using strips::SlotType;
    const bool hidesStrip =
        type == (int) SlotType::off || type == (int) SlotType::midi || type >= (int) SlotType::sends;
    if (hidesStrip)
    {
        // The order matters: showNoFields ends with setShown(true), so hiding has to come second.
        showNoFields();
        setShown(false);
        return;
    }
    switch (target.mode)
    {
        case Mode::channel:
            setChannel(target.strip);
            return;
        case Mode::dca:
            setDca(target.dca);
            return;
        case Mode::fx:
            // Called first because it resets fxUnit to -1 and releases fxBinding, both of which
            // are set again just below.
            showNoFields();
            fxUnit = target.unit;
            if (auto* unit = strips::fxUnitAt(fxUnit))
                fxBinding.bindQuietly(&unit->assignedChannel());
            return;
        case Mode::send:
        case Mode::midi:
        case Mode::empty:
        default:
            showNoFields();
            return;
    }
}

// Runs when a strip is set and again whenever its process parameter changes. Only an input channel
// has its order read again here; the other kinds keep the slots setChannel gave them.
void ChannelStrip::showProcessOrder()
{
    auto* strip = stripOf(channel);
    if (strip == nullptr)
        return;
    const auto kind = (Kind) strip->kind;
    if (kind == Kind::channel && strip->proc != nullptr)
        strips::applyProcessOrder(strip->proc->getText(false), slotOfView);
    // Chooses the editor grid: 0 for channels and aux, 1 for buses, mains and matrices. The
    // mixer's strip stores it too, but getGrid ignores it there.
    layoutRow = kind == Kind::channel || kind == Kind::aux ? 0 : 1;
    // Called directly because the strip's size has not changed, so JUCE would not lay the children
    // out by itself.
    resized();
}

void ChannelStrip::showViewMarker(int view)
{
    // Also drops the -1 that callers pass on when there is no page index, so the marker then stays
    // where it was.
    if (!editorVariant || view < strips::viewHome || view > strips::viewSends)
        return;
    // The marker covers the click area of the view's slot.
    viewMarker->setBounds(getClickAreaBounds(slotOfView[view]));
}

ChannelStrip::Layout::Grid ChannelStrip::getGrid() const
{
    if (!editorVariant)
        return Layout::sectionGrid;
    return layoutRow == 0 ? Layout::editorInputGrid : Layout::editorBusSideGrid;
}

// The area number is the slot number. On a section strip area 6 is past the five upper slots, so
// it is the first of the lower run, at y 290 and 42 high.
juce::Rectangle<int> ChannelStrip::getClickAreaBounds(int area) const
{
    const auto grid = getGrid();
    const auto at = placeOfSlot(grid, area, true);
    return placed(grid, at.row).boundsOf(at.n, getWidth(), getHeight());
}

// Searches slotOfView backwards, from slot to view, and relies on no two views sharing a slot: the
// first match wins. The home view is left out because the head has a row of its own.
juce::Component* ChannelStrip::fieldInSlot(int slot) const
{
    for (int v = strips::viewInput; v <= strips::viewSends; ++v)
        if (slotOfView[v] == slot)
            return fieldOfView(v);
    return nullptr;
}

// Gives the component for place n of a grid row. On the bus-side editor grid, place 0 of the lower
// run is slot 1 + 4 + 0 = 5, which holds the EQ there. The fader row gives null on a section
// strip, whose grid has a count of 0 for it.
juce::Component* ChannelStrip::childAt(int child, int n) const
{
    const int upper = placed(getGrid(), Layout::upperFields).count;
    switch (child)
    {
        case Layout::dcaAssignField:
            return dcaAssignField.get();
        case Layout::head:
            return fieldOfView(strips::viewHome);
        case Layout::headArea:
            return clickAreas[0].get();
        case Layout::upperFields:
            return fieldInSlot(1 + n);
        case Layout::faderField:
            return faderField.get();
        case Layout::lowerFields:
            return fieldInSlot(1 + upper + n);
        case Layout::upperAreas:
            return clickAreas[(size_t) (1 + n)].get();
        case Layout::lowerAreas:
            return clickAreas[(size_t) (1 + upper + n)].get();
        default:
            return nullptr;
    }
}

void ChannelStrip::resized()
{
    strips::placeChildren(Layout::placements[getGrid()], *this);
    // The parent test skips this during construction, when the strip has not been added anywhere
    // yet. Afterwards each new layout, including a changed processing order, raises the editor
    // strip above its siblings and asks for the keyboard focus.
    if (editorVariant && getParentComponent() != nullptr)
        toFront(true);
}

void ChannelStrip::paint(juce::Graphics& g)
{
    // Goes together with setOpaque in the constructor: an opaque component has to fill its whole
    // area, or old pixels remain. The editor strip is not opaque and lets its parent show through.
    if (!editorVariant)
        g.fillAll(gui_modules::paletteColour(gui_modules::grey3));
}

// True for a channel or bus slot whose index is 0 or less, meaning it shows the selected strip. An
// index above 0 names a fixed strip, so a new selection does not concern it.
bool ChannelStrip::followsSelection() const
{
    const auto* slot = dynamic_cast<const ce::Cfader*>(assignmentBinding.getNode());
    if (slot == nullptr || ncl::indexOf(slot->index) > 0)
        return false;
    const int type = ncl::indexOf(slot->type);
    return type == (int) strips::SlotType::channel || type == (int) strips::SlotType::bus;
}

void ChannelStrip::listenCallback(int tag, ncl::Cnode* node)
{
    switch (tag)
    {
        case assignmentTag:
            // The callback may come without a node; the bound slot is then used.
            applyAssignment(node != nullptr ? node : assignmentBinding.getNode());
            break;
        case selectionTag:
            // Without this test each new selection would make every strip rebuild its fields.
            if (followsSelection())
                applyAssignment(assignmentBinding.getNode());
            if (editorVariant)
                showViewMarker(ncl::indexOf(strips::pageParameter(), -1));
            break;
        case processTag:
            if (channel >= 0)
                showProcessOrder();
            break;
        case fxTag:
            repaint();
            break;
        case tapTag:
            // Setting the same channel again makes the send field take up the new tap. A matrix
            // has its tap bound too but keeps this field hidden, hence the visibility test.
            if (channel >= 0 && sendField->isVisible())
                sendField->setChannel(channel);
            break;
        default:
            break;
    }
}

void ChannelStrip::buttonClicked(juce::Button* button)
{
    // The place of the button in clickAreas is the slot number. The modifiers come from the area
    // itself, because JUCE's buttonClicked passes no mouse event.
    for (int k = 0; k < clickAreaCount; ++k)
        if (clickAreas[(size_t) k].get() == button)
            handleClick(k, strips::isPopupClick(clickAreas[(size_t) k]->lastModifiers));
}

// Finds the on switch of the block behind a view and steps it. The visibility tests matter because
// a hidden field, such as the gate after moving from a channel to a bus, belongs to no block of
// this strip. Views without an on switch leave block null.
void ChannelStrip::toggleBlock(int view)
{
    auto* strip = stripOf(channel);
    if (strip == nullptr)
        return;
    ncl::Cpar* block = nullptr;
    if (view == strips::viewGate && gateField->isVisible() && gateField->getProcessor() != nullptr)
        block = &gateField->getProcessor()->getOn();
    else if (view == strips::viewDynamics && dynField->isVisible() && dynField->getProcessor() != nullptr)
        block = &dynField->getProcessor()->getOn();
    else if (view == strips::viewEq && eqField->isVisible() && strip->eq != nullptr)
        block = &strip->eq->onSwitch();
    else if (view == strips::viewPreInsert && preInsField->isVisible() && preInsField->getInsert() != nullptr)
        block = preInsField->getInsert()->on;
    else if (view == strips::viewPostInsert && postInsField->isVisible() && postInsField->getInsert() != nullptr)
        block = postInsField->getInsert()->on;
    strips::selectNextAsEditor(block);
}

void ChannelStrip::handleClick(int area, bool popupClick)
{
    auto* page = strips::pageParameter();
    int view = ncl::indexOf(page, -1);
    // The click gives a slot, while the page parameter wants a view, so the table is searched for
    // the view that now stands there. With the EQ moved to slot 2, a click on area 2 opens the EQ.
    for (int v = 0; v < strips::viewCount; ++v)
        if (slotOfView[v] == area)
        {
            view = v;
            break;
        }

    // A popup click only switches the block; it neither opens a view nor selects the strip.
    if (popupClick)
    {
        toggleBlock(view);
        return;
    }

    auto* field = fieldOfView(view);
    const bool fieldShown = field != nullptr && field->isVisible();
    // Needs no visible field, so the home view can be opened even from a strip that shows a DCA or
    // nothing. The other views open only if their field is shown.
    if (view == strips::viewHome)
    {
        strips::setIndexAsEditor(page, strips::viewHome);
    }
    else if (view >= strips::viewInput && view <= strips::viewMainSends && fieldShown)
    {
        strips::setIndexAsEditor(page, view);
    }
    else if (view == strips::viewSends && fieldShown)
    {
        // A second click on the open sends view of the selected strip turns the send page over.
        if (ncl::indexOf(page, -1) == strips::viewSends && ncl::indexOf(selectionBinding.getParameter(), -1) == channel)
            strips::selectNextAsEditor(strips::sendPageParameter());
        else
            strips::setIndexAsEditor(page, strips::viewSends);
    }
    // Comes last because the second-click test above has to see the old selection: the first click
    // on another strip's sends selects that strip, and only the next one turns the page. It also
    // runs when the slot's field is hidden, so clicking an empty slot still selects the strip, but
    // not when channel is -1.
    if (!editorVariant && channel >= 0)
        selectionBinding.setIndex(channel);
}
