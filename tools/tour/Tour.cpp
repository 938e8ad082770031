/*
 * Collects pictures of user interface views, notes the ones that look wrong and lays the kept ones
 * out on contact sheets, one sheet per area. A component is rendered by take and passed to add,
 * which checks the picture for emptiness and for an identical earlier one before storing it.
 * Problems from both, and those reported through missing, gather in one failure list. Calling
 * write comes last: it turns the stored views into sheets and returns the file failures plus the
 * length of that list.
 */
#include "Tour.h"

#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

namespace tour
{
namespace
{
/** A view at most this share of whose pixels differ from its commonest colour shows next to nothing. */
constexpr double blankShare = 0.001;

// Pages of room for two main windows side by side.
constexpr int sheetWidth = 3100;
constexpr int sheetHeight = 2200;
// What the sheet takes beside and around the cells (ContactSheet.cpp), to split long rows into pages.
constexpr int sheetNameColumn = 230;
constexpr int sheetMargin = 16;
// Counted once per column and twice per line of cells in cellsPerPage.
constexpr int sheetGap = 18;
constexpr int sheetHeader = 120;
} // namespace

// Returns the reason a picture counts as empty, or an empty string when it shows enough.
juce::String emptiness(const juce::Image& image)
{
    if (!image.isValid() || image.getWidth() == 0 || image.getHeight() == 0)
        return "blank";
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    std::map<juce::uint32, int> counts;
    bool anyVisible = false;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto colour = pixels.getPixelColour(x, y);
            anyVisible = anyVisible || colour.getAlpha() != 0;
            ++counts[colour.getARGB()];
        }
    // Tested before the single-colour case, so a fully transparent picture is reported as blank.
    if (!anyVisible)
        return "blank";
    if (counts.size() == 1)
        return "one colour";
    int commonest = 0;
    for (const auto& [colour, count] : counts)
        commonest = juce::jmax(commonest, count);
    const double total = (double) image.getWidth() * image.getHeight();
    // With 1,000,000 pixels, 1,000 that differ from the commonest colour give 0.001 and still
    // count as blank; 1,001 pass.
    return (total - commonest) / total <= blankShare ? "blank" : "";
}

// Equal pictures get equal values, but different ones may collide, so add confirms a match with
// samePixels.
juce::uint64 fingerprint(const juce::Image& image)
{
    // FNV-1a over the size and the pixels' colours.
    juce::uint64 hash = 14695981039346656037ull;
    const auto mix = [&hash](juce::uint32 word)
    {
        for (int b = 0; b < 4; ++b)
        {
            hash ^= (word >> (8 * b)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    // With the size mixed in, a 2 by 3 and a 3 by 2 picture of one colour feed different input to
    // the hash.
    mix((juce::uint32) image.getWidth());
    mix((juce::uint32) image.getHeight());
    if (!image.isValid())
        return hash;
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            mix(pixels.getPixelColour(x, y).getARGB());
    return hash;
}

bool samePixels(const juce::Image& a, const juce::Image& b)
{
    // Equal bounds also keep the loop below, which runs over a's size, inside b.
    if (a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData pa(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pb(b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (pa.getPixelColour(x, y) != pb.getPixelColour(x, y))
                return false;
    return true;
}

void Album::take(const juce::String& area, const juce::String& row, const juce::String& caption,
                 juce::Component& component)
{
    // isShowing is also false when a parent is hidden, so a view on a hidden page is recorded as
    // missing instead of being rendered.
    if (component.getWidth() <= 0 || component.getHeight() <= 0 || !component.isShowing())
    {
        missing(area, row + " / " + caption, "not shown");
        return;
    }
    add(area, row, caption, component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f));
}

void Album::add(const juce::String& area, const juce::String& row, const juce::String& caption, juce::Image image)
{
    const auto name = area + " / " + row + " / " + caption;
    // Counted even when nothing is kept; without keeping, the checks and the storing below are
    // skipped.
    ++taken;
    if (!keeping)
        return;
    const auto empty = emptiness(image);
    // An empty view is noted but still stored, so it appears on the sheet too.
    if (empty.isNotEmpty())
        failures.push_back(name + ": " + empty);
    const auto print = fingerprint(image);
    const auto [first, last] = byFingerprint.equal_range(print);
    for (auto it = first; it != last; ++it)
    {
        const auto& other = views[it->second];
        if (samePixels(other.image, image))
        {
            failures.push_back(name + ": the same picture as " + other.area + " / " + other.row + " / " +
                               other.caption);
            // One match is enough: a third copy of a picture adds one failure, not two.
            break;
        }
    }
    // views.size() is the index the new view is about to get, so this must run before the
    // push_back below.
    byFingerprint.emplace(print, views.size());
    // Areas keep the order of their first view, which is also the order in which write produces
    // the sheets.
    if (std::find(areas.begin(), areas.end(), area) == areas.end())
        areas.push_back(area);
    views.push_back({area, row, caption, std::move(image)});
    std::printf("tour: %s\n", name.toRawUTF8());
}

void Album::missing(const juce::String& area, const juce::String& caption, const juce::String& reason)
{
    failures.push_back(area + " / " + caption + ": " + reason);
}

// Sizes the grid by the row's widest and highest view, so each of its pictures fits a cell.
size_t Album::cellsPerPage(const juce::String& area, const juce::String& row) const
{
    int width = 1;
    int height = 1;
    for (const auto& view : views)
        if (view.area == area && view.row == row)
        {
            width = juce::jmax(width, view.image.getWidth());
            height = juce::jmax(height, view.image.getHeight());
        }
    // Views of 1000 by 800 give 2854 / 1018 = 2 columns and 2080 / 836 = 2 lines, so 4 cells; a
    // view larger than the page still gets one.
    const int columns = juce::jmax(1, (sheetWidth - sheetNameColumn - sheetMargin) / (width + sheetGap));
    const int lines = juce::jmax(1, (sheetHeight - sheetHeader) / (height + 2 * sheetGap));
    return (size_t) (columns * lines);
}

int Album::write(const juce::File& folder)
{
    int fileFailures = 0;
    const gallery::SheetStyle style{"ZARN-Edit tour", sheetWidth, sheetHeight};
    for (const auto& area : areas)
    {
        gallery::Sheet sheet(area);
        juce::String rowName;
        std::vector<gallery::Cell> cells;
        const auto flush = [&]
        {
            if (!cells.empty())
                sheet.addRow(rowName, std::move(cells));
            // Brings the moved-from vector back to a known empty state before it is filled again.
            cells.clear();
        };
        size_t perChunk = 0;
        for (const auto& view : views)
        {
            if (view.area != area)
                continue;
            if (view.row != rowName)
            {
                // Must run before rowName changes, because flush files the collected cells under
                // the old name.
                flush();
                perChunk = cellsPerPage(area, view.row);
            }
            else if (cells.size() >= perChunk)
                flush();
            rowName = view.row;
            auto picture = std::make_unique<juce::ImageComponent>();
            picture->setImage(view.image, juce::RectanglePlacement::doNotResize);
            picture->setSize(view.image.getWidth(), view.image.getHeight());
            // The pictures' own emptiness is judged above; the sheet shows them whatever they hold.
            cells.emplace_back(view.caption, std::move(picture), true);
        }
        // The last chunk has no following view to trigger its flush.
        flush();
        fileFailures += gallery::writeSheet(sheet, folder, style);
    }
    return fileFailures + (int) failures.size();
}
} // namespace tour
