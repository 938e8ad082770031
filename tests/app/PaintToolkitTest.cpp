// The toolkit's painting as this project patches it: a window's pixels reach the display exactly in the display's
// own 32-bit format, a repaint under an opaque sibling in front goes no further, and nothing is painted where the
// opaque children of a sibling in front will paint over it.
#include "support/AppWindows.h"
#include "support/ComponentShot.h"
#include "support/RepaintRecorder.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace
{
using zarn::test::pumpMessagesUntil;

/** A top-level window that paints what draw() draws and counts its paints. */
struct Picture : juce::Component
{
    Picture(bool opaque, std::function<void(juce::Graphics&)> drawIn) : draw(std::move(drawIn))
    {
        // A component that is not opaque gets a semi-transparent window.
        setOpaque(opaque);
        setBounds(120, 120, 200, 120);
        addToDesktop(juce::ComponentPeer::windowIsTemporary);
        setVisible(true);
    }
    ~Picture() override { removeFromDesktop(); }

    void paint(juce::Graphics& g) override
    {
        draw(g);
        ++paints;
    }

    unsigned long windowId() const { return (unsigned long) (juce::pointer_sized_uint) getPeer()->getNativeHandle(); }

    std::function<void(juce::Graphics&)> draw;
    int paints = 0;
};

/** Blends, anti-aliased edges, a gradient and text over nothing: the pixels keep the alpha painted, none, half or
    whole. */
void drawPixelsWithAlpha(juce::Graphics& g)
{
    g.setColour(juce::Colour(0x80ff8000));
    g.fillEllipse(10.5f, 10.5f, 100.0f, 60.0f);
    g.setGradientFill(
        juce::ColourGradient(juce::Colour(0xff1ed760), 0.0f, 80.0f, juce::Colour(0x40f25056), 200.0f, 120.0f, false));
    g.fillRect(0, 80, 200, 40);
    g.setColour(juce::Colours::white);
    g.setFont(14.0f);
    g.drawText("CLIP -6 -12", 100, 20, 96, 20, juce::Justification::centred);
}

/** The same over an opaque fill: every way of painting that touches a pixel's channels. */
void drawEveryKindOfPixel(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff203040));
    drawPixelsWithAlpha(g);
}

int differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (a.size() != b.size())
        return (int) std::max(a.size(), b.size());
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}
} // namespace

TEST(PaintToolkit, AnOpaqueWindowShowsExactlyThePixelsItPaints)
{
    const zarn::test::XDisplay display;
    ASSERT_TRUE(display.isOpen());
    Picture window(true, drawEveryKindOfPixel);
    ASSERT_TRUE(pumpMessagesUntil([&] { return window.paints > 0; }));
    const auto expected = zarn::test::paintedPixels(window, window.getLocalBounds());
    int different = -1;
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            different = differences(display.readPixels(window.windowId(), 0, 0, 200, 120), expected);
            return different == 0;
        }))
        << different << " of 24000 pixels differ";
}

TEST(PaintToolkit, ASemiTransparentWindowPaintedAgainShowsWhatItPaintsNotWhatWasThereBefore)
{
    // A window whose content lets pixels through, a pop-up with rounded corners or a shadow, paints them over its back
    // buffer: the buffer is cleared where it paints, or each paint would blend into the last.
    const zarn::test::XDisplay display;
    ASSERT_TRUE(display.isOpen());
    Picture window(false, drawPixelsWithAlpha);
    const auto shown = [&] { return display.readPixels(window.windowId(), 0, 0, 200, 120); };
    // Painted once: the gradient's pixels are on the screen.
    std::vector<uint32_t> first;
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            first = shown();
            return first.size() == 24000 && (first[100 * 200 + 10] & 0xffffff) != 0;
        }));
    for (int k = 0; k < 3; ++k)
    {
        const int paints = window.paints;
        window.repaint();
        ASSERT_TRUE(pumpMessagesUntil([&] { return window.paints > paints; }));
    }
    int different = -1;
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            different = differences(shown(), first);
            return different == 0;
        }))
        << different << " of 24000 pixels differ after three more paints";
}

TEST(PaintToolkit, ARepaintThatAnOpaqueSiblingInFrontCoversWholeGoesNoFurther)
{
    // A meter at (10, 10, 20, 50) of the window, inside a strip at (0, 10, 100, 100); a page beside the strip in the
    // window, in front of it or behind.
    struct Case
    {
        const char* what;
        juce::Rectangle<int> page;
        bool opaque;
        bool visible;
        bool inFront;
        float alpha;
        bool transformed;
        bool reaches;
    };
    const Case cases[] = {
        {"an opaque page in front covers it", {0, 0, 300, 200}, true, true, true, 1.0f, false, false},
        {"... exactly", {10, 10, 20, 50}, true, true, true, 1.0f, false, false},
        {"... only in part", {0, 0, 300, 40}, true, true, true, 1.0f, false, true},
        {"the page is not opaque", {0, 0, 300, 200}, false, true, true, 1.0f, false, true},
        {"the page is hidden", {0, 0, 300, 200}, true, false, true, 1.0f, false, true},
        {"the page is behind the strip", {0, 0, 300, 200}, true, true, false, 1.0f, false, true},
        {"the page is half transparent", {0, 0, 300, 200}, true, true, true, 0.5f, false, true},
        // Its bounds say where it would stand untransformed, not where it is drawn.
        {"the page is moved away by a transform", {0, 0, 300, 200}, true, true, true, 1.0f, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        juce::Component window, strip, meter, page;
        window.setBounds(0, 0, 300, 200);
        strip.setBounds(0, 10, 100, 100);
        meter.setBounds(10, 0, 20, 50);
        page.setBounds(c.page);
        page.setOpaque(c.opaque);
        page.setVisible(c.visible);
        page.setAlpha(c.alpha);
        if (c.transformed)
            page.setTransform(juce::AffineTransform::translation(0.0f, 150.0f));
        strip.addAndMakeVisible(meter);
        window.addAndMakeVisible(strip);
        window.addChildComponent(page);
        if (!c.inFront)
            page.toBehind(&strip);
        window.setVisible(true);
        auto* recorder = new zarn::test::RepaintRecorder(window);
        window.setCachedComponentImage(recorder);
        recorder->areas.clear();

        meter.repaint();
        const std::vector<juce::Rectangle<int>> reached{{10, 10, 20, 50}};
        EXPECT_EQ(recorder->areas, c.reaches ? reached : std::vector<juce::Rectangle<int>>{});
        window.setCachedComponentImage(nullptr);
    }
}

TEST(PaintToolkit, WhatTheOpaqueChildrenOfASiblingInFrontCoverIsNotPaintedBeneathThem)
{
    // A section painting itself red, and in front of it a strip at (0, 10) that paints nothing of its own and holds a
    // blue opaque meter; the window's area (10, 10, 40, 50) painted alone, as a repaint of it paints.
    struct Case
    {
        const char* what;
        int stripWidth;
        juce::Rectangle<int> meter;
        bool meterVisible;
        float stripAlpha;
        /** Of a holder between the strip and the meter, as big as the strip. */
        float holderAlpha;
        bool stripOpaque;
        bool sectionPainted;
        int blueColumns;
    };
    const Case cases[] = {
        {"the meter covers the area", 100, {0, 0, 60, 50}, true, 1.0f, 1.0f, false, false, 40},
        {"it covers part of it", 100, {10, 0, 20, 50}, true, 1.0f, 1.0f, false, true, 20},
        {"the strip's edge cuts it short", 30, {0, 0, 60, 50}, true, 1.0f, 1.0f, false, true, 20},
        {"it is hidden", 100, {0, 0, 60, 50}, false, 1.0f, 1.0f, false, true, 0},
        {"the strip shows it half transparent", 100, {0, 0, 60, 50}, true, 0.5f, 1.0f, false, true, 0},
        {"the holder shows it half transparent", 100, {0, 0, 60, 50}, true, 1.0f, 0.5f, false, true, 0},
        {"the strip is opaque but half transparent", 100, {0, 0, 60, 50}, true, 0.5f, 1.0f, true, true, 0},
    };
    const auto red = juce::Colour(0xffff0000);
    const auto blue = juce::Colour(0xff0000ff);
    const juce::Rectangle<int> area(10, 10, 40, 50);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        struct Filled : juce::Component
        {
            explicit Filled(juce::Colour colourIn) : colour(colourIn) {}
            void paint(juce::Graphics& g) override
            {
                g.fillAll(colour);
                ++paints;
            }
            juce::Colour colour;
            int paints = 0;
        };
        juce::Component window, strip, holder;
        Filled section(red), meter(blue);
        window.setBounds(0, 0, 300, 200);
        section.setBounds(0, 0, 300, 200);
        section.setOpaque(true);
        strip.setBounds(0, 10, c.stripWidth, 100);
        strip.setAlpha(c.stripAlpha);
        strip.setOpaque(c.stripOpaque);
        holder.setBounds(strip.getLocalBounds());
        holder.setAlpha(c.holderAlpha);
        meter.setBounds(c.meter);
        meter.setOpaque(true);
        holder.addChildComponent(meter);
        meter.setVisible(c.meterVisible);
        strip.addAndMakeVisible(holder);
        window.addAndMakeVisible(section);
        window.addAndMakeVisible(strip);

        const auto picture = window.createComponentSnapshot(area);
        EXPECT_EQ(section.paints > 0, c.sectionPainted);
        // Every pixel as the strip shows it over the section: blue wherever the meter shows whole, red elsewhere,
        // and through a meter shown half transparent, both.
        const bool translucent = c.meterVisible && (c.stripAlpha < 1.0f || c.holderAlpha < 1.0f);
        int blueColumns = 0;
        int wrong = 0;
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const bool isBlue = picture.getPixelAt(x, 0) == blue;
            blueColumns += isBlue ? 1 : 0;
            for (int y = 0; y < area.getHeight(); ++y)
            {
                const auto pixel = picture.getPixelAt(x, y);
                if (translucent)
                    wrong += pixel.getRed() == 0 || pixel.getBlue() == 0 ? 1 : 0;
                else
                    wrong += pixel != (isBlue ? blue : red) ? 1 : 0;
            }
        }
        EXPECT_EQ(blueColumns, c.blueColumns);
        EXPECT_EQ(wrong, 0);
    }
}
