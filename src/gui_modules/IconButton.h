// The editor's most used key: a picture, optionally with a caption beside or below it, in one of several layouts.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    A picture key, bound (valueIndex -1: it shows and cycles the on state) or unbound (its owner listens to the
    clicks). The style (Style) decides where caption and picture go:

        style                       caption                               iconArea with caption   outline while off
        0  captionBesideSquare      left, beside a square picture         (1, 1, h-2, h-2)        rounded
        1  captionBelow             centred below the picture             (8, 1, w-16, w-16)      rounded
        2  captionRight             centred right of the picture          (1, 1, w-2, h-2)        rounded
        3  captionRightSquareBox    centred right of the picture          (1, 1, w-2, h-2)        square box
        4  plainCaptionBeside       left, right of the picture            (1, 1, w-2, h-2)        none
        5  plainPictureRight        right-aligned, picture at the right   (1, 1, w-2, h-2)        none
        6  plainCaptionBelow        centred below the picture             (1, 1, w-2, h-2)        none
        7+ plainCaptionCentred      centred                               (1, 1, w-2, h-2)        none

    The picture is a mask in the key's colour, or, with frameIndex 0 or more, one frame of a film strip whose
    frames of iconHeight rows lie one above the other, drawn in its own colours. iconArea is filled with onColour
    while on. The hold-to-confirm frame is drawn over everything.
*/
class IconButton : public ZarnButton
{
public:
    /** The background that means: no fill. */
    static constexpr juce::uint32 noBackground = 1;

    /** The layout codes (see the table above); the styles from plainCaptionBeside on draw no outline. */
    enum Style : int
    {
        captionBesideSquare = 0,
        captionBelow = 1,
        captionRight = 2,
        captionRightSquareBox = 3,
        plainCaptionBeside = 4,
        plainPictureRight = 5,
        plainCaptionBelow = 6,
        plainCaptionCentred = 7
    };

    /** text may be null: the caption then stays hidden. */
    IconButton(int width, int height, juce::Image icon, const char* text, int style, juce::Colour onColour,
               juce::Colour background, juce::Colour offColour);

    /** Replaces the picture with the whole of image (no film-strip frame) and repaints. */
    void setIcon(const juce::Image& image);

    /** Shows frame of a film strip of frameCount frames stacked in image, drawn in its own colours, and repaints;
        a frame outside 0..frameCount - 1 shows no picture (an empty badge). */
    void setImageFrame(const juce::Image& image, int frame, int frameCount);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void resized() override;

    /** Caption points for a style and key height. */
    static float captionPoints(int style, int height);

    /** Where the masked picture goes in a w x h key (film strips are drawn at the top left instead). */
    juce::Rectangle<float> pictureArea() const;

    juce::Rectangle<float> iconArea;
    int style;
    juce::Image icon;
    juce::Label caption;
    bool boxed;
    bool accent = false;
    juce::Colour captionOnColour;
    juce::Colour background;
    int frameIndex = -1;
    int iconWidth = -1;
    int iconHeight = -1;
    int iconTop = 1;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    bool hasCaption() const { return caption.isVisible(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(IconButton)
};
} // namespace gui_modules
