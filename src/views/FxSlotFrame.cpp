// The effects-slot frame: one effects unit's number, model picture and insertion, and what a click on it does.
#include "views/FxSlotFrame.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "gui_modules/TextStatusBox.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "shell/EffectsWindowRules.h"
#include "shell/FxSlotRules.h"
#include "strips/ChannelIcon.h"
#include "views/CallbackEvent.h"
#include "views/FxSelect.h"

using gui_modules::Placement;

namespace
{
// Draws one effects unit as a tile and keeps it in step with the engine. setSlot binds the unit's
// model, assignment and position, then runs followModel and followAssignment; both end in
// followInsert, which binds the "on" of the insert holding the unit and ends in followFreedom.
// That chain fills the fields that paint reads, such as assignedStrip, nameColour, iconNumber and
// free. Which optional children exist is fixed in the constructor, so the later steps test them
// for null. A click leads to the insert's page, to the model chooser or to a posted event.
constexpr const char* previewImage = "fxpreviewV48RGB_png";
constexpr int effectsOverviewPage = 14;
constexpr const char* const prePostLabels[] = {"PRE", "POST", nullptr};
constexpr int stripIconSize = 32;

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}
} // namespace

// The slot number has two rows, and childAt answers for one of them. The row beside the drop
// column lies 34 pixels further from the right edge (56 against 22), the same amount by which
// paint shortens the outline there (w - 36 against w - 2). The two meters stand 9 pixels apart, at
// x 251 and 260.
constexpr Placement FxSlotFrame::Layout::placements[FxSlotFrame::Layout::childCount] = {
    {Layout::slotNumber, 22, 16, 20, 16, 1, 0, 0, Placement::fromRight | Placement::fromBottom},
    {Layout::slotNumberBesideDrop, 56, 16, 20, 16, 1, 0, 0, Placement::fromRight | Placement::fromBottom},
    {Layout::nameLabel, 8, 8, 64, 16},
    {Layout::stripLabel, 8, 54, 64, 16},
    {Layout::insertLabel, 78, 21, 170, 20, 1, 0, 0, Placement::fromBottom},
    {Layout::encoder, 80, 58, 164, 32},
    {Layout::meters, 251, 8, 8, 48, 2, 9, 0},
    {Layout::prePost, 8, 70, 64, 16},
    // Below a 92-pixel frame's edge: only its state shows, as the frame's outline.
    {Layout::insertState, 8, 100, 64, 20},
    {Layout::offOverlay, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

FxSlotOffFrame::FxSlotOffFrame()
{
    setInterceptsMouseClicks(false, false);
}

void FxSlotOffFrame::paint(juce::Graphics& g)
{
    // Half-transparent, so the frame's content stays readable beneath it.
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0).withAlpha(0.5f));
}

FxSlotFrame::FxSlotFrame(int width, int height, int slotIn, juce::Component* ownerIn, bool opensChooserIn,
                         bool noOverlay, bool fullIn, bool dropColumnIn)
    : opensChooser(opensChooserIn), full(fullIn), dropColumn(dropColumnIn), owner(ownerIn),
      slotLabel(20, 16, 14.0f, juce::Colours::black, {}, juce::Justification::centred, 0),
      nameLabel(64, 16, 14.0f, juce::Colours::black, {}, juce::Justification::centred, 0),
      stripLabel(64, 16, 12.0f, juce::Colour(fxslots::lightText), {}, juce::Justification::centred, 0),
      insertLabel(170, 20, 14.0f, juce::Colour(fxslots::lightText), {}, juce::Justification::centred, 0)
{
    addAndMakeVisible(slotLabel);
    addAndMakeVisible(nameLabel);
    addAndMakeVisible(stripLabel);
    // A full frame gets the controls, a small one the insertion text instead. Encoder, switch and
    // insert state start hidden and without a parameter; followModel and followAssignment show
    // them once there is something to control.
    if (full)
    {
        encoder = std::make_unique<gui_modules::Encoder>(164, 32, gui_modules::Encoder::fromLeft, nullptr);
        encoder->setValueColour(gui_modules::paletteColour(gui_modules::grey6).getARGB());
        addChildComponent(*encoder);
        for (size_t side = 0; side < meters.size(); ++side)
        {
            auto& meter = meters[side];
            meter =
                std::make_unique<gui_modules::Meter>(8, 48, graphs::meters::level11Long, graphs::meters::fxOutput,
                                                     gui_modules::Meter::verticalMeter, ae::MeterReadings(audioEngine));
            meter->side = (uint8_t) side;
            addAndMakeVisible(*meter);
        }
        prePost = std::make_unique<gui_modules::MultiSwitch>(64, 16, gui_modules::MultiSwitch::rowOf2, nullptr,
                                                             prePostLabels, false);
        prePost->setSegmentColours(fxslots::preColour, fxslots::postColour);
        addChildComponent(*prePost);
        insertState = std::make_unique<gui_modules::TextStatusBox>(
            64, 20, "ON", juce::Colour(fxslots::stripArea), juce::Colour(fxslots::selectedColour),
            juce::Colour(gui_modules::TextStatusBox::defaultColour),
            juce::Colour(gui_modules::TextStatusBox::defaultColour));
        addChildComponent(*insertState);
    }
    else
        addAndMakeVisible(insertLabel);
    // Added after the other children so that it lies over them; it starts hidden until
    // followFreedom decides.
    if (!noOverlay)
    {
        offOverlay = std::make_unique<FxSlotOffFrame>();
        addChildComponent(*offOverlay);
    }
    // Bound once here and left alone by setSlot, since the page does not depend on the unit. The
    // test on assignedStrip keeps a page change from overwriting the name of an assigned strip.
    if (auto* engine = local())
        bindings.bindQuietly(pageTag, engine->pageIndex,
                             [this]
                             {
                                 if (assignedStrip < 0)
                                     showFreeName();
                             });
    // The size comes after the children are built because it triggers resized, which places them.
    // setSlot comes last since it writes to the labels, meters and controls made above.
    setSize(width, height);
    setSlot(slotIn, false);
}

// Defined here because the header merely forward-declares Encoder, Meter, MultiSwitch and
// TextStatusBox, and deleting them through unique_ptr needs their full types.
FxSlotFrame::~FxSlotFrame() = default;

// Null for slot -1, for a slot past the last unit and while there is no audio engine or effects
// object. Callers have to handle null; they treat it as a frame without a unit.
ae::Cfxunit* FxSlotFrame::unit() const
{
    if (slot < 0 || slot >= console::fxUnitCount || audioEngine == nullptr || audioEngine->fx == nullptr)
        return nullptr;
    return &audioEngine->fx->unit(slot);
}

// Binding to a tag that is already in use moves the frame from the old unit to the new one. The
// follow calls at the end do the first fill, so they must run after slot is set; their repaints
// also show a changed selection.
void FxSlotFrame::setSlot(int slotIn, bool selectedIn)
{
    slot = slotIn;
    selected = selectedIn;
    auto* fx = unit();
    if (fx != nullptr)
    {
        slotLabel.setText(juce::String(slot + 1), juce::dontSendNotification);
        bindings.bindQuietly(modelTag, &fx->model(), [this] { followModel(); });
        bindings.bindQuietly(assignTag, &fx->assignedChannel(), [this] { followAssignment(); });
        bindings.bindQuietly(positionTag, &fx->assignedPosition(), [this] { followAssignment(); });
    }
    else
    {
        slotLabel.setText({}, juce::dontSendNotification);
        // Without this the callbacks of the previous unit would go on driving a frame that no
        // longer shows it.
        for (int tag : {modelTag, assignTag, positionTag})
            bindings.unbind(tag);
        // Stays on show because followInsert leaves this label alone when there is no unit.
        insertLabel.setText("NO FX", juce::dontSendNotification);
    }
    // The meters are null in a small frame. A source index of -1 stands for no unit.
    for (auto& meter : meters)
        if (meter != nullptr)
            meter->sourceIndex = fx != nullptr ? slot : -1;
    if (prePost != nullptr)
        prePost->setParameter(fx != nullptr ? &fx->assignedPosition() : nullptr);
    followModel();
    followAssignment();
}

void FxSlotFrame::setSelected(bool selectedIn)
{
    if (selected == selectedIn)
        return;
    selected = selectedIn;
    repaint();
}

// For a frame without an assigned strip; run by followAssignment and again on page changes,
// because the wording depends on the page.
void FxSlotFrame::showFreeName()
{
    auto* engine = local();
    const bool overview = engine != nullptr && engine->pageIndex->getIndex() == effectsOverviewPage;
    nameLabel.setText(overview ? "NONE" : "ASSIGN", juce::dontSendNotification);
}

// Takes the name, colour and icon from the strip the unit is inserted on. Having no unit, no
// assignment or no strip object all end in the same free look. Also runs when the position
// changes, because insertState must then move between the pre and the post insert.
void FxSlotFrame::followAssignment()
{
    auto* fx = unit();
    const int strip = fx != nullptr ? fxslots::insertedStrip(fx->assignedChannel().getIndex()) : -1;
    ae::Cchannel* shown = strip >= 0 && audioEngine != nullptr ? audioEngine->strips[strip] : nullptr;
    if (shown == nullptr)
    {
        assignedStrip = -1;
        // The callbacks hold a pointer to the strip shown before, so they have to go before the
        // frame falls back to its free look.
        for (int tag : {colourTag, nameTag, iconTag})
            bindings.unbind(tag);
        nameColour = juce::Colours::black;
        iconNumber = -1;
        stripLabel.setText({}, juce::dontSendNotification);
        // Black on the black bar of a free unit would not read.
        nameLabel.setColour(juce::Label::textColourId, juce::Colour(fxslots::idleColour));
        showFreeName();
        if (prePost != nullptr)
            prePost->setVisible(false);
        if (insertState != nullptr)
        {
            insertState->setParameter(nullptr);
            insertState->setVisible(false);
        }
    }
    else
    {
        // Set before the strip's bindings, and it also stops the page callback from replacing the
        // name.
        assignedStrip = strip;
        // Each callback captures the strip it was bound for. When the unit moves to another strip,
        // this method runs again and the same tags are bound anew with the new pointer.
        bindings.bindQuietly(colourTag, shown->activeCol,
                             [this, shown]
                             {
                                 nameColour = gui_modules::channelColour(ncl::indexOf(shown->activeCol));
                                 repaint();
                             });
        bindings.bindQuietly(
            nameTag, shown->activeName,
            [this, shown]
            { nameLabel.setText(gui_modules::copiedText(shown->activeName), juce::dontSendNotification); });
        bindings.bindQuietly(iconTag, shown->activeIcon,
                             [this, shown]
                             {
                                 iconNumber = ncl::indexOf(shown->activeIcon);
                                 repaint();
                             });
        // Reads the current values directly, so that the frame is right at once and does not wait
        // for the next change of the strip.
        nameColour = gui_modules::channelColour(ncl::indexOf(shown->activeCol));
        iconNumber = ncl::indexOf(shown->activeIcon);
        nameLabel.setColour(juce::Label::textColourId, juce::Colours::black);
        nameLabel.setText(gui_modules::copiedText(shown->activeName), juce::dontSendNotification);
        stripLabel.setText(app::insertStripLabel(strip), juce::dontSendNotification);
        if (insertState != nullptr)
        {
            // A unit sits in either the strip's pre or its post insert, so the position picks
            // whose "on" is shown. A missing insert leaves the box without a parameter.
            auto* insert = ncl::isOn(&fx->assignedPosition()) ? shown->postInsert : shown->preInsert;
            insertState->setParameter(insert != nullptr ? insert->on : nullptr);
            insertState->setVisible(true);
        }
        if (prePost != nullptr)
            prePost->setVisible(true);
    }
    repaint();
    // Has to follow in both branches, as the insert depends on the assignment just read.
    followInsert();
}

// The encoder edits the unit's key parameter 0. Model index 0 counts as no model: the encoder then
// loses its parameter and hides, as it does without a unit.
void FxSlotFrame::followModel()
{
    if (encoder != nullptr)
    {
        auto* fx = unit();
        auto* key = fx != nullptr && fx->model().getIndex() != 0 ? fx->keyParameter(0) : nullptr;
        encoder->setParameter(key, gui_modules::Encoder::lastMode + 1, false, nullptr);
        encoder->setVisible(key != nullptr);
    }
    repaint();
    followInsert();
}

// Finds the insert that holds the unit and watches its "on". followModel and followAssignment both
// call this, so one setSlot runs it twice; the second run just repeats the result.
void FxSlotFrame::followInsert()
{
    auto* fx = unit();
    ae::Cinsert* insert = nullptr;
    bool post = false;
    if (fx != nullptr)
    {
        const int strip = fxslots::insertedStrip(fx->assignedChannel().getIndex());
        post = fx->assignedPosition().getIndex() == 1;
        if (strip >= 0 && audioEngine != nullptr)
            insert = post ? audioEngine->strips[strip]->postInsert : audioEngine->strips[strip]->preInsert;
        insertLabel.setText(strip < 0 ? "- FREE -" : (post ? "INSERT POST" : "INSERT PRE"), juce::dontSendNotification);
    }
    // The unbinding matters beyond stopping callbacks: followFreedom reads the presence of this
    // binding as "inserted somewhere".
    if (insert != nullptr)
        bindings.bindQuietly(insertOnTag, insert->on, [this] { followFreedom(); });
    else
        bindings.unbind(insertOnTag);
    followFreedom();
}

// Free means that no insert is bound, not that the insert is switched off; a unit in a bypassed
// insert is not dimmed. The repaint here is also what refreshes the insert-state outline when "on"
// changes.
void FxSlotFrame::followFreedom()
{
    free = bindings.nodeOf(insertOnTag) == nullptr;
    if (offOverlay != nullptr)
    {
        offOverlay->setVisible(free);
        // Keeps the dimming above its siblings; false means it does not take the keyboard focus.
        offOverlay->toFront(false);
    }
    repaint();
}

juce::Component* FxSlotFrame::childAt(int child, int n) const
{
    switch (child)
    {
        case Layout::slotNumber:
            // The same label answers to one of two ids, so that it is placed once, by the row that
            // fits the frame's shape.
            return dropColumn ? nullptr : const_cast<gui_modules::TextLabel*>(&slotLabel);
        case Layout::slotNumberBesideDrop:
            return dropColumn ? const_cast<gui_modules::TextLabel*>(&slotLabel) : nullptr;
        case Layout::nameLabel:
            return const_cast<gui_modules::TextLabel*>(&nameLabel);
        case Layout::stripLabel:
            return const_cast<gui_modules::TextLabel*>(&stripLabel);
        case Layout::insertLabel:
            return full ? nullptr : const_cast<gui_modules::TextLabel*>(&insertLabel);
        case Layout::encoder:
            // This and the other owned children give null when the constructor did not build them.
            return encoder.get();
        case Layout::meters:
            return meters[(size_t) n].get();
        case Layout::prePost:
            return prePost.get();
        case Layout::insertState:
            return insertState.get();
        case Layout::offOverlay:
            return offOverlay.get();
        default:
            return nullptr;
    }
}

void FxSlotFrame::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// Draws the background beneath the children: JUCE paints them afterwards, so the label texts land
// on the bars filled here.
void FxSlotFrame::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(juce::Colours::black);
    auto* fx = unit();
    if (fx != nullptr)
    {
        g.setColour(juce::Colour(selected ? fxslots::selectedColour : fxslots::idleColour));
        g.fillRect(slotLabel.getBounds());
    }
    g.setColour(juce::Colour(fxslots::pictureArea));
    g.fillRect(78, 4, full ? 196 : 170, 56);

    // -1 without a unit or model; previewFrame may also give a negative number, and then the add
    // icon can appear instead of a picture.
    const int frame = fx != nullptr && fx->model().getIndex() != 0 ? fxslots::previewFrame(fx->modelId()) : -1;
    if (frame >= 0)
        g.drawImageAt(resources::getFrame(previewImage, frame), 84, 8);
    else if (opensChooser)
    {
        // The icon's alpha acts as a mask for the current colour. For a unit that is not free that
        // colour equals the area behind it, so the icon cannot be seen.
        g.setColour(juce::Colour(free ? fxslots::idleColour : fxslots::pictureArea));
        g.drawImageAt(resources::getImage("fxslotAddX24Y24_png"), 144, 13, true);
    }

    g.setColour(nameColour);
    g.fillRect(8, 8, 64, 16);
    if (assignedStrip >= 0)
    {
        g.setColour(juce::Colour(fxslots::stripArea));
        // A full frame's area ends at 24 + 46 = 70, where the pre/post switch begins. In a small
        // frame of height 88 it is 56 high and ends at 80, leaving 8 pixels below.
        g.fillRect(8, 24, 64, full ? 46 : h - 32);
        strips::drawChannelIcon(g, 8 + (64 - stripIconSize) / 2, 24, iconNumber, juce::Colour(fxslots::lightText));
    }

    g.setColour(juce::Colour(selected ? fxslots::selectedColour : fxslots::idleColour));
    g.drawRoundedRectangle(1.0f, 1.0f, (float) (w - (dropColumn ? 36 : 2)), (float) (h - 2), 2.0f, 2.0f);

    // insertState lies outside the frame, so its state is read here and drawn as an outline around
    // the strip column.
    if (full && insertState != nullptr && insertState->isVisible() && insertState->state > 0)
    {
        g.setColour(juce::Colour(fxslots::selectedColour));
        g.drawRect(4, 4, 72, 84, 2);
    }

    if (dropColumn)
    {
        g.setColour(juce::Colour(fxslots::stripArea));
        g.fillRect(w - dropColumnWidth, 0, dropColumnWidth, h);
        g.setColour(juce::Colour(fxslots::idleColour));
        g.drawRoundedRectangle((float) (w - 31), 1.0f, 30.0f, (float) (h - 2), 2.0f, 2.0f);
        g.setColour(juce::Colour(fxslots::lightText));
        g.drawImageAt(resources::getImage("fxslotArrowDownX12Y12_png"), w - 28, h / 2 - 12, true);
    }
}

void FxSlotFrame::mouseDown(const juce::MouseEvent& event)
{
    // A unit with both a model and a strip selects that strip and opens the page for its pre or
    // post insert. If either is missing, for example a model on a free unit, the click opens the
    // chooser.
    if (opensChooser)
    {
        auto* fx = unit();
        auto* engine = local();
        if (fx == nullptr || engine == nullptr)
            return;
        const int strip = fxslots::insertedStrip(fx->assignedChannel().getIndex());
        if (fx->model().getIndex() != 0 && strip >= 0)
        {
            engine->selectedStrip->setIndex(strip, ncl::noForce, ncl::editorSource);
            engine->pageIndex->setIndex(fxslots::insertPage(ncl::isOn(&fx->assignedPosition())), ncl::noForce,
                                        ncl::editorSource);
        }
        else
            openModelChooser();
        return;
    }

    auto* parent = getParentComponent();
    // owner serves just as a switch; the event goes to the parent. The position is taken in the
    // frame's own coordinates, from which clickValue derives the number sent.
    if (owner != nullptr)
    {
        const auto at = event.getEventRelativeTo(this).getPosition();
        postCallbackEvent(dynamic_cast<juce::MessageListener*>(parent), CallbackEvent::fxSlotClicked,
                          fxslots::clickValue(at.x, at.y), this);
        return;
    }
    juce::Component* receiver = nullptr;
    if (reportMode == reportToParent)
        receiver = parent;
    else if (reportMode == reportToGrandparent && parent != nullptr)
        receiver = parent->getParentComponent();
    // Report modes send a fixed 2 wherever the click falls. The receiver stays null for
    // reportNothing, and the cast gives null for a component that is no MessageListener.
    postCallbackEvent(dynamic_cast<juce::MessageListener*>(receiver), CallbackEvent::fxSlotClicked, 2, this);
}

void FxSlotFrame::openModelChooser()
{
    auto* engine = local();
    if (engine == nullptr || slot < 0)
        return;
    // Must precede the chooser: built with slot -1, it follows the selected unit, and would
    // otherwise open on the one selected before.
    engine->selectedFxUnit->setIndex(slot, ncl::noForce, ncl::editorSource);
    gui_modules::launchCallOut(std::make_unique<FxSelect>(&fxChooserTab(), -1), *this);
}
