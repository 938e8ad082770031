// The output group page.
#include "routing/OutputEdit.h"

#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Cstat.h"
#include "ae/IoGroups.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "popups/SourceGroupSelector.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "views/CallbackEvent.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = OutputEdit::Layout;

namespace
{
constexpr int pageWidth = 1230;
constexpr int pageHeight = 440;
constexpr int modulePage = 8;
constexpr int firstAes50Group = 2;
constexpr int lastAes50Group = 4;
const juce::Rectangle<int> headerArea{4, 6, 502, 48};
/** Where the page repaints when the selection moves: the grid and its frame. */
constexpr int selectionAreaWidth = 512;
constexpr int bandTop = 60;
constexpr int bandInset = 6;

/** The headphone brackets under the first tile row: group 0 on the rack model, group 1 always. */
constexpr juce::uint32 markColour = 0xff5f5f5f;
// Two tile steps of 62, so each bracket spans one pair of tiles and four of them cover a row of
// eight. The 372 below is the fourth pair, 3 * 124.
constexpr int bracketStep = 124;
constexpr int localBrackets = 4;
constexpr int auxBracketX = 372;
} // namespace

constexpr Placement OutputEdit::Layout::placements[] = {
    {L::title, 56, 8, 208, 24},
    {L::groupName, 56, 26, 208, 24},
    {L::groupField, 2, 8, 224, 44},
    {L::viewport, 0, 60, 522, 380},
    {L::autoIncrement, 340, 10, 40, 40},
    {L::lock, 420, 10, 80, 40},
    {L::linkPanel, 4, 320, 502, 116},
    {L::deviceChain, 4, 444, 502, AesDevChain::height},
    {L::picker, 528, 0, selector::widthWithoutTarget, selector::selectorHeight},
};

OutputEdit::OutputEdit(ncl::Cpar& selectionIn, ncl::Cpar& outputGroupIn, const RoutingPageNodes& nodesIn)
    : title(208, 24, 14.0f, paletteColour(gui_modules::grey5), "OUTPUT GROUP", juce::Justification::centredLeft,
            juce::Font::plain),
      groupName(208, 24, 18.0f, paletteColour(gui_modules::grey8), "selgrp", juce::Justification::centredLeft,
                juce::Font::plain),
      autoIncrementButton(routing::makeAutoIncrementKey()), lockSwitch(routing::makeLockSwitch()),
      linkPanel(502, TxOptionbox::standAlone, nodesIn.tiles), deviceChain(502, nodesIn.tiles), selection(selectionIn),
      outputGroup(outputGroupIn), nodes(nodesIn), picker(selector::outputRouting, nullptr, false, nodesIn.tiles),
      grid(nodesIn.tiles, outputGroupIn, selectionIn), viewport(*this)
{
    // The page's own parameters need their ranges before showSource() is given the last two for
    // the selected output's source and the picker takes them as its target.
    autoIncrement.defineInt("", nullptr, 0, 0, 1);
    sourceGroup.defineInt("", nullptr, 0, 0, ae::sourceGroupCount - 1);
    sourceInput.defineInt("", nullptr, 0, 1, 64);

    // 1. The picker on the selected output's source.
    auto* output = selectedOutput();
    patch::showSource(output != nullptr ? patch::connectedSource(*nodes.tiles.io, *output) : nullptr,
                      {sourceGroup, sourceInput});
    picker.setTarget(&sourceGroup, &sourceInput);

    // 2. The header, the grid in its viewport, the keys and the two panels, hidden until their groups show.
    routing::bindAutoIncrementKey(autoIncrementButton, autoIncrement);
    routing::bindLockSwitch(lockSwitch, nodes.routingUnlock);
    showTileGrid(viewport, grid);
    for (int child = 0; child < L::childCount; ++child)
        addAndMakeVisible(childAt(child, 0));
    linkPanel.setVisible(false);
    deviceChain.setVisible(false);
    groupField.addListener(this);
    setSize(pageWidth, pageHeight);

    // 3. The selected output's group is shown first.
    if (output != nullptr)
        outputGroup.setIndex(output->outputGroup, ncl::noForce, ncl::editorSource);
    // With no selected output, the group shown stays as it was and counts as the selection's, so
    // the picker is visible.
    selectionGroup = outputGroup.getIndex();

    // 4. The listeners, then the selection and the group as if they had just changed.
    bindings.bindQuietly(selectionTag, &selection, [this] { followSelection(); });
    bindings.bindQuietly(groupTag, std::vector<ncl::Cnode*>{&outputGroup, nodes.tiles.cardType},
                         [this] { refreshGroup(true); });
    // Only a closing lock resyncs the picker with the connected source; opening it leaves the
    // picker's choice alone.
    bindings.bindQuietly(lockTag, nodes.routingUnlock,
                         [this]
                         {
                             if (!isUnlocked())
                                 resyncPicker();
                             showPicker();
                         });
    bindings.bindQuietly(autoIncrementTag, &autoIncrement,
                         [this]
                         {
                             routing::unlockOnAutoIncrement(autoIncrement, nodes.routingUnlock);
                             showPicker();
                         });
    followSelection();
    refreshGroup(true);
}

OutputEdit::~OutputEdit()
{
    // The callbacks capture this page, so they are released before its members go.
    bindings.unbindAll();
    groupField.removeListener(this);
}

ae::Ciooutnode* OutputEdit::selectedOutput() const
{
    return nodes.tiles.output(selection.getIndex());
}

bool OutputEdit::isUnlocked() const
{
    return ncl::isOn(nodes.routingUnlock);
}

juce::Rectangle<int> OutputEdit::tileBand() const
{
    return {4, bandTop, 502, patch::outputRows(getShownGroup()) * OutputBoxes::tileStep + bandInset};
}

void OutputEdit::followSelection()
{
    // Bound anew under outputTag for each selection, so that a change in the output now selected
    // updates the picker, whoever made it.
    bindings.bindQuietly(outputTag, selectedOutput(),
                         [this]
                         {
                             resyncPicker();
                             showPicker();
                         });
    // The frame belongs to the grid, which draws it from the selection, so only the area from the
    // band down is repainted; the header and the picker are left out.
    repaint(4, bandTop, selectionAreaWidth, getHeight() - bandTop);
    // A selection made on another page while another group shows is edited here all the same (without a frame).
    selectionGroup = getShownGroup();
    resyncPicker();
    showPicker();
}

void OutputEdit::resyncPicker()
{
    auto* output = selectedOutput();
    const auto* source = output != nullptr ? patch::connectedSource(*nodes.tiles.io, *output) : nullptr;
    routing::resyncPicker(picker, source, {sourceGroup, sourceInput}, !isUnlocked());
}

void OutputEdit::showPicker()
{
    // Browsing to another group hides the picker, because it would still edit an output that is
    // not on view. Going back brings it up again, as does a new selection, which sets
    // selectionGroup to the shown group.
    picker.setVisible(getShownGroup() == selectionGroup);
}

void OutputEdit::refreshGroup(bool rebind)
{
    // rebind is true from the constructor and when the group or the card type changes. The stream
    // count's own callback passes false, so it does not bind again under the tag it is running
    // from.
    const int g = getShownGroup();
    const auto& group = ae::outputGroup(g);
    groupName.setText(g == modulePage ? juce::String::fromUTF8(ncl::textOf(nodes.tiles.moduleType))
                                      : juce::String(group.label),
                      juce::dontSendNotification);
    if (rebind)
    {
        // Stays null for groups other than the two tested below, and when there is no status node.
        ncl::Cpar* streamCount = nullptr;
        if (nodes.tiles.status != nullptr)
            streamCount = g == ae::tellixOutputGroup ? nodes.tiles.status->txDncnt
                          : g == ae::usbOutputGroup  ? nodes.tiles.status->usbcnt
                                                     : nullptr;
        bindings.bindQuietly(streamCountTag, streamCount,
                             [this]
                             {
                                 refreshGroup(false);
                                 showPicker();
                             });
    }
    // All 64 tiles are visited, so those left over from a larger group are hidden. With a count of
    // 16, tiles 0 to 15 take firstOutput to firstOutput + 15 and the rest disappear.
    for (int i = 0; i < OutputBoxes::tileCount; ++i)
    {
        auto& tile = grid.getTile(i);
        const bool shown = i < group.count;
        if (shown)
            tile.setOutput(group.firstOutput + i);
        tile.setVisible(shown);
    }
    // Six rows need 6 * 62 + 8 = 380 pixels and just fill the viewport's height; eight need 504
    // and scroll. The view then goes back to the top, since the old scroll position belonged to
    // the former content.
    grid.setSize(OutputBoxes::width, OutputBoxes::heightFor(patch::outputRows(g)));
    viewport.setViewPosition(0, 0);
    linkPanel.setVisible(g == ae::tellixOutputGroup);
    const bool aes50 = g >= firstAes50Group && g <= lastAes50Group;
    // Groups 2, 3 and 4 become ports 0, 1 and 2. The port is set before the chain is shown.
    if (aes50)
        deviceChain.setPort(g - firstAes50Group);
    deviceChain.setVisible(aes50);
    showPicker();
    // The group image, the band's height and the headphone marks all depend on the group, and
    // paint() draws them on the page itself.
    repaint();
}

void OutputEdit::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    // Other messages and other notices are ignored; only a finished pick reaches the output.
    if (event != nullptr && event->code == CallbackEvent::sourceSelectorDone &&
        event->value == SourceSelector::pickedNotice)
        applyPick();
}

void OutputEdit::applyPick()
{
    auto* output = selectedOutput();
    if (output == nullptr || nodes.tiles.io == nullptr)
        return;
    // The selection moves on only after a patch was made, so with auto increment a refused pick
    // leaves the same output selected.
    const bool patched = patch::applyOutputPick(*nodes.tiles.io, *output, isUnlocked(), {sourceGroup, sourceInput});
    if (!patched || !autoIncrement.isOn())
        return;
    const int next = patch::nextOutput(selection.getIndex(), getShownGroup(), selectionGroup);
    // An unchanged index means there is nowhere to go. Otherwise the selection's binding calls
    // followSelection(), which points the picker at the next output.
    if (next != selection.getIndex())
        selection.setIndex(next, ncl::noForce, ncl::editorSource);
}

void OutputEdit::buttonClicked(juce::Button* button)
{
    // The chooser works on outputGroup itself, and the binding under groupTag then refreshes the
    // page.
    if (button == &groupField)
        gui_modules::launchCallOut(
            std::make_unique<SourceGroupSelector>(&outputGroup, tiles::outputChooserType, nodes.tiles), groupField);
}

void OutputEdit::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(headerArea);
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(tileBand());
    paintGroupField(g, strips::outputGroupImage(getShownGroup()));
    paintHeadphoneMarks(g);
}

void OutputEdit::paintHeadphoneMarks(juce::Graphics& g) const
{
    const int group = getShownGroup();
    const bool rack = ncl::indexOf(nodes.consoleModel) == modelRack;
    auto bracket = [&g](int x)
    {
        // Two feet and a bar under a pair of tiles, the headphones between them.
        g.fillRect(x + 10, 136, 2, 20);
        g.fillRect(x + 10, 154, 20, 2);
        g.fillRect(x + 126, 136, 2, 20);
        g.fillRect(x + 106, 154, 20, 2);
        g.drawImageAt(resources::getImage("headphonesX24Y24_png"), x + 45, 130, true);
    };
    // Colours the bars and the image alike: the last argument of drawImageAt() uses the image's
    // alpha as a mask for the current colour.
    g.setColour(juce::Colour(markColour));
    if (group == 0 && rack)
        for (int k = 0; k < localBrackets; ++k)
            bracket(k * bracketStep);
    else if (group == 1)
        bracket(auxBracketX);
}

void OutputEdit::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* OutputEdit::childAt(int child, int n)
{
    // Each child exists once here, so only place 0 is valid.
    if (n != 0)
        return nullptr;
    // The constructor adds the children through this switch and resized() places them, so a new id
    // needs a case here.
    switch (child)
    {
        case L::title:
            return &title;
        case L::groupName:
            return &groupName;
        case L::groupField:
            return &groupField;
        case L::viewport:
            return &viewport;
        case L::autoIncrement:
            return &autoIncrementButton;
        case L::lock:
            return &lockSwitch;
        case L::linkPanel:
            return &linkPanel;
        case L::deviceChain:
            return &deviceChain;
        case L::picker:
            return &picker;
        default:
            return nullptr;
    }
}
