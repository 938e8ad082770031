// The scope editor: its dots and keys, binding in the four modes, the pointer sweep over the dots, and its frames.
#include "library/pages/SnapshotScopeEdit.h"

#include "ce/CcontrolEngine.h"
#include "ce/Cscopes.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Palette.h"
#include "popups/PopupKey.h"
#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

using gui_modules::Placement;
using Layout = SnapshotScopeEdit::Layout;

namespace
{
// Spacing within a placement row is measured from left edge to left edge: dot n of a row starts at
// x + n * 56, so the eighth dot of a row at 22 starts at 22 + 7 * 56 = 414.
constexpr int dot = SnapshotScopeDot::dotSize;
constexpr int pitch = 56;
} // namespace

// Child ids below 170 are dots: a row's id is its first dot, and child n of the row is the dot after it by n.
constexpr Placement Layout::placements[Layout::rowCount] = {
    {0, 22, 44, dot, dot, 8, pitch},
    {8, 22, 100, dot, dot, 8, pitch},
    {16, 22, 160, dot, dot, 8, pitch},
    {24, 22, 216, dot, dot, 8, pitch},
    {32, 22, 276, dot, dot, 8, pitch},
    {40, 22, 360, dot, dot, 8, pitch},
    {48, 22, 444, dot, dot, 8, pitch},
    {56, 22, 500, dot, dot, 8, pitch},
    {64, 22, 584, dot, dot, 4, pitch},
    {68, 22, 668, dot, dot, 8, pitch},
    {scopes::firstSourceDot, 516, 44, dot, dot, 8, pitch},
    {scopes::firstSourceDot + 8, 516, 100, dot, dot, 5, pitch},
    {scopes::firstOutputDot, 516, 205, dot, dot, 8, pitch},
    {scopes::firstOutputDot + 8, 516, 261, dot, dot, 3, pitch},
    {100, 516, 366, dot, dot, 8, pitch},
    {108, 516, 422, dot, dot, 8, pitch},
    {116, 516, 506, dot, dot, 8, pitch},
    {124, 516, 612, dot, dot, 8, pitch},
    {132, 516, 668, dot, dot, 8, pitch},
    // CONFIG, SFC, PREFS, SAFES; the editor's own fader area takes SAFES' place in the modes without it.
    {140, 1010, 127, dot, dot, 3, pitch},
    {scopes::safesDot, 1178, 127, dot, dot},
    {scopes::editAreaDot, 1178, 127, dot, dot},
    {scopes::firstAreaDot, 1010, 183, dot, dot, 3, pitch},
    {scopes::customDot, 1178, 183, dot, dot},
    {scopes::firstAreaDot + 3, 1010, 239, dot, dot, 4, pitch},
    // CONTENTS: CUST, TAGS, then CONN .. INS2, EQ, PAN, the two send groups, FDR, MUTE, CONFIG.
    {162, 1010, 344, dot, dot, 2, pitch},
    {Layout::smallNone, 1122, 344, dot, dot},
    {Layout::smallAll, 1178, 344, dot, dot},
    {scopes::firstContentsDot, 1010, 400, dot, dot, 4, pitch},
    {157, 1010, 456, dot, dot, 4, pitch},
    {161, 1010, 512, dot, dot},
    {169, 1066, 512, dot, dot},
    {scopes::mainSendDot, 1122, 512, dot, dot, 2, pitch},
    {167, 1010, 568, dot, dot, 2, pitch},
    {166, 1178, 568, dot, dot},
    {Layout::largeNone, 994, 20, 56, 56},
    {Layout::largeAll, 1054, 20, 56, 56},
    {Layout::closeButton, 141, 30, 120, 36, 1, 0, 0, Placement::fromRight},
    {Layout::noGlobButton, 80, 80, 52, 52, 1, 0, 0, Placement::fromRight | Placement::fromBottom},
};
// The array size is fixed by rowCount, so a dropped row would still compile and leave a zeroed row
// at the end. Checking the last row catches that; a surplus row already fails to compile.
static_assert(Layout::placements[Layout::rowCount - 1].child == Layout::noGlobButton, "every row is filled in");

namespace
{
constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 noGlobOn = 0xffff5f5f;
constexpr juce::uint32 frameGrey = 0xff545454;
constexpr juce::uint32 titleColour = 0xffcbcbcb;
constexpr int actionWidth = 144;
constexpr int actionHeight = 56;
// Distance from the panel's bottom edge to the key's top edge, not its bottom: at height 740 the
// key runs from 660 to 716.
constexpr int actionFromBottom = 80;

/** A titled frame of the panel, with up to four more title bars inside it. */
struct Section
{
    const char* title;
    int x, y, w, h;
    struct Bar
    {
        const char* title;
        // Measured from the top of the panel, not of the section: AUX at 332 lies inside CHANNEL,
        // which starts at 16.
        int y;
    } bars[4];
    // Set for the frame that paint leaves out while the mode shows no contents dots.
    bool contents;
};

// These frames share panel coordinates with Layout::placements but are not tied to it, so a dot
// row and its frame have to be moved together. The AUX bar, for example, covers 332 to 356 and the
// dots beneath it start at 360.
constexpr Section sections[] = {
    {"CHANNEL", 16, 16, 456, 710, {{"AUX", 332}, {"BUS", 416}, {"MAIN", 556}, {"MATRIX", 640}}, false},
    {"SOURCE", 510, 16, 456, 142, {}, false},
    {"OUTPUT", 510, 177, 456, 142, {}, false},
    {"DCA", 510, 338, 456, 226, {{"MUTEGROUP", 478}}, false},
    {"FX", 510, 584, 456, 142, {}, false},
    {"CONFIGURATION", 1004, 99, 232, 198, {}, false},
    {"CONTENTS", 1004, 316, 232, 310, {}, true},
};

// Chooses one of three dot forms from the table entry. A picture takes precedence over a position,
// and an entry with neither a picture nor a position of 0 or more gets its caption alone.
std::unique_ptr<SnapshotScopeDot> makeDot(const scopes::DotEntry& entry)
{
    if (entry.image != nullptr)
        return std::make_unique<SnapshotScopeDot>(SnapshotScopeDot::dotSize, entry.caption,
                                                  resources::getImage(entry.image), false);
    if (entry.position < 0)
        return std::make_unique<SnapshotScopeDot>(entry.caption, nullptr, false);
    return std::make_unique<SnapshotScopeDot>(entry.caption, entry.position, false);
}
} // namespace

SnapshotScopeEdit::SnapshotScopeEdit(juce::Button* ownerIn, CcontrolEngine* consoleIn)
    : owner(ownerIn), console(consoleIn)
{
    for (int i = 0; i < scopes::editorDotCount; ++i)
    {
        // The array index is the editor dot number, which is also the child id in the placement
        // table, so bindScopes, childAt and mouseDown can look up the same entry by index.
        dots[(size_t) i] = makeDot(scopes::editorDot(i));
        addAndMakeVisible(*dots[(size_t) i]);
    }
    closeKey = popups::makeKey(120, 36, "doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight,
                               juce::Colour(keyOn));
    largeNone = SnapshotScopeSubSelect::makeSelectKey("selectNoneX16Y16_png", "NONE", 56, keyOn);
    largeAll = SnapshotScopeSubSelect::makeSelectKey("selectAllX16Y16_png", "ALL", 56, keyOn);
    smallNone = SnapshotScopeSubSelect::makeSelectKey("selectNoneX16Y16_png", "NONE", 52, keyOff);
    smallAll = SnapshotScopeSubSelect::makeSelectKey("selectAllX16Y16_png", "ALL", 52, keyOff);
    for (auto* key : {closeKey.get(), largeNone.get(), largeAll.get(), smallNone.get(), smallAll.get()})
    {
        key->addListener(this);
        addAndMakeVisible(*key);
    }

    actionButton = std::make_unique<gui_modules::ActionButton>(actionWidth, actionHeight,
                                                               resources::getImage("doneButtonX16Y16_png"), "", true);
    actionButton->addListener(this);
    // Added hidden: setActionButton shows it only when it is given a label.
    addChildComponent(*actionButton);

    // Bound to the ignore-safes flag, whose own change rebinds the panel; nobody listens to its clicks.
    noGlob = popups::makeKey(52, 52, "global_offX24Y24LA_png", "NO GLOB", gui_modules::IconButton::plainCaptionBelow,
                             juce::Colour(noGlobOn), juce::Colour(keyOff), 40);
    addChildComponent(*noGlob);

    // Added after the other children, so it starts out in front of them; it stays hidden until a
    // press on a group dot opens it.
    popup = std::make_unique<SnapshotScopeSubSelect>(false, console);
    addChildComponent(*popup);
    // Has to come last: setting the size runs resized, which dereferences the action key and the
    // pop-up and places the dots and keys created above.
    setSize(width, height);
}

SnapshotScopeEdit::~SnapshotScopeEdit()
{
    // The same five keys that the constructor registered with, plus the action key below. NO GLOB
    // is absent because the panel never listens to it.
    for (auto* key : {closeKey.get(), largeNone.get(), largeAll.get(), smallNone.get(), smallAll.get()})
        key->removeListener(this);
    actionButton->removeListener(this);
}

gui_modules::IconButton& SnapshotScopeEdit::getButton(Layout::Child child)
{
    switch (child)
    {
        case Layout::largeNone:
            return *largeNone;
        case Layout::largeAll:
            return *largeAll;
        case Layout::smallNone:
            return *smallNone;
        case Layout::smallAll:
            return *smallAll;
        case Layout::noGlobButton:
            return *noGlob;
        // Covers closeButton and also any id that names no other key, so the returned reference is
        // always to a real key.
        default:
            return *closeKey;
    }
}

juce::Component* SnapshotScopeEdit::childAt(int child, int n)
{
    // For dots, n counts on from the row's first id: child 140 with n = 2 is dot 142. A sum past
    // the last dot falls through to null, because the key branch tests child alone.
    if (child >= 0 && child + n < scopes::editorDotCount)
        return dots[(size_t) (child + n)].get();
    // Each key has a placement row of its own, so n plays no part here.
    if (child >= scopes::editorDotCount && child < Layout::childCount)
        return &getButton((Layout::Child) child);
    return nullptr;
}

void SnapshotScopeEdit::setActionButton(const char* label, const juce::Image& image, juce::Component* targetIn,
                                        int code, int notify)
{
    if (label == nullptr)
        return;
    actionButton->setText(label);
    actionButton->icon = image;
    // Kept as a SafePointer, so a target deleted while the panel is open reads as null when the
    // action key is pressed.
    target = targetIn;
    eventCode = code;
    // buttonClicked treats 1 and 2 alike; with any other value the action key posts nothing.
    notifyMode = notify;
    actionButton->setVisible(true);
    actionButton->repaint();
}

void SnapshotScopeEdit::setCancelButton(juce::Component*, int)
{
    // A key whose caption is hidden keeps its old text; only the picture changes then.
    if (closeKey->caption.isVisible())
        closeKey->caption.setText("CANCEL", juce::dontSendNotification);
    closeKey->setIcon(resources::getImage("clearIconX16Y16_png"));
}

void SnapshotScopeEdit::setCloseButton(juce::Component*, int)
{
    if (closeKey->caption.isVisible())
        closeKey->caption.setText("CLOSE", juce::dontSendNotification);
    closeKey->setIcon(resources::getImage("doneButtonX16Y16_png"));
}

void SnapshotScopeEdit::bindScopes(ce::Cscopes* scopesIn, int modeIn)
{
    // Stored first because listenCallback passes these two members back in when the flag changes.
    scope = scopesIn;
    mode = modeIn;
    // Without a console there are no safes, so no dot gets a compare string in any mode.
    ce::Cscopes* safes = console != nullptr ? console->scopes : nullptr;
    const bool ignoring = scope != nullptr && ncl::isOn(scope->flag);
    // The compare node depends on the flag as well as the mode, which is why a change of the flag
    // has to rebind every dot and not just repaint.
    ce::Cscopes* compare = scopes::comparesWithSafes(mode, ignoring) ? safes : nullptr;
    contentsShown = scopes::showsContents(mode);

    for (int i = 0; i < scopes::editorDotCount; ++i)
    {
        auto& d = *dots[(size_t) i];
        const auto entry = scopes::editorDot(i);
        // Dots from firstContentsDot on are bound to null in a mode without contents, so they do
        // not stay attached to the string of an earlier binding.
        const bool bound = scope != nullptr && (i < scopes::firstContentsDot || contentsShown);
        ncl::Cpar* string = bound ? scopes::stringOf(*scope, entry.string, entry.stringIndex) : nullptr;
        ncl::Cpar* against =
            bound && compare != nullptr ? scopes::stringOf(*compare, entry.string, entry.stringIndex) : nullptr;
        // Source and output dots also take a text from the name of the bound string, so they need
        // a string that exists; with a null one they fall to the plain bind below.
        if (string != nullptr &&
            (entry.string == scopes::ScopeString::source || entry.string == scopes::ScopeString::output))
            d.bindWithCaptionAndText(entry.caption, string->getName(), string, against, entry.position,
                                     entry.alternate);
        else
            d.bind(string, against, entry.position, entry.alternate);
        // Depends on the mode alone, not on whether a string was found. SAFES and the editor's own
        // fader area occupy the same spot, so visibility decides which of them can be seen and
        // pressed.
        d.setVisible(scopes::showsDot(i, mode));
    }
    smallNone->setVisible(contentsShown);
    smallAll->setVisible(contentsShown);

    noGlob->setParameter(scope != nullptr ? scope->flag : nullptr);
    noGlob->setVisible(scopes::showsNoGlob(mode));
    // The key's distance from the right edge depends on the mode, and a new mode does not resize
    // the panel, so the bounds are set here as well as in resized.
    actionButton->setBounds(actionButtonBounds());
    // Follows the flag of the scope bound now, so that a later change to it reaches listenCallback
    // and comes back through this method.
    ignoreSafes.bindQuietly(scope != nullptr ? scope->flag : nullptr);
    repaint();
}

void SnapshotScopeEdit::listenCallback(int, ncl::Cnode*)
{
    // NO GLOB: the compare strings come or go with the flag.
    if (scope != nullptr)
        bindScopes(scope, mode);
}

juce::Rectangle<int> SnapshotScopeEdit::actionButtonBounds() const
{
    return {getWidth() - scopes::actionButtonFromRight(mode), getHeight() - actionFromBottom, actionWidth,
            actionHeight};
}

void SnapshotScopeEdit::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
    actionButton->setBounds(actionButtonBounds());
    // Covering the whole panel gives the pop-up the panel's own origin, so the dot coordinates
    // that mouseDown passes to showAt need no conversion.
    popup->setBounds(getLocalBounds());
}

// Sets every visible dot from firstDot to the end. Starting at 0 therefore includes the contents
// dots when they are shown, while hidden dots keep their value.
void SnapshotScopeEdit::setAll(bool in, int firstDot)
{
    for (int i = firstDot; i < scopes::editorDotCount; ++i)
        if (dots[(size_t) i]->isVisible())
            dots[(size_t) i]->setIn(in);
}

void SnapshotScopeEdit::close()
{
    // Ends a sweep in progress, so further drag events write nothing while the box is closing.
    dragging = false;
    // The parent is the box that shows the panel; with no parent there is nothing to dismiss.
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

void SnapshotScopeEdit::buttonClicked(juce::Button* button)
{
    // The comparison supplies the value: ALL passes true and NONE passes false.
    if (button == largeNone.get() || button == largeAll.get())
        setAll(button == largeAll.get(), 0);
    else if (button == smallNone.get() || button == smallAll.get())
        setAll(button == smallAll.get(), scopes::firstContentsDot);
    else if (button == closeKey.get())
        close();
    else if (button == actionButton.get())
    {
        // JUCE delivers triggerClick asynchronously, so the owner's handler runs after this method
        // has returned. The owner is a plain pointer and has to outlive the panel.
        if (owner != nullptr)
            owner->triggerClick();
        // No sender: the box deletes this panel before the target reads the event, and the target needs the code
        // alone (it reads the scope node it handed in).
        if (notifyMode == 1 || notifyMode == 2)
            postCallbackEvent(dynamic_cast<juce::MessageListener*>(target.getComponent()),
                              CallbackEvent::scopeEditorAction, eventCode, nullptr);
        close();
    }
}

int SnapshotScopeEdit::dotAt(juce::Point<int> at) const
{
    // The visibility test matters because two dots can share the same bounds; without it a hidden
    // one with a lower index would take the press.
    for (int i = 0; i < scopes::editorDotCount; ++i)
        if (dots[(size_t) i]->isVisible() && dots[(size_t) i]->getBounds().contains(at))
            return i;
    return -1;
}

void SnapshotScopeEdit::mouseDown(const juce::MouseEvent& event)
{
    // Converts to panel coordinates, the space in which the dots' bounds are given, whichever
    // component the event came from.
    const auto at = event.getEventRelativeTo(this).getPosition();
    const int index = dotAt(at);
    if (index < 0)
        return;
    auto* pressed = dots[(size_t) index].get();
    if (!pressed->isGroup())
    {
        // The first dot is flipped and its new value is used for the whole sweep: starting on a
        // dot that is in takes out every dot crossed, whatever each one held before.
        dragValue = !pressed->isIn();
        pressed->setIn(dragValue);
        dragging = true;
        return;
    }
    const int group = scopes::editorDot(index).popupGroup;
    // An entry without a pop-up group, or a dot with no string bound, has nothing to open, so the
    // press does nothing.
    if (group == scopes::noPopup || pressed->getScope() == nullptr)
        return;
    // The pop-up gets the dot's own scope and compare strings, and opens beside it, at the height
    // of the dot's top edge.
    popup->showAt(pressed->getX() + scopes::popupOffsetX, pressed->getY(), pressed->getScope(), pressed->getCompare(),
                  group, nullptr);
    popup->setVisible(true);
    popup->toFront(false);
}

void SnapshotScopeEdit::mouseDrag(const juce::MouseEvent& event)
{
    // Only a press on a single dot starts a sweep, so dragging from a group dot or from empty
    // panel changes nothing.
    if (!dragging)
        return;
    const auto at = event.getEventRelativeTo(this).getPosition();
    // Group dots are not excluded here, so a sweep begun on a single dot also sets the groups it
    // crosses. Repeated events over one dot write the same value and do not toggle it.
    for (auto& d : dots)
        if (d->isVisible() && d->getBounds().contains(at))
            d->setIn(dragValue);
}

void SnapshotScopeEdit::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
}

void SnapshotScopeEdit::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
    g.setColour(gui_modules::paletteColour(gui_modules::grey2));
    // Backing for the large NONE and ALL keys and CLOSE, painted before the margins, which cut off
    // its right end.
    g.fillRect(990, 16, 270, 64);
    g.setColour(gui_modules::paletteColour(gui_modules::grey0));
    g.fillRect(0, 0, 11, h);
    g.fillRect(w - 11, 0, 11, h);
    // Divider just right of the large ALL key, which ends at 1054 + 56 = 1110.
    g.fillRect(1110, 16, 4, 64);

    g.setFont(gui_modules::arialFont(16.0f));
    for (const auto& section : sections)
    {
        // Without this the frame would stand empty in a mode that hides the contents dots.
        if (section.contents && !contentsShown)
            continue;
        const juce::Rectangle<int> area(section.x, section.y, section.w, section.h);
        g.setColour(juce::Colours::black);
        g.fillRect(area);
        g.setColour(juce::Colour(frameGrey));
        g.drawRoundedRectangle(area.toFloat(), 2.0f, 2.0f);
        g.fillRect(section.x + 1, section.y + 1, section.w - 2, 23);
        g.setColour(juce::Colour(titleColour));
        g.drawText(section.title, section.x + 1, section.y, section.w - 2, 24, juce::Justification::centred);
        for (const auto& bar : section.bars)
        {
            // Bars not listed in the table are zero-initialised, so a null title marks an unused
            // slot.
            if (bar.title == nullptr)
                continue;
            g.setColour(juce::Colour(frameGrey));
            g.fillRect(section.x, bar.y, section.w, 24);
            g.setColour(juce::Colour(titleColour));
            g.drawText(bar.title, section.x + 1, bar.y, section.w - 2, 24, juce::Justification::centred);
        }
    }
}
