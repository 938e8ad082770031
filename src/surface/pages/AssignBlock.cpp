// One block view of the assignment page.
#include "surface/pages/AssignBlock.h"

#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "gui_modules/Placement.h"
#include "shell/AssignPageRules.h"
#include "shell/CustomControlRules.h"

namespace
{
using gui_modules::Placement;

// These ids tie each row of the placement table to the component that the constructor's lookup
// returns for it.
enum Child : int
{
    knobChild,
    upperChild,
    lowerChild,
    labelChild
};

// The label row stands for three labels, 58 pixels apart, with tops at 20, 78 and 136. Each sits
// above its control: the knob, the upper marker and the lower marker.
constexpr Placement placements[] = {
    {knobChild, 20, 34, 40, 40},
    {upperChild, 16, 88, 48, 48},
    {lowerChild, 16, 146, 48, 48},
    {labelChild, 4, 20, 72, 16, 3, 0, 58},
};

constexpr int blockTag = 0;
// One top per element, for a frame 60 high. Element 1 is framed from 76 to 136, which takes in its
// label at 78 and its marker from 88 to 136. A move in the placement table needs a matching change
// here.
constexpr int frameTops[] = {14, 76, 134};
constexpr float corner = 3.0f;
constexpr juce::uint32 markerColour = 0xffcbcbcb;
} // namespace

AssignBlock::AssignBlock(int indexIn, ce::CuserControls& userIn, const AssignSelection& selectionIn)
    : index(indexIn), user(userIn), selection(selectionIn)
{
    encoderKnob = std::make_unique<gui_modules::Rotary>(40, 40, nullptr, nullptr, gui_modules::Rotary::labelledArc,
                                                        false, gui_modules::Rotary::labelsBeside);
    encoderKnob->backgroundColour = juce::Colour(gui_modules::Rotary::noBackground);
    // The knob and the markers only display. With their clicks switched off, the mouse reaches
    // this block, whose mouseDown() works out the element.
    encoderKnob->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*encoderKnob);
    for (auto& marker : markers)
    {
        marker = std::make_unique<gui_modules::AssignButton>(48, 48);
        marker->customColour = juce::Colour(markerColour);
        marker->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*marker);
    }
    for (auto& text : labels)
    {
        text = std::make_unique<gui_modules::TextLabel>(72, 16, 12.0f, juce::Colour(textColour), juce::String(),
                                                        juce::Justification::centred, 0);
        addAndMakeVisible(*text);
    }
    gui_modules::place(placements, width, height,
                       [this](int child, int n) -> juce::Component*
                       {
                           switch (child)
                           {
                               case knobChild:
                                   return encoderKnob.get();
                               case upperChild:
                                   return markers[0].get();
                               case lowerChild:
                                   return markers[1].get();
                               default:
                                   // Only the labels use n, the number of the copy being placed,
                                   // from 0 to 2.
                                   return labels[(size_t) n].get();
                           }
                       });
    setSize(width, height);
}

AssignBlock::~AssignBlock()
{
    // Listeners go first, so that no notice can call refresh() on a block that is being taken
    // apart.
    bindings.unbindAll();
}

void AssignBlock::rebind()
{
    auto* layerNode = user.getLayer(layer());
    block = layerNode != nullptr ? layerNode->getBlock(index) : nullptr;
    if (block == nullptr)
    {
        // Without this the listener would stay on the block of the layer shown before, and its
        // changes would still reach this view.
        bindings.unbind(blockTag);
        refresh();
        return;
    }
    // A detached encoder hides the knob with its label, and a detached lower button hides marker 1
    // with its label. The upper marker is left alone. mouseDown() later reads these visibilities
    // to decide what can be clicked.
    const bool knobShown = !block->isEncoderDetached();
    const bool lowerShown = !block->isLowerButtonDetached();
    encoderKnob->setVisible(knobShown);
    labels[0]->setVisible(knobShown);
    markers[1]->setVisible(lowerShown);
    labels[2]->setVisible(lowerShown);
    // A quiet bind doesn't deliver the present values, so refresh() is called directly afterwards.
    // The single callback redraws the whole block whichever parameter changed.
    bindings.bindQuietly(blockTag, block, [this] { refresh(); });
    refresh();
}

void AssignBlock::refresh()
{
    if (block == nullptr)
    {
        colour = juce::Colours::black;
        repaint();
        return;
    }
    // The strip takes the block's colour only while its light is on. A missing light node counts
    // as off and gives black.
    colour = block->led != nullptr && block->led->isOn() ? gui_modules::channelColour(ncl::indexOf(block->col))
                                                         : juce::Colours::black;
    for (int e = 0; e < ce::CuserControlBlock::elementCount; ++e)
    {
        const auto* element = block->getElement(e);
        // A missing element and one of type 0 both count as unassigned, which greys the knob's arc
        // or turns off the marker's custom colour below.
        const bool assigned = element != nullptr && element->getType() > 0;
        const auto name = gui_modules::copiedText(element != nullptr ? element->name : nullptr).toStdString();
        const auto function =
            gui_modules::copiedText(element != nullptr ? element->functionName : nullptr).toStdString();
        const auto text = app::elementDisplayName(name.c_str(), function.c_str(), assigned, app::keepStars);
        labels[(size_t) e]->setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
        // Element 0 is the encoder, so the buttons are shifted by one: element 1 uses marker 0 and
        // element 2 uses marker 1.
        if (e == 0)
            encoderKnob->arcColour = juce::Colour(assigned ? textColour : greyColour);
        else
            markers[(size_t) e - 1]->useCustomColour = assigned;
    }
    const auto* model = selection.consoleModel;
    // Only the upper button's text of blocks 2 and 3 turns grey, on the GPIO layer of a compact
    // console. Block 1 there, or block 3 with no model parameter, keeps the normal colour.
    const bool greyed =
        layer() == app::userLayers::gpio && index >= 2 && model != nullptr && model->getIndex() == modelCompact;
    labels[1]->setColour(juce::Label::textColourId, juce::Colour(greyed ? greyColour : textColour));
    encoderKnob->repaint();
    for (auto& marker : markers)
        marker->repaint();
    repaint();
}

void AssignBlock::mouseDown(const juce::MouseEvent& event)
{
    // Only the height of the click matters, not its horizontal position. A negative result means
    // that it hit no element, and the selection stays as it was.
    const int element =
        app::assign::blockElementAt(juce::roundToInt(event.position.y), layer(), encoderKnob->isVisible(),
                                    markers[0]->isVisible(), markers[1]->isVisible());
    if (element < 0)
        return;
    // The block keeps no selection of its own. Both parameters are shared by the page's blocks,
    // and paint() reads them back to decide who draws the frame.
    selection.element.setIndex(element, ncl::noForce, ncl::editorSource);
    selection.block.setIndex(index, ncl::noForce, ncl::editorSource);
    repaint();
}

void AssignBlock::paint(juce::Graphics& g)
{
    if (layer() >= app::userLayers::firstNumbered)
    {
        g.setColour(colour);
        g.fillRoundedRectangle(4.0f, 4.0f, (float) width - 8.0f, 8.0f, corner);
    }
    const int element = selection.element.getIndex();
    // The range test guards the frameTops lookup, which has three entries. A selection outside 0
    // to 2 draws no frame.
    if (selection.block.getIndex() == index && element >= 0 && element < 3)
    {
        g.setColour(juce::Colour(frameColour));
        g.drawRoundedRectangle(2.0f, (float) frameTops[element], (float) width - 4.0f, 60.0f, corner, 3.0f);
    }
}
