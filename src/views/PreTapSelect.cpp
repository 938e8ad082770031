// The tap point picker of the sends view.
#include "views/PreTapSelect.h"

#include "ae/Cchannel.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

using gui_modules::Placement;
using Layout = PreTapSelect::Layout;

namespace
{
constexpr int pitch = app::tapPickerPitch;
} // namespace

// These positions are tied to the fixed coordinates in paint(). Numbers (58 + 20) and names (8 +
// 70) are both centred on x 78 of their column, where paint() puts the 4-pixel stem from 76 to 80,
// and the block captions share the 112, 28 origin of the block frames. Move one and the other has
// to follow.
constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::numberCaption, 58, 28, 40, 40, app::tapPointCount, pitch},
    {Layout::nameCaption, 8, 108, 140, 32, app::tapPointCount, pitch},
    {Layout::blockCaption, 112, 28, 60, 40, app::tapPointCount, pitch},
    // Narrower than the names so that it ends at the picker's right edge.
    {Layout::outputCaption, 1024, 108, 116, 32},
};

namespace
{
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 unselectedColour = 0xff5f5f5f;
constexpr juce::uint32 backgroundColour = 0xff2b2b2b;
constexpr float tintAlpha = 0.5f;

std::unique_ptr<gui_modules::TextLabel> makeCaption(int width, int height, const char* text)
{
    return std::make_unique<gui_modules::TextLabel>(width, height, 20.0f, juce::Colour(textColour), text,
                                                    juce::Justification::centred, juce::Font::plain);
}
} // namespace

PreTapSelect::PreTapSelect(ncl::Cpar& selectionIn)
    : selection(selectionIn),
      output(116, 32, 20.0f, juce::Colour(textColour), "[POST]", juce::Justification::centred, juce::Font::plain)
{
    // The names are the same for every channel: the first channel's list gives them.
    auto* first = strips::stripAt(0);
    // Without a first strip or its tap parameter the names stay empty, but the picker still works
    // by its numbers.
    auto* tapNames = first != nullptr ? first->ptap : nullptr;
    const auto& fixed = app::fixedTapBlockCaptions();
    for (int i = 0; i < app::tapPointCount; ++i)
    {
        numbers[(size_t) i] = makeCaption(40, 40, juce::String(i + 1).toRawUTF8());
        names[(size_t) i] = makeCaption(140, 32, tapNames != nullptr ? tapNames->getItemText(i, false) : "");
        // The blocks start with the fixed captions; setOrder() later replaces those that depend on
        // the channel's processing order.
        blocks[(size_t) i] = makeCaption(60, 40, fixed[(size_t) i]);
        for (auto* caption : {numbers[(size_t) i].get(), names[(size_t) i].get(), blocks[(size_t) i].get()})
            addAndMakeVisible(caption);
    }
    addAndMakeVisible(output);
    // The box closes at the first pick, so the point shown is the one the channel had at the opening.
    selected = juce::jlimit(0, app::tapPointCount - 1, ncl::indexOf(selectedTapPoint()));
    // The chosen number stands on a coloured disc and is black; the others stand on black discs
    // and need the light colour. Setting this once is enough because selected does not change
    // after construction.
    for (int i = 0; i < app::tapPointCount; ++i)
        numbers[(size_t) i]->setColour(juce::Label::textColourId,
                                       i == selected ? juce::Colours::black : juce::Colour(textColour));
    setSize(width, height);
}

// A block out of range or a null text is ignored and the caption keeps what it had.
void PreTapSelect::setBlockCaption(int block, const char* text)
{
    if (block >= 0 && block < app::tapPointCount && text != nullptr)
        blocks[(size_t) block]->setText(text, juce::dontSendNotification);
}

void PreTapSelect::setOrder(const char* order)
{
    const auto captions = app::tapBlockCaptions(order);
    // Blocks 1 to 4 follow the processing order. Block 0 and those from 5 on are skipped and keep
    // the captions given at construction.
    for (int block = 1; block <= 4; ++block)
        setBlockCaption(block, captions[(size_t) block]);
}

// Looked up on every call, so a press writes to the strip selected at that moment. Null if the
// selection gives no strip or the strip has no tap parameter.
ncl::Cpar* PreTapSelect::selectedTapPoint() const
{
    const auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    return strip != nullptr ? strip->ptap : nullptr;
}

void PreTapSelect::mouseDown(const juce::MouseEvent& event)
{
    const int point = app::tapPointAtPickerPress(event.x, event.y);
    // A press that hits no tap point leaves the picker open.
    if (point < 0)
        return;
    if (auto* tap = selectedTapPoint())
        tap->setIndex(point, ncl::noForce, ncl::editorSource);
    // Runs even if there was no parameter to write, so a press on a tap point closes the picker in
    // either case.
    close();
}

void PreTapSelect::close()
{
    // The picker is the content of a modal box, so it is the parent whose modal state ends, with
    // result 0. Without a parent this does nothing.
    if (auto* box = getParentComponent())
        box->exitModalState(0);
}

// For the three repeated rows n must lie within 0 to tapPointCount - 1, which the counts in the
// placement table give; the output caption ignores n.
juce::Component* PreTapSelect::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::numberCaption:
            return numbers[(size_t) n].get();
        case Layout::nameCaption:
            return names[(size_t) n].get();
        case Layout::blockCaption:
            return blocks[(size_t) n].get();
        case Layout::outputCaption:
            return &output;
        default:
            return nullptr;
    }
}

void PreTapSelect::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void PreTapSelect::paint(juce::Graphics& g)
{
    const juce::Colour text(textColour);
    g.fillAll(juce::Colour(backgroundColour));
    g.setColour(text);
    // The chain line is 4 pixels high from y 46, so its centre, 48, is also that of the number and
    // block captions (28 + 20). The end bar, y 38 to 58, is centred on the same row.
    g.fillRect(38, 46, 1054, 4);
    g.fillRect(1092, 38, 4, 20);
    g.drawImageAt(resources::getImage("sendTapStartDotX4Y4_png"), 34, 44, true);

    const auto tint = juce::Colour(app::postFaderTapPointColour).withAlpha(tintAlpha);
    for (int i = 0; i < app::tapPointCount; ++i)
    {
        // The opaque black hides the chain line inside the block. The tint is half transparent and
        // needs this black beneath it, or the line would show through.
        g.setColour(juce::Colours::black);
        g.fillRect(113 + pitch * i, 29, 58, 38);
        if (app::isTintedTapBlock(i))
        {
            g.setColour(tint);
            g.fillRect(113 + pitch * i, 29, 58, 38);
        }
        g.setColour(text);
        g.drawRoundedRectangle((float) (112 + pitch * i), 28.0f, 60.0f, 40.0f, 2.0f, 2.0f);
    }

    // The images serve as masks: the last argument of drawImageAt() fills their alpha channel with
    // the current colour. That is why a setColour() precedes each draw below and why one disc
    // image serves all tap points.
    const auto disc = resources::getImage("sendTapDiscX16Y16_png");
    const auto ring = resources::getImage("sendTapRingX16Y16_png");
    const auto dot = resources::getImage("sendTapDotX4Y4_png");
    for (int i = 0; i < app::tapPointCount; ++i)
    {
        const bool chosen = i == selected;
        const juce::Colour c(chosen ? textColour : unselectedColour);
        g.setColour(c);
        // The stem runs from y 48 to 96 and is drawn first, so that the disc covers its upper end
        // and the dot at y 92 its lower one.
        g.fillRect(76 + pitch * i, 48, 4, 48);
        if (chosen)
        {
            g.setColour(juce::Colour(app::tapPointColour(i)));
            g.drawImageAt(disc, 62 + pitch * i, 32, true);
        }
        else
        {
            // An unchosen point gets a black disc, which hides the chain line behind the number,
            // and then a ring in the light text colour.
            g.setColour(juce::Colours::black);
            g.drawImageAt(disc, 62 + pitch * i, 32, true);
            g.setColour(text);
            g.drawImageAt(ring, 62 + pitch * i, 32, true);
        }
        // The disc and ring changed the colour, so the stem's colour is set again for the dot.
        g.setColour(c);
        g.drawImageAt(dot, 74 + pitch * i, 92, true);
    }
}
