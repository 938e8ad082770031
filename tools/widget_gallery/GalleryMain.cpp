// Widget gallery: paints every registered widget in its main states into PNG contact sheets of 1400 x 1000 pixels.
//
//   widget_gallery <output folder>
//
// Exits with 1 when a widget paints nothing or a sheet cannot be written, so a widget that cannot paint fails CI.
#include "Gallery.h"
#include "gui_modules/Palette.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace gallery
{
namespace
{
struct Section
{
    juce::String sheet;
    int order;
    SectionBuilder build;
};

std::vector<Section>& sections()
{
    static std::vector<Section> list;
    return list;
}

// The sheet's look: the dark editor it shows.
constexpr int pageWidth = 1400;
constexpr int pageHeight = 1000;
constexpr int headerHeight = 56;
constexpr int nameColumn = 230;
constexpr int margin = 16;
constexpr int cellGap = 18;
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
    const Cell* cell;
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
int layoutRow(const Row& row, int top, std::vector<PlacedCell>& placed)
{
    int x = nameColumn;
    int y = top;
    int lineHeight = 0;
    for (const auto& cell : row.cells)
    {
        const int w = juce::jmax(cell.component->getWidth(), 60);
        const int h = cell.component->getHeight() + captionHeight;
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
    return juce::jmax(y + lineHeight - top, 24);
}

/** Paints one component alone and tells whether it drew any pixel. */
bool paintsSomething(juce::Component& component)
{
    if (component.getWidth() <= 0 || component.getHeight() <= 0)
        return false;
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

void drawPage(juce::Graphics& g, const Sheet& sheet, int page, int pages, const std::vector<PlacedRow>& rows)
{
    g.fillAll(pageColour);
    g.setColour(headerColour);
    g.fillRect(0, 0, pageWidth, headerHeight);
    g.setColour(titleColour);
    g.setFont(juce::Font(24.0f, juce::Font::bold));
    g.drawText("ZARN-Edit widget gallery  /  " + sheet.getName(), margin, 0, pageWidth - 200, headerHeight,
               juce::Justification::centredLeft);
    g.setColour(captionColour);
    g.setFont(juce::Font(14.0f));
    g.drawText(juce::String(page) + " / " + juce::String(pages), pageWidth - 200, 0, 200 - margin, headerHeight,
               juce::Justification::centredRight);

    for (const auto& placed : rows)
    {
        g.setColour(ruleColour);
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
            g.drawRect(bounds.expanded(1), 1);
            {
                const juce::Graphics::ScopedSaveState state(g);
                g.setOrigin(item.position);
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

/** Writes the sheet's pages; returns the number of failures (blank widgets, files not written). */
int writeSheet(const Sheet& sheet, const juce::File& folder)
{
    int failures = 0;
    std::vector<std::vector<PlacedRow>> pages(1);
    int top = headerHeight + margin + rowGap;
    for (const auto& row : sheet.getRows())
    {
        for (const auto& cell : row.cells)
        {
            if (!cell.mayBeBlank && !paintsSomething(*cell.component))
            {
                std::fprintf(stderr, "widget_gallery: %s / %s / %s paints nothing\n", sheet.getName().toRawUTF8(),
                             row.name.toRawUTF8(), cell.caption.toRawUTF8());
                ++failures;
            }
        }

        std::vector<PlacedCell> placed;
        int height = layoutRow(row, top, placed);
        if (top + height > pageHeight - margin && !pages.back().empty())
        {
            pages.emplace_back();
            top = headerHeight + margin + rowGap;
            placed.clear();
            height = layoutRow(row, top, placed);
        }
        pages.back().push_back({&row, top, height, std::move(placed)});
        top += height + rowGap;
    }

    const int count = (int) pages.size();
    for (int p = 0; p < count; ++p)
    {
        juce::Image image(
            juce::Image::RGB, pageWidth,
            juce::jmax(pageHeight, pages[(size_t) p].empty()
                                       ? 0
                                       : pages[(size_t) p].back().top + pages[(size_t) p].back().height + margin),
            true);
        {
            juce::Graphics g(image);
            drawPage(g, sheet, p + 1, count, pages[(size_t) p]);
        }
        const auto file = folder.getChildFile(sheet.getName() + "-" + juce::String(p + 1) + ".png");
        file.deleteFile();
        juce::FileOutputStream out(file);
        juce::PNGImageFormat png;
        if (!out.openedOk() || !png.writeImageToStream(image, out))
        {
            std::fprintf(stderr, "widget_gallery: cannot write %s\n", file.getFullPathName().toRawUTF8());
            ++failures;
            continue;
        }
        std::printf("%s\n", file.getFullPathName().toRawUTF8());
    }
    return failures;
}
} // namespace

void Sheet::addRow(const juce::String& widgetName, std::vector<Cell> cellsIn)
{
    for (auto& cell : cellsIn)
        cell.component->setVisible(true);
    rows.push_back({widgetName, std::move(cellsIn)});
}

ncl::Cpar& Sheet::makeParameter()
{
    return keep(std::make_unique<ncl::Cpar>(nullptr));
}

bool registerSection(const char* sheetName, int order, SectionBuilder build)
{
    sections().push_back({sheetName, order, build});
    return true;
}
} // namespace gallery

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: widget_gallery <output folder>\n");
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI gui;
    // As at start-up: the palette exists before any widget is built.
    gui_modules::setPaletteGamma(1.0f);

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(argv[1]));
    if (!folder.createDirectory())
    {
        std::fprintf(stderr, "widget_gallery: cannot create %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }

    auto list = gallery::sections();
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b)
                     { return a.sheet != b.sheet ? a.sheet < b.sheet : a.order < b.order; });

    int failures = 0;
    for (size_t i = 0; i < list.size();)
    {
        gallery::Sheet sheet(list[i].sheet);
        for (; i < list.size() && list[i].sheet == sheet.getName(); ++i)
            list[i].build(sheet);
        failures += gallery::writeSheet(sheet, folder);
    }
    return failures == 0 ? 0 : 1;
}
