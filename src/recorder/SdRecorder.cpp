// The sessions panel: its children and where they stand, the card change, visibility rules, buttons, the rename and
// the delete confirmation.
#include "recorder/SdRecorder.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "gui_modules/Placement.h"
#include "gui_modules/ZarnListBox.h"
#include "popups/NameEditor.h"
#include "recorder/SdCardSelector.h"
#include "recorder/SdListEntries.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderWindowRules.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::paletteColour;
using gui_modules::Placement;

// Keys that tie a row of placements to a child. The first five are the labels, which the
// constructor places by itself through boundsOf; the rest are resolved by the callback given to
// place.
enum Child : int
{
    sdCardLabel,
    playerLabel,
    sessionsLabel,
    markersLabel,
    sdRecordLabel,
    cardTab,
    settings,
    closeKey,
    tracksSwitch,
    nameKey,
    sessionDelete,
    update,
    markerDelete,
    playerField,
    sessions,
    markers,
    timeBarChild,
    markerBarChild,
    mode
};

// Each row holds the child, x, y, width and height; repeated children add a count and a step in x
// and y. The second card tab therefore stands at x 8 + 180 = 188, and the three track switches at
// y 188, 228 and 268. The constructor builds the children other than the labels with these same
// sizes written out again, so a size has to change in both places.
constexpr Placement placements[] = {
    {sdCardLabel, 616, 12, 144, 40},
    {playerLabel, 96, 64, 416, 40},
    {sessionsLabel, 704, 64, 168, 40},
    {markersLabel, 1040, 64, 168, 40},
    {sdRecordLabel, 28, 132, 128, 40},
    {cardTab, 8, 8, 180, 48, 2, 180, 0},
    {settings, 820, 8, 48, 48},
    {closeKey, 140, 12, 120, 40, 1, 0, 0, Placement::fromRight},
    {tracksSwitch, 48, 188, 88, 40, 3, 0, 40},
    {nameKey, 612, 60, 48, 48},
    {sessionDelete, 904, 60, 48, 48},
    {update, 984, 60, 48, 48},
    {markerDelete, 1208, 60, 48, 48},
    {playerField, 202, 112, 380, 388},
    {sessions, 608, 112, 360, 512},
    {markers, 976, 112, 296, 512},
    {timeBarChild, 16, 516, 576, 64},
    {markerBarChild, 8, 592, 592, 32},
    {mode, 38, 428, 104, 40},
};

// cardTag is bound once to the selector, while the four tags from 4 to 7 are bound again to the
// new card's status at each card change. The constructor uses the bare number 1 for "sdlink", so
// no new tag may take that value.
enum Tag : int
{
    cardTag = 0,
    sdstateTag = 4,
    stateTag = 5,
    sessionposTag = 6,
    markerposTag = 7
};

constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 tabText = 0xfff0cb5c;
constexpr juce::uint32 linkedMark = 0xffe7d600;
// Used both to define the sessionName buffer and to limit the name editor, so that the editor
// cannot be given a different length from the text it fills.
constexpr int nameLength = 19;
constexpr int deleteQuestion = 1;
constexpr int modeListWidth = 148;
constexpr int modeListRowHeight = 40;
/** The panel's player field and bars follow the panel's card. */
constexpr int followsPanel = -1;
constexpr int markerBarMargin = 10;

// Looks a child up by its key, so the order of the table does not matter. The argument n picks the
// copy of a repeated child, and a child without a row gets an empty rectangle.
juce::Rectangle<int> boundsOf(int child, int n, int width, int height)
{
    for (const auto& p : placements)
        if (p.child == child)
            return p.boundsOf(n, width, height);
    return {};
}

// Gives the panel's icon buttons one set of colours and no background. The caption may be null, as
// it is for the settings button.
std::unique_ptr<gui_modules::IconButton> key(const char* image, const char* caption, int style, int w, int h)
{
    auto k = std::make_unique<gui_modules::IconButton>(
        w, h, resources::getImage(image), caption, style, juce::Colour(keyOn),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
    return k;
}

// The picture takes 28 of the 48 pixels of height, starting at 1, which leaves 48 - 29 = 19 pixels
// below it for the caption.
std::unique_ptr<gui_modules::IconButton> captionedKey(const char* image, const char* caption)
{
    auto k = key(image, caption, gui_modules::IconButton::plainCaptionBelow, 48, 48);
    k->iconWidth = 28;
    k->iconHeight = 28;
    k->iconTop = 1;
    return k;
}
} // namespace

// The children are built for card 0, or to follow the panel, and are moved to the selected card by
// cardChanged. The binding that calls it therefore comes near the end, when every child it
// dereferences exists.
SdRecorder::SdRecorder(int width, int height, const SdRecorderNodes& nodesIn) : nodes(nodesIn)
{
    sessionName.defineString("sessionName", "SESSIONNAME", 0, nameLength);
    // Takes size and position from placements, so a label needs only its row there and one call
    // here. The vector owns the labels, and no other method reaches them.
    auto label = [&](int child, float points, int grey, const char* text)
    {
        const auto b = boundsOf(child, 0, width, height);
        labels.push_back(std::make_unique<gui_modules::TextLabel>(
            b.getWidth(), b.getHeight(), points, paletteColour(grey), text, juce::Justification::centred, 0));
        labels.back()->setTopLeftPosition(b.getPosition());
        addAndMakeVisible(*labels.back());
    };
    label(sdCardLabel, 24.0f, gui_modules::grey8, "SD CARD");
    label(playerLabel, 24.0f, gui_modules::grey6, "PLAYER");
    label(sessionsLabel, 24.0f, gui_modules::grey6, "SESSIONS");
    label(markersLabel, 24.0f, gui_modules::grey6, "MARKERS");
    label(sdRecordLabel, 18.0f, gui_modules::grey6, "SD RECORD");

    static constexpr const char* tabTexts[] = {"SD CARD 1", "SD CARD 2"};
    static constexpr const char* tabIcons[] = {"sdAX24Y24_png", "sdBX24Y24_png"};
    // Both tabs work on the card selector itself, each with its own index. The panel learns of a
    // switch through the binding on that selector, not as a button listener, so a change made
    // elsewhere takes the same path.
    for (int i = 0; i < 2; ++i)
    {
        cardTabs[(size_t) i] = std::make_unique<gui_modules::TabField>(
            180, 48, &sdCardSelector(), i, tabTexts[i], resources::getImage(tabIcons[i]), juce::Colour(tabText));
        addAndMakeVisible(*cardTabs[(size_t) i]);
    }
    settingsButton = key("settingsX24Y24LA_png", nullptr, gui_modules::IconButton::plainCaptionCentred, 48, 48);
    // This button acts through its parameter, with the index fixed to the settings popup; it gets
    // no listener here and has no branch in buttonClicked.
    settingsButton->fixedIndexMode = true;
    settingsButton->fixedIndex = sdrec::settingsPopup;
    settingsButton->valueIndex = sdrec::settingsPopup;
    settingsButton->setParameter(&nodes.popupSelect);
    addAndMakeVisible(*settingsButton);
    closeButton = key("doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight, 120, 40);
    addAndMakeVisible(*closeButton);
    static constexpr const char* trackTexts[] = {"32-CH", "16-CH", "8-CH"};
    // The switches have no parameter yet; cardChanged gives them the record tracks setting of the
    // selected card.
    for (int j = 0; j < 3; ++j)
    {
        trackSwitches[(size_t) j] =
            std::make_unique<gui_modules::RadioSwitch>(88, 40, j, trackTexts[j], nullptr, juce::Colour(tabText), false);
        addAndMakeVisible(*trackSwitches[(size_t) j]);
    }
    nameButton = captionedKey("editX16Y16_png", "NAME");
    sessionDeleteButton = captionedKey("deleteTrashX16Y16_png", "DELETE");
    updateButton = captionedKey("editX16Y16_png", "UPDATE");
    markerDeleteButton = captionedKey("deleteTrashX16Y16_png", "DELETE");
    for (auto* k : {nameButton.get(), sessionDeleteButton.get(), updateButton.get(), markerDeleteButton.get()})
        addAndMakeVisible(*k);
    // These buttons, and MODE further down, are told apart in buttonClicked by comparing pointers;
    // a new one needs both a listener and a branch there.
    for (auto* k :
         {closeButton.get(), nameButton.get(), sessionDeleteButton.get(), updateButton.get(), markerDeleteButton.get()})
        k->addListener(this);

    player = std::make_unique<PlayerField>(380, 388, 0, false, nodes);
    addAndMakeVisible(*player);
    sessionList = std::make_unique<SessionList>(360, 512, 0, rows, nodes);
    addAndMakeVisible(*sessionList);
    markerList = std::make_unique<SdMarkerList>(296, 512, 0, rows, nodes);
    addAndMakeVisible(*markerList);
    timeBar = std::make_unique<TimeBar>(576, 64, followsPanel, nodes);
    addAndMakeVisible(*timeBar);
    markerBar = std::make_unique<MarkerBar>(592, 32, followsPanel, markerBarMargin, nodes);
    addAndMakeVisible(*markerBar);
    modeButton = std::make_unique<gui_modules::MultiButton>(104, 40, resources::getImage("listboxX4Y16_png"), "MODE",
                                                            gui_modules::MultiButton::iconRight, 0);
    modeButton->addListener(this);
    addAndMakeVisible(*modeButton);

    // Added without being made visible, and as large as the panel, so that it covers the other
    // children while a question is open.
    alert = std::make_unique<AlertWin>(AlertWin::alert);
    alert->setBounds(0, 0, width, height);
    addChildComponent(*alert);

    // Maps each key, and the copy number of repeated children, to its component. The labels fall
    // to the default and give null, since they already have their positions.
    gui_modules::place(placements, std::size(placements), width, height,
                       [this](int child, int n) -> juce::Component*
                       {
                           switch (child)
                           {
                               case cardTab:
                                   return cardTabs[(size_t) n].get();
                               case settings:
                                   return settingsButton.get();
                               case closeKey:
                                   return closeButton.get();
                               case tracksSwitch:
                                   return trackSwitches[(size_t) n].get();
                               case nameKey:
                                   return nameButton.get();
                               case sessionDelete:
                                   return sessionDeleteButton.get();
                               case update:
                                   return updateButton.get();
                               case markerDelete:
                                   return markerDeleteButton.get();
                               case playerField:
                                   return player.get();
                               case sessions:
                                   return sessionList.get();
                               case markers:
                                   return markerList.get();
                               case timeBarChild:
                                   return timeBar.get();
                               case markerBarChild:
                                   return markerBar.get();
                               case mode:
                                   return modeButton.get();
                               default:
                                   return nullptr;
                           }
                       });
    // Must follow the creation of all the children, because cardChanged uses them without null
    // checks.
    bindings.bind(cardTag, &sdCardSelector(), [this] { cardChanged(); });
    // "sdlink" shows in the header.
    bindings.bindQuietly(1, &nodes.cards.sdlink, [this] { repaint(); });
    setSize(width, height);
}

// The callbacks capture this and touch the children, so they are unbound before any member is
// destroyed. The question handed to the alert with this panel as its target is withdrawn while
// both still exist.
SdRecorder::~SdRecorder()
{
    bindings.unbindAll();
    alert->withdrawQuestion(this);
}

void SdRecorder::cardChanged()
{
    // The mask keeps the index at 0 or 1. The member is set before anything else because the
    // handlers below read it each time they run, rather than capturing the card.
    card = sdCardSelector().getIndex() & 1;
    player->setCard(card);
    timeBar->setCard(card);
    markerBar->setCard(card);
    for (auto& s : trackSwitches)
        s->setParameter(&nodes.cards.cfg(card).rectracks);
    sessionList->setCard(card);
    markerList->setCard(card);
    modeButton->setParameter(&nodes.cards.cfg(card).playmode);
    auto& stat = nodes.cards.stat(card);
    // All four tags are moved to the new card before any of them is refreshed, so no handler runs
    // while some bindings still point at the previous card.
    bindings.bindQuietly(sdstateTag, &stat.sdstate, [this] { cardStateChanged(); });
    bindings.bindQuietly(stateTag, &stat.state, [this] { transportChanged(); });
    bindings.bindQuietly(sessionposTag, &stat.sessionpos,
                         [this]
                         {
                             // Session positions count from 1, so at 0 nothing is selected and
                             // NAME and DELETE disappear.
                             const bool selected = nodes.cards.stat(card).sessionpos.getIndex() >= 1;
                             nameButton->setVisible(selected);
                             sessionDeleteButton->setVisible(selected);
                         });
    bindings.bindQuietly(markerposTag, &stat.markerpos,
                         [this]
                         {
                             // The same rule for markers: UPDATE and DELETE need a position of 1
                             // or more.
                             const bool selected = nodes.cards.stat(card).markerpos.getIndex() >= 1;
                             updateButton->setVisible(selected);
                             markerDeleteButton->setVisible(selected);
                         });
    // Runs each handler once, so that visibility and clickability match the new card without
    // waiting for its next change.
    for (int tag : {sdstateTag, stateTag, sessionposTag, markerposTag})
        bindings.refresh(tag);
}

// Reached from a change of either the card state or the transport state, because the marker bar
// depends on both. The player field and time bar depend on the card state alone.
void SdRecorder::cardStateChanged()
{
    const auto& stat = nodes.cards.stat(card);
    const int sdstate = stat.sdstate.getIndex();
    player->setVisible(sdrec::cardPartsShown(sdstate));
    timeBar->setVisible(sdrec::cardPartsShown(sdstate));
    markerBar->setVisible(sdrec::markerBarShown(sdstate, stat.state.getIndex()));
}

void SdRecorder::transportChanged()
{
    // Besides the button's own flag, mouse interception is switched off for it and its children,
    // so while the card runs a click passes to whatever lies beneath.
    const bool stopped = nodes.cards.stat(card).state.getIndex() == sdrec::stateStop;
    modeButton->clickable = stopped;
    modeButton->setInterceptsMouseClicks(stopped, stopped);
    cardStateChanged();
}

// Handles the panel's own buttons and the two answers of the alert. CLOSE only hides the panel, so
// its bindings stay active and it keeps following the card.
void SdRecorder::buttonClicked(juce::Button* button)
{
    auto& stat = nodes.cards.stat(card);
    auto& ctl = nodes.cards.ctl(card);
    if (button == closeButton.get())
        setVisible(false);
    else if (button == nameButton.get())
        openRename();
    else if (button == updateButton.get())
        ae::sdMoveMarkerToPosition(card);
    else if (button == markerDeleteButton.get())
    {
        // Needs both a non-empty marker list and a selected marker. The position is passed on as
        // it stands, counting from 1.
        if (stat.markers.getIndex() != 0 && stat.markerpos.getIndex() >= 1)
            ctl.deletemarker.setIndex(stat.markerpos.getIndex(), ncl::noForce, ncl::editorSource);
    }
    else if (button == sessionDeleteButton.get())
    {
        // Kind, text and question are set before the alert is shown. Nothing is deleted here; the
        // answer comes back to this method as a click on button1 or button2.
        alert->setKind(AlertWin::confirm, true);
        alert->setMessage("DELETE SELECTED SESSION?", "ARE YOU SURE?");
        alert->setQuestion(this, deleteQuestion);
        alert->setVisible(true);
        alert->toFront(false);
    }
    else if (button == alert->button1.get())
    {
        confirmDelete();
        alert->setVisible(false);
    }
    else if (button == alert->button2.get())
        alert->setVisible(false);
    else if (button == modeButton.get())
        openModeList();
}

// Checks the session count and position again when the answer arrives, since either may have
// changed while the alert was open. If no session is selected any more, the status is cleared and
// no delete is written.
void SdRecorder::confirmDelete()
{
    auto& stat = nodes.cards.stat(card);
    if (stat.sessions.getIndex() != 0 && stat.sessionpos.getIndex() >= 1)
    {
        nodes.cards.ctl(card).deletesession.setIndex(stat.sessionpos.getIndex(), ncl::noForce, ncl::editorSource);
        nodes.recorderStatus.setIndex(sdrec::statusDeleting, ncl::noForce, ncl::editorSource);
    }
    else
        nodes.recorderStatus.setIndex(sdrec::statusNone, ncl::noForce, ncl::editorSource);
}

void SdRecorder::openRename()
{
    const auto& stat = nodes.cards.stat(card);
    // The position counts from 1 and the list entries from 0, so session 3 is read from entry 2.
    // NAME is hidden at position 0, which keeps the index from going negative here.
    const std::string name = sdListEntry(stat.snamelist, stat.sessionpos.getIndex() - 1);
    // The editor works on this private buffer, so the card's own name stays untouched until
    // handleMessage passes the result on.
    sessionName.setFromText(name.c_str(), -1, ncl::noForce, ncl::editorSource);
    NameEditor::Request request;
    request.target = &sessionName;
    request.title = "SESSION NAME";
    request.actionText = "SAVE? NOT USED!";
    request.actionIcon = resources::getImage("saveX24Y24_png");
    request.closeText = "CLOSE";
    request.width = 464;
    request.height = 160;
    // The panel is the owner, and handleMessage takes the editor's completion event.
    request.owner = this;
    request.mode = NameEditor::sessionName;
    NameEditor::launchPlain(*nameButton, request, nameLength);
}

// Ignores messages that are not callback events, other event codes and an empty name. The name
// goes to the card selected at that moment, without a session index, and the buffer is emptied
// only after the text has been copied and written.
void SdRecorder::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr || event->code != CallbackEvent::nameEditorDone)
        return;
    const auto text = gui_modules::copiedText(&sessionName);
    if (text.isEmpty())
        return;
    nodes.cards.ctl(card).namesession.setFromText(text.toRawUTF8(), -1, ncl::noForce, ncl::editorSource);
    sessionName.setFromText("", -1, ncl::noForce, ncl::editorSource);
}

// The list edits the same play mode parameter that cardChanged gave the MODE button, so the button
// needs no separate update after a choice. At 148 pixels it is wider than the button's 104.
void SdRecorder::openModeList()
{
    gui_modules::openPickList(*modeButton, std::make_unique<gui_modules::ZarnListBox>(
                                               modeListWidth, modeListRowHeight, 0, &nodes.cards.cfg(card).playmode, 0,
                                               gui_modules::ZarnListBox::byIndex));
}

// The bands are drawn at fixed coordinates that repeat the layout in placements, so a moved child
// needs its band moved too. For example, the player field, 380 wide at x 202, sits in the band of
// 416 at x 184 with 18 pixels on either side.
void SdRecorder::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(368, 8, 904, 48);
    g.setColour(paletteColour(gui_modules::grey8));
    // The last argument fills the picture's alpha channel with the current colour, so the colour
    // set just before is what tints the icon.
    g.drawImageAt(resources::getImage("sdCardLX24Y24_png"), 588, 8, true);
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(8, 56, 592, 48);
    g.fillRect(608, 56, 360, 48);
    g.fillRect(976, 56, 296, 48);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(8, 112, 168, 388);
    g.fillRect(184, 112, 416, 388);
    g.fillRect(8, 508, 592, 80);
    if (nodes.cards.sdlink.isOn())
    {
        g.setColour(juce::Colour(linkedMark));
        g.drawImageAt(resources::getImage("sdLinkX24Y24_png"), 748, 8, true);
    }
}
