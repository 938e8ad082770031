// The mix assignment pop-up.
#include "views/SetupMixAssignSelect.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

using gui_modules::Placement;
using L = SetupMixAssignSelect::Layout;

namespace
{
// Lets the user mark source strips, choose what to change about their sends, and apply that to the
// selected destination. The selection parameter names the destination: when it changes, rebind()
// gives each tile a new target. The five switches write to shared parameters, which
// currentChoices() gathers and applyChoices() hands to each marked, visible tile. Marks live in
// the tiles and survive a change of destination, so one set of sources can be used on several in
// turn. The constructor leaves the tiles unbound; reset() or a change of selection binds them.
constexpr int tilePitchX = 59;
constexpr int tilePitchY = 58;
constexpr int tilesPerRow = 8;
constexpr int tileX = 8;
constexpr int rowCaptionX = 488;
constexpr int rowPitch = 98;
} // namespace

constexpr Placement L::placements[L::childCount] = {
    {title, 0, 2, 780, 64},
    {none, 10, 8, 52, 52},
    {allChannels, 68, 8, 52, 52},
    {previous, 620, 18, 32, 32},
    {next, 680, 18, 32, 32},
    {close, 760, 16, 112, 36},
    {channelRow1, tileX, 76, 55, 54, tilesPerRow, tilePitchX, 0},
    {channelRow2, tileX, 76 + tilePitchY, 55, 54, tilesPerRow, tilePitchX, 0},
    {channelRow3, tileX, 76 + 2 * tilePitchY, 55, 54, tilesPerRow, tilePitchX, 0},
    {channelRow4, tileX, 76 + 3 * tilePitchY, 55, 54, tilesPerRow, tilePitchX, 0},
    {channelRow5, tileX, 76 + 4 * tilePitchY, 55, 54, tilesPerRow, tilePitchX, 0},
    {auxTiles, tileX, 376, 55, 54, tilesPerRow, tilePitchX, 0},
    {busTiles, tileX, 444, 55, 54, tilesPerRow, tilePitchX, 0},
    {busTiles2, tileX, 502, 55, 54, tilesPerRow, tilePitchX, 0},
    {mainTiles, tileX, 568, 55, 54, mixassign::mainTiles.count, tilePitchX, 0},
    {captions, rowCaptionX, 71, 320, 24, SetupMixAssignSelect::rowCount, 0, rowPitch},
    {sendMode, rowCaptionX, 98, 384, 56},
    {ignoreMute, rowCaptionX, 98 + rowPitch, 288, 56},
    {panning, rowCaptionX, 98 + 2 * rowPitch, 384, 56},
    {level, rowCaptionX, 98 + 3 * rowPitch, 384, 56},
    {enable, rowCaptionX, 98 + 4 * rowPitch, 384, 56},
    {apply, 712, 566, 160, 48},
};

namespace
{
constexpr juce::uint32 captionColour = 0xffcbcbcb;
constexpr juce::uint32 panelColour = 0xff2b2b2b;
constexpr int selectionTag = 0;
constexpr int choicesTag = 1;

// One switch row. second is null for a row with one line of text; otherwise it must hold a text
// for each segment.
struct Row
{
    const char* caption;
    int layout;
    const char* const* first;
    const char* const* second;
    juce::uint32 colours[5];
};
constexpr const char* sendModeTexts[] = {"KEEP", "TAP/PRE", "POST", "GROUP"};
constexpr const char* muteTexts[] = {"KEEP", "SET OFF", "SET ON"};
constexpr const char* panTexts[] = {"KEEP", "SET TO", "SET TO", "LINK", "LINK"};
constexpr const char* panSecond[] = {"", "CENTER", "CH PAN", "TO CH PAN", "REVERSED"};
constexpr const char* levelTexts[] = {"KEEP", "SET TO", "SET TO", "SET TO", "FROM"};
constexpr const char* levelSecond[] = {"", "-oo dB", "-10 dB", "0 dB", "CH FDR"};
constexpr const char* enableTexts[] = {"KEEP", "SET OFF", "SET ON", "FROM"};
constexpr const char* enableSecond[] = {"", "", "", "CH MUTE"};
constexpr juce::uint32 keep = 0xff373737;
constexpr juce::uint32 same = gui_modules::MultiSwitch::sameAsPrevious;
// The row order must match rowParameter() and the layout values from sendMode on, since all three
// are reached with the same row number. Step 0 is KEEP in each row, which reset() and
// applyChoices() rely on. The colour list has five entries whatever the row's length, so shorter
// rows fill up with same.
const Row rowTable[SetupMixAssignSelect::rowCount] = {
    {"SET SEND MODE",
     gui_modules::MultiSwitch::rowOf4,
     sendModeTexts,
     nullptr,
     {keep, strips::sendPreColour, strips::sendPostColour, strips::sendGroupColour, same}},
    {"IGNORE CHANNEL MUTE (TAP ONLY)",
     gui_modules::MultiSwitch::rowOf3,
     muteTexts,
     nullptr,
     {keep, strips::sendTapIgnoringMuteColour, same, same, same}},
    {"SEND PANNING",
     gui_modules::MultiSwitch::rowOf5,
     panTexts,
     panSecond,
     {keep, 0xff4175c8, 0xff4175c8, 0xfe41ab1f, strips::sendPreColour}},
    {"SEND LEVEL", gui_modules::MultiSwitch::rowOf5, levelTexts, levelSecond, {keep, 0xff4175c8, same, same, same}},
    {"SEND ENABLE", gui_modules::MultiSwitch::rowOf4, enableTexts, enableSecond, {keep, 0xfff0cb5c, same, same, same}},
};

// The row must be 0 to 4; it is not checked.
ncl::Cpar* rowParameter(ViewParameters& p, int row)
{
    ncl::Cpar* parameters[] = {&p.mixAssignSendMode, &p.mixAssignIgnoreMute, &p.mixAssignPanning, &p.mixAssignLevel,
                               &p.mixAssignEnable};
    return parameters[row];
}

// Counts on the rowOf constants being consecutive: rowOf5 lies 3 above rowOf2, which gives 3 + 2 =
// 5 segments.
int segmentsOf(int layout)
{
    return layout - gui_modules::MultiSwitch::rowOf2 + 2;
}

gui_modules::IconButton iconKey(int size, const char* image, const char* text, int style)
{
    return {size,
            size,
            resources::getImage(image),
            text,
            style,
            juce::Colour(0xfff0cb5c),
            juce::Colour(gui_modules::IconButton::noBackground),
            juce::Colour(captionColour)};
}
} // namespace

SetupMixAssignSelect::SetupMixAssignSelect(ncl::Cpar& selectionIn, ViewParameters& choicesIn)
    : selection(selectionIn), choices(choicesIn),
      noneKey(iconKey(52, "selectNoneX16Y16_png", "NONE", gui_modules::IconButton::plainCaptionBelow)),
      allKey(iconKey(52, "selectAllX16Y16_png", "ALL CH", gui_modules::IconButton::plainCaptionBelow)),
      closeKey(112, 36, resources::getImage("closeX24Y24_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
               juce::Colour(0xfff0cb5c), juce::Colour(gui_modules::IconButton::noBackground),
               juce::Colour(captionColour)),
      previousKey(iconKey(32, "prevX24Y24_png", nullptr, gui_modules::IconButton::plainCaptionCentred)),
      nextKey(iconKey(32, "nextX24Y24_png", nullptr, gui_modules::IconButton::plainCaptionCentred)),
      applyKey(160, 48, juce::Image(), "APPLY", true),
      titleLabel(780, 64, 24.0f, gui_modules::paletteColour(gui_modules::grey6), "SOURCE SELECT",
                 juce::Justification::centred, 0)
{
    auto* engine = strips::engine();
    // A missing engine or strip leaves its tile null, which is why the loops over tiles test for
    // it. Tiles are added hidden and appear once bind() gives them a visible target.
    for (int i = 0; i < mixassign::tileCount; ++i)
        if (auto* strip = engine != nullptr ? engine->strips[i] : nullptr)
        {
            tiles[(size_t) i] = std::make_unique<SetupMixAssignDot>(*strip);
            addChildComponent(*tiles[(size_t) i]);
        }
    for (int r = 0; r < rowCount; ++r)
    {
        const auto& row = rowTable[r];
        captionLabels[(size_t) r] = std::make_unique<gui_modules::TextLabel>(
            320, 24, 18.0f, juce::Colour(captionColour), row.caption, juce::Justification::centredLeft, 0);
        const bool twoLine = row.second != nullptr;
        // Size and parameter both follow from r, so the five switch entries must be consecutive in
        // the layout, starting at sendMode.
        rows[(size_t) r] = std::make_unique<gui_modules::MultiSwitch>(L::placements[L::sendMode + r].w,
                                                                      L::placements[L::sendMode + r].h, row.layout,
                                                                      rowParameter(choices, r), row.first, twoLine);
        if (twoLine)
            for (int s = 0; s < segmentsOf(row.layout); ++s)
                rows[(size_t) r]->setSecondLine(s, row.second[s]);
        rows[(size_t) r]->setSegmentColours(row.colours[0], row.colours[1], row.colours[2], row.colours[3],
                                            row.colours[4]);
    }
    // The tile rows, from channelRow1 to mainTiles, are left out because this loop would make them
    // visible before they have a target.
    for (int child = 0; child < L::childCount; ++child)
        if (child < L::channelRow1 || child > L::mainTiles)
            for (int n = 0; n < L::placements[child].count; ++n)
                if (auto* c = childAt(child, n))
                    addAndMakeVisible(c);
    for (auto* key :
         std::initializer_list<juce::Button*>{&noneKey, &allKey, &closeKey, &previousKey, &nextKey, &applyKey})
        key->addListener(this);

    bindings.bindQuietly(selectionTag, &selection, [this] { rebind(); });
    // One callback serves all five parameters, as the apply key depends on them together.
    bindings.bind(choicesTag,
                  {&choices.mixAssignSendMode, &choices.mixAssignIgnoreMute, &choices.mixAssignPanning,
                   &choices.mixAssignLevel, &choices.mixAssignEnable},
                  [this] { followChoices(); });
    // Done last, since it leads to resized(), which places the children made above.
    setSize(width, height);
}

SetupMixAssignSelect::~SetupMixAssignSelect()
{
    for (auto* key :
         std::initializer_list<juce::Button*>{&noneKey, &allKey, &closeKey, &previousKey, &nextKey, &applyKey})
        key->removeListener(this);
}

// Gives null both for an index out of range and for a strip that has no tile, so callers need only
// one test.
SetupMixAssignDot* SetupMixAssignSelect::tile(int i) const
{
    return i >= 0 && i < mixassign::tileCount ? tiles[(size_t) i].get() : nullptr;
}

// Puts the pop-up into its starting state: all rows on KEEP, no tile marked, and the tiles bound
// to the current selection.
void SetupMixAssignSelect::reset()
{
    for (int r = 0; r < rowCount; ++r)
        rowParameter(choices, r)->setIndex(0, ncl::noForce, ncl::editorSource);
    for (auto& t : tiles)
        if (t != nullptr)
            t->setSelected(false);
    rebind();
}

// Points the tiles at the selected destination. An empty title means the selection cannot be one,
// and the pop-up hides itself. Nothing here shows it again, even when a later selection fits.
void SetupMixAssignSelect::rebind()
{
    const int selected = ncl::indexOf(&selection, -1);
    const auto text = mixassign::title(selected);
    auto* engine = strips::engine();
    if (text.empty() || engine == nullptr)
    {
        setVisible(false);
        for (auto& t : tiles)
            if (t != nullptr)
                t->setVisible(false);
        return;
    }
    titleLabel.setText(text, juce::dontSendNotification);
    // bind() leaves the marks alone, so a tile can be hidden for one destination and come back
    // still marked for the next.
    for (int i = 0; i < mixassign::tileCount; ++i)
        if (auto* t = tile(i))
            t->bind(mixassign::tileTarget(*engine, selected, i));
}

void SetupMixAssignSelect::followChoices()
{
    applyKey.setEnabled(currentChoices().any());
}

mixassign::Choices SetupMixAssignSelect::currentChoices() const
{
    return {choices.mixAssignSendMode.getIndex(), choices.mixAssignIgnoreMute.getIndex(),
            choices.mixAssignPanning.getIndex(), choices.mixAssignLevel.getIndex(), choices.mixAssignEnable.getIndex()};
}

void SetupMixAssignSelect::applyChoices()
{
    // Taken as a copy, so all tiles get the same choices even if a parameter changes while they
    // are being applied.
    const auto chosen = currentChoices();
    if (!chosen.any())
        return;
    // The visibility test matters because a marked tile may have no send to this destination; such
    // a tile is hidden but keeps its mark.
    for (auto& t : tiles)
        if (t != nullptr && t->isVisible() && t->isSelected())
            mixassign::apply(chosen, t->getTarget());
    // The rows return to KEEP while the marks stay, ready for another change to the same sources.
    for (int r = 0; r < rowCount; ++r)
        rowParameter(choices, r)->setIndex(0, ncl::noForce, ncl::editorSource);
}

void SetupMixAssignSelect::buttonClicked(juce::Button* button)
{
    if (button == &closeKey)
    {
        // The key sits inside the box that was opened modally, so closing means ending the
        // parent's modal state. Without a parent the click does nothing.
        if (auto* box = getParentComponent())
            box->exitModalState(0);
    }
    else if (button == &noneKey || button == &allKey)
    {
        // Both keys set every tile: NONE clears them all, while ALL CH marks the input tiles and
        // clears the others.
        for (int i = 0; i < mixassign::tileCount; ++i)
            if (auto* t = tile(i))
                t->setSelected(button == &allKey && mixassign::inputTiles.contains(i));
    }
    else if (button == &previousKey || button == &nextKey)
    {
        const int current = ncl::indexOf(&selection, -1);
        // Stepping needs a destination to start from. The neighbour is only written to the
        // selection; the binding then runs rebind() for the new one.
        if (!console::strips::destinations.contains(current))
            return;
        const int target = button == &previousKey ? mixassign::previousStrip(current) : mixassign::nextStrip(current);
        if (target != current)
            selection.setIndex(target, ncl::noForce, ncl::editorSource);
    }
    else if (button == &applyKey)
        applyChoices();
}

// Tests bounds in the pop-up's own coordinates, which is what its mouse events carry. The 4 pixel
// gaps between neighbouring tiles and the hidden tiles give null.
SetupMixAssignDot* SetupMixAssignSelect::tileAt(juce::Point<int> position) const
{
    for (auto& t : tiles)
        if (t != nullptr && t->isVisible() && t->getBounds().contains(position))
            return t.get();
    return nullptr;
}

void SetupMixAssignSelect::mouseDown(const juce::MouseEvent& e)
{
    auto* t = tileAt(e.getPosition());
    if (t == nullptr)
        return;
    // The first tile decides the value for the whole drag: starting on an unmarked tile marks each
    // tile the drag meets, and starting on a marked one clears them. A press beside the tiles
    // starts no drag.
    paintedValue = !t->isSelected();
    t->setSelected(paintedValue);
    dragging = true;
}

void SetupMixAssignSelect::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    // A tile that already has the value is skipped, so moving about within one tile does not
    // refresh it at every event.
    if (auto* t = tileAt(e.getPosition()); t != nullptr && t->isSelected() != paintedValue)
        t->setSelected(paintedValue);
}

void SetupMixAssignSelect::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
}

void SetupMixAssignSelect::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(panelColour));
    g.fillRoundedRectangle(2.0f, 2.0f, 876.0f, 625.0f, 4.0f);
    g.setColour(juce::Colours::black);
    g.fillRect(0, 64, 880, 4);
    g.fillRect(4, 72, 476, 554);
    g.setColour(juce::Colour(0xff203a64));
    // The band behind the level row starts at 362, where the divider at 162 + 2 * 98 = 358 ends.
    g.fillRect(480, 362, 398, 98);
    g.setColour(juce::Colour(0xff796e00));
    g.fillRect(480, 458, 398, 98);
    g.setColour(juce::Colours::black);
    // Drawn after the coloured bands so that the dividers cover their edges: the one at 456 to 460
    // hides the two rows where the bands overlap.
    for (int i = 0; i < rowCount; ++i)
        g.fillRect(476, 162 + rowPitch * i, 404, 4);
}

void SetupMixAssignSelect::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* SetupMixAssignSelect::childAt(int child, int n)
{
    switch (child)
    {
        case L::title:
            return &titleLabel;
        case L::none:
            return &noneKey;
        case L::allChannels:
            return &allKey;
        case L::previous:
            return &previousKey;
        case L::next:
            return &nextKey;
        case L::close:
            return &closeKey;
        case L::channelRow1:
        case L::channelRow2:
        case L::channelRow3:
        case L::channelRow4:
        case L::channelRow5:
            // Needs the five channel rows to be consecutive in the layout: n 2 in channelRow3 is
            // tile 2 * 8 + 2 = 18.
            return tile((child - L::channelRow1) * tilesPerRow + n);
        case L::auxTiles:
            return tile(mixassign::auxTiles.first + n);
        case L::busTiles:
            return tile(mixassign::busTiles.first + n);
        case L::busTiles2:
            // The second bus row continues after the eight tiles of the first.
            return tile(mixassign::busTiles.first + tilesPerRow + n);
        case L::mainTiles:
            return tile(mixassign::mainTiles.first + n);
        case L::captions:
            return n >= 0 && n < rowCount ? captionLabels[(size_t) n].get() : nullptr;
        case L::sendMode:
        case L::ignoreMute:
        case L::panning:
        case L::level:
        case L::enable:
            // The inverse of the sendMode + r used in the constructor; ignoreMute, for instance,
            // gives row 1.
            return rows[(size_t) (child - L::sendMode)].get();
        case L::apply:
            return &applyKey;
        default:
            return nullptr;
    }
}
