// The fader slots of the fader-layer page.
#include "surface/pages/FaderSlot.h"

#include "ce/Cfader.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfxunit.h"
#include "strips/StripNodes.h"

namespace
{
// The five source fields fill the top 48 pixels from y 0, while "EMPTY" takes the bottom 20; the
// number sits above it, shifted down by 4.
constexpr int fieldHeight = 48;
constexpr int emptyHeight = 20;

using gui_modules::paletteColour;
using Field = app::layeredit::SlotView::Field;
} // namespace

// The index counts from 0 and is what the page gets back on release, while the label shows it plus
// 1: index 0 reads "1". DCA 0 and send 0 only fill the fields until listenCallback() sets real
// ones.
FaderSlot::FaderSlot(int width, int height, int indexIn, FaderSlotOwner* owner)
    : numberLabel(width, height - emptyHeight, 18.0f, paletteColour(gui_modules::grey5), juce::String(indexIn + 1),
                  juce::Justification::centred, juce::Font::plain),
      emptyLabel(width, emptyHeight, 11.0f, paletteColour(gui_modules::grey5), "EMPTY", juce::Justification::centred,
                 juce::Font::plain),
      channelField(width, fieldHeight, ChInfoField::showsAltInputOnly), dcaField(width, fieldHeight, strips::dcaAt(0)),
      sendField(width, fieldHeight, 0), fxField(width, fieldHeight), midiField(width, fieldHeight), index(indexIn),
      page(owner)
{
    channelField.alwaysColoured = true;
    numberLabel.setTopLeftPosition(0, 4);
    emptyLabel.setTopLeftPosition(0, height - emptyHeight);
    addAndMakeVisible(numberLabel);
    addAndMakeVisible(emptyLabel);
    for (juce::Component* field :
         std::initializer_list<juce::Component*>{&channelField, &dcaField, &sendField, &fxField, &midiField})
    {
        // The slot takes the clicks: it is what the user drags.
        field->setInterceptsMouseClicks(false, false);
        field->setTopLeftPosition(0, 0);
        // Added hidden, because listenCallback() decides which single field shows.
        addChildComponent(*field);
    }
    setSize(width, height);
}

FaderSlot::~FaderSlot() = default;

void FaderSlot::bind(ce::Cfader* fader)
{
    // The binding must be set first, since the refresh below reads the node back from it. A null
    // fader takes the same path and ends as a default assignment.
    faderBinding.bindQuietly(fader);
    listenCallback(faderTag, fader);
}

void FaderSlot::listenCallback(int, ncl::Cnode*)
{
    // Both arguments are ignored: whatever changed, the whole assignment is read again from the
    // bound fader.
    const auto* fader = dynamic_cast<ce::Cfader*>(faderBinding.getNode());
    const app::layeredit::Assignment read =
        fader != nullptr ? app::layeredit::Assignment{ncl::indexOf(fader->type), ncl::indexOf(fader->index),
                                                      ncl::indexOf(fader->destination)}
                         : app::layeredit::Assignment{};
    const auto view = app::layeredit::slotViewOf(read, ncl::indexOf(strips::selectionParameter()));
    shown = view.kept;

    switch (view.field)
    {
        case Field::channel:
            channelField.setChannel(view.strip);
            break;
        case Field::dca:
            dcaField.setGroup(strips::dcaAt(view.dca));
            break;
        case Field::midi:
            midiField.setMidi(view.midiChannel, view.controller);
            break;
        case Field::send:
            sendField.setChannel(view.strip);
            sendField.setBus(view.dest, view.busSource);
            break;
        case Field::fx:
            // Parameter 0 is the unit's mix and the rest are shifted by one, so parameter 3 shows
            // param(2).
            if (auto* unit = strips::fxUnitAt(view.unit))
                fxField.setParameter(view.parameter == 0 ? &unit->fxMix() : unit->param(view.parameter - 1), view.unit);
            break;
        case Field::none:
            break;
    }
    channelField.setVisible(view.field == Field::channel);
    dcaField.setVisible(view.field == Field::dca);
    midiField.setVisible(view.field == Field::midi);
    sendField.setVisible(view.field == Field::send);
    fxField.setVisible(view.field == Field::fx);
    const bool empty = shown.type == app::layeredit::typeOff;
    numberLabel.setVisible(empty);
    emptyLabel.setVisible(empty);
    repaint();
}

void FaderSlot::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(shown.type != app::layeredit::typeOff ? gui_modules::grey0 : gui_modules::grey2));
}

void FaderSlot::mouseDown(const juce::MouseEvent&)
{
    // Setting both points means a click without movement is released at the slot's own position.
    // Raising the slot keeps it drawn over its neighbours during the drag.
    home = dragged = getPosition();
    toFront(false);
}

void FaderSlot::mouseDrag(const juce::MouseEvent& e)
{
    // Measured from the position at the press, so steps don't accumulate: home (100, 0) with an
    // offset of (30, 5) gives (130, 5).
    dragged = home + e.getOffsetFromDragStart();
    if (page != nullptr)
        page->trackDrag(dragged.x, dragged.y);
    setTopLeftPosition(dragged);
}

void FaderSlot::mouseUp(const juce::MouseEvent&)
{
    // The page may rebind this slot while it writes; the carried assignment is taken first.
    const auto carried = shown;
    // The slot goes home before the page acts, and the drop point survives in dragged.
    setTopLeftPosition(home);
    if (page != nullptr)
        page->moveSlot(dragged.x, dragged.y, carried, index);
    repaint();
}
