// The main window painted in small pieces, as the meters repaint it many times a second, looks as painted whole: no
// piece leaves out a drawing that reaches it, and no component that claims to fill itself leaves a pixel to those
// behind it.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/MainComponent.h"
#include "app/TopView.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "models/dynamics/Cdynamics.h"
#include "shell/PageTable.h"
#include "support/ConnectedScope.h"
#include "support/EditorWindowRig.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpPostedMessages;

/** Levels from the loudest down and gain reductions across the strips, with the hold flags they bring, shown. */
void lightEveryMeter()
{
    for (int s = 0; s < CaudioEngine::stripCount; ++s)
    {
        auto* strip = audioEngine->strips[s];
        const int level = -256 * (s % 40);
        strip->setMeters(level, level - 700, 0);
        strip->setMeters(level - 300, level, 1);
        if (strip->dynamics != nullptr)
        {
            strip->dynamics->setGainReduction(0.1f * (float) (s % 8));
            strip->dynamics->getOn().setIndex(s % 2);
        }
    }
    for (int k = 0; k < 2; ++k)
    {
        audioEngine->meterTrigger->notifyChange();
        pumpPostedMessages();
    }
}

/**
    How many pixels of area differ between the two images by more than the renderer's own rounding: a shape or a
    glyph cut by a piece's edge may come out a step lighter or darker near it, while a drawing left out, or a pixel
    no component painted, differs by far more.
*/
int differences(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    constexpr int rounding = 2;
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.getPixelAt(x, y);
            const auto q = b.getPixelAt(x, y);
            const int most = std::max({std::abs(p.getRed() - q.getRed()), std::abs(p.getGreen() - q.getGreen()),
                                       std::abs(p.getBlue() - q.getBlue())});
            n += most > rounding ? 1 : 0;
        }
    return n;
}

/** Copies the area's pixels from one image to another of the same size and format, as they are. */
void copyArea(const juce::Image& from, juce::Image& to, juce::Rectangle<int> area)
{
    // Reading needs a handle that is not const; it shares the pixels.
    juce::Image readable = from;
    const juce::Image::BitmapData source(readable, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                         juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData target(to, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                   juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
        std::memcpy(target.getLinePointer(y), source.getLinePointer(y),
                    (size_t) (area.getWidth() * source.pixelStride));
}
} // namespace

class PaintInPieces : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};

TEST_F(PaintInPieces, TheMixerAndTheMeterBridgePaintedInPiecesLookAsPaintedWhole)
{
    const zarn::test::ConnectedScope connected;
    zarn::test::EditorWindowRig rig;
    auto& main = rig.main();
    for (const int page : {app::mixviewPage, app::metersPage})
    {
        SCOPED_TRACE(page);
        CcontrolEngine::getLocal()->pageIndex->setInt(page, ncl::noForce, ncl::editorSource);
        pumpPostedMessages();
        lightEveryMeter();
        const auto whole = main.createComponentSnapshot(main.getLocalBounds());

        // Pieces of two odd sizes, so that their edges fall everywhere on the window's components; none on the top
        // bar, whose clock moves on while the pieces are painted.
        auto& topView = main.getChannelSection().getTopView();
        const auto topBar = main.getLocalArea(&topView, topView.getLocalBounds());
        auto painted = whole.createCopy();
        int piecesWrong = 0;
        for (const auto size : {juce::Point<int>(61, 47), juce::Point<int>(23, 19)})
            for (int y = 0; y < whole.getHeight(); y += size.y)
                for (int x = 0; x < whole.getWidth(); x += size.x)
                {
                    const auto piece = juce::Rectangle<int>(x, y, size.x, size.y).getIntersection(whole.getBounds());
                    if (piece.intersects(topBar))
                        continue;
                    {
                        juce::Graphics g(painted);
                        // What no component paints stays this colour.
                        g.setColour(juce::Colour(0xffff00ff));
                        g.fillRect(piece);
                        g.reduceClipRegion(piece);
                        main.paintEntireComponent(g, true);
                    }
                    // The piece's own edge is where the rounding differs most.
                    const int wrong = differences(painted, whole, piece.reduced(1));
                    // Back as painted whole for the next piece: a copy of the whole window for each would cost far
                    // more than painting the piece.
                    copyArea(whole, painted, piece);
                    if (wrong > 0 && ++piecesWrong <= 5)
                        ADD_FAILURE() << wrong << " pixels differ in " << piece.toString();
                }
        EXPECT_EQ(piecesWrong, 0);
    }
}
