// The SD recorder window's content: children, the listeners of the window's state, the link button and the alert.
#include "recorder/RecorderControl.h"

#include "ae/Ccards.h"
#include "gui_modules/ParameterText.h"
#include "recorder/SdCardSelector.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
// Ids under which each listener is bound. sessionsTag and markersTag are bases to which the slot
// number 0 or 1 is added, so 10 to 13 are all in use: a new tag must not be 11 or 13.
enum Tag : int
{
    popupTag = 1,
    statusTag = 2,
    stateTag = 3,
    sdstateTag = 4,
    errorTag = 5,
    linkTag = 7,
    sessionsTag = 10,
    markersTag = 12
};

constexpr juce::uint32 linkOn = 0xfffac536;
constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 keyGrey = 0xff8e8e8e;
constexpr juce::uint32 settingsOn = 0xffcbcbcb;
constexpr int linkButtonY = 56;
constexpr int settingsPanelX = 448;
constexpr int settingsPanelY = 120;
} // namespace

// Children added later lie in front of earlier ones, so the order of the blocks below is the
// stacking order. The listeners are bound after all children exist, because their callbacks use
// the children without null checks.
RecorderControl::RecorderControl(int w, int h, const SdRecorderNodes& nodesIn) : nodes(nodesIn)
{
    // With w = 1280 each field is 628 wide: the left one spans 8 to 636 and the right one 644 to
    // 1272, which leaves 8 pixels at both edges and between them.
    const int fieldWidth = w / 2 - 12;
    for (int slot = 0; slot < 2; ++slot)
    {
        fields[(size_t) slot] = std::make_unique<SdRecorderField>(fieldWidth, h, slot, false, nodes);
        fields[(size_t) slot]->setTopLeftPosition(slot == 0 ? 8 : w / 2 + 4, 0);
        addAndMakeVisible(*fields[(size_t) slot]);
    }
    // Added after the two card fields, so that when shown it covers them; they are not hidden
    // themselves.
    linkedField = std::make_unique<SdRecorderField>(w - 16, h, 0, true, nodes);
    linkedField->setTopLeftPosition(8, 0);
    addChildComponent(*linkedField);

    linkButton = std::make_unique<gui_modules::IconButton>(
        40, 40, resources::getImage("sdLinkX24Y24_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(black), juce::Colour(keyGrey), juce::Colour(keyGrey));
    linkButton->onColour = juce::Colour(linkOn);
    linkButton->offColour = juce::Colour(black);
    linkButton->setTopLeftPosition(w / 2 - 20, linkButtonY);
    linkButton->addListener(this);
    addAndMakeVisible(*linkButton);

    settingsButton = std::make_unique<gui_modules::IconButton>(
        48, 48, resources::getImage("settingsX24Y24LA_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colour(settingsOn), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyGrey));
    settingsButton->fixedIndexMode = true;
    settingsButton->fixedIndex = sdrec::settingsPopup;
    settingsButton->valueIndex = sdrec::settingsPopup;
    settingsButton->setParameter(&nodes.popupSelect);
    // A starting place as for two ready cards; the refresh of sdstateTag at the end moves the
    // button to suit the real ones.
    settingsButton->setTopLeftPosition(sdrec::cardPresence(sdrec::sdReady, sdrec::sdReady, w).settingsX, 52);
    addAndMakeVisible(*settingsButton);

    settings = std::make_unique<SdCardSettings>(w, h, settingsPanelX, settingsPanelY, nodes);
    addChildComponent(*settings);
    // One overlay per half. They are added after the fields and buttons so that they dim them,
    // which also puts them in front of the settings pop-up until showPopup raises it.
    for (int half = 0; half < 2; ++half)
    {
        overlays[(size_t) half] = std::make_unique<DarkOverlay>();
        overlays[(size_t) half]->setBounds(half * (w / 2), 0, w / 2, h);
        addChildComponent(*overlays[(size_t) half]);
    }
    panel = std::make_unique<SdRecorder>(w, h, nodes);
    addChildComponent(*panel);
    // A plain pointer for code outside this window; ownership stays with panel, so the destructor
    // has to clear it.
    sdRecorderPanel = panel.get();
    info = std::make_unique<RecorderInfo>(w, h);
    addChildComponent(*info);
    alert = std::make_unique<AlertWin>(AlertWin::warning);
    alert->setMessage("SAMPLE RATE MISMATCH", "CANNOT PLAY FILE");
    alert->setBounds(0, 0, w, h);
    alert->button1->addListener(this);
    addChildComponent(*alert);

    auto& stat1 = nodes.cards.stat(0);
    auto& stat2 = nodes.cards.stat(1);
    bindings.bindQuietly(popupTag, &nodes.popupSelect, [this] { showPopup(); });
    bindings.bindQuietly(statusTag, &nodes.recorderStatus, [this] { showStatus(); });
    bindings.bindQuietly(stateTag, {&stat1.state, &stat2.state}, [this] { stateChanged(); });
    bindings.bindQuietly(sdstateTag, {&stat1.sdstate, &stat2.sdstate}, [this] { cardsChanged(); });
    // An error code of either slot is first turned into a recorderStatus, and the binding of that
    // parameter then calls showStatus. The error text is read only there.
    bindings.bindQuietly(errorTag, {&stat1.errorcode, &stat2.errorcode},
                         [this]
                         {
                             const int status = sdrec::statusForErrors(nodes.cards.stat(0).errorcode.getIndex(),
                                                                       nodes.cards.stat(1).errorcode.getIndex());
                             nodes.recorderStatus.setIndex(status, ncl::noForce, ncl::editorSource);
                         });
    bindings.bindQuietly(linkTag, &nodes.cards.sdlink, [this] { linkChanged(); });
    for (int slot = 0; slot < 2; ++slot)
    {
        auto& stat = nodes.cards.stat(slot);
        // The slot is captured by value, as the loop variable is gone by the time the callback
        // runs.
        bindings.bindQuietly(sessionsTag + slot, &stat.sessions, [this, slot] { sessionsChanged(slot); });
        bindings.bindQuietly(markersTag + slot, &stat.markers, [this, slot] { markersChanged(slot); });
    }
    // A link mode restored with the editor's state shows at once, as later changes do.
    bindings.refresh(linkTag);
    // Comes after the link refresh because cardsChanged may set the link back to independent. It
    // also runs before setSize, while getWidth() is still 0, which is why cardsChanged has a
    // fallback width.
    bindings.refresh(sdstateTag);
    setSize(w, h);
}

RecorderControl::~RecorderControl()
{
    // The callbacks capture this, so they are cut off before any member is torn down.
    bindings.unbindAll();
    // Cleared only while it still points at this window's panel; a pointer set since by another
    // window is left alone.
    if (sdRecorderPanel == panel.get())
        sdRecorderPanel = nullptr;
}

// Values other than settingsPopup and noPopup leave the settings panel as it is.
void RecorderControl::showPopup()
{
    const int open = nodes.popupSelect.getIndex();
    if (open == sdrec::settingsPopup)
    {
        settings->setVisible(true);
        // Needed because the overlays were added later and would otherwise cover the panel.
        settings->toFront(false);
    }
    else if (open == sdrec::noPopup)
        settings->setVisible(false);
}

// Keeps the information box and the alert exclusive: whichever kind is shown, the other is hidden.
// The keep kind touches neither.
void RecorderControl::showStatus()
{
    const auto message = sdrec::statusMessage(nodes.recorderStatus.getIndex());
    switch (message.kind)
    {
        case sdrec::MessageKind::keep:
            return;
        case sdrec::MessageKind::hide:
            info->setVisible(false);
            alert->setVisible(false);
            return;
        case sdrec::MessageKind::info:
            info->setMessage(message.line1);
            info->setVisible(true);
            alert->setVisible(false);
            return;
        case sdrec::MessageKind::alert:
            // The two alert kinds break instead of returning, to reach the shared lines at the end
            // that raise the alert and hide the box.
            alert->setMessage(message.line1, message.line2);
            break;
        case sdrec::MessageKind::cardError:
        {
            const int slot = sdrec::cardErrorSlot(nodes.cards.stat(0).errorcode.getIndex());
            // Held in a local because toRawUTF8 points into the string, which must live until
            // setMessage returns.
            const auto text = gui_modules::copiedText(&nodes.cards.stat(slot).errormessage);
            alert->setMessage(sdrec::cardErrorTitle(slot), text.toRawUTF8());
            break;
        }
    }
    alert->setVisible(true);
    alert->toFront(false);
    info->setVisible(false);
}

// Runs for a change in either slot and checks both. It only ever switches to the markers; leaving
// the recording state does not switch the field back.
void RecorderControl::stateChanged()
{
    for (int slot = 0; slot < 2; ++slot)
        if (nodes.cards.stat(slot).state.getIndex() == sdrec::stateRec)
            fields[(size_t) slot]->getShowMarkerList().setIndex(1, ncl::noForce, ncl::editorSource);
}

// Also runs once from the constructor, so it must work before the component has a size.
void RecorderControl::cardsChanged()
{
    const auto presence =
        sdrec::cardPresence(nodes.cards.stat(0).sdstate.getIndex(), nodes.cards.stat(1).sdstate.getIndex(),
                            getWidth() > 0 ? getWidth() : width);
    overlays[0]->setVisible(presence.dimLeft);
    overlays[1]->setVisible(presence.dimRight);
    linkButton->setVisible(presence.linkButton);
    // Without the button the user could not unlink, so a link must not outlast it. The write
    // reaches linkChanged through its binding, which hides the linked field.
    if (!presence.linkButton)
        nodes.cards.sdlink.setIndex(sdrec::linkIndependent, ncl::noForce, ncl::editorSource);
    settingsButton->setTopLeftPosition(presence.settingsX, presence.settingsY);
    // The counts may be unchanged after a card change, so their listeners are called by hand.
    // sessionsChanged then requests or empties the lists again.
    for (int slot = 0; slot < 2; ++slot)
        nodes.cards.stat(slot).sessions.notifyChange();
    for (auto& field : fields)
        field->repaint();
}

void RecorderControl::linkChanged()
{
    const bool parallel = nodes.cards.sdlink.getIndex() == sdrec::linkParallel;
    // No notification, since the button is only mirroring the parameter here; a click message
    // would land in buttonClicked and be taken for a user's press.
    linkButton->setToggleState(parallel, juce::dontSendNotification);
    linkedField->setVisible(parallel);
}

// The session list and the name list are requested or emptied together, so that their entries keep
// matching by index.
void RecorderControl::sessionsChanged(int slot)
{
    auto& stat = nodes.cards.stat(slot);
    if (stat.sessions.getIndex() > 0)
    {
        // Offline the request has nowhere to go; the link would only log its failed send.
        if (nodes.connected())
        {
            stat.sessionlist.requestItems();
            stat.snamelist.requestItems();
        }
    }
    else
    {
        stat.sessionlist.setCount(0);
        stat.snamelist.setCount(0);
    }
    // Done for any count and either slot, so a message such as the one for erasing lasts no longer
    // than the next session notification.
    nodes.recorderStatus.setIndex(sdrec::statusNone, ncl::noForce, ncl::editorSource);
}

// Works like sessionsChanged but leaves recorderStatus alone, so a marker count does not dismiss a
// message.
void RecorderControl::markersChanged(int slot)
{
    auto& stat = nodes.cards.stat(slot);
    if (stat.markers.getIndex() > 0)
    {
        if (nodes.connected())
            stat.markerlist.requestItems();
    }
    else
        stat.markerlist.setCount(0);
}

void RecorderControl::buttonClicked(juce::Button* button)
{
    if (button == alert->button1.get())
    {
        nodes.recorderStatus.setIndex(sdrec::statusNone, ncl::noForce, ncl::editorSource);
        // Both slots are cleared whichever one raised the alert. These are the only forced writes
        // in this class.
        for (int slot = 0; slot < 2; ++slot)
            nodes.cards.stat(slot).errorcode.setIndex(0, ncl::force, ncl::editorSource);
        return;
    }
    if (button != linkButton.get())
        return;
    const auto action =
        sdrec::linkButtonAction(nodes.cards.sdlink.getIndex(), nodes.cards.actlink.getIndex(),
                                nodes.cards.stat(0).state.getIndex(), nodes.cards.stat(1).state.getIndex());
    // Nothing is drawn here: a change of link returns through linkChanged and a refusal through
    // showStatus, so the button follows the parameter and not the click.
    switch (action)
    {
        case sdrec::LinkAction::link:
            nodes.cards.sdlink.setIndex(sdrec::linkParallel, ncl::noForce, ncl::editorSource);
            break;
        case sdrec::LinkAction::unlink:
            nodes.cards.sdlink.setIndex(sdrec::linkIndependent, ncl::noForce, ncl::editorSource);
            break;
        case sdrec::LinkAction::refuseLink:
            nodes.recorderStatus.setIndex(sdrec::statusCannotLink, ncl::noForce, ncl::editorSource);
            break;
        case sdrec::LinkAction::refuseUnlink:
            nodes.recorderStatus.setIndex(sdrec::statusCannotUnlink, ncl::noForce, ncl::editorSource);
            break;
        case sdrec::LinkAction::none:
            break;
    }
}
