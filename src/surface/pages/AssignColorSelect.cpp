// The colour pop-up of the assignment pages.
#include "surface/pages/AssignColorSelect.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"
#include "shell/SourceEditRules.h"

namespace
{
using gui_modules::Placement;

// Keys the rows of placements. The lambda in the constructor turns each value back into the
// component it stands for, so a new row needs a case there too.
enum Child : int
{
    titleChild,
    closeChild,
    lightChild,
    swatchChild
};

constexpr int swatchSize = 72;
// The swatches have no rows here: the constructor puts them on a grid of their own below the 64
// pixel title.
constexpr Placement placements[] = {
    {titleChild, 0, 0, AssignColorSelect::width, 64},
    {closeChild, 120, 14, 112, 36, 1, 0, 0, Placement::fromRight},
    {lightChild, 12, 8, 120, 48},
};

constexpr int colourTag = 0;
constexpr juce::uint32 textColour = 0xffcbcbcb;
constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr float corner = 3.0f;
// Six swatches of 72 make 432 pixels, and a margin of 12 on either side gives the width of 456.
// The 18 swatches fill three rows, from y 80 to 296, inside the height of 304.
constexpr int swatchesPerRow = 6;
} // namespace

AssignColorframe::AssignColorframe(int w, int h, int index, AssignColorSelect& ownerIn)
    : colourIndex(index), owner(ownerIn)
{
    setSize(w, h);
}

// Compares with the live parameter and keeps no state of its own. Without a colour parameter the
// owner answers -1, which matches no colour index, so no swatch is framed.
bool AssignColorframe::isFramed() const
{
    return owner.selectedIndex() == colourIndex;
}

void AssignColorframe::paint(juce::Graphics& g)
{
    const auto inner = juce::Rectangle<int>(4, 4, getWidth() - 8, getHeight() - 8);
    g.setColour(gui_modules::channelColour(colourIndex));
    g.fillRect(inner);
    if (!isFramed())
        return;
    g.setColour(juce::Colour(AssignColorSelect::frameColour));
    // The 3 pixel stroke is centred on its path, so the inset of 1.5 keeps it inside the
    // component. It covers pixels 0 to 3 and leaves a gap of 1 before the colour field at 4.
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.5f), corner, 3.0f);
    g.setColour(juce::Colours::black);
    g.drawRect(inner, 2);
}

// Just writes the parameter. The repaint that moves the frame comes from the binding made in bind,
// so a click and a change from elsewhere take the same path.
void AssignColorframe::mouseDown(const juce::MouseEvent&)
{
    if (auto* par = owner.getColour())
        par->setIndex(colourIndex, ncl::noForce, ncl::editorSource);
}

AssignColorSelect::AssignColorSelect()
    : title(width, 64, 24.0f, juce::Colour(textColour), "COLOR", juce::Justification::centred, 0)
{
    close = std::make_unique<gui_modules::IconButton>(
        112, 36, resources::getImage("doneButtonX16Y16_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(textColour), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(textColour));
    close->captionOnColour = juce::Colour(textColour);
    close->caption.setColour(juce::Label::textColourId, juce::Colour(textColour));
    light = std::make_unique<gui_modules::IconButton>(
        120, 48, resources::getImage("chnlightX24Y24_png"), " LIGHT", gui_modules::IconButton::captionBesideSquare,
        gui_modules::paletteColour(gui_modules::paletteAmber), juce::Colour(gui_modules::IconButton::noBackground),
        gui_modules::paletteColour(gui_modules::grey5));
    addAndMakeVisible(title);
    addAndMakeVisible(*close);
    addAndMakeVisible(*light);
    // Only CLOSE needs a listener. The light key works through the parameter that bind gives it.
    close->addListener(this);
    const auto& order = source_edit::swatchOrder;
    for (int i = 0; i < swatchCount; ++i)
    {
        // The order table maps a position to a colour index, so swatch(i) finds a swatch by its
        // place on the grid, not by its colour index.
        swatches[(size_t) i] = std::make_unique<AssignColorframe>(swatchSize, swatchSize, order[(size_t) i], *this);
        // Fills row by row. Position 8 is column 2 of row 1: x = 2 * 72 + 12 = 156 and y = 72 + 80
        // = 152.
        swatches[(size_t) i]->setTopLeftPosition((i % swatchesPerRow) * swatchSize + 12,
                                                 (i / swatchesPerRow) * swatchSize + 80);
        addAndMakeVisible(*swatches[(size_t) i]);
    }
    // The size is passed in as constants because the component has not been given its own size
    // yet.
    gui_modules::place(placements, width, height,
                       [this](int child, int) -> juce::Component*
                       {
                           switch (child)
                           {
                               case titleChild:
                                   return &title;
                               case closeChild:
                                   return close.get();
                               case lightChild:
                                   return light.get();
                               default:
                                   return nullptr;
                           }
                       });
    setSize(width, height);
}

// Unbinds first, so that no parameter change can call repaint on a half destroyed pop-up. The
// parameters are not owned here, so the light key lets go of its one as well.
AssignColorSelect::~AssignColorSelect()
{
    bindings.unbindAll();
    close->removeListener(this);
    light->setParameter(nullptr);
}

void AssignColorSelect::bind(ncl::Cpar* colourIn, ncl::Cpar* lightIn)
{
    // Stored before anything is repainted, because the swatches read it through selectedIndex when
    // they paint.
    colour = colourIn;
    if (colour != nullptr)
        bindings.bindQuietly(colourTag, colour, [this] { repaint(); });
    else
        bindings.unbind(colourTag);
    light->setParameter(lightIn);
    // Shows the frame for the new parameter at once, or clears it after a null, without waiting
    // for a change to arrive.
    repaint();
}

int AssignColorSelect::selectedIndex() const
{
    return colour != nullptr ? colour->getIndex() : -1;
}

void AssignColorSelect::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    // The panel drawn next has rounded corners; this black is what shows outside them.
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(panel));
    g.fillRoundedRectangle(bounds, corner);
    g.setColour(juce::Colours::black);
    g.fillRect(0, 64, width, 4);
    g.setColour(juce::Colour(panel));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, 64.0f, corner);
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(8.0f, 76.0f, 440.0f, 152.0f, corner);
}

void AssignColorSelect::buttonClicked(juce::Button* button)
{
    if (button != close.get())
        return;
    // Searches all ancestors, since the box need not be the direct parent. Without a call-out box
    // the direct parent's modal state is ended instead, and without a parent nothing happens.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->exitModalState(0);
    else if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}
