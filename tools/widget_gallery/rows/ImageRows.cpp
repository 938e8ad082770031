// Gallery rows of the image catalogue: every manifest image, grouped by kind, drawn as the pages will see it.
#include "../Gallery.h"
#include "resources/ImageCatalogue.h"

#include <map>

namespace
{
using resources::ImageKind;
using resources::ImageManifestEntry;

constexpr int thumbWidth = 124;
constexpr int pictureHeight = 76;
constexpr int textHeight = 28;
// A kind with more images than this is split over several rows by addImageRows, so the constant
// also decides when a row name gets its part number.
constexpr int cellsPerRow = 24;

// The switch has no default, so a compiler that checks enum switches can report a newly added
// ImageKind. At run time a value without a case falls through to "?".
const char* kindName(ImageKind kind)
{
    switch (kind)
    {
        case ImageKind::mask:
            return "mask icons";
        case ImageKind::picture:
            return "pictures";
        case ImageKind::background:
            return "backgrounds";
        case ImageKind::knob:
            return "knobs";
        case ImageKind::cap:
            return "fader caps";
        case ImageKind::key:
            return "keys";
        case ImageKind::lamp:
            return "lamps";
        case ImageKind::lampLitLast:
            return "lamps (lit last)";
        case ImageKind::ladder:
            return "LED ladders";
        case ImageKind::reel:
            return "reels";
        case ImageKind::states:
            return "status cells";
        case ImageKind::digits:
            return "digit strips";
        case ImageKind::characters:
            return "character strips";
        case ImageKind::fxModelPreviews:
            return "effects model previews";
        case ImageKind::eqModelPreviews:
            return "EQ model previews";
        case ImageKind::dynModelPreviews:
            return "dynamics model previews";
    }
    return "?";
}

/** One manifest image: a few of its frames scaled into a tile, its name and geometry under them. */
class Thumb : public juce::Component
{
public:
    explicit Thumb(const ImageManifestEntry& rowIn) : row(rowIn) { setSize(thumbWidth, pictureHeight + textHeight); }

    void paint(juce::Graphics& g) override
    {
        // Drawn now and dropped: the whole manifest at once would hold hundreds of megabytes.
        const bool separate = row.layout == resources::FrameLayout::separate;
        const auto image = resources::drawManifestImage(row);
        const auto frames = shownFrames();
        const auto area = juce::Rectangle<int>(0, 0, getWidth(), pictureHeight).reduced(2);
        // Each shown frame gets an equal slot: 124 wide less 2 on either side leaves 120, so three
        // frames get 40 each and a single one gets the full 120.
        const int slotWidth = area.getWidth() / (int) frames.size();
        for (size_t i = 0; i < frames.size(); ++i)
        {
            const auto source = frameArea(frames[i]);
            const auto slot = area.withX(area.getX() + slotWidth * (int) i).withWidth(slotWidth);
            // The 1.0 cap means small frames keep their size and are not blown up. A 240 by 72
            // frame in a 40 by 72 slot gets min(1, 1/6, 1) and is drawn 40 by 12, centred.
            const float scale = juce::jmin(1.0f, juce::jmin((float) slot.getWidth() / (float) source.getWidth(),
                                                            (float) slot.getHeight() / (float) source.getHeight()));
            const auto target =
                juce::Rectangle<float>((float) source.getWidth() * scale, (float) source.getHeight() * scale)
                    .withCentre(slot.toFloat().getCentre());
            // Separate layouts are drawn frame by frame from the manifest. Otherwise the frame is
            // a clipped view of the one image drawn above, which shares its pixels and copies
            // nothing.
            const auto frame = separate ? resources::drawManifestImage(row, frames[i]) : image.getClippedImage(source);
            g.drawImage(frame, target, juce::RectanglePlacement::stretchToFit);
        }

        g.setColour(juce::Colour(0xffc8ced6));
        g.setFont(juce::Font(11.0f));
        juce::String stem(row.name);
        // The name takes 14 of the 28 text pixels and may be squeezed to 60 % width to stay on one
        // line; the geometry line below takes 12 more.
        g.drawFittedText(stem.upToLastOccurrenceOf("_png", false, false), 0, pictureHeight, getWidth(), 14,
                         juce::Justification::centredLeft, 1, 0.6f);
        g.setColour(juce::Colour(0xff7c8590));
        g.drawText(juce::String(row.width) + " x " + juce::String(row.height) +
                       (row.frames > 1 ? ", " + juce::String(row.frames) + (separate ? " pictures" : " frames")
                                       : juce::String()),
                   0, pictureHeight + 14, getWidth(), 12, juce::Justification::centredLeft);
    }

private:
    static constexpr int wholeImage = -1;

    /** Glyph strips show whole; other strips their first, middle and last frames. -1 stands for the whole image. */
    std::vector<int> shownFrames() const
    {
        if (row.kind == ImageKind::digits || row.kind == ImageKind::characters || row.frames == 1)
            return {wholeImage};
        if (row.frames <= 3)
        {
            std::vector<int> all;
            for (int k = 0; k < row.frames; ++k)
                all.push_back(k);
            return all;
        }
        // First, middle and last: eight frames give 0, 4 and 7.
        return {0, row.frames / 2, row.frames - 1};
    }

    juce::Rectangle<int> frameArea(int k) const
    {
        if (k == wholeImage)
            return {0, 0, row.width, row.height};
        return resources::frameBounds(row, k);
    }

    // Held by reference, so the manifest entry must outlive the tile, which reads it again at each
    // paint.
    const ImageManifestEntry& row;
};

void addImageRows(gallery::Sheet& sheet)
{
    // The map sorts by enumerator value, so the rows follow the order of ImageKind, while images
    // within a kind keep their manifest order.
    std::map<ImageKind, std::vector<const ImageManifestEntry*>> byKind;
    for (const auto& row : resources::getImageManifest())
        byKind[row.kind].push_back(&row);

    for (const auto& [kind, rows] : byKind)
    {
        // Rounds up: 50 images give (50 + 23) / 24 = 3 parts, and the jmin below stops the last
        // one after images 48 and 49.
        const int parts = ((int) rows.size() + cellsPerRow - 1) / cellsPerRow;
        for (int part = 0; part < parts; ++part)
        {
            std::vector<gallery::Cell> thumbs;
            for (int i = part * cellsPerRow; i < juce::jmin((int) rows.size(), (part + 1) * cellsPerRow); ++i)
                // Frame 0 of a dark lamp or an empty icon cell may be blank; the other frames show.
                thumbs.emplace_back(juce::String(), std::make_unique<Thumb>(*rows[(size_t) i]));
            juce::String name(kindName(kind));
            if (parts > 1)
                name << " (" << (part + 1) << "/" << parts << ")";
            sheet.addRow(name, std::move(thumbs));
        }
    }
}
} // namespace

// The function has internal linkage, so this registration is how the gallery reaches it.
ZARN_GALLERY_SECTION("images", 20, addImageRows);
