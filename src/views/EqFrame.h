// One tile of the EQ model selector: a model's picture and long name, outlined in amber while it is the strip's model.
#pragma once

#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Built by EqSelect with the film-strip frame it shows; the selector tells it which strip it serves and which row
    of that strip's model list it selects. A click on a tile with a row writes the strip's EQ "mdl" and closes the
    call-out box around the selector. Message thread only.
*/
class EqFrame : public juce::Component
{
public:
    static constexpr int width = 172;
    static constexpr int height = 92;
    /** The EQ model film strip: 8 frames of 158 x 48, one above the other. */
    static constexpr const char* filmStrip = "eqModelsV48_png";
    static constexpr int frameWidth = 158;
    static constexpr int frameHeight = 48;
    static constexpr juce::uint32 currentColour = 0xfffac536;

    explicit EqFrame(int imageIndex);

    /** Stores the strip (0..75) and names the tile after its row of the strip's model list. */
    void setStrip(int strip);
    /** The row of the model list the tile selects; below 0 the tile is drawn dimmed and ignores clicks. */
    void setModelRow(int row);

    int getModelRow() const { return modelRow; }
    int getImageIndex() const { return imageIndex; }
    /** Whether the served strip's EQ runs this tile's model (the amber outline). */
    bool isCurrent() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    gui_modules::TextLabel nameLabel;

private:
    const int imageIndex;
    int modelRow = 0;
    int strip = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqFrame)
};
