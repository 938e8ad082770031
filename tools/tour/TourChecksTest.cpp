// The tour's judgement of its pictures: a blank, one-colour or repeated picture fails, a view it could not reach
// fails, and the sheets are written all the same.
#include "Tour.h"

#include <gtest/gtest.h>

namespace
{
class TourChecks : public ::testing::Test
{
protected:
    const juce::ScopedJuceInitialiser_GUI gui;

    /** A dark page with a caption and a frame, as a view looks; text varies it. */
    static juce::Image view(const juce::String& text)
    {
        juce::Image image(juce::Image::RGB, 300, 200, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colour(0xff121417));
        g.setColour(juce::Colours::white);
        g.setFont(20.0f);
        g.drawText(text, 10, 10, 280, 40, juce::Justification::centredLeft);
        g.drawRect(5, 60, 290, 130, 3);
        return image;
    }
};
} // namespace

TEST_F(TourChecks, BlankAndOneColourPicturesAreNamedAndAViewIsNot)
{
    juce::Image transparent(juce::Image::ARGB, 200, 100, true);
    juce::Image filled(juce::Image::RGB, 200, 100, true);
    filled.clear(filled.getBounds(), juce::Colours::darkgrey);
    // One pixel in a large ground is next to nothing: a view that failed to paint its content.
    juce::Image speck(juce::Image::RGB, 1000, 1000, true);
    speck.clear(speck.getBounds(), juce::Colours::black);
    speck.setPixelAt(500, 500, juce::Colours::white);

    EXPECT_EQ(tour::emptiness(juce::Image()), "blank");
    EXPECT_EQ(tour::emptiness(transparent), "blank");
    EXPECT_EQ(tour::emptiness(filled), "one colour");
    EXPECT_EQ(tour::emptiness(speck), "blank");
    EXPECT_EQ(tour::emptiness(view("HOME")), "");
}

TEST_F(TourChecks, ARepeatedPictureFailsNamingTheFirstAndDistinctOnesPass)
{
    const auto a = view("GATE");
    const auto b = view("DYNAMICS");
    EXPECT_EQ(tour::fingerprint(a), tour::fingerprint(a.createCopy()));
    EXPECT_NE(tour::fingerprint(a), tour::fingerprint(b));
    EXPECT_TRUE(tour::samePixels(a, a.createCopy()));
    EXPECT_FALSE(tour::samePixels(a, b));

    tour::Album album;
    album.add("home", "Channel 1", "2 GATE", a);
    album.add("home", "Channel 1", "3 DYNAMICS", b);
    EXPECT_TRUE(album.getFailures().empty());
    album.add("home", "Bus 1", "3 DYNAMICS", a.createCopy());
    ASSERT_EQ(album.getFailures().size(), 1u);
    EXPECT_EQ(album.getFailures()[0], "home / Bus 1 / 3 DYNAMICS: the same picture as home / Channel 1 / 2 GATE");
}

TEST_F(TourChecks, TheSheetsAreWrittenWithTheFaultyViewsAndTheRunCountsThem)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("tour", "");
    ASSERT_TRUE(folder.createDirectory());
    tour::Album album;
    album.add("pages", "Page keys", "F1 HOME", view("HOME"));
    juce::Image blank(juce::Image::RGB, 300, 200, true);
    album.add("pages", "Page keys", "F2 MIXVIEW", blank);
    album.missing("windows", "F11", "no window opened");
    album.add("popups", "Strip pop-ups", "tags", view("TAGS"));

    EXPECT_EQ(album.write(folder), 2);
    EXPECT_TRUE(folder.getChildFile("pages-1.png").existsAsFile());
    EXPECT_TRUE(folder.getChildFile("popups-1.png").existsAsFile());
    EXPECT_FALSE(folder.getChildFile("windows-1.png").existsAsFile()) << "a view never reached has no picture";
    folder.deleteRecursively();
}
