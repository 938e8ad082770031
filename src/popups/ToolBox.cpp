// The channel copy and initialise tool box: its children and their table, set-up by page, the destination kind,
// the pointer's toggles and drags, the operations' keys and the warning of a missing target.
#include "popups/ToolBox.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "engine/FactoryDocuments.h"
#include "gui_modules/CallOutLauncher.h"
#include "ncl/KeptUntilShutdown.h"
#include "popups/AlertWin.h"
#include "popups/ChannelSelect.h"
#include "popups/PopupKey.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

#include <string>

using gui_modules::Placement;
using Layout = ToolBox::Layout;
namespace tool = channeltool;

// Each row gives a child id, then x, y, width and height; repeated children add a count and a
// step. The kind switches thus start at x 330, 437, 544, 651 and 758, and each tile row steps by
// 66. INIT and COPY share one rectangle because setup shows just one of them.
constexpr Placement Layout::placements[Layout::childCount] = {
    {title, 104, 4, 434, 48},
    {heading, 480, 28, 228, 24},
    {closeKey, 739, 10, 112, 36},
    {noneKey, 256, 240, 52, 52},
    {allKey, 256, 296, 52, 52},
    {sourceBox, 78, 2, 96, 56},
    {initKey, 138, 376, 120, 44},
    {copyKey, 138, 376, 120, 44},
    {kindSwitch, 330, 66, 103, 28, tool::kindCount, 107, 0},
    {firstDestRow + 0, 335, 100, 60, 60, 8, 66, 0},
    {firstDestRow + 1, 335, 166, 60, 60, 8, 66, 0},
    {firstDestRow + 2, 335, 232, 60, 60, 8, 66, 0},
    {firstDestRow + 3, 335, 298, 60, 60, 8, 66, 0},
    {firstDestRow + 4, 335, 364, 60, 60, 8, 66, 0},
    // The section dots, in the order of the sections, then "MAIN", "SEND" and "FEED".
    {firstDot + tool::conn, 88, 68, 52, 52},
    {firstDot + tool::in, 88, 124, 52, 52},
    {firstDot + tool::filter, 144, 124, 52, 52},
    {firstDot + tool::delay, 144, 180, 52, 52},
    {firstDot + tool::gate, 200, 124, 52, 52},
    {firstDot + tool::dyn, 256, 124, 52, 52},
    {firstDot + tool::eq, 88, 180, 52, 52},
    {firstDot + tool::pre, 200, 180, 52, 52},
    {firstDot + tool::post, 256, 180, 52, 52},
    {firstDot + tool::config, 144, 68, 52, 52},
    {firstDot + tool::cust, 200, 68, 52, 52},
    {firstDot + tool::tags, 256, 68, 52, 52},
    {firstDot + tool::pan, 200, 292, 52, 52},
    {firstDot + tool::fdr, 88, 292, 52, 52},
    {firstDot + tool::mute, 144, 292, 52, 52},
    {firstDot + tool::mainDot, 144, 236, 52, 52},
    {firstDot + tool::sendDot, 88, 236, 52, 52},
    {firstDot + tool::feedDot, 200, 236, 52, 52},
};

namespace
{
// Has to agree with the count of 8 in the tile rows of the placement table, because childAt turns
// a row and a column into a field index with it.
constexpr int destinationsPerRow = 8;
constexpr juce::uint32 keyColour = 0xffcbcbcb;
constexpr juce::uint32 kindOnColour = 0xfff0cb5c;
constexpr juce::uint32 sourceFrameColour = 0xffcbcbcb;
constexpr juce::uint32 panelColour = 0xff2b2b2b;
constexpr int subSelectWidth = 472;
// Ordered by kind index: the constructor uses the same number for the caption and for the switch's
// value in destinationKind.
constexpr const char* kindCaptions[tool::kindCount] = {"CHAN", "AUX", "BUS", "MAIN", "MATRIX"};

enum ToolState : int
{
    noTool = 0
};

void setText(ncl::Cpar& par, const std::string& text)
{
    par.setFromText(text.c_str(), -1, ncl::noForce, ncl::editorSource);
}
} // namespace

// The static local is built by the lambda on the first call and shared by every later one, so the
// source outlives a single tool box. Its values start at 1 but its step index at 0: value 1 is
// strip 0.
ncl::CparInt& ToolBox::sourceParameter()
{
    static auto& parameter = ncl::keepUntilShutdown(
        []
        {
            auto par = std::make_unique<ncl::CparInt>(nullptr);
            par->defineInt("", nullptr, 0, 1, console::strips::count);
            return par;
        }());
    return parameter;
}

// An empty applyDefaultsIn is replaced by applyFactoryDefaults, so INIT has a restore to run. The
// order of the body matters: the scopes are defined before the dots are bound to them, the
// children exist before setSize places them, and the parameter bindings come last because their
// callbacks reach into those children.
ToolBox::ToolBox(channeltool::ApplyDefaults applyDefaultsIn)
    : applyDefaults(applyDefaultsIn ? std::move(applyDefaultsIn) : channeltool::ApplyDefaults(applyFactoryDefaults)),
      titleLabel(434, 48, 24.0f, juce::Colour(keyColour), "CHANNEL COPY/INIT", juce::Justification::centred,
                 juce::Font::plain),
      headingLabel(228, 24, 20.0f, juce::Colour(keyColour), "DESTINATION", juce::Justification::centred,
                   juce::Font::plain)
{
    sectionScope.defineString("", nullptr, 0, tool::sectionCount);
    // The labels title the sub-selection pop-ups.
    mainSendScope.defineString("", "MAIN SEND", 0, tool::mainSendCount);
    sendScope.defineString("", "BUS/MATRIX SEND", 0, tool::sendCount);
    feedScope.defineString("", "FEED", 0, tool::feedCount);
    destinationKind.defineInt("", nullptr, 0, 0, tool::kindCount - 1);

    addAndMakeVisible(titleLabel);
    addAndMakeVisible(headingLabel);

    closeButton = popups::makeKey(112, 36, "doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight,
                                  juce::Colour(keyColour));
    noneButton = SnapshotScopeSubSelect::makeSelectKey("selectNoneX16Y16_png", "NONE", 52, keyColour);
    allButton = SnapshotScopeSubSelect::makeSelectKey("selectAllX16Y16_png", "ALL", 52, keyColour);
    initButton =
        std::make_unique<gui_modules::ActionButton>(120, 44, resources::getImage("resetX24Y24_png"), "INIT", true);
    copyButton =
        std::make_unique<gui_modules::ActionButton>(120, 44, resources::getImage("toolboxX24Y24LA_png"), "COPY", true);
    // The casts give the list one element type, since the keys are of two different button
    // classes.
    for (juce::Button* key :
         {(juce::Button*) closeButton.get(), (juce::Button*) noneButton.get(), (juce::Button*) allButton.get(),
          (juce::Button*) initButton.get(), (juce::Button*) copyButton.get()})
    {
        key->addListener(this);
        addAndMakeVisible(key);
    }

    // The source box is a display: a press on it opens the picker through this box's own mouse handler.
    sourceBox = std::make_unique<ChannelSelBox>(0, nullptr, ChannelSelect::selectChannel, nullptr);
    sourceBox->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*sourceBox);

    for (int k = 0; k < tool::kindCount; ++k)
    {
        // All the switches share destinationKind and differ in their index k, so choosing one
        // moves the others off; the binding made below then runs kindChanged.
        auto& kindKey = kindSwitches[(size_t) k];
        kindKey = std::make_unique<gui_modules::RadioSwitch>(103, 28, k, kindCaptions[k], &destinationKind,
                                                             juce::Colour(kindOnColour), false);
        addAndMakeVisible(*kindKey);
    }

    for (int d = 0; d < tool::dotCount; ++d)
    {
        const auto& row = tool::dotRows[d];
        auto& dot = dots[(size_t) d];
        dot = std::make_unique<SnapshotScopeDot>(SnapshotScopeDot::dotSize, row.caption, resources::getImage(row.image),
                                                 true);
        // The casts to the base type are needed because the branches of a conditional expression
        // must agree on one pointer type.
        ncl::Cpar* scope = d < tool::sectionCount ? &sectionScope
                           : d == tool::mainDot   ? (ncl::Cpar*) &mainSendScope
                           : d == tool::sendDot   ? (ncl::Cpar*) &sendScope
                                                  : (ncl::Cpar*) &feedScope;
        // A section dot stands for position d of the one shared section text. MAIN, SEND and FEED
        // have a text of their own each and pass -1 instead of a position.
        dot->bind(scope, nullptr, d < tool::sectionCount ? d : -1, true);
        addAndMakeVisible(*dot);
    }

    for (auto& field : fields)
    {
        // Tiles for the largest kind are built once and start hidden; kindChanged later points
        // them at strips and shows as many as the kind has.
        field = std::make_unique<ToolBoxDestField>();
        addChildComponent(*field);
    }

    setOpaque(false);
    // Opened, it takes the keyboard focus from the view it covers.
    setWantsKeyboardFocus(true);
    // Setting the size runs resized, which places the children, so it has to follow their
    // creation.
    setSize(1206, 438);

    bindings.bindQuietly(kindTag, &destinationKind, [this] { kindChanged(); });
    bindings.bindQuietly(sourceTag, &sourceParameter(), [this] { sourceChanged(); });
    if (auto* local = CcontrolEngine::getLocal())
        sourceParameter().setIndex(ncl::indexOf(local->selectedStrip), ncl::noForce, ncl::editorSource);
    // Called directly so that the source box, dots and tiles are filled in even when there is no
    // local engine or its selected strip was already the source.
    sourceChanged();
}

ToolBox::~ToolBox()
{
    closeAlert();
}

// Maps a placement id, and n for repeated children, to the component; resized hands it to the
// placement routine. An id or n outside the known ranges gives null. The casts are there because
// the method is const while the caller needs a component it can move.
juce::Component* ToolBox::childAt(int child, int n) const
{
    switch (child)
    {
        case Layout::title:
            return const_cast<gui_modules::TextLabel*>(&titleLabel);
        case Layout::heading:
            return const_cast<gui_modules::TextLabel*>(&headingLabel);
        case Layout::closeKey:
            return closeButton.get();
        case Layout::noneKey:
            return noneButton.get();
        case Layout::allKey:
            return allButton.get();
        case Layout::sourceBox:
            return sourceBox.get();
        case Layout::initKey:
            return initButton.get();
        case Layout::copyKey:
            return copyButton.get();
        case Layout::kindSwitch:
            return n >= 0 && n < tool::kindCount ? kindSwitches[(size_t) n].get() : nullptr;
        default:
            break;
    }
    // The fields lie in one array, row after row: row 2 with n = 3 is field 2 * 8 + 3 = 19.
    if (child >= Layout::firstDestRow && child < Layout::firstDot && n >= 0 && n < destinationsPerRow)
        return fields[(size_t) ((child - Layout::firstDestRow) * destinationsPerRow + n)].get();
    if (child >= Layout::firstDot && child < Layout::childCount)
        return dots[(size_t) (child - Layout::firstDot)].get();
    return nullptr;
}

void ToolBox::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

int ToolBox::sourceStrip() const
{
    return ncl::indexOf(&sourceParameter());
}

// The strip's kind uses the same numbering as destinationKind, which sourceChanged relies on when
// it copies one to the other. Without a strip the answer is the channel kind, so callers always
// get a usable index.
int ToolBox::sourceKind() const
{
    auto* strip = strips::stripAt(sourceStrip());
    return strip != nullptr ? (int) strip->kind : tool::channel;
}

// The order counts. copyMode is stored first because kindChanged reads it, and the source is moved
// to the selected strip before the preset is looked up, since the preset's sections depend on the
// kind of the source. The closing sourceChanged runs even if the source stayed the same, because a
// change of mode alone alters which dots are shown.
void ToolBox::setup(int page, bool copy)
{
    copyMode = copy;
    if (auto* local = CcontrolEngine::getLocal())
        sourceParameter().setIndex(ncl::indexOf(local->selectedStrip), ncl::noForce, ncl::editorSource);

    // A page without a preset keeps the sections, MAIN and SEND as the user last left them; FEED
    // is cleared for every page.
    if (const auto* preset = tool::pagePreset(page))
    {
        setText(sectionScope, tool::presetSections(*preset, sourceKind()));
        dots[tool::mainDot]->setIn(preset->mainIn);
        dots[tool::sendDot]->setIn(preset->sendIn);
    }
    dots[tool::feedDot]->setIn(false);

    titleLabel.setText(copy ? "CHANNEL COPY" : "CHANNEL INIT", juce::dontSendNotification);
    copyButton->setVisible(copy);
    initButton->setVisible(!copy);
    sourceBox->setVisible(copy);
    repaint();
    sourceChanged();
}

// Makes the destination kind follow the source: after an AUX strip is picked, the tiles show the
// AUX strips with the source selected.
void ToolBox::sourceChanged()
{
    sourceBox->setChannel(sourceStrip());
    // The kind handling runs even when the kind stays, so that the selection is reset to the source.
    destinationKind.setIndex(sourceKind(), ncl::noForce, ncl::editorSource);
    // This may repeat a call already made through the binding. That does no harm, as the result
    // depends only on the parameters and the mode.
    kindChanged();
}

// Rebuilds everything that depends on the destination kind: the visible dots, the tiles and the
// selection. Earlier selections are lost, because tile i now stands for another strip.
void ToolBox::kindChanged()
{
    const int dest = ncl::indexOf(&destinationKind);
    // Initialising has no source to compare with, so the destination's kind stands in for it and
    // the dots depend on that kind alone.
    const int source = copyMode ? sourceKind() : dest;
    for (int d = 0; d < tool::dotCount; ++d)
        dots[(size_t) d]->setVisible(tool::dotShown(d, source, dest));

    count = tool::countOfKind(dest);
    const int first = console::strips::byKind[dest].first;
    // Runs over all the fields, not just count of them, so that tiles left from a larger kind are
    // hidden and their selection cleared.
    for (int i = 0; i < tool::maxDestinations; ++i)
    {
        auto& field = *fields[(size_t) i];
        const bool shown = i < count;
        if (shown)
            field.setStrip(first + i);
        field.setVisible(shown);
        // Only the source's own tile starts selected. If the kind's first strip were 40 and the
        // source 43, that would be tile 3; for a kind the source does not belong to, nothing is
        // selected.
        selected[(size_t) i] = shown && first + i == sourceStrip();
    }
    repaint();
}

void ToolBox::setSelected(int i, bool on)
{
    if (i < 0 || i >= count)
        return;
    selected[(size_t) i] = on;
    repaint();
}

// Collects the state into a value with its own copies of the texts. Selection entries are relative
// to the first strip of destKind, not strip numbers, and those from count upwards keep their
// default.
channeltool::Choices ToolBox::choices() const
{
    channeltool::Choices c;
    c.source = sourceStrip();
    c.destKind = ncl::indexOf(&destinationKind);
    for (int i = 0; i < count; ++i)
        c.selected[(size_t) i] = selected[(size_t) i];
    c.sections = ncl::copiedText(&sectionScope);
    c.mainSends = ncl::copiedText(&mainSendScope);
    c.sends = ncl::copiedText(&sendScope);
    c.feeds = ncl::copiedText(&feedScope);
    return c;
}

// Without an engine nothing happens, not even a warning. Otherwise the selection is reset whether
// the operation succeeded or not, and ends up empty when the destination kind is not the source's.
void ToolBox::initChannels()
{
    auto* engine = strips::engine();
    if (engine == nullptr)
        return;
    // The namespace is spelled out because this method has the same name as the function it calls.
    if (!tool::initChannels(*engine, workScopes, choices(), applyDefaults))
        showWarning("INIT CHANNEL");
    kindChanged();
}

void ToolBox::copyChannel()
{
    auto* engine = strips::engine();
    if (engine == nullptr)
        return;
    // A result of 0 is what brings up the warning about a missing target.
    if (tool::copyChannel(*engine, choices()) == 0)
        showWarning("COPY CHANNEL");
    kindChanged();
}

void ToolBox::showWarning(const char* line1)
{
    if (alertWin == nullptr)
        return;
    alertWin->setKind(AlertWin::warning, true);
    alertWin->setMessage(line1, "PLEASE SELECT AT LEAST ONE TARGET");
    alertWin->setVisible(true);
    // The argument false raises the alert without giving it the keyboard focus.
    alertWin->toFront(false);
    warningShown = true;
}

void ToolBox::closeAlert()
{
    // Only this box's own warning: another page's question on screen stays.
    if (warningShown && alertWin != nullptr && alertWin->getQuestionOwner() == nullptr)
        alertWin->setVisible(false);
    // Cleared in every case, so a second call does not hide an alert that this box has not raised
    // since.
    warningShown = false;
}

void ToolBox::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
    {
        // The key does not hide the box itself; it sets the engine's tool state back to none and
        // leaves the reaction to whoever watches that value.
        if (auto* local = CcontrolEngine::getLocal())
            local->toolValue->setIndex(noTool, ncl::noForce, ncl::editorSource);
    }
    else if (button == noneButton.get() || button == allButton.get())
    {
        const bool all = button == allButton.get();
        // One character per section, a space meaning not chosen. The whole text is replaced, so
        // sections whose dots are hidden change too.
        setText(sectionScope, all ? tool::allSections : std::string((size_t) tool::sectionCount, ' '));
        dots[tool::mainDot]->setIn(all);
        dots[tool::sendDot]->setIn(all);
        // ALL leaves FEED out just as NONE does, so feeds are taken only when chosen on their own.
        dots[tool::feedDot]->setIn(false);
    }
    else if (button == initButton.get())
        initChannels();
    else if (button == copyButton.get())
        copyChannel();
}

// Works on bounds relative to this box, and skips hidden dots so that a section which does not
// apply to the current kinds cannot be hit.
SnapshotScopeDot* ToolBox::dotAt(juce::Point<int> at) const
{
    for (const auto& dot : dots)
        if (dot->isVisible() && dot->getBounds().contains(at))
            return dot.get();
    return nullptr;
}

// Gives the tile's index within the current kind, or -1. Tiles are 60 wide at a step of 66, so the
// gaps hit nothing: tile 0 covers x 335 to 394 and tile 1 starts at 401, so x 397 gives -1.
int ToolBox::fieldAt(juce::Point<int> at) const
{
    for (int i = 0; i < count; ++i)
        if (fields[(size_t) i]->isVisible() && fields[(size_t) i]->getBounds().contains(at))
            return i;
    return -1;
}

// Opens the detailed choice for a group dot, working on the dot's own scope text. What it offers
// depends on the destination kind; a group of 0 means there is nothing to choose, and no pop-up
// opens.
void ToolBox::openSubSelect(int dot)
{
    const auto facts = tool::subSelectOf(dot, ncl::indexOf(&destinationKind));
    auto* scope = dots[(size_t) dot]->getScope();
    if (facts.group == 0 || scope == nullptr)
        return;
    auto popup = std::make_unique<SnapshotScopeSubSelect>(true);
    popup->showAt(4, 4, scope, nullptr, facts.group, facts.availability.empty() ? nullptr : facts.availability.c_str());
    // The size has to be set before the launch, which takes over ownership and leaves popup empty.
    popup->setSize(subSelectWidth, facts.height);
    gui_modules::launchCallOut(std::move(popup), *dots[(size_t) dot]);
}

// Tests the source box, then the dots, then the tiles, and stops at the first hit. A press on a
// plain dot or a tile toggles it and starts a drag that carries the new value onward.
void ToolBox::mouseDown(const juce::MouseEvent& event)
{
    // Cleared at each press, so that a drag begun on an empty spot changes nothing.
    sectionDrag = false;
    destinationDrag = false;
    const auto at = event.getEventRelativeTo(this).getPosition();
    if (copyMode && sourceBox->getBounds().contains(at))
    {
        auto picker = std::make_unique<ChannelSelect>(nullptr, ChannelSelect::copySource);
        // The picker writes straight into the shared source parameter; its binding then brings the
        // change back through sourceChanged.
        picker->setTarget(&sourceParameter());
        gui_modules::launchCallOut(std::move(picker), *sourceBox);
        return;
    }
    if (auto* dot = dotAt(at))
    {
        if (dot->isGroup())
        {
            // dotAt returns the dot itself, so its index has to be found again for openSubSelect.
            for (int d = 0; d < tool::dotCount; ++d)
                if (dots[(size_t) d].get() == dot)
                    openSubSelect(d);
            return;
        }
        // The drag paints this one value instead of flipping each dot: started on a chosen
        // section, it clears every section it crosses, even if it crosses one twice.
        paintValue = !dot->isIn();
        dot->setIn(paintValue);
        sectionDrag = true;
        return;
    }
    const int field = fieldAt(at);
    if (field < 0)
        return;
    paintValue = !selected[(size_t) field];
    selected[(size_t) field] = paintValue;
    destinationDrag = true;
    repaint();
}

void ToolBox::mouseDrag(const juce::MouseEvent& event)
{
    const auto at = event.getEventRelativeTo(this).getPosition();
    if (sectionDrag)
    {
        for (auto& dot : dots)
            if (dot->isVisible() && dot->getBounds().contains(at))
                dot->setIn(paintValue);
    }
    else if (destinationDrag)
    {
        const int field = fieldAt(at);
        // Skipping tiles that already have the value avoids a repaint for each small movement
        // within one tile.
        if (field >= 0 && selected[(size_t) field] != paintValue)
        {
            selected[(size_t) field] = paintValue;
            repaint();
        }
    }
}

void ToolBox::mouseUp(const juce::MouseEvent&)
{
    sectionDrag = false;
}

void ToolBox::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(0.75f));
    g.setColour(juce::Colours::black);
    g.fillRect(64, -12, 819, 686);
    g.setColour(juce::Colour(panelColour));
    g.fillRect(80, 4, 787, 48);
    g.fillRect(80, 60, 236, 372);
    g.setColour(juce::Colours::black);
    // A black margin of 4 around the source box, which sits at 78, 2 with a size of 96 x 56: 78 -
    // 4 = 74, 2 - 4 = -2, 96 + 8 = 104 and 56 + 8 = 64.
    if (copyMode)
        g.fillRect(74, -2, 104, 64);
    // Divides the dots, which end at y 348, from the INIT or COPY key, which starts at 376.
    g.fillRect(96, 360, 204, 4);
    g.setColour(juce::Colour(panelColour));
    g.drawRoundedRectangle(324.0f, 60.0f, 543.0f, 372.0f, 4.0f, 3.0f);

    const int source = sourceStrip();
    for (int i = 0; i < count; ++i)
    {
        const auto& field = *fields[(size_t) i];
        if (!selected[(size_t) i] || !field.isVisible())
            continue;
        // The source's own tile gets a grey frame and the other selected tiles a yellow one.
        g.setColour(juce::Colour(field.getStrip() == source ? sourceFrameColour : kindOnColour));
        // The frame has to lie outside the tile, because children are painted over their parent.
        // With a gap of 6 between tiles, an expansion of 3 puts neighbouring frames on the same
        // line: 395 + 3 = 401 - 3 = 398.
        g.drawRoundedRectangle(field.getBounds().toFloat().expanded(3.0f), 3.0f, 3.0f);
    }
}
