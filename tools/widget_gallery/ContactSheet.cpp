// Contact sheets: lays the rows out in pages, checks that each cell paints something and writes the PNG files.
#include "ContactSheet.h"

#include <cstdio>

namespace gallery
{
namespace
{
// The sheet's look: the dark editor it shows.
constexpr int headerHeight = 56;
constexpr int nameColumn = 230;
constexpr int margin = 16;
constexpr int cellGap = 18;
// Added to every cell's height in layoutRow; the caption itself takes 14 pixels starting 3 below
// the component, so it stays within these 18.
constexpr int captionHeight = 18;
constexpr int rowGap = 14;
const juce::Colour pageColour(0xff121417);
const juce::Colour headerColour(0xff1b1e23);
const juce::Colour titleColour(0xffe6e6e6);
const juce::Colour nameColour(0xfffac536);
const juce::Colour captionColour(0xff9aa3ad);
const juce::Colour ruleColour(0xff262a31);
const juce::Colour tileEdge(0xff2c3038);

struct PlacedCell
{
    // Points into the sheet's own rows, which must stay unchanged until the page is drawn.
    const Cell* cell;
    // Top left corner of the component in page coordinates; the caption goes below it.
    juce::Point<int> position;
};

struct PlacedRow
{
    const Row* row;
    int top;
    int height;
    std::vector<PlacedCell> cells;
};

/** Lays a row's cells out in lines to the right of the name column; returns the row's height. */
int layoutRow(const Row& row, int top, int pageWidth, std::vector<PlacedCell>& placed)
{
    int x = nameColumn;
    int y = top;
    int lineHeight = 0;
    for (const auto& cell : row.cells)
    {
        // A narrow component still reserves 60 pixels, the least width drawPage gives its caption.
        const int w = juce::jmax(cell.component->getWidth(), 60);
        const int h = cell.component->getHeight() + captionHeight;
        // Wraps only after at least one cell is on the line, so a cell wider than the page gets
        // placed instead of leaving an empty line. With a page width of 1000, two cells 400 wide
        // start at 230 and 648; the second would end at 1048, past 984, and moves down.
        if (x > nameColumn && x + w > pageWidth - margin)
        {
            x = nameColumn;
            y += lineHeight + cellGap;
            lineHeight = 0;
        }
        placed.push_back({&cell, {x, y}});
        x += w + cellGap;
        lineHeight = juce::jmax(lineHeight, h);
    }
    // Two lines of components 100 high give 118 + 18 + 118 = 254; a row without cells still gets
    // 24.
    return juce::jmax(y + lineHeight - top, 24);
}

/** Paints one component alone and tells whether it drew any pixel. */
bool paintsSomething(juce::Component& component)
{
    // A component without area counts as painting nothing, and no image is made for it.
    if (component.getWidth() <= 0 || component.getHeight() <= 0)
        return false;
    // Starts fully transparent, so a pixel with any alpha must come from the component.
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    {
        juce::Graphics g(image);
        component.paintEntireComponent(g, true);
    }
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour(x, y).getAlpha() != 0)
                return true;
    return false;
}

void drawPage(juce::Graphics& g, const Sheet& sheet, const SheetStyle& style, int page, int pages,
              const std::vector<PlacedRow>& rows)
{
    const int pageWidth = style.pageWidth;
    g.fillAll(pageColour);
    g.setColour(headerColour);
    g.fillRect(0, 0, pageWidth, headerHeight);
    g.setColour(titleColour);
    g.setFont(juce::Font(24.0f, juce::Font::bold));
    g.drawText(style.title + "  /  " + sheet.getName(), margin, 0, pageWidth - 200, headerHeight,
               juce::Justification::centredLeft);
    g.setColour(captionColour);
    g.setFont(juce::Font(14.0f));
    g.drawText(juce::String(page) + " / " + juce::String(pages), pageWidth - 200, 0, 200 - margin, headerHeight,
               juce::Justification::centredRight);

    for (const auto& placed : rows)
    {
        g.setColour(ruleColour);
        // The rule lies in the gap above the row: for a first row at 86 it is drawn at 78, clear
        // of the header.
        g.fillRect(margin, placed.top - rowGap / 2 - 1, pageWidth - 2 * margin, 1);
        g.setColour(nameColour);
        g.setFont(juce::Font(16.0f, juce::Font::bold));
        g.drawFittedText(placed.row->name, margin, placed.top, nameColumn - margin - 12, 40,
                         juce::Justification::topLeft, 2);

        for (const auto& item : placed.cells)
        {
            auto& component = *item.cell->component;
            const juce::Rectangle<int> bounds(
                item.position, item.position + juce::Point<int>(component.getWidth(), component.getHeight()));
            g.setColour(tileEdge);
            // One pixel larger on each side, so the edge frames the component without covering its
            // pixels.
            g.drawRect(bounds.expanded(1), 1);
            {
                // Restores origin and clip at the end of the block, as the caption below is placed
                // in page coordinates again.
                const juce::Graphics::ScopedSaveState state(g);
                g.setOrigin(item.position);
                // Must follow setOrigin, since the clip is given in the component's own
                // coordinates.
                g.reduceClipRegion(component.getLocalBounds());
                component.paintEntireComponent(g, true);
            }
            g.setColour(captionColour);
            g.setFont(juce::Font(12.0f));
            g.drawFittedText(item.cell->caption, bounds.getX(), bounds.getBottom() + 3,
                             juce::jmax(bounds.getWidth(), 60), captionHeight - 4, juce::Justification::topLeft, 1);
        }
    }
}

} // namespace

int writeSheet(const Sheet& sheet, const juce::File& folder, const SheetStyle& style)
{
    const int pageWidth = style.pageWidth;
    const int pageHeight = style.pageHeight;
    int failures = 0;
    // Starts with one empty page, so back() is valid and a sheet without rows still yields a file
    // with its header.
    std::vector<std::vector<PlacedRow>> pages(1);
    int top = headerHeight + margin + rowGap;
    for (const auto& row : sheet.getRows())
    {
        for (const auto& cell : row.cells)
        {
            // A blank cell is only counted and reported; it is still laid out and drawn with the
            // rest.
            if (!cell.mayBeBlank && !paintsSomething(*cell.component))
            {
                std::fprintf(stderr, "contact sheet: %s / %s / %s paints nothing\n", sheet.getName().toRawUTF8(),
                             row.name.toRawUTF8(), cell.caption.toRawUTF8());
                ++failures;
            }
        }

        std::vector<PlacedCell> placed;
        int height = layoutRow(row, top, pageWidth, placed);
        // A row that does not fit opens a new page, unless the current one is empty: a row taller
        // than a page would fit no better on the next.
        if (top + height > pageHeight - margin && !pages.back().empty())
        {
            pages.emplace_back();
            top = headerHeight + margin + rowGap;
            // layoutRow appends and its positions hold the old top, so the first attempt is
            // dropped before the row is laid out again.
            placed.clear();
            height = layoutRow(row, top, pageWidth, placed);
        }
        pages.back().push_back({&row, top, height, std::move(placed)});
        top += height + rowGap;
    }

    const int count = (int) pages.size();
    for (int p = 0; p < count; ++p)
    {
        // Grows beyond the page height for an oversized row: one at 86 with height 1000 needs 86 +
        // 1000 + 16 = 1102 pixels.
        juce::Image image(
            juce::Image::RGB, pageWidth,
            juce::jmax(pageHeight, pages[(size_t) p].empty()
                                       ? 0
                                       : pages[(size_t) p].back().top + pages[(size_t) p].back().height + margin),
            true);
        {
            juce::Graphics g(image);
            drawPage(g, sheet, style, p + 1, count, pages[(size_t) p]);
        }
        const auto file = folder.getChildFile(sheet.getName() + "-" + juce::String(p + 1) + ".png");
        // FileOutputStream appends to an existing file, so an earlier sheet has to go first.
        file.deleteFile();
        juce::FileOutputStream out(file);
        juce::PNGImageFormat png;
        if (!out.openedOk() || !png.writeImageToStream(image, out))
        {
            std::fprintf(stderr, "contact sheet: cannot write %s\n", file.getFullPathName().toRawUTF8());
            ++failures;
            // The remaining pages are still tried; only written files have their path printed.
            continue;
        }
        std::printf("%s\n", file.getFullPathName().toRawUTF8());
    }
    return failures;
}

void Sheet::addRow(const juce::String& widgetName, std::vector<Cell> cellsIn)
{
    // JUCE components start out invisible. Every cell needs a component here, as the pointer is
    // used unchecked.
    for (auto& cell : cellsIn)
        cell.component->setVisible(true);
    rows.push_back({widgetName, std::move(cellsIn)});
}

ncl::Cpar& Sheet::makeParameter()
{
    // Ownership goes to keep(); the caller gets only a reference and must not delete the
    // parameter.
    return keep(std::make_unique<ncl::Cpar>(nullptr));
}

} // namespace gallery
