// The source editor page, its icon and colour tab and its dimming overlay.
#include "routing/SourceEdit.h"

#include "ae/CaudioEngine.h"
#include "ae/Cio.h"
#include "ae/Ciousersignal.h"
#include "ae/CparTag.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "gui_modules/Palette.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = SourceEdit::Layout;

namespace
{
// Keeps the panels of the source editor page on one edited source. The shared group and input
// parameters give an absolute number; once it goes into sourceNumber, the notification hands the
// new source to the settings, icon, colour and tag panels and rebinds the copy bindings. A strip
// selection writes group and input first and the number last, while the picker's own choices
// arrive as messages. boundGroup, the group the picker shows, has to be up to date before
// sourceNumber changes, because the overlay's visibility is decided from it at that moment.
enum Binding : int
{
    numberBinding,
    selectionBinding,
    tabBinding,
    popupBinding,
    /** One tag per copied parameter from here on, in the order of source_edit::Copied. */
    firstCopyBinding
};

constexpr int rightPartX = 704;
constexpr int panelsY = 44;
constexpr int tabWidth = 160;
constexpr const char* tabCaptions[] = {"SETTINGS", "ICON/COLOR", "TAGS"};
constexpr int pickerWidth = 1400;

/** The dimmed overlay's opacity. */
constexpr float overlayOpacity = 0.8f;
} // namespace

// ---- SourceEditOvl ----

void SourceEditOvl::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(overlayOpacity));
}

// ---- SourceIconCol ----

SourceIconCol::SourceIconCol()
{
    setSize(width, height);
    addAndMakeVisible(iconSelector);
    iconSelector.setTopLeftPosition(0, 0);
}

SourceIconCol::~SourceIconCol() = default;

void SourceIconCol::setSource(ae::Csource* sourceIn, bool showPage)
{
    source = sourceIn;
    // Without a source the selector gets a null target, and the colour binding below is dropped so
    // that the previous source can no longer cause repaints.
    iconSelector.setTarget(source != nullptr ? source->icon : nullptr, showPage);
    // A colour change repaints just the swatch strip. A marker in the second column starts at x
    // 464 + 28 = 492 and ends at 520, or 521 with its stroke, which the strip from 460 to 522
    // covers.
    if (source != nullptr)
        bindings.bindQuietly(0, source->colour, [this] { repaint(460, 0, 62, 386); });
    else
        bindings.unbind(0);
    repaint();
}

void SourceIconCol::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, 4, 668, 448);
    g.fillRect(460, 0, 60, 448);
    // Minus one marks no swatch; mouseDown too takes a negative step as no colour.
    const int chosen = source != nullptr ? ncl::indexOf(source->colour) : -1;
    for (int s = 0; s < (int) source_edit::swatchOrder.size(); ++s)
    {
        // Swatches run down a column before the next begins: s = 0 lies at (466, 8), and s =
        // swatchRows starts the second column at (494, 8).
        const int column = s / source_edit::swatchRows;
        const int row = s % source_edit::swatchRows;
        // The place on screen is not the colour's step. swatchOrder translates one into the other,
        // so the marker test below compares step and not s.
        const int step = source_edit::swatchOrder[(size_t) s];
        const juce::Rectangle<int> swatch(466 + 28 * column, 8 + 42 * row, 24, 38);
        g.setColour(gui_modules::channelColour(step));
        g.fillRect(swatch);
        if (step == chosen)
        {
            // The amber frame lies two pixels outside the 24 by 38 swatch, and the dark line drawn
            // inside the swatch's edge keeps the two colours apart.
            g.setColour(paletteColour(gui_modules::paletteAmber));
            g.drawRoundedRectangle(464.0f + 28.0f * (float) column, 6.0f + 42.0f * (float) row, 28.0f, 42.0f, 2.0f,
                                   2.0f);
            g.setColour(paletteColour(gui_modules::grey0));
            g.drawRect(swatch, 2);
        }
    }
}

void SourceIconCol::mouseDown(const juce::MouseEvent& event)
{
    if (source == nullptr || source->colour == nullptr)
        return;
    const auto at = event.getEventRelativeTo(this).getPosition();
    // The hit test gets the component's own coordinates, the ones paint uses. If swatches move in
    // paint, colourStepAt has to follow, or a click would set another colour than the one under
    // it.
    const int step = source_edit::colourStepAt(at.x, at.y);
    // Nothing is repainted here: the marker moves when the binding made in setSource reports the
    // change.
    if (step >= 0)
        source->colour->setIndex(step, ncl::noForce, ncl::editorSource);
}

// ---- SourceEdit ----

constexpr Placement SourceEdit::Layout::placements[] = {
    {L::directPicker, 0, 0, pickerWidth, SourceEdit::height},
    {L::pickerOverlay, 0, 0, pickerWidth, SourceEdit::height},
    {L::settings, rightPartX, panelsY, SourceControl::width, SourceControl::height},
    {L::iconColour, rightPartX, panelsY, SourceIconCol::width, SourceIconCol::height},
    {L::tagEditor, rightPartX, panelsY, SourceControl::width, 712},
    {L::tabs, rightPartX, 6, tabWidth, 40, SourceEdit::tabCount, tabWidth, 0},
    {L::picker, 4, 0, selector::widthWithoutTarget, selector::selectorHeight},
    {L::overlay, rightPartX, 0, SourceControl::width, SourceEdit::height},
};

// The children are initialised from nodesIn because the member nodes is declared after them and
// does not exist yet. sourceNumber is declared before picker, so its address can be handed over,
// and the settings' callback may use picker because that is declared before settings.
SourceEdit::SourceEdit(const SourceEditNodes& nodesIn)
    : picker(selector::sourceEditor, nullptr, true, nodesIn.tiles,
             SourceSelectorHanded{nullptr, {nodesIn.sourceGroup, nodesIn.sourceInput, &sourceNumber}}),
      directPicker(pickerWidth, height, 0), pickerOverlay(selector::sourceEditorOverlay, 400, 0, nodesIn.tiles),
      settings(nodesIn, [this](int i) { return picker.isSelected(i); }), tagEditor(TagEditor::embedded), nodes(nodesIn)
{
    sourceTab.defineInt("", nullptr, 0, 1, tabCount);
    // The range starts at 0, so a step is the absolute source number itself and editedSource can
    // pass it on without conversion.
    sourceNumber.defineInt("", nullptr, 0, 0, ae::globalSourceCount - 1);
    setSize(width, height);

    bindings.bindQuietly(numberBinding, &sourceNumber, [this] { followSourceNumber(); });
    bindings.bindQuietly(selectionBinding, nodes.selectedStrip, [this] { followSelection(); });
    bindings.bindQuietly(tabBinding, &sourceTab, [this] { followTab(); });
    bindings.bindQuietly(popupBinding, nodes.popupLevel, [this] { followPopupLevel(); });

    addChildComponent(directPicker);
    addChildComponent(pickerOverlay);
    addChildComponent(settings);
    addChildComponent(iconColour);
    addChildComponent(tagEditor);
    for (int i = 0; i < tabCount; ++i)
    {
        tabs[(size_t) i] = std::make_unique<gui_modules::TabField>(tabWidth, 40, &sourceTab, i, tabCaptions[i],
                                                                   juce::Image(), juce::Colour(tabColour));
        addAndMakeVisible(*tabs[(size_t) i]);
    }
    addAndMakeVisible(picker);
    // Added last, the overlay lies above the panels. Being a plain component it also takes the
    // clicks, so the dimmed panels cannot be edited meanwhile.
    addChildComponent(overlay);
    // The setSize above already ran resized while the tabs were still null, so the layout runs
    // once more now that they exist.
    resized();
    picker.setTarget(nodes.sourceGroup, nodes.sourceInput);
    // Set before sourceNumber changes, since followSourceNumber compares it with the shared group
    // and would dim the right part if they differed.
    boundGroup = ncl::indexOf(nodes.sourceGroup);

    sourceNumber.setIndex(selectedNumber(), ncl::noForce, ncl::editorSource);
    followSelection();
    // Run directly because the tab parameter has not changed: this hands the source to the panels
    // and makes the first panel visible.
    followTab();
}

SourceEdit::~SourceEdit() = default;

juce::Component* SourceEdit::childAt(int child, int n)
{
    switch (child)
    {
        case L::directPicker:
            return &directPicker;
        case L::pickerOverlay:
            return &pickerOverlay;
        case L::settings:
            return &settings;
        case L::iconColour:
            return &iconColour;
        case L::tagEditor:
            return &tagEditor;
        case L::tabs:
            return n >= 0 && n < tabCount ? tabs[(size_t) n].get() : nullptr;
        case L::picker:
            return &picker;
        case L::overlay:
            return &overlay;
        default:
            return nullptr;
    }
}

void SourceEdit::resized()
{
    // The children keep their own heights where the table gives the Part's "its own".
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
    tagEditor.setSize(tagEditor.getWidth(), tagEditor.getHeight());
}

int SourceEdit::selectedNumber() const
{
    // The group parameter counts from 0 and group numbers from 1, hence the + 1; the input step
    // stays zero-based. Group step 2 with input step 5 asks for the sixth source of group 3.
    return ae::sourceNumberOf(ncl::indexOf(nodes.sourceGroup) + 1, ncl::indexOf(nodes.sourceInput));
}

ae::Csource* SourceEdit::editedSource() const
{
    return nodes.tiles.io != nullptr ? nodes.tiles.io->source(sourceNumber.getIndex()) : nullptr;
}

void SourceEdit::showSource(ae::Csource* source, bool showIconPage)
{
    iconColour.setSource(source, showIconPage);
    tagEditor.setTarget(source != nullptr ? source->tags : nullptr);
}

void SourceEdit::followSourceNumber()
{
    auto* source = editedSource();
    settings.setSource(source);
    // The icon selector turns to the icon's page only while its tab is hidden; on a visible tab
    // the user keeps the page being browsed.
    showSource(source, !iconColour.isVisible());
    // The right part is dimmed while the picker shows another group than the one the edited source
    // belongs to.
    overlay.setVisible(boundGroup != ncl::indexOf(nodes.sourceGroup));
    for (int k = 0; k < (int) source_edit::Copied::count; ++k)
    {
        const auto which = (source_edit::Copied) k;
        auto* par = source != nullptr ? source_edit::copiedParameter(*source, which) : nullptr;
        // Each copied parameter has its own tag, from 4 on. One that the new source lacks is
        // unbound, or changes of the former source would still be copied.
        if (par != nullptr)
            bindings.bindQuietly(firstCopyBinding + k, par, [this, which] { copyToMarked(which); });
        else
            bindings.unbind(firstCopyBinding + k);
    }
}

void SourceEdit::followSelection()
{
    if (nodes.engine == nullptr || nodes.sourceGroup == nullptr || nodes.sourceInput == nullptr)
        return;
    const int number = source_edit::sourceOfSelectedStrip(*nodes.engine, ncl::indexOf(nodes.selectedStrip, -1));
    // A strip that gives no source leaves the page on the one it has.
    if (number <= 0)
        return;
    const int group = ae::groupOfSource(number);
    nodes.sourceGroup->setIndex(group - 1, ncl::noForce, ncl::editorSource);
    // The reverse of selectedNumber: the input step is the distance from the group's first source,
    // so a group starting at 33 turns number 38 into step 5.
    nodes.sourceInput->setIndex(number - ae::sourceGroup(group).start, ncl::noForce, ncl::editorSource);
    boundGroup = group - 1;
    picker.requestGroupJump();
    picker.setTarget(nodes.sourceGroup, nodes.sourceInput);
    // An equal number brings no notification, so followSourceNumber would not run to lift an
    // overlay left from browsing another group.
    if (number != sourceNumber.getIndex())
        sourceNumber.setIndex(number, ncl::noForce, ncl::editorSource);
    else
        overlay.setVisible(false);
}

void SourceEdit::followTab()
{
    auto* source = editedSource();
    const int tab = sourceTab.getIndex();
    settings.setSource(source);
    settings.setVisible(tab == settingsTab);
    // Must come before the visibility changes: when the icon tab is being opened it is still
    // hidden here, so the selector starts on the icon's page.
    showSource(source, !iconColour.isVisible());
    iconColour.setVisible(tab == iconColourTab);
    tagEditor.setVisible(tab == tagsTab);
}

void SourceEdit::followPopupLevel()
{
    if (ncl::indexOf(nodes.popupLevel) <= 0)
    {
        directPicker.setVisible(false);
        pickerOverlay.setVisible(false);
        return;
    }
    auto* source = editedSource();
    auto* user = source != nullptr ? source->userSignal : nullptr;
    if (user == nullptr)
        return;
    // A direct source is chosen with tap and side, a repatched one by group and input alone. Both
    // pickers were added before the other children, so they have to be brought to the front when
    // shown.
    if (!source_edit::isRepatch(*source))
    {
        directPicker.setTarget(user->group, user->input, user->tap, user->side);
        directPicker.setVisible(true);
        directPicker.toFront(true);
    }
    else
    {
        pickerOverlay.setTarget(user->group, user->input);
        pickerOverlay.setVisible(true);
        pickerOverlay.toFront(true);
    }
}

void SourceEdit::copyToMarked(source_edit::Copied which)
{
    if (nodes.tiles.io == nullptr)
        return;
    const int group = ncl::indexOf(nodes.sourceGroup) + 1;
    // The picker's marks are asked for at each change, so a mark set later counts from the next
    // edit on. The bindings listen to the edited source alone, so writing to the marked ones does
    // not start another copy.
    source_edit::copyToMarked(*nodes.tiles.io, group, ncl::indexOf(nodes.sourceInput), which,
                              [this](int i) { return picker.isSelected(i); });
}

void SourceEdit::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr || event->code != CallbackEvent::sourceSelectorDone)
        return;
    if (event->value == SourceSelector::pickedNotice)
    {
        // The number is worked out again from the shared group and input parameters; the message
        // itself carries only the kind of notice.
        const int number = selectedNumber();
        if (number == sourceNumber.getIndex())
        {
            // Setting the number to itself would not notify: the icon selector turns to the icon's page here.
            iconColour.setSource(editedSource(), true);
            iconColour.repaint();
        }
        else
            sourceNumber.setIndex(number, ncl::noForce, ncl::editorSource);
    }
    else if (event->value == SourceSelector::pageChangedNotice)
    {
        // Browsing changes the shown group but not the edited source. With a source of group step
        // 2, turning the picker to step 4 dims the right part, and turning back to 2 clears it.
        if (auto* shown = event->sender.getParameter())
            boundGroup = shown->getIndex();
        followSourceNumber();
    }
}

void SourceEdit::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(1184, 6, 40, 64);
}
