// The content of an effects window.
#include "app/FxControl.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/FloatingKeys.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "shell/EffectsWindowRules.h"
#include "strips/ChannelIcon.h"
#include "views/FxSelect.h"

using gui_modules::Placement;
using L = FxControl::Layout;

namespace
{
// Tags under which the bindings are kept. bindStrip uses the colour, name and icon tags again for
// whichever strip is shown, and unbinds just those three when there is none.
enum Binding : int
{
    onTopBinding = 0,
    modelBinding = 1,
    channelBinding = 2,
    colourBinding = 3,
    nameBinding = 4,
    iconBinding = 5,
    selectionBinding = 8
};

constexpr juce::uint32 switchOn = 0xfff0cb5c;
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 iconPanel = 0xff373737;
constexpr juce::uint32 noneColour = 0xff8e8e8e;
constexpr juce::uint32 preColour = 0xffff4343;
constexpr juce::uint32 postColour = 0xff00bf3f;
constexpr const char* positionLabels[] = {"PRE", "POST"};
/** The models' previews as large as the page they stand in for, one frame per model number. */
constexpr const char* previewImage = "fxpreviewV336RGB_png";
// Valid frames are 0 to 64. previewFrame turns any other model number into -1.
constexpr int previewCount = 65;
/** The name, icon and number area of the column, where a click selects the strip. */
constexpr int selectAreaRight = 69;
// Both vertical limits count as inside, as does the right one: a click at (69, 103) selects the
// strip, one at (70, 103) does not.
constexpr int selectAreaTop = 40;
constexpr int selectAreaBottom = 103;
// The page placement and the preview drawn in paint both use this corner, so the preview appears
// exactly where the page would be.
constexpr int pageX = 80;
constexpr int pageY = 4;

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}

/** The step index of "$a_chn": 1..76 for strips 0..75, 0 for none. */
int assignedChannel(ae::Cfxunit* unit)
{
    // A missing unit counts as unassigned, so callers need no null test of their own. Subtract 1
    // from a result above 0 to index the strips.
    return unit != nullptr ? unit->assignedChannel().getIndex() : 0;
}
} // namespace

// The sizes repeat those given to the children's constructors, for example 8 x 176 for a meter, so
// change both together. The FX key is placed from the bottom because refresh changes the height.
constexpr Placement FxControl::Layout::placements[] = {
    {L::onTop, 4, 4, 34, 34},
    {L::insertSwitch, 38, 3, 38, 36},
    {L::name, 8, 44, 64, 16},
    {L::number, 8, 88, 64, 16},
    {L::position, 8, 108, 64, 16},
    {L::meterScale, 8, 126, 30, 180},
    {L::meters, 38, 130, 8, 176, 2, 15},
    {L::fxKey, 6, 38, 68, 32, 1, 0, 0, Placement::fromBottom},
    {L::page, pageX, pageY, FxModelPage::width, FxModelPage::height},
};

// Builds all the children first, then binds the parameters quietly, and finally calls refresh and
// showModelChooser once to show the present state. Engine and unit may both be missing; the
// content then stays in its "NONE" state.
FxControl::FxControl(int unitIn, juce::DocumentWindow* windowIn, std::unique_ptr<FxModelPage> pageIn)
    : unit(unitIn), window(windowIn),
      nameLabel(64, 16, 14.0f, juce::Colours::black, "NAME", juce::Justification::centred, 0),
      numberLabel(64, 16, 12.0f, juce::Colour(textColour), "NUMB", juce::Justification::centred, 0),
      page(std::move(pageIn))
{
    auto* engine = local();
    auto* fx = fxUnit();
    ncl::Cpar* onTop = engine != nullptr ? engine->localPrefs->windowOnTop[windowStateIndexOfSlot(unit)] : nullptr;
    pin = makePinKey(34, onTop);
    insertSwitch = std::make_unique<gui_modules::OnOffSwitch>(38, 36, nullptr, 0, juce::Colour(switchOn));
    positionSwitch = std::make_unique<gui_modules::MultiSwitch>(64, 16, gui_modules::MultiSwitch::rowOf2,
                                                                fx != nullptr ? &fx->assignedPosition() : nullptr,
                                                                positionLabels, false);
    positionSwitch->setSegmentColours(preColour, postColour);
    meterScale = std::make_unique<gui_modules::MeterScale>(30, 180, graphs::meters::level19, false);
    meterScale->setTextColour(gui_modules::paletteColour(gui_modules::grey6));
    for (int side = 0; side < 2; ++side)
    {
        auto& meter = meters[(size_t) side];
        meter = std::make_unique<gui_modules::Meter>(8, 176, graphs::meters::level19, graphs::meters::fxOutput,
                                                     gui_modules::Meter::verticalMeter, ae::MeterReadings(audioEngine));
        // Both meters read the same unit and differ only in their side, 0 or 1.
        meter->sourceIndex = unit;
        meter->side = (uint8_t) side;
    }
    fxKey = std::make_unique<gui_modules::IconButton>(
        68, 32, resources::getImage("actionArrowDownX12Y12_png"), "FX", gui_modules::IconButton::plainPictureRight,
        juce::Colour(textColour), gui_modules::paletteColour(gui_modules::grey3), juce::Colour(textColour));
    fxKey->listenCallback(0, nullptr);
    fxKey->addListener(this);

    addAndMakeVisible(*pin);
    // Added without being shown: refresh decides whether this switch, the position switch and the
    // page are visible.
    addChildComponent(*insertSwitch);
    addAndMakeVisible(nameLabel);
    addAndMakeVisible(numberLabel);
    addChildComponent(*positionSwitch);
    addAndMakeVisible(*meterScale);
    for (auto& meter : meters)
        addAndMakeVisible(*meter);
    addAndMakeVisible(*fxKey);
    addChildComponent(*page);
    setOpaque(true);
    // Leads to resized, which reaches the children through childAt, so they must all have been
    // made by now.
    setSize(app::effectsContentWidth, app::effectsShortHeight);

    if (engine != nullptr)
    {
        bindings.bindQuietly(onTopBinding, onTop, [this] { followOnTop(); });
        bindings.bindQuietly(selectionBinding, engine->selectedStrip, [this] { repaint(); });
    }
    if (fx != nullptr)
    {
        // refresh comes first in the callback because it sets insert, from which showModelChooser
        // decides.
        bindings.bindQuietly(modelBinding, &fx->model(),
                             [this]
                             {
                                 refresh();
                                 showModelChooser();
                             });
        bindings.bindQuietly(channelBinding, &fx->assignedChannel(), [this] { refresh(); });
    }
    refresh();
    showModelChooser();
}

FxControl::~FxControl()
{
    // The callbacks capture this, so they are removed before any member is destroyed.
    bindings.unbindAll();
    fxKey->removeListener(this);
}

// Null without an audio engine, without its effects, or for a unit number out of range. Callers
// treat that like a unit with no strip.
ae::Cfxunit* FxControl::fxUnit() const
{
    if (audioEngine == nullptr || audioEngine->fx == nullptr || unit < 0 || unit >= CaudioEngine::fxUnitCount)
        return nullptr;
    return &audioEngine->fx->unit(unit);
}

void FxControl::setWindow(juce::DocumentWindow* windowIn)
{
    window = windowIn;
}

// The assigned step counts from 1, so step 5 is strip 4. With no strip shown the result is -1.
int FxControl::insertedStrip() const
{
    return strip != nullptr ? assignedChannel(fxUnit()) - 1 : -1;
}

bool FxControl::showsSelectionFrame() const
{
    auto* engine = local();
    // The selected strip counts from 0 and the assigned step from 1, hence the + 1: selected strip
    // 4 matches step 5.
    return strip != nullptr && engine != nullptr && assignedChannel(fxUnit()) == engine->selectedStrip->getIndex() + 1;
}

int FxControl::previewFrame() const
{
    const auto* fx = fxUnit();
    const int model = fx != nullptr ? fx->modelId() : -1;
    return model >= 0 && model < previewCount ? model : -1;
}

// Moves the colour, name and icon bindings to another strip, or drops them for null. The callbacks
// read strip rather than the argument, so they must not stay bound once strip is null.
void FxControl::bindStrip(ae::Cchannel* shown)
{
    strip = shown;
    if (shown == nullptr)
    {
        for (int tag : {colourBinding, nameBinding, iconBinding})
            bindings.unbind(tag);
        stripIcon = 0;
        stripColour = juce::Colour(0xff000000);
        return;
    }
    bindings.bindQuietly(colourBinding, shown->activeCol,
                         [this]
                         {
                             stripColour = gui_modules::channelColour(ncl::indexOf(strip->activeCol));
                             repaint();
                         });
    bindings.bindQuietly(
        nameBinding, shown->activeName,
        [this] { nameLabel.setText(gui_modules::copiedText(strip->activeName), juce::dontSendNotification); });
    bindings.bindQuietly(iconBinding, shown->activeIcon,
                         [this]
                         {
                             stripIcon = ncl::indexOf(strip->activeIcon);
                             repaint();
                         });
    // The bindings above were made quietly, so the current colour and icon are read here once. The
    // name is left to refresh, which also sets its text colour.
    stripColour = gui_modules::channelColour(ncl::indexOf(shown->activeCol));
    stripIcon = ncl::indexOf(shown->activeIcon);
}

// Brings everything into line with the unit's assignment: strip, insert, labels, switches, page
// and finally the height of content and window. It can be called repeatedly, and the channel and
// model bindings do so on each change.
void FxControl::refresh()
{
    auto* fx = fxUnit();
    const int channel = assignedChannel(fx);
    bool pageShown = false;
    int pageHeight = 0;
    if (channel < 1 || audioEngine == nullptr)
    {
        bindStrip(nullptr);
        // Cleared together with the strip, so that showModelChooser does not judge by an insert
        // the unit has left.
        insert = nullptr;
        positionSwitch->setVisible(false);
        insertSwitch->setVisible(false);
        nameLabel.setText("NONE", juce::dontSendNotification);
        // Black on the black of no strip would not show.
        nameLabel.setColour(juce::Label::textColourId, juce::Colour(noneColour));
        numberLabel.setText({}, juce::dontSendNotification);
    }
    else
    {
        const int shown = channel - 1;
        bindStrip(audioEngine->strips[shown]);
        // Position 0 is "PRE" and anything above is "POST", in the order of positionLabels. The
        // choice decides which of the strip's two inserts the switch and the page work on.
        const bool post = fx->assignedPosition().getIndex() > 0;
        insert = post ? strip->postInsert : strip->preInsert;
        nameLabel.setText(gui_modules::copiedText(strip->activeName), juce::dontSendNotification);
        nameLabel.setColour(juce::Label::textColourId, juce::Colours::black);
        numberLabel.setText(app::insertStripLabel(shown), juce::dontSendNotification);
        // Set again on each refresh, since another strip or position means another insert. Without
        // an insert the switch gets no parameter and is hidden.
        insertSwitch->setParameter(insert != nullptr ? insert->on : nullptr);
        insertSwitch->setVisible(insert != nullptr);
        positionSwitch->setVisible(true);
        // The null test must stay in front, as the insert is dereferenced right after it.
        pageShown = insert != nullptr && app::showsEffectsPage(*insert, fx->model().getIndex());
        // showSlot returns the height the page needs, and the content height is worked out from it
        // below. With no page shown it stays 0.
        if (pageShown)
            pageHeight = page->showSlot(insert->on, unit);
    }
    page->setVisible(pageShown);
    const int height = app::effectsContentHeight(pageShown, pageHeight);
    setSize(app::effectsContentWidth, height);
    // The window is resized along with the content because it was attached without following the
    // content's size. The pointer may be null, and then only the content changes.
    if (window != nullptr)
    {
        window->setName(app::effectsWindowTitle(unit, fx != nullptr ? fx->model().getText(true) : ""));
        window->setContentComponentSize(app::effectsContentWidth, height);
    }
    repaint();
}

// Works from the insert that refresh found last, so refresh has to run first. Until an insert has
// been known, the key stays visible as the constructor left it.
void FxControl::showModelChooser()
{
    // Only a known insert decides; a unit that moved off its strip keeps the key as it was.
    if (insert != nullptr)
        fxKey->setVisible(app::showsModelChooser(*insert));
}

void FxControl::followOnTop()
{
    showModelChooser();
    auto* engine = local();
    // The unit number serves as slot number here. The content can outlive its window, so the
    // window is looked up in the table and may be null.
    if (auto* open = getFloatingWindow(unit); open != nullptr && engine != nullptr)
        open->setAlwaysOnTop(engine->localPrefs->windowOnTop[windowStateIndexOfSlot(unit)]->isOn());
}

void FxControl::buttonClicked(juce::Button* button)
{
    if (button == fxKey.get())
        showFxModelChooser(*fxKey, fxChooserTab(), unit);
}

void FxControl::mouseDown(const juce::MouseEvent& e)
{
    const auto at = e.getPosition();
    // A click outside the name, icon and number area, or with no strip assigned, changes nothing.
    if (at.x > selectAreaRight || at.y < selectAreaTop || at.y > selectAreaBottom || strip == nullptr)
        return;
    // Turns the assigned step back into a strip number from 0, so step 5 selects strip 4. The
    // selection binding then repaints the frame.
    if (auto* engine = local())
        engine->selectedStrip->setIndex(assignedChannel(fxUnit()) - 1, ncl::noForce, ncl::editorSource);
    page->refreshRta();
}

// Draws the background under the children. Without a strip it ends early, after a dimmed preview
// of the model in place of the hidden page.
void FxControl::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(juce::Colours::black);
    g.setColour(gui_modules::paletteColour(gui_modules::grey3));
    // The panel starts at 126 and is h - 168 high, so its lower edge stays 42 pixels above the
    // bottom whatever the height.
    g.fillRoundedRectangle(10.0f, 126.0f, 60.0f, (float) (h - 168), 3.0f);
    g.setColour(gui_modules::paletteColour(gui_modules::grey5));
    g.drawRoundedRectangle(1.0f, 1.0f, (float) (w - 2), (float) (h - 2), 3.0f, 2.0f);
    // Fills the area behind the name label, which as a child is painted on top. Without a strip
    // the colour is black.
    g.setColour(stripColour);
    g.fillRect(8, 44, 64, 16);

    if (strip == nullptr)
    {
        if (const int frame = previewFrame(); frame >= 0)
            g.drawImageAt(resources::getFrame(previewImage, frame), pageX, pageY);
        // Half-transparent black darkens the preview just drawn, so it does not look like a
        // working page.
        g.setColour(juce::Colours::black.withAlpha(0.5f));
        g.fillRect(pageX, pageY, FxModelPage::width, app::effectsPageHeight);
        return;
    }
    g.setColour(juce::Colour(iconPanel));
    g.fillRect(8, 60, 64, 46);
    strips::drawChannelIcon(g, 24, 60, stripIcon, juce::Colour(textColour));
    if (showsSelectionFrame())
    {
        g.setColour(juce::Colour(selectionFrame));
        // Starts at 40 and is h - 44 high, so the frame ends 4 pixels above the bottom and grows
        // with the content.
        g.drawRect(4, 40, 72, h - 44, 2);
    }
}

void FxControl::resized()
{
    // Runs on each change of size, including the one refresh makes when the page appears or goes.
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* FxControl::childAt(int child, int n)
{
    switch (child)
    {
        case L::onTop:
            return pin.get();
        case L::insertSwitch:
            return insertSwitch.get();
        case L::name:
            return &nameLabel;
        case L::number:
            return &numberLabel;
        case L::position:
            return positionSwitch.get();
        case L::meterScale:
            return meterScale.get();
        case L::meters:
            // n picks the meter, 0 or 1, matching the count of 2 in the placement table. Other
            // values give null instead of reading past the array.
            return n >= 0 && n < 2 ? meters[(size_t) n].get() : nullptr;
        case L::fxKey:
            return fxKey.get();
        case L::page:
            return page.get();
        default:
            return nullptr;
    }
}
