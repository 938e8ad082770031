// The tab pages' shared stand-in: a titled panel that keeps what it is told.
#include "library/pages/LibraryTabPage.h"

namespace
{
constexpr juce::uint32 pageColour = 0xff2b2b2b;
constexpr juce::uint32 titleColour = 0xff5f5f5f;
constexpr float titlePoints = 24.0f;
} // namespace

LibraryTabPage::LibraryTabPage(const char* titleIn, int width, int height) : title(titleIn)
{
    setSize(width, height);
}

void LibraryTabPage::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    selections.push_back({file, entry, path != nullptr ? path : ""});
}

void LibraryTabPage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(pageColour));
    g.setColour(juce::Colour(titleColour));
    g.setFont(juce::Font("Arial", titlePoints, juce::Font::bold));
    g.drawText(title, getLocalBounds(), juce::Justification::centred);
}
