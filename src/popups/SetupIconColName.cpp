// The name, icon and colour pop-up.
#include "popups/SetupIconColName.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "ae/SourceLookup.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/ParameterText.h"
#include "popups/PopupKey.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"

using gui_modules::IconButton;
using gui_modules::paletteColour;
using gui_modules::Placement;
using popups::makeKey;
using L = SetupIconColName::Layout;

namespace
{
// Each value is a slot in the binding set. The name, colour and icon slots are also how the edited
// parameters are found again, through parameterOf, so no separate pointers to them are kept.
enum Binding : int
{
    colourBinding,
    iconBinding,
    linkBinding,
    nameBinding,
    // The derived look the pop-up paints ("$col", "$icon", the source id), which the model sets after an edit.
    paintedLookBinding
};

// Three columns of six rows hold the 18 colours. With cells 64 high, the pitch of 72 leaves a gap
// of 8, which gives room for the frame around the chosen colour.
constexpr int colourRows = 6;
constexpr int colourPitch = 72;
// Used both to draw the icon and to repaint only its square when it changes, so the two areas must
// stay the same.
constexpr int iconX = 80;
constexpr int iconY = 12;
constexpr int iconSize = 48;
constexpr juce::uint32 soloBusOn = 0xff96cc00;
constexpr int muteGroupSwatch = 8;
// The last valid zero-based index, which the range checks below include.
constexpr int lastDca = console::dcaCount - 1;
constexpr int lastMuteGroup = console::muteGroupCount - 1;

// Tests the range before indexing the strip table. An index outside it gives null, and setChannel
// then binds no look.
ae::Cchannel* stripAt(int strip)
{
    return audioEngine != nullptr && console::strips::count > strip && strip >= 0 ? audioEngine->strips[strip]
                                                                                  : nullptr;
}

/**
    The source a linked channel edits: that of its main input, or of its alternative input while "altsrc" is on.
    A source id is a console value; only an id inside the source table names a source.
*/
ae::Csource* sourceOfLink(const ae::Cchannel& strip)
{
    if (!ncl::isOn(strip.clink) || strip.input == nullptr || audioEngine == nullptr)
        return nullptr;
    const auto* id = ncl::isOn(strip.input->altsrc) ? strip.input->altId : strip.input->mainId;
    const int number = ncl::indexOf(id, 0);
    // Zero means no source is routed, and globalSourceCount itself is already outside the table.
    if (number <= 0 || number >= ae::globalSourceCount)
        return nullptr;
    // The cast also gives null for an entry that is not a Csource; setChannel then falls back to
    // the strip's own look.
    return dynamic_cast<ae::Csource*>(ae::findInputSource(*audioEngine, number));
}

// The label takes precedence over the name, and "?" keeps the caption from being built from a null
// pointer.
const char* stripCaption(const ae::Cchannel& strip)
{
    if (strip.getLabel() != nullptr)
        return strip.getLabel();
    return strip.getName() != nullptr ? strip.getName() : "?";
}

// A missing configuration or solo node counts as not live, which keeps the solo bus controls
// hidden.
bool soloModeIsLive()
{
    const auto* solo = audioEngine != nullptr && audioEngine->config != nullptr ? audioEngine->config->solo : nullptr;
    return solo != nullptr && ncl::indexOf(solo->mode, -1) == ae::Csolocfg::modeLive;
}

void hide(std::initializer_list<juce::Component*> children)
{
    for (auto* child : children)
        child->setVisible(false);
}

// Null without a local control engine; previous and next then leave the strip as it is.
ncl::Cpar* selectedStrip()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->selectedStrip : nullptr;
}
} // namespace

// LINK covers x 16 to 496, so NONE at 394 and ALL at 450 lie on top of it. The solo bus switch at
// 406 to 502 shares that space, which works because setDca hides NONE and ALL before offering it
// and setChannel hides it again. The alert stretches over the whole pop-up.
constexpr Placement SetupIconColName::Layout::placements[] = {
    {L::caption, 8, 16, 68, 40},
    {L::nameEditor, 136, 18, 280, 36},
    {L::clearKey, 424, 12, 56, 56},
    {L::previousKey, 496, 21, 32, 32},
    {L::nextKey, 580, 21, 32, 32},
    {L::closeKey, width - 56, 12, 48, 56},
    {L::iconSelector, 28, 164, gui_modules::IconSelector::width, gui_modules::IconSelector::height},
    {L::linkKey, 16, 80, 480, 48},
    {L::noneKey, 394, 80, 48, 48},
    {L::allKey, 450, 80, 48, 48},
    {L::lightKey, 532, 80, 128, 48},
    {L::soloBusSwitch, 406, 80, 96, 48},
    {L::soloLabel, 350, 80, 48, 24},
    {L::busLabel, 350, 104, 48, 24},
    {L::linkNote, 4, 592, 670, 18},
    {L::colourColumn0, 526, 152, 64, 64, colourRows, 0, colourPitch},
    {L::colourColumn1, 526 + colourPitch, 152, 64, 64, colourRows, 0, colourPitch},
    {L::colourColumn2, 526 + 2 * colourPitch, 152, 64, 64, colourRows, 0, colourPitch},
    {L::alert, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

// Only the children the mute group uses are listed; setMuteGroup hides the others. The rows must
// number muteGroupChildCount.
constexpr Placement SetupIconColName::Layout::muteGroupPlacements[] = {
    {L::caption, 8, 16, 120, 40},
    {L::nameEditor, 136, 18, 280, 36},
    {L::clearKey, 424, 12, 56, 56},
    {L::previousKey, 496, 21, 32, 32},
    {L::nextKey, 580, 21, 32, 32},
    {L::closeKey, muteGroupWidth - 56, 12, 48, 56},
    {L::alert, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

// Builds the widgets for all three kinds of target at once. Those that depend on the target start
// hidden, and setChannel, setDca or setMuteGroup then binds and shows what applies.
SetupIconColName::SetupIconColName()
    : captionLabel(68, 40, 30.0f, paletteColour(gui_modules::grey0), "00", juce::Justification::centred,
                   juce::Font::plain),
      soloLabel(48, 24, 20.0f, paletteColour(gui_modules::grey6), "SOLO", juce::Justification::centred,
                juce::Font::plain),
      busLabel(48, 24, 20.0f, paletteColour(gui_modules::grey6), "BUS", juce::Justification::centred,
               juce::Font::plain),
      linkNote(670, 18, 16.0f, paletteColour(gui_modules::grey6), linkNoteText, juce::Justification::centredLeft,
               juce::Font::plain)
{
    const auto grey5 = paletteColour(gui_modules::grey5);
    const auto grey6 = paletteColour(gui_modules::grey6);
    clearKey = makeKey(56, 56, "clearIconX16Y16_png", "CLEAR", IconButton::plainCaptionBelow, grey6, grey6, 32);
    previousKey = makeKey(32, 32, "arrowLeftX10Y14_png", nullptr, IconButton::plainCaptionCentred, grey6, grey6);
    nextKey = makeKey(32, 32, "arrowRightX10Y14_png", nullptr, IconButton::plainCaptionCentred, grey6, grey6);
    closeKey = makeKey(48, 56, "doneButtonX16Y16_png", "CLOSE", IconButton::plainCaptionBelow, grey6, grey6, 32);
    linkKey = makeKey(480, 48, "customizationX24Y24_png", " LINK CUSTOMIZATION TO SOURCE",
                      IconButton::captionBesideSquare, juce::Colour(amber), grey5);
    noneKey = makeKey(48, 48, "selectNoneX16Y16_png", "NONE", IconButton::plainCaptionBelow, grey5, grey5, 28);
    allKey = makeKey(48, 48, "selectAllX16Y16_png", "ALL", IconButton::plainCaptionBelow, grey5, grey5, 28);
    lightKey =
        makeKey(128, 48, "chnlightX24Y24_png", " LIGHT", IconButton::captionBesideSquare, juce::Colour(amber), grey5);
    soloBusSwitch = std::make_unique<gui_modules::IconSwitch>(96, 48, resources::getImage("headphonesX24Y24_png"),
                                                              resources::getImage("monitorX24Y24_png"),
                                                              gui_modules::IconSwitch::threeStateMode);
    soloBusSwitch->onColour = juce::Colour(soloBusOn);
    soloBusSwitch->offColour = grey5;

    addAndMakeVisible(captionLabel);
    nameEditor.setColour(juce::TextEditor::backgroundColourId, paletteColour(gui_modules::grey0));
    nameEditor.setColour(juce::TextEditor::textColourId, paletteColour(gui_modules::grey8));
    nameEditor.setColour(juce::TextEditor::outlineColourId, paletteColour(gui_modules::grey2));
    nameEditor.setFont(gui_modules::arialFont(24.0f, juce::Font::bold));
    nameEditor.setIndents(6, 6);
    // setMuteGroup lowers this limit to its shorter name length.
    nameEditor.setInputRestrictions(nameLength, nameCharacterSet);
    nameEditor.addListener(this);
    addAndMakeVisible(nameEditor);
    // In the order of the table, so that NONE and ALL lie in front of the wide LINK key.
    for (auto* key : {clearKey.get(), previousKey.get(), nextKey.get(), closeKey.get()})
        addAndMakeVisible(*key);
    addAndMakeVisible(iconSelector);
    // LINK and LIGHT write their switches themselves once bound; until then they stay hidden.
    addChildComponent(*linkKey);
    addAndMakeVisible(*noneKey);
    addAndMakeVisible(*allKey);
    addChildComponent(*lightKey);
    addChildComponent(*soloBusSwitch);
    addChildComponent(soloLabel);
    addChildComponent(busLabel);
    addChildComponent(linkNote);
    // The destructor takes the listener off the same six keys, so a key added here must be added
    // there too.
    for (auto* key : {clearKey.get(), previousKey.get(), nextKey.get(), closeKey.get(), noneKey.get(), allKey.get()})
        key->addListener(this);
    // The cells take the clicks, while paint() fills their bounds with the colours. Cell k stands
    // for colourGridOrder[k], not for colour k.
    for (auto& cell : colourCells)
    {
        cell = std::make_unique<gui_modules::jButton>();
        cell->addListener(this);
        addAndMakeVisible(*cell);
    }
    // Added last so that it lies above the other children when it is shown.
    addChildComponent(alert);

    // Holds because paint() begins by filling the whole area; without that fill, JUCE would leave
    // stale pixels behind the pop-up.
    setOpaque(true);
    // Comes last because it triggers resized(), which can place only children that already exist.
    setSize(width, height);
}

SetupIconColName::~SetupIconColName()
{
    // The child widgets are destroyed after this body has run, so the pop-up first takes itself
    // off everything that could still call it.
    alert.withdrawQuestion(this);
    nameEditor.removeListener(this);
    for (auto* key : {clearKey.get(), previousKey.get(), nextKey.get(), closeKey.get(), noneKey.get(), allKey.get()})
        key->removeListener(this);
    for (auto& cell : colourCells)
        cell->removeListener(this);
}

// ---- binding -----------------------------------------------------------------------------------------------------

void SetupIconColName::setChannel(int stripIndex)
{
    // Target and index are stored before the strip is looked up, because the link callback below
    // calls setChannel again with the stored index.
    target = Target::strip;
    index = stripIndex;
    strip = stripAt(stripIndex);
    dca = nullptr;
    source = nullptr;
    // Hides the solo bus controls, which only a DCA can show.
    showSoloBus(nullptr);
    if (strip == nullptr)
        return;

    captionLabel.setText(juce::String::fromUTF8(stripCaption(*strip)), juce::dontSendNotification);
    lightKey->setParameter(strip->led);
    // Rebinding the link from its own notice: quietly, so that the notice does not come round again.
    bindings.bindQuietly(linkBinding, strip->clink, [this] { setChannel(index); });
    // A strip without a link parameter gets neither the LINK key nor NONE and ALL.
    const bool hasLink = strip->clink != nullptr;
    if (hasLink)
        linkKey->setParameter(strip->clink);
    linkKey->setVisible(hasLink);
    noneKey->setVisible(hasLink);
    allKey->setVisible(hasLink);

    // Looked up anew on each call. When the link is switched, the link callback comes back here
    // and the look moves between the strip's own parameters and those of its source.
    source = sourceOfLink(*strip);
    // The main input's id belongs to the painted look because swatchColour() darkens the colour
    // while that id is 0.
    std::vector<ncl::Cnode*> painted{strip->activeCol, strip->activeIcon};
    if (strip->input != nullptr)
        painted.push_back(strip->input->mainId);
    bindings.bindQuietly(paintedLookBinding, painted, [this] { repaint(); });
    // The choice decides only which parameters are edited. The swatch and the large icon are still
    // painted from the strip's active look.
    if (source != nullptr)
        bindLook(source->name, source->colour, source->icon);
    else
        bindLook(strip->name, strip->col, strip->icon);
}

// Shows one DCA group. The link and painted-look bindings are dropped because they refer to a
// strip, and paint() reads the group's own colour and icon instead.
void SetupIconColName::setDca(int dcaIndex)
{
    target = Target::dca;
    index = dcaIndex;
    strip = nullptr;
    source = nullptr;
    // Both bounds are tested before the array is indexed, so -1 or dcaCount gives null and nothing
    // further is bound.
    dca = audioEngine != nullptr && dcaIndex >= 0 && dcaIndex <= lastDca ? audioEngine->dcas[dcaIndex] : nullptr;
    bindings.unbind(linkBinding);
    bindings.unbind(paintedLookBinding);
    hide({linkKey.get(), noneKey.get(), allKey.get(), &linkNote});
    if (dca == nullptr)
        return;

    // Captions count from 1: index 0 reads "D1".
    captionLabel.setText("D" + juce::String(dcaIndex + 1), juce::dontSendNotification);
    lightKey->setParameter(dca->led);
    // Must follow the hiding of NONE and ALL, whose place the switch takes.
    showSoloBus(dca);
    bindLook(dca->name, dca->col, dca->icon);
}

// Reduces the pop-up to its top band with the name alone. The other two setters neither restore
// the size nor show the colour cells and icon selector again, so an instance bound to a mute group
// has to stay with mute groups.
void SetupIconColName::setMuteGroup(int group)
{
    target = Target::muteGroup;
    index = group;
    strip = nullptr;
    dca = nullptr;
    source = nullptr;
    auto* muteGroup =
        audioEngine != nullptr && group >= 0 && group <= lastMuteGroup ? audioEngine->muteGroups[group] : nullptr;

    // Set before showName() fills the editor, so that the shorter limit already applies.
    nameEditor.setInputRestrictions(muteGroupNameLength, nameCharacterSet);
    captionLabel.setText("MGRP " + juce::String(group + 1), juce::dontSendNotification);
    hide({lightKey.get(), linkKey.get(), noneKey.get(), allKey.get(), &linkNote, &iconSelector});
    for (auto& cell : colourCells)
        cell->setVisible(false);
    showSoloBus(nullptr);
    bindings.unbind(linkBinding);
    bindings.unbind(paintedLookBinding);
    bindings.unbind(colourBinding);
    bindings.unbind(iconBinding);
    iconSelector.setTarget(nullptr, false);
    bindings.bindQuietly(nameBinding, muteGroup != nullptr ? muteGroup->name : nullptr, [this] { showName(); });
    // The target must be set by now, because the resized() call this causes picks its placement
    // table by it. Stepping from one mute group to the next leaves the size unchanged, hence the
    // explicit repaint below.
    setSize(muteGroupWidth, muteGroupHeight);
    showName();
    repaint();
}

// The shared end of setChannel and setDca. It points the three look slots at whichever parameters
// are to be edited, the strip's, the source's or the DCA's, and the rest of the class reaches them
// only through those slots.
void SetupIconColName::bindLook(ncl::Cpar* name, ncl::Cpar* colour, ncl::Cpar* icon)
{
    iconSelector.setTarget(icon, true);
    bindings.bindQuietly(colourBinding, colour,
                         [this]
                         {
                             showLinkNote();
                             repaint();
                         });
    // An icon change repaints just the icon's square, while a colour change repaints everything,
    // since both the swatch and the frame in the grid move with it.
    bindings.bind(iconBinding, icon, [this] { repaint(iconX, iconY, iconSize, iconSize); });
    bindings.bindQuietly(nameBinding, name, [this] { showName(); });
    // The quiet bindings do not announce the present values, so these calls show them for the
    // first time.
    showLinkNote();
    showName();
    repaint();
}

void SetupIconColName::showSoloBus(ae::Cgroup* group)
{
    // Offered only while the solo mode is LIVE; any other time, and for any other target, it stays hidden.
    const bool offered = group != nullptr && group->mon != nullptr && soloModeIsLive();
    // The group is known to be non-null only when offered is true. The solo mode is read at this
    // call and is not bound.
    if (offered)
        soloBusSwitch->setParameter(group->mon);
    soloBusSwitch->setVisible(offered);
    soloLabel.setVisible(offered);
    busLabel.setVisible(offered);
}

void SetupIconColName::showLinkNote()
{
    // Only a strip has a link, so the note is hidden for the other targets.
    linkNote.setVisible(target == Target::strip && strip != nullptr && ncl::isOn(strip->clink));
}

void SetupIconColName::showName()
{
    // This class reacts only to Return and loss of focus, not to text changes, so showing a name
    // does not write it back. Without a bound parameter the editor keeps its text.
    if (const auto* name = nameParameter())
        nameEditor.setText(gui_modules::copiedText(name), juce::sendNotification);
}

// Answers from the binding, so after a rebind it gives the new target's name, which for a linked
// channel is the source's.
ncl::Cpar* SetupIconColName::nameParameter() const
{
    return bindings.parameterOf(nameBinding);
}

ncl::Cpar* SetupIconColName::colourParameter() const
{
    return bindings.parameterOf(colourBinding);
}

ncl::Cpar* SetupIconColName::iconParameter() const
{
    return bindings.parameterOf(iconBinding);
}

// ---- editing -----------------------------------------------------------------------------------------------------

void SetupIconColName::commitName()
{
    // The temporary string lives until the end of the statement, so the UTF-8 pointer is valid
    // during the call but must not be kept.
    if (auto* name = nameParameter())
        name->setFromText(nameEditor.getText().toRawUTF8(), -1, ncl::force, ncl::editorSource);
}

void SetupIconColName::textEditorReturnKeyPressed(juce::TextEditor&)
{
    commitName();
}

void SetupIconColName::textEditorFocusLost(juce::TextEditor&)
{
    commitName();
}

// Moves to a neighbouring target of the same kind and rebinds the pop-up to it.
void SetupIconColName::step(int delta)
{
    // Has to run first: rebinding changes what nameParameter() returns and showName() replaces the
    // editor's text, so a name typed but not yet entered would be lost.
    commitName();
    switch (target)
    {
        case Target::strip:
            if (auto* selected = selectedStrip())
            {
                // Moves the shared strip selection rather than a private index, then shows
                // whatever strip that parameter holds afterwards. The limits are left to the
                // parameter.
                selected->stepBy(delta);
                setChannel(selected->getIndex());
            }
            break;
        case Target::dca:
            // Does not wrap: on the last DCA, next gives index + 1, which is above lastDca, and
            // the pop-up stays where it is.
            if (index + delta >= 0 && index + delta <= lastDca)
                setDca(index + delta);
            break;
        case Target::muteGroup:
            // The same rule as for the DCAs, with the mute groups' own limit.
            if (index + delta >= 0 && index + delta <= lastMuteGroup)
                setMuteGroup(index + delta);
            break;
    }
}

void SetupIconColName::askAboutLinks(Question question)
{
    alert.setMessage(question == disableLinks ? "DISABLE CUSTOMIZATION LINK" : "ENABLE CUSTOMIZATION LINK",
                     "FOR ALL INPUT AND AUX CHANNELS");
    // Written for both questions, so that the line from an earlier ENABLE question is cleared when
    // DISABLE is asked.
    alert.line3Label->setText(question == enableLinks ? "CUSTOMIZATION WILL BE COPIED FROM ACTIVE SOURCE" : "",
                              juce::dontSendNotification);
    // The question travels as the alert's action code, from which answer() takes the step to
    // write.
    alert.setQuestion(this, question);
    alert.setVisible(true);
    // Raises the alert without giving it the keyboard focus.
    alert.toFront(false);
}

// The first button confirms and the second only closes the alert. Nothing is written to the links
// before this point.
void SetupIconColName::answer(juce::Button* button)
{
    if (button == alert.button1.get() && audioEngine != nullptr)
    {
        // enableLinks gives step 1, so every link goes on; disableLinks gives step 0.
        const int step = alert.actionCode == enableLinks ? 1 : 0;
        // Covers the input strips only and expects each to exist in the table; only its link may
        // be null. If the strip on show is among them, its link binding rebinds the pop-up.
        for (int s = console::strips::inputs.first; s < console::strips::inputs.end(); ++s)
            if (auto* link = audioEngine->strips[s]->clink)
                link->setIndex(step, ncl::noForce, ncl::editorSource);
    }
    alert.setVisible(false);
    // 0 is neither of the two questions, so no answer is left pending.
    alert.actionCode = 0;
}

void SetupIconColName::buttonClicked(juce::Button* button)
{
    // The alert reports to this same listener, so its two buttons are sorted out before the
    // pop-up's own.
    if (button == alert.button1.get() || button == alert.button2.get())
        return answer(button);
    if (button == clearKey.get())
    {
        // CLEAR writes the empty name at once instead of waiting for Return.
        if (auto* name = nameParameter())
            name->setFromText("", -1, ncl::noForce, ncl::editorSource);
        // The editor is emptied directly as well, and takes the focus so that a new name can be
        // typed straight away.
        nameEditor.setText({}, juce::sendNotification);
        nameEditor.grabKeyboardFocus();
    }
    else if (button == nextKey.get())
        step(1);
    else if (button == previousKey.get())
        step(-1);
    else if (button == closeKey.get())
    {
        // The parent is the call-out box that owns the pop-up, and ending its modal state closes
        // both. Without a parent the click does nothing.
        if (auto* box = getParentComponent())
            box->exitModalState(0);
    }
    else if (button == noneKey.get())
        askAboutLinks(disableLinks);
    else if (button == allKey.get())
        askAboutLinks(enableLinks);
    else if (target != Target::muteGroup)
        for (int k = 0; k < gui_modules::channelColourCount; ++k)
            if (button == colourCells[(size_t) k].get())
                if (auto* colour = colourParameter())
                    colour->setIndex(colourGridOrder[k], ncl::noForce, ncl::editorSource);
}

// ---- drawing -----------------------------------------------------------------------------------------------------

juce::Colour SetupIconColName::swatchColour() const
{
    // A mute group has no colour parameter here, so its swatch is fixed.
    if (target == Target::muteGroup)
        return gui_modules::channelColour(muteGroupSwatch);
    if (target == Target::dca)
        return gui_modules::channelColour(ncl::indexOf(dca != nullptr ? dca->col : nullptr));
    if (strip == nullptr)
        return gui_modules::channelColour(0);
    const auto colour = gui_modules::channelColour(ncl::indexOf(strip->activeCol));
    // Only an id of exactly 0 counts as no source. The -1 keeps a missing id from looking like
    // one, and a strip without an input is never darkened.
    const bool noSource = strip->input != nullptr && ncl::indexOf(strip->input->mainId, -1) == 0;
    // Halves each colour channel in one shift. The mask drops the bit that slides in from the
    // channel above, and the alpha is set back to full: 0xffcc8041 becomes 0xff664020.
    return noSource ? juce::Colour(((colour.getARGB() >> 1) & 0x7f7f7f) | 0xff000000) : colour;
}

// Runs before the children paint, so everything drawn here lies beneath them, including the swatch
// behind the caption and the colours behind the cells.
void SetupIconColName::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(4, 4, 740, 64);

    // A mute group yields 0, and icon 0 draws nothing.
    const int icon = target == Target::strip ? ncl::indexOf(strip != nullptr ? strip->activeIcon : nullptr)
                     : target == Target::dca ? ncl::indexOf(dca != nullptr ? dca->icon : nullptr)
                                             : 0;
    if (icon != 0)
        strips::drawChannelIconLarge(g, iconX, iconY, icon, paletteColour(gui_modules::grey8));

    g.setColour(swatchColour());
    // The wider swatch ends at x 124, just short of the name editor at 136, to fit the longer
    // "MGRP" caption.
    g.fillRoundedRectangle(12.0f, 20.0f, target == Target::muteGroup ? 112.0f : 60.0f, 32.0f, 4.0f);

    // These panels start at y 72, which is the full height of the mute group's band, so there they
    // are clipped away without a test.
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(4, 72, 506, 64);
    g.fillRect(514, 72, 232, 64);
    g.drawRect(4, 140, 506, 448, 4);
    g.drawRect(514, 140, 232, 448, 4);

    g.setColour(paletteColour(gui_modules::grey6));
    g.setFont(gui_modules::arialFont(22.0f));
    // "MGRP" is wider than its field at this size: squeezed a little rather than cut.
    constexpr float squeezeLimit = 0.7f;
    g.drawFittedText(target == Target::strip ? "CH"
                     : target == Target::dca ? "DCA"
                                             : "MGRP",
                     522, 22, 54, 24, juce::Justification::centred, 1, squeezeLimit);

    if (target == Target::muteGroup)
        return;
    // -1 matches no cell, so without a colour parameter nothing is framed. For a linked channel
    // this is the source's colour.
    const int chosen = ncl::indexOf(colourParameter(), -1);
    for (int k = 0; k < gui_modules::channelColourCount; ++k)
    {
        const auto cell = colourCells[(size_t) k]->getBounds();
        g.setColour(gui_modules::channelColour(colourGridOrder[k]));
        g.fillRect(cell);
        // The comparison uses the colour's step index, not the cell number: colour 10 frames cell
        // 7, the second cell of the middle column.
        if (colourGridOrder[k] != chosen)
            continue;
        g.setColour(juce::Colour(amber));
        // The amber outline lies 2 pixels outside the cell, and the dark frame drawn next lies
        // inside it, so the mark stands out on amber-like colours too.
        g.drawRoundedRectangle(cell.expanded(2).toFloat(), 4.0f, 3.0f);
        g.setColour(paletteColour(gui_modules::grey0));
        g.drawRect(cell, 2);
    }
}

// Picks the table by target, so the target has to be set before the size changes.
void SetupIconColName::resized()
{
    auto childOf = [this](int child, int n) { return childAt(child, n); };
    if (target == Target::muteGroup)
        gui_modules::place(Layout::muteGroupPlacements, getWidth(), getHeight(), childOf);
    else
        gui_modules::place(Layout::placements, getWidth(), getHeight(), childOf);
}

// Turns a placement row into its widget. The repeat number n matters only for the colour columns,
// which place six cells from one row of the table.
juce::Component* SetupIconColName::childAt(int child, int n)
{
    switch (child)
    {
        case L::caption:
            return &captionLabel;
        case L::nameEditor:
            return &nameEditor;
        case L::clearKey:
            return clearKey.get();
        case L::previousKey:
            return previousKey.get();
        case L::nextKey:
            return nextKey.get();
        case L::closeKey:
            return closeKey.get();
        case L::iconSelector:
            return &iconSelector;
        case L::linkKey:
            return linkKey.get();
        case L::noneKey:
            return noneKey.get();
        case L::allKey:
            return allKey.get();
        case L::lightKey:
            return lightKey.get();
        case L::soloBusSwitch:
            return soloBusSwitch.get();
        case L::soloLabel:
            return &soloLabel;
        case L::busLabel:
            return &busLabel;
        case L::linkNote:
            return &linkNote;
        case L::colourColumn0:
        case L::colourColumn1:
        case L::colourColumn2:
            // Relies on the three column values being consecutive. The third column with n = 3
            // gives 2 * 6 + 3 = cell 15, which sets colour colourGridOrder[15] = 3.
            return n < colourRows ? colourCells[(size_t) ((child - L::colourColumn0) * colourRows + n)].get() : nullptr;
        case L::alert:
            return &alert;
        default:
            return nullptr;
    }
}
