// The group chooser and its tiles.
#include "popups/SourceGroupSelector.h"

#include "ae/IoGroups.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"

using gui_modules::paletteColour;
using gui_modules::Placement;

namespace
{
// Builds a grid of group tiles and writes the clicked group into one shared parameter. The
// selector makes a tile for each group its type offers, and each tile compares the parameter's
// zero-based index with its own number - 1 to decide whether it is current. A click stores that
// same index and then ends the modal state of the enclosing box. Tiles listen to the parameter, so
// a change from elsewhere also moves the amber frame.
constexpr int tile = tiles::chooserTileSize;
constexpr int frameBorder = 4;

// Group 1 becomes child 0, the inverse of the child + 1 in SourceGroupSelector::childAt; the two
// must stay in step.
constexpr Placement tilePlacement(int group)
{
    const auto at = tiles::chooserTilePosition(group);
    return {group - 1, at.x, at.y, tile, tile};
}

// The two lookups count differently: for number 3 the output table is asked for 2, the source
// table for 3.
const char* groupLabel(int number, bool isOutput)
{
    return isOutput ? ae::outputGroup(number - 1).label : ae::sourceGroup(number).label;
}
} // namespace

constexpr Placement SourceGroupItem::Layout::placements[] = {
    {SourceGroupItem::Layout::nameLabel, 0, 66, tile, 18},
    {SourceGroupItem::Layout::clickArea, 0, 0, tile, tile},
};

SourceGroupItem::SourceGroupItem(ncl::Cpar* groupParIn, int numberIn, const char* label, bool isOutputIn,
                                 const RoutingTileNodes& nodesIn)
    : nameLabel(tile, 18, 16.0f, paletteColour(gui_modules::grey6), label, juce::Justification::centred,
                juce::Font::plain),
      groupPar(groupParIn), number(numberIn), isOutput(isOutputIn), nodes(nodesIn)
{
    // Keeps the text clear of the 4 pixel frame, since the label spans the whole width of the
    // tile.
    nameLabel.setBorderSize(juce::BorderSize<int>(frameBorder));
    addAndMakeVisible(nameLabel);
    // Added after the label, so it lies on top and takes clicks over the whole tile.
    addAndMakeVisible(clickArea);
    clickArea.addListener(this);
    // Only the card tile listens to the card type; on other tiles cardBinding stays unbound.
    if (number == tiles::cardChooserGroup)
        cardBinding.bindQuietly(nodes.cardType);
    // The quiet bind gives no first notice, so the name and the dimming are set by this call.
    followHardware();
    groupBinding.bindQuietly(groupPar);
    setSize(tile, tile);
}

SourceGroupItem::~SourceGroupItem()
{
    clickArea.removeListener(this);
}

// Without a group parameter no tile counts as current.
bool SourceGroupItem::isCurrent() const
{
    return groupPar != nullptr && groupPar->getIndex() == number - 1;
}

// A card notice can change both name and dimming; a group notice affects only the frame, which
// paint works out anew.
void SourceGroupItem::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == cardTag)
        followHardware();
    else
        repaint();
}

// A type index of 0 means the hardware is absent: the tile then shows a generic name in a darker
// grey. Otherwise the module tile shows the type's own text, and the card tile a name that depends
// on whether outputs are being chosen.
void SourceGroupItem::followHardware()
{
    if (number == tiles::moduleChooserGroup)
    {
        absent = ncl::indexOf(nodes.moduleType) == 0;
        nameLabel.setText(absent ? "MODULE" : ncl::textOf(nodes.moduleType), juce::dontSendNotification);
    }
    else if (number == tiles::cardChooserGroup)
    {
        absent = ncl::indexOf(nodes.cardType) == 0;
        nameLabel.setText(absent ? "EXP CARD" : ae::cardGroupName(isOutput), juce::dontSendNotification);
    }
    else
        absent = false;
    nameLabel.setColour(juce::Label::textColourId, paletteColour(absent ? gui_modules::grey4 : gui_modules::grey6));
    repaint();
}

// Writes the parameter before closing, because closing leads to the deletion of this tile; nothing
// here may use a member after exitModalState. With no parameter the click still closes the box.
void SourceGroupItem::buttonClicked(juce::Button*)
{
    if (number > 0 && groupPar != nullptr)
        groupPar->setIndex(number - 1, ncl::noForce, ncl::editorSource);
    // The chooser's parent is its call-out box, which closes and deletes it.
    if (auto* chooser = getParentComponent())
        if (auto* box = chooser->getParentComponent())
            box->exitModalState(0);
}

void SourceGroupItem::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    g.setColour(isCurrent() ? juce::Colour(tiles::polarityAmber) : paletteColour(gui_modules::grey0));
    g.drawRect(0, 0, tile, tile, frameBorder);
    g.setColour(paletteColour(absent ? gui_modules::grey4 : gui_modules::grey8));
    // The image is a mask filled with the colour set just before, which is how absent hardware
    // gets a dimmed picture.
    g.drawImageAt(isOutput ? strips::outputGroupImage(number - 1) : strips::sourceGroupImage(number - 1), 20, 8, true);
}

void SourceGroupItem::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* SourceGroupItem::childAt(int child, int)
{
    return child == Layout::nameLabel   ? static_cast<juce::Component*>(&nameLabel)
           : child == Layout::clickArea ? &clickArea
                                        : nullptr;
}

// Lists all 18 possible tiles whatever the type; for a group the type does not offer, childAt
// returns null.
constexpr Placement SourceGroupSelector::Layout::placements[] = {
    tilePlacement(1),  tilePlacement(2),  tilePlacement(3),  tilePlacement(4),  tilePlacement(5),  tilePlacement(6),
    tilePlacement(7),  tilePlacement(8),  tilePlacement(9),  tilePlacement(10), tilePlacement(11), tilePlacement(12),
    tilePlacement(13), tilePlacement(14), tilePlacement(15), tilePlacement(16), tilePlacement(17), tilePlacement(18),
};

SourceGroupSelector::SourceGroupSelector(ncl::Cpar* groupPar, int typeIn, const RoutingTileNodes& nodes)
    : type(typeIn), shape(tiles::chooserType(typeIn))
{
    tileCount = shape.groupCount;
    // Groups count from 1 and the array from 0. The type's group count must not exceed maxTiles,
    // as the index is not checked.
    for (int k = 1; k <= tileCount; ++k)
    {
        auto& item = items[(size_t) (k - 1)];
        item = std::make_unique<SourceGroupItem>(groupPar, k, groupLabel(k, shape.outputs), shape.outputs, nodes);
        addAndMakeVisible(*item);
    }
    const int margin = 2 * tiles::chooserFrameOrigin;
    // Must follow the loop: it triggers resized, which can place only tiles that already exist.
    // The margin counts the frame's origin twice, once for each side.
    setSize(shape.frameWidth + margin, shape.frameHeight + margin);
}

SourceGroupSelector::~SourceGroupSelector() = default;

// Group 0 and groups above the tile count give null, so callers may ask for any number.
SourceGroupItem* SourceGroupSelector::getItem(int group) const
{
    return group >= 1 && group <= tileCount ? items[(size_t) (group - 1)].get() : nullptr;
}

// The dark fill stays visible as a rim around the grey frame area, as wide as the frame's origin.
void SourceGroupSelector::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(tiles::chooserFrameOrigin, tiles::chooserFrameOrigin, shape.frameWidth, shape.frameHeight);
}

void SourceGroupSelector::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* SourceGroupSelector::childAt(int child, int)
{
    return getItem(child + 1);
}

// Order matters: the outline comes last, over the edge of the drop-down column, as both end at x
// 206 (182 + 24 and 8 + 198). The picture is stretched to 40 x 40 whatever its proportions and,
// like the arrow, serves as a mask for the current colour.
void paintGroupField(juce::Graphics& g, const juce::Image& groupPicture)
{
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(182, 8, 24, 44);
    g.setColour(paletteColour(gui_modules::grey8));
    g.drawImageAt(resources::getImage("actionArrowDownX12Y12_png"), 182, 20, true);
    g.setColour(paletteColour(gui_modules::grey6));
    g.drawImage(groupPicture, juce::Rectangle<float>(12.0f, 10.0f, 40.0f, 40.0f),
                juce::RectanglePlacement::stretchToFit, true);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawRect(8, 8, 198, 44, 1);
}
