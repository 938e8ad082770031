// Gallery rows of the text widgets: labels, bound text boxes, the pop-up value editor and the segment text.
#include "../Gallery.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Text13Segment.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/ValueEditor.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::paletteColour;

/** A call-out box holding a value editor, inside a parent of its own so that nothing goes on the desktop. */
class CalloutPreview : public juce::Component
{
public:
    // The call-out box is given this component as its parent, so it becomes a child here and is
    // painted along with the gallery cell.
    explicit CalloutPreview(ncl::Cpar* par)
    {
        // The size has to be set before the box is made: the CallOutBox constructor places itself
        // within its parent's bounds at that moment, and an unsized parent would leave it no room.
        setSize(160, 96);
        auto editor = std::make_unique<gui_modules::Textbox>(gui_modules::valueEditorWidth,
                                                             gui_modules::valueEditorHeight, nullptr);
        editor->bindForEditing(par);
        editor->popupEditor = true;
        // The target area covers y 80 to 96, the bottom edge of the 96 high parent, and x 60 to
        // 100, its middle. That leaves no space below the target, and the box has the 80 pixels
        // above it to fit in.
        box = std::make_unique<juce::CallOutBox>(*editor, juce::Rectangle<int>(60, 80, 40, 16), this);
        // The box refers to the editor without owning it. Moving the unique_ptr hands over
        // ownership but leaves the object at its address, so that reference stays valid.
        content = std::move(editor);
    }

private:
    // Keep this declared before the box: members are destroyed in reverse order, so the box goes
    // first, while the editor it refers to still exists.
    std::unique_ptr<gui_modules::Textbox> content;
    std::unique_ptr<juce::CallOutBox> box;
};

void addTextRows(gallery::Sheet& sheet)
{
    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto grey8 = paletteColour(gui_modules::grey8);
    sheet.addRow(
        "TextLabel",
        gallery::cells(
            gallery::Cell("18 plain, centred",
                          std::make_unique<gui_modules::TextLabel>(140, 28, 18.0f, grey6, "LO CUT",
                                                                   juce::Justification::centred, juce::Font::plain)),
            gallery::Cell("24 bold, left",
                          std::make_unique<gui_modules::TextLabel>(160, 32, 24.0f, grey8, "CH 01",
                                                                   juce::Justification::centredLeft, juce::Font::bold)),
            gallery::Cell("12 plain, right", std::make_unique<gui_modules::TextLabel>(
                                                 120, 20, 12.0f, paletteColour(gui_modules::paletteAmber), "-12.5 dB",
                                                 juce::Justification::centredRight, juce::Font::plain)),
            gallery::Cell("16 bold, cyan", std::make_unique<gui_modules::TextLabel>(
                                               140, 24, 16.0f, paletteColour(gui_modules::paletteCyan), "GAIN",
                                               juce::Justification::centred, juce::Font::bold))));

    // Both parameters come from the sheet instead of being locals, because the widgets receive
    // their addresses and are still in use after this function returns. The Textbox row and the
    // value editor row share them.
    auto& level = sheet.makeParameter();
    level.defineLevel("lvl", "LEVEL", 0);
    level.setValue(-6.0f);
    auto& frequency = sheet.makeParameter();
    frequency.defineLog("f", "FREQ", ncl::unitHz, 20.0f, 20000.0f, 201, "%.0f");
    frequency.setValue(1000.0f);

    // Made without a parameter and then bound through bindForEditing, unlike the read-only box
    // below, which gets its parameter in the constructor.
    auto editable = std::make_unique<gui_modules::Textbox>(140, 32, nullptr);
    editable->bindForEditing(&frequency);
    sheet.addRow(
        "Textbox",
        gallery::cells(gallery::Cell("level, read-only", std::make_unique<gui_modules::Textbox>(140, 32, &level)),
                       gallery::Cell("frequency, editable", std::move(editable)),
                       gallery::Cell("unbound", std::make_unique<gui_modules::Textbox>(140, 32, nullptr))));

    sheet.addRow("value editor (72 x 28 in a call-out box)",
                 gallery::cells(gallery::Cell("level", std::make_unique<CalloutPreview>(&level)),
                                gallery::Cell("frequency", std::make_unique<CalloutPreview>(&frequency))));

    // The glyph table of the segment text, cut from the character strip in glyph order.
    auto& glyphs = sheet.keep(std::make_unique<std::vector<juce::Image>>());
    const char* strip = "Reverb_13Segments_42X7Y8H14_png";
    // The frame number k is also the glyph's position in the table, so the order of the frames
    // must match fullGlyphSet.
    for (int k = 0; k < gui_modules::Text13Segment::fullGlyphCount; ++k)
        glyphs.push_back(resources::getFrame(strip, k));

    // Call this only once the table is filled: it passes on the vector's raw data pointer, which a
    // later push_back could invalidate by reallocating. The sheet keeps the vector, so the pointer
    // outlasts this function.
    auto segmentText = [&](const char* text)
    {
        auto component = std::make_unique<gui_modules::Text13Segment>(232, 40, glyphs.data(), text,
                                                                      gui_modules::Text13Segment::fullGlyphSet);
        return component;
    };
    sheet.addRow("Text13Segment", gallery::cells(gallery::Cell("full set", segmentText("GATED REVERB")),
                                                 gallery::Cell("digits, point and %", segmentText("12.5 %"))));
}
} // namespace

ZARN_GALLERY_SECTION("text", 20, addTextRows);
