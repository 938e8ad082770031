// The tag editor and its tiles.
#include "popups/TagEditor.h"

#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "popups/SourceTagBox.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

#include <cstring>

using gui_modules::IconButton;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = TagEditor::Layout;

namespace
{
const char* const clearIcon = "clearIconX16Y16_png";
const char* const addIcon = "edittagX24Y24_png";
const char* const previousIcon = "arrowLX16Y16_png";
const char* const nextIcon = "arrowRX16Y16_png";
const char* const closeIcon = "closeX24Y24_png";

constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
// Stands in for the colour of a group tile that has no colour parameter to read.
constexpr juce::uint32 muteGroupRed = 0xfff25056;
constexpr float dimmed = 0.4f;

constexpr int popUpWidth = 676;
constexpr int popUpHeight = 636;
constexpr int embeddedWidth = 552;
constexpr int embeddedHeight = 712;
// The highest index step() may select.
constexpr int lastStrip = console::strips::count - 1;

// One talkback tile: the tag text that is hashed and toggled, and the two lines of its caption.
// TagEditorFixTag keeps the tag pointer without copying the text, so these must stay string
// literals or something else that outlives the tiles.
struct Talkback
{
    const char* tag;
    const char* line1;
    const char* line2;
};
constexpr Talkback talkbackRows[TagEditor::talkbackTiles] = {
    {"TALK.S", "TALK", "SOLO"},   {"TALK.ON", "TALK", "ON"},     {"TALKA.S", "TALK A", "SOLO"},
    {"TALKA.ON", "TALK A", "ON"}, {"TALKB.S", "TALK B", "SOLO"}, {"TALKB.ON", "TALK B", "ON"},
};

juce::Colour amber()
{
    return paletteColour(gui_modules::paletteAmber);
}

/** The band, body and frame or dimming that the group and talkback tiles share. */
void paintTile(juce::Graphics& g, int w, int h, juce::Colour band)
{
    g.setColour(band);
    // The band covers y = 4 to 26, where the body takes over. The body's height of h - 30 leaves 4
    // pixels free at the bottom, as on the other sides, and the amber frame of finishTile() is
    // drawn in that margin.
    g.fillRoundedRectangle(4.0f, 4.0f, (float) w - 8.0f, 22.0f, 3.0f);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRect(4, 26, w - 8, h - 30);
}

// Call this last in a tile's paint, since the dimming is a translucent wash over whatever has been
// drawn so far. The labels are child components and are painted afterwards, so they keep their
// full strength.
void finishTile(juce::Graphics& g, int w, int h, bool selected)
{
    if (selected)
    {
        g.setColour(amber());
        g.drawRoundedRectangle(1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 4.0f, 4.0f);
    }
    else
        g.fillAll(paletteColour(gui_modules::grey0).withAlpha(dimmed));
}

// Returns the key by value for members set in an initialiser list. The braced return constructs it
// in place, which is needed because a juce component cannot be copied; makeKey() does the same for
// keys held by pointer.
IconButton key(int w, int h, const char* icon, const char* text, int style)
{
    return {w,
            h,
            resources::getImage(icon),
            text,
            style,
            juce::Colour(keyOn),
            juce::Colour(IconButton::noBackground),
            juce::Colour(keyOff)};
}

std::unique_ptr<IconButton> makeKey(int w, int h, const char* icon, const char* text, int style)
{
    return std::make_unique<IconButton>(w, h, resources::getImage(icon), text, style, juce::Colour(keyOn),
                                        juce::Colour(IconButton::noBackground), juce::Colour(keyOff));
}

// Null when the strip does not exist as well as when it has no tags parameter.
ae::CparTag* tagsOfStrip(int index)
{
    auto* strip = strips::stripAt(index);
    return strip != nullptr ? strip->tags : nullptr;
}
} // namespace

// ---- one tag ----------------------------------------------------------------------------------------------------

TagEditorTag::TagEditorTag(int positionIn)
    : position(positionIn),
      label(102, 60, 18.0f, paletteColour(gui_modules::grey1), "", juce::Justification::centredLeft, juce::Font::plain),
      deleteButton(key(32, 32, clearIcon, nullptr, IconButton::plainCaptionBelow)),
      colour(paletteColour(gui_modules::grey5))
{
    // The label lies partly under the delete key and takes no clicks of its own.
    label.setInterceptsMouseClicks(false, false);
    label.setBounds(30, 0, 102, 60);
    deleteButton.iconWidth = 20;
    deleteButton.iconHeight = 20;
    // Inside the tile and level with the shape, so that the whole key can be pressed.
    deleteButton.setBounds(width - 32, 14, 32, 32);
    addAndMakeVisible(label);
    addAndMakeVisible(deleteButton);
    setSize(width, height);
}

TagEditorTag::~TagEditorTag() = default;

// The delete key gets the same colour for on and off, so it matches the shape in either state. The
// label is set without notification, as this is display only and not an edit.
void TagEditorTag::show(const juce::String& text, juce::Colour colourIn)
{
    colour = colourIn;
    label.setText(text, juce::dontSendNotification);
    deleteButton.onColour = colour;
    deleteButton.offColour = colour;
    deleteButton.repaint();
    repaint();
}

void TagEditorTag::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey2));
    g.setColour(colour);
    // The straight part of the shape, x = 31 to 134. The path below joins it at x = 31 and narrows
    // to the tip at (7, 30), halfway down the 60-pixel tile.
    g.fillRect(31, 14, 103, 32);
    // The tag's pointed end.
    juce::Path shape;
    shape.startNewSubPath(7.0f, 30.0f);
    shape.lineTo(19.0f, 14.0f);
    shape.lineTo(31.0f, 14.0f);
    shape.lineTo(31.0f, 46.0f);
    shape.lineTo(19.0f, 46.0f);
    shape.closeSubPath();
    g.fillPath(shape);
    g.setColour(paletteColour(gui_modules::grey2));
    // The hole of the tag, a dot in the background colour centred on (21, 30). It has to follow
    // the shape it is punched into.
    g.fillEllipse(18.0f, 27.0f, 6.0f, 6.0f);
    // The delete key's backing.
    g.setColour(paletteColour(gui_modules::grey0));
    // Covers the shape's right end from x = 112, so it is drawn after it; the key itself is a
    // child and lands on top.
    g.fillRoundedRectangle(deleteButton.getBounds().toFloat(), 4.0f);
}

// ---- group tile -------------------------------------------------------------------------------------------------

TagEditorSysTag::TagEditorSysTag(ae::Cgroup* groupIn, int number)
    : juce::Button({}),
      groupLabel(groupIn != nullptr && groupIn->kind == ae::Cgroup::kindDca ? 50 : 88, 32, 24.0f,
                 paletteColour(gui_modules::grey5), "",
                 groupIn != nullptr && groupIn->kind == ae::Cgroup::kindDca ? juce::Justification::centredLeft
                                                                            : juce::Justification::centred,
                 juce::Font::plain),
      nameLabel(92, 20, 16.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred, juce::Font::plain),
      group(groupIn)
{
    // The initialisers above test groupIn instead of group, because group is declared after the
    // labels and is not yet set while they are being built.
    const bool dca = group != nullptr && group->kind == ae::Cgroup::kindDca;
    groupLabel.setText(dca ? "D" + juce::String(number) : "MGRP" + juce::String(number), juce::dontSendNotification);
    groupLabel.setBounds(8, 32, groupLabel.getWidth(), 32);
    nameLabel.setBounds(6, 4, 92, 20);
    for (auto* label : {&groupLabel, &nameLabel})
    {
        // The labels cover much of the tile; without this they would swallow clicks meant for the
        // button.
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
    }
    setSize(width, height);
    // A change of the group's name, icon or colour redraws the tile. Whether it is selected is not
    // followed here: TagEditor::refresh() sets that from the tags.
    if (group != nullptr)
        bindings.bind(0, {group->name, group->icon, group->col}, [this] { refresh(); });
    refresh();
}

TagEditorSysTag::~TagEditorSysTag() = default;

void TagEditorSysTag::refresh()
{
    nameLabel.setText(group != nullptr ? gui_modules::copiedText(group->name) : juce::String(),
                      juce::dontSendNotification);
    colour = group != nullptr && group->col != nullptr ? strips::colourOf(group->col) : juce::Colour(muteGroupRed);
    repaint();
}

// The icon is drawn between the two helpers so that it is dimmed along with an unselected tile.
// Icon index 0 draws nothing. Hover and press states are ignored.
void TagEditorSysTag::paintButton(juce::Graphics& g, bool, bool)
{
    paintTile(g, getWidth(), getHeight(), colour);
    if (group != nullptr && group->icon != nullptr && ncl::indexOf(group->icon) != 0)
        strips::drawChannelIcon(g, getWidth() - 36, 32, ncl::indexOf(group->icon), paletteColour(gui_modules::grey6));
    finishTile(g, getWidth(), getHeight(), selected);
}

// ---- talkback tile ----------------------------------------------------------------------------------------------

TagEditorFixTag::TagEditorFixTag(TagEditor& editorIn, const char* tagTextIn, const char* line1, const char* line2)
    : line1Label(68, 20, 16.0f, paletteColour(gui_modules::grey0), line1, juce::Justification::centred,
                 juce::Font::plain),
      line2Label(68, 20, 16.0f, paletteColour(gui_modules::grey5), line2, juce::Justification::centred,
                 juce::Font::plain),
      editor(editorIn), tagText(tagTextIn), hash(ae::CparTag::tagHash(tagTextIn, (int) std::strlen(tagTextIn)))
{
    line1Label.setBounds(2, 4, 68, 20);
    line2Label.setBounds(2, 26, 68, 20);
    // The click area spans the whole tile and is added after the labels, so it lies over them and
    // receives each click.
    clickArea.setBounds(0, 0, width, height);
    for (auto* label : {&line1Label, &line2Label})
    {
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
    }
    addAndMakeVisible(clickArea);
    clickArea.addListener(this);
    setSize(width, height);
}

TagEditorFixTag::~TagEditorFixTag()
{
    // Members are destroyed after this body, so clickArea still exists here.
    clickArea.removeListener(this);
}

// Only asks the editor to change the tags. The frame follows later, when the change returns
// through the editor's binding and its refresh() sets selected.
void TagEditorFixTag::buttonClicked(juce::Button*)
{
    editor.toggleTalkback(tagText);
}

void TagEditorFixTag::paint(juce::Graphics& g)
{
    paintTile(g, getWidth(), getHeight(), amber());
    finishTile(g, getWidth(), getHeight(), selected);
}

// ---- the editor -------------------------------------------------------------------------------------------------

constexpr Placement TagEditor::Layout::popUpPlacements[] = {
    {L::clear, 16, 12, 56, 56},
    {L::entry, 80, 19, 300, 36},
    {L::add, 392, 12, 56, 56},
    {L::previous, 488, 21, 32, 32},
    {L::next, 560, 21, 32, 32},
    {L::close, 64, 12, 48, 56, 1, 0, 0, Placement::fromRight},
    {L::tags, 504, 90, TagEditorTag::width, TagEditorTag::height, tagCount, 0, 64},
    {L::dcas, 8, 78, TagEditorSysTag::width, TagEditorSysTag::height, dcaTiles, 122, 80, Placement::wrapEvery4},
    {L::muteGroups, 8, 404, TagEditorSysTag::width, TagEditorSysTag::height, muteGroupTiles, 122, 80,
     Placement::wrapEvery4},
    {L::talkbacks, 8, 572, TagEditorFixTag::width, TagEditorFixTag::height, talkbackTiles, 80},
};

// Both lists are split into two columns of four, each with its own entry counting from 0;
// childAt() turns column and count into an item. The tags run down the left column and on into the
// right, so tagsRight 1 is tag 5, while the mute groups alternate, so muteGroupsRight 1 is tile 3.
constexpr Placement TagEditor::Layout::embeddedPlacements[] = {
    {L::clear, 16, 12, 56, 56},
    {L::entry, 80, 19, 300, 36},
    {L::add, 392, 12, 56, 56},
    {L::tags, 224, 72, TagEditorTag::width, TagEditorTag::height, tagCount / 2, 0, 64},
    {L::tagsRight, 372, 72, TagEditorTag::width, TagEditorTag::height, tagCount / 2, 0, 64},
    {L::muteGroups, 4, 76, TagEditorSysTag::width, TagEditorSysTag::height, muteGroupTiles / 2, 0, 76},
    {L::muteGroupsRight, 112, 76, TagEditorSysTag::width, TagEditorSysTag::height, muteGroupTiles / 2, 0, 76},
};

// Builds the children first, then sets the size, then binds. The order matters: setSize() runs
// resized(), which can place only children that exist, and binding runs refresh(), which
// dereferences all eight items. A mode other than embedded counts as popUp. The embedded editor
// also starts on the selected strip's tags, until setTarget() is called.
TagEditor::TagEditor(int modeIn)
    : clearButton(key(56, 56, clearIcon, "CLEAR", IconButton::plainCaptionBelow)),
      addButton(key(56, 56, addIcon, "ADD TAG", IconButton::plainCaptionBelow)),
      mode(modeIn == embedded ? embedded : popUp)
{
    // An opaque component must cover its whole area, as what lies behind is not drawn; paint()
    // therefore begins with fillAll.
    setOpaque(true);
    for (auto* k : {&clearButton, &addButton})
    {
        k->onColour = paletteColour(gui_modules::grey6);
        k->offColour = paletteColour(gui_modules::grey6);
    }
    clearButton.iconWidth = clearButton.iconHeight = 32;
    addButton.iconWidth = addButton.iconHeight = 36;
    entry.setFont(juce::Font("Arial", 24.0f, juce::Font::bold));
    entry.setColour(juce::TextEditor::backgroundColourId, paletteColour(gui_modules::grey0));
    entry.setIndents(6, 6);
    // Limits what can be typed to eight characters from the permitted set.
    entry.setInputRestrictions(maxTagLength, characters);
    entry.addListener(this);
    addAndMakeVisible(clearButton);
    addAndMakeVisible(entry);
    addAndMakeVisible(addButton);
    clearButton.addListener(this);
    addButton.addListener(this);

    // In embedded mode these keys and tiles are never made and their pointers stay null, which is
    // why refresh() checks the tiles before use and childAt() may return null.
    if (mode == popUp)
    {
        previousButton = makeKey(32, 32, previousIcon, nullptr, IconButton::plainCaptionCentred);
        nextButton = makeKey(32, 32, nextIcon, nullptr, IconButton::plainCaptionCentred);
        nextButton->iconWidth = 20;
        nextButton->iconHeight = 28;
        closeButton = makeKey(48, 56, closeIcon, "CLOSE", IconButton::plainCaptionBelow);
        closeButton->iconWidth = closeButton->iconHeight = 32;
        for (auto* k : {previousButton.get(), nextButton.get()})
        {
            k->onColour = paletteColour(gui_modules::grey8);
            k->offColour = paletteColour(gui_modules::grey6);
        }
        for (auto* k : {previousButton.get(), nextButton.get(), closeButton.get()})
        {
            addAndMakeVisible(*k);
            k->addListener(this);
        }
        for (int k = 0; k < dcaTiles; ++k)
        {
            // The group may be null; the tile then still takes its place but a click on it changes
            // nothing.
            dcas[(size_t) k] = std::make_unique<TagEditorSysTag>(strips::dcaAt(k), k + 1);
            addAndMakeVisible(*dcas[(size_t) k]);
            dcas[(size_t) k]->addListener(this);
        }
        for (int i = 0; i < talkbackTiles; ++i)
        {
            const auto& row = talkbackRows[i];
            // The editor does not listen to these tiles: each listens to its own click area and
            // calls toggleTalkback().
            talkbacks[(size_t) i] = std::make_unique<TagEditorFixTag>(*this, row.tag, row.line1, row.line2);
            addAndMakeVisible(*talkbacks[(size_t) i]);
        }
    }
    for (int k = 0; k < muteGroupTiles; ++k)
    {
        muteGroups[(size_t) k] = std::make_unique<TagEditorSysTag>(strips::muteGroupAt(k), k + 1);
        addAndMakeVisible(*muteGroups[(size_t) k]);
        muteGroups[(size_t) k]->addListener(this);
    }
    for (int i = 0; i < tagCount; ++i)
    {
        items[(size_t) i] = std::make_unique<TagEditorTag>(i);
        // Added hidden, because refresh() shows an item only once its position holds a tag.
        addChildComponent(*items[(size_t) i]);
        items[(size_t) i]->deleteButton.addListener(this);
    }
    setSize(mode == popUp ? popUpWidth : embeddedWidth, mode == popUp ? popUpHeight : embeddedHeight);
    bindSelectedStrip();
}

// The binding's callback captures this and refresh() touches the tiles, so it is cut off before
// any member is destroyed.
TagEditor::~TagEditor()
{
    bindings.unbindAll();
    entry.removeListener(this);
}

// Takes the selection as it is now and does not follow it. stripIndex is kept so that the number
// painted between the arrows stays that of the strip bound here, even if the selection moves on
// elsewhere.
void TagEditor::bindSelectedStrip()
{
    stripIndex = ncl::indexOf(strips::selectionParameter());
    setTarget(tagsOfStrip(stripIndex));
}

// Every target uses binding slot 0. The direct refresh() shows the new tags at once; later ones
// come from changes to the parameter. stripIndex is left alone, as a source's tags belong to no
// strip.
void TagEditor::setTarget(ae::CparTag* tagsIn)
{
    tags = tagsIn;
    bindings.bindQuietly(0, tags, [this] { refresh(); });
    refresh();
}

// Brings the list and all tiles in line with the bound tags. It is the one place where selected is
// set, so a click handler only has to edit the tags and let the binding call back here.
void TagEditor::refresh()
{
    if (tags == nullptr)
        return;
    const auto known = knownTagsOfProgram();
    // The embedded editor has no DCA or talkback tiles, and with noDca set it shows such tags by
    // their own text in the plain colour.
    const bool noDca = mode == embedded;
    for (int i = 0; i < tagCount; ++i)
    {
        auto& item = tagItem(i);
        const auto text = tags->copiedTagText((unsigned) i);
        if (text.empty())
        {
            // Items do not close up over an empty position: item i always stands for tag i, the
            // position its delete key hands to removeTagAt().
            item.setVisible(false);
            continue;
        }
        const auto look = selector::tagLookOf(tags->getTagHash((unsigned) i), noDca, known);
        juce::String shown = juce::String::fromUTF8(text.c_str());
        // A tag that names a group is shown by the group's current name, not by the tag's text.
        // Without a name the index counted from 1 is used: DCA index 0 reads "DCA 1".
        if (look.dca >= 0)
        {
            const auto* dca = strips::dcaAt(look.dca);
            const auto name = gui_modules::copiedText(dca != nullptr ? dca->name : nullptr);
            shown = name.isNotEmpty() ? name : "DCA " + juce::String(look.dca + 1);
        }
        else if (look.muteGroup >= 0)
        {
            const auto* group = strips::muteGroupAt(look.muteGroup);
            const auto name = gui_modules::copiedText(group != nullptr ? group->name : nullptr);
            shown = name.isNotEmpty() ? name : "MGRP " + juce::String(look.muteGroup + 1);
        }
        item.show(shown, juce::Colour(look.colour));
        item.setVisible(true);
    }
    for (auto& tile : dcas)
        if (tile != nullptr)
        {
            // Membership is tested by hash, so a tile lights up however the tag got there, by a
            // click or by typing it.
            tile->selected = tile->getGroup() != nullptr && tags->hasTag(tile->getGroup()->tagHash);
            tile->repaint();
        }
    for (auto& tile : muteGroups)
        if (tile != nullptr)
        {
            tile->selected = tile->getGroup() != nullptr && tags->hasTag(tile->getGroup()->tagHash);
            tile->repaint();
        }
    for (auto& tile : talkbacks)
        if (tile != nullptr)
        {
            tile->selected = tags->hasTag(tile->getHash());
            tile->repaint();
        }
    repaint();
    // Puts the cursor back in the text field after a key or tile was pressed, so typing can go on.
    // The test is needed because juce expects a component to be showing when it takes the focus,
    // and the constructor's refresh() runs before that.
    if (entry.isShowing() || entry.isOnDesktop())
        entry.grabKeyboardFocus();
}

void TagEditor::toggleTalkback(const char* text)
{
    if (tags != nullptr)
        tags->toggleTagText(text);
}

// Moves the selection by one strip and stops at either end without wrapping: at lastStrip a step
// of 1 does nothing, at 0 a step of -1 does nothing.
void TagEditor::step(int by)
{
    auto* selection = strips::selectionParameter();
    if (selection == nullptr)
        return;
    const int index = ncl::indexOf(selection);
    if ((by > 0 && index >= lastStrip) || (by < 0 && index <= 0))
        return;
    selection->setIndex(index + by, ncl::noForce, ncl::editorSource);
    // Has to follow setIndex(), since it reads the selection again to find the strip to bind.
    bindSelectedStrip();
}

// Receives the clicks of all keys and group tiles and tells them apart by address. The keys that
// can work without tags come first; after the null check below, everything edits the bound tags.
// No branch redraws after an edit, as the binding does that.
void TagEditor::buttonClicked(juce::Button* button)
{
    if (button == &clearButton)
    {
        // Empties the text field only; the strip's tags stay as they are.
        entry.clear();
        return;
    }
    if (button == &addButton)
    {
        if (tags != nullptr)
        {
            // The raw UTF-8 pointer belongs to this string, so the string is held in a local until
            // addTags() returns.
            const auto text = entry.getText();
            tags->addTags(text.toRawUTF8(), -1);
        }
        return;
    }
    if (button == previousButton.get() || button == nextButton.get())
    {
        step(button == nextButton.get() ? 1 : -1);
        return;
    }
    if (button == closeButton.get())
    {
        // The pop-up sits in a call-out box that owns it, so it is the parent's modal state that
        // has to end.
        if (auto* parent = getParentComponent())
            parent->exitModalState(0);
        return;
    }
    if (tags == nullptr)
        return;
    for (int i = 0; i < tagCount; ++i)
        if (button == &tagItem(i).deleteButton)
        {
            tags->removeTagAt(i);
            return;
        }
    for (auto& tile : dcas)
        if (tile != nullptr && button == tile.get() && tile->getGroup() != nullptr)
        {
            // Passes the group's hash together with its tag text. A tile without a group never
            // gets here.
            tags->toggleGroupTag(tile->getGroup()->tagHash, tile->getGroup()->tagText.getText(), true, true);
            return;
        }
    for (auto& tile : muteGroups)
        if (tile != nullptr && button == tile.get() && tile->getGroup() != nullptr)
        {
            tags->toggleGroupTag(tile->getGroup()->tagHash, tile->getGroup()->tagText.getText(), true, true);
            return;
        }
}

void TagEditor::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey1));
    // In the embedded editor the bar is wider than the component and is simply clipped at its
    // right edge.
    g.fillRect(mode == popUp ? 4 : 0, 4, 668, 64);
    g.setColour(paletteColour(gui_modules::grey2));
    if (mode == popUp)
    {
        // These panels are sized by hand to lie 4 pixels outside the tiles: the last of the four
        // DCA rows starts at 78 + 3 * 80 = 318 and ends at 390, the panel at 394. A change to
        // popUpPlacements needs the same change here.
        g.fillRect(4, 74, 478, 320);
        g.fillRect(4, 400, 478, 160);
        g.fillRect(4, 568, 478, 60);
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(juce::Font("Arial", 22.0f, juce::Font::plain));
        g.drawText(strips::labelOf(strips::stripAt(stripIndex)), 512, 22, 44, 24, juce::Justification::centred, false);
    }
    else
        g.fillRect(0, 72, 220, 308);
}

// Also runs from setSize() in the constructor, after the children have been made.
void TagEditor::resized()
{
    const auto childOf = [this](int child, int n) { return childAt(child, n); };
    if (mode == popUp)
        gui_modules::place(Layout::popUpPlacements, getWidth(), getHeight(), childOf);
    else
        gui_modules::place(Layout::embeddedPlacements, getWidth(), getHeight(), childOf);
}

// Maps a layout entry and its running number to a component. Single children ignore n; for lists a
// number out of range gives null, as does a child that this mode did not build.
juce::Component* TagEditor::childAt(int child, int n)
{
    const bool inRange = n >= 0;
    switch (child)
    {
        case L::clear:
            return &clearButton;
        case L::entry:
            return &entry;
        case L::add:
            return &addButton;
        case L::previous:
            return previousButton.get();
        case L::next:
            return nextButton.get();
        case L::close:
            return closeButton.get();
        case L::tags:
            return inRange && n < tagCount ? items[(size_t) n].get() : nullptr;
        case L::tagsRight:
            // The right column continues the list: n = 0 is item 4 and n = 3 is item 7, the last.
            return inRange && n + tagCount / 2 < tagCount ? items[(size_t) (n + tagCount / 2)].get() : nullptr;
        case L::dcas:
            return inRange && n < dcaTiles ? dcas[(size_t) n].get() : nullptr;
        case L::muteGroups:
            // Embedded, the tiles run in two columns: the left one holds the even positions.
            if (mode == embedded)
                return inRange && 2 * n < muteGroupTiles ? muteGroups[(size_t) (2 * n)].get() : nullptr;
            return inRange && n < muteGroupTiles ? muteGroups[(size_t) n].get() : nullptr;
        case L::muteGroupsRight:
            // The odd positions: n = 0 is tile 1 and n = 3 is tile 7, while n = 4 would be 9 and
            // gives null.
            return inRange && 2 * n + 1 < muteGroupTiles ? muteGroups[(size_t) (2 * n + 1)].get() : nullptr;
        case L::talkbacks:
            return inRange && n < talkbackTiles ? talkbacks[(size_t) n].get() : nullptr;
        default:
            return nullptr;
    }
}
