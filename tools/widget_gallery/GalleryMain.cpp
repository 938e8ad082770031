// Widget gallery: paints every registered widget in its main states into PNG contact sheets of 1400 x 1000 pixels.
//
//   widget_gallery <output folder>
//
// Exits with 1 when a widget paints nothing or a sheet cannot be written, so a widget that cannot paint fails CI.
#include "Gallery.h"
#include "gui_modules/Palette.h"

#include <algorithm>
#include <cstdio>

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
} // namespace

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
