// The tour's pictures: each view the tour reaches is captured, checked against the others and written into the
// contact sheet of its area.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <vector>

namespace tour
{
/** One captured view: the sheet (area) and row it belongs to, its caption and its picture. */
struct View
{
    juce::String area;
    juce::String row;
    juce::String caption;
    juce::Image image;
};

/** What is wrong with a picture: empty when it shows something; "blank", "one colour" otherwise. */
juce::String emptiness(const juce::Image& image);

/** A fingerprint of a picture's size and pixels: equal pictures have equal fingerprints. */
juce::uint64 fingerprint(const juce::Image& image);

/** True when both pictures have the same size and the same pixels. */
bool samePixels(const juce::Image& a, const juce::Image& b);

/**
    Collects the views in the order taken. A view whose picture is blank or of one colour, or that has the same
    pixels as a view taken before it, is a failure; write() puts every view into its area's sheet all the same, so
    the faulty one can be seen among the others.
*/
class Album
{
public:
    /** Captures what the component shows now, at its own size. */
    void take(const juce::String& area, const juce::String& row, const juce::String& caption,
              juce::Component& component);
    /** Adds a picture made elsewhere (a window with its pop-up drawn over it). */
    void add(const juce::String& area, const juce::String& row, const juce::String& caption, juce::Image image);
    /** Keeps no pictures and judges none (for measuring the editor the tour leaves behind, not the album). */
    void keepNoPictures() { keeping = false; }
    /** A view the tour could not reach: a failure, named with its reason. */
    void missing(const juce::String& area, const juce::String& caption, const juce::String& reason);

    /** Writes one sheet per area, in the order the areas were first used; returns the failures (views and files). */
    int write(const juce::File& folder);

    const std::vector<juce::String>& getFailures() const { return failures; }
    /** The views taken, kept or not. */
    size_t size() const { return taken; }

private:
    /** How many cells of the row fit on one sheet page; a longer row goes on over the next pages. */
    size_t cellsPerPage(const juce::String& area, const juce::String& row) const;

    std::vector<View> views;
    std::vector<juce::String> areas;
    std::multimap<juce::uint64, size_t> byFingerprint;
    std::vector<juce::String> failures;
    bool keeping = true;
    size_t taken = 0;
};
} // namespace tour
