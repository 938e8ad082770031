// The reels: a frame counter stepped on the tick while the card runs.
#include "recorder/VirtuellMTR.h"

#include "ae/Ccards.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/SdRecorderRules.h"

namespace
{
constexpr int tickTag = 1;
constexpr int stateTag = 2;
constexpr const char* reelPictures[] = {"frame1_png", "frame2_png", "frame3_png", "frame4_png"};
} // namespace

VirtuellMTR::VirtuellMTR(int width, int height, int cardIn, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn)
{
    setSize(width, height);
    bindState();
}

VirtuellMTR::~VirtuellMTR()
{
    bindings.unbindAll();
}

void VirtuellMTR::setCard(int cardIn)
{
    card = cardIn;
    bindState();
    repaint();
}

void VirtuellMTR::bindState()
{
    bindings.bind(stateTag, &nodes.cards.stat(card).state, [this] { followState(); });
}

void VirtuellMTR::followState()
{
    // The tick is heard only while the reels turn: standing, they have nothing to do on it, shown or not.
    if (!sdrec::reelsTurn(nodes.cards.stat(card).state.getIndex()))
        bindings.unbind(tickTag);
    else if (bindings.nodeOf(tickTag) == nullptr)
        bindings.bindQuietly(tickTag, nodes.tick, [this] { step(); });
}

void VirtuellMTR::step()
{
    if (!sdrec::reelsTurn(nodes.cards.stat(card).state.getIndex()))
        return;
    ++counter;
    repaint();
}

void VirtuellMTR::paint(juce::Graphics& g)
{
    g.setColour(gui_modules::paletteColour(gui_modules::grey8));
    g.drawImageAt(resources::getImage(reelPictures[sdrec::reelFrame(counter)]), 0, 0, true);
}
