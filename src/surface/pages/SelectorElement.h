// One draggable source of a selector pop-up of the fader-layer page, and the pop-up that holds a table of them.
#pragma once

#include "surface/pages/SelectorLayout.h"

#include <array>
#include <cstdint>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

/** What a dragged element reports to the page under it, and the page's marks. Page coordinates throughout. */
class SelectorHost
{
public:
    virtual ~SelectorHost() = default;
    virtual void trackDrag(int x, int y) = 0;
    virtual void dropSource(bool inBand, int type, int number) = 0;
    virtual void dropSelection(bool inBand, int type) = 0;
    virtual std::array<uint8_t, app::selectors::markCount>& marks() = 0;
};

/**
    The gesture every element shares: a press remembers home; each drag step moves the element by the mouse's
    distance and reports where its top-left corner is; the release drops this source, or every marked one when this
    source is marked, then goes home. A release within 31 pixels of home each way is a click: it flips the mark.
    The selectors lie at the page's origin, so an element's position is its page position.
*/
class SelectorElement : public juce::Component
{
public:
    /** How a mark is outlined: inset from the edges, corner, line thickness and colour. */
    struct MarkStyle
    {
        int inset;
        float corner;
        float thickness;
        juce::uint32 colour;
    };

    SelectorElement(SelectorHost& host, int number, MarkStyle mark);

    /** The fader "type" a drop writes; the send elements read their selector's switch at release. */
    virtual int typeCode() const = 0;
    int getNumber() const { return number; }
    /** Numbers outside the page's marks are never marked. */
    bool isMarked() const;
    void setHome(juce::Point<int> position);
    juce::Point<int> getHome() const { return home; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paintOverChildren(juce::Graphics& g) override;

protected:
    /** What the drag reports is the element's x plus this (the narrow MIDI elements centre themselves). */
    int reportedShiftX = 0;

    SelectorHost& host;

private:
    /** While false (an element not available) presses still bring it forward, but it never moves or drops. */
    virtual bool takesDrags() const { return true; }
    void flipMark();

    const int number;
    const MarkStyle mark;
    juce::Point<int> home;
    juce::Point<int> dragged;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectorElement)
};

/**
    A pop-up of elements, as wide as the page's work area and as tall as the page. It takes no clicks itself, so the
    page's keys and slots beneath stay usable; only its elements do.
*/
class SelectorPopup : public juce::Component
{
public:
    /** The page makes every selector this wide. */
    static constexpr int pageWidth = 1400;

    SelectorPopup(int width, int height);
    ~SelectorPopup() override;

    int elementCount() const { return (int) elements.size(); }
    SelectorElement& element(int i) { return *elements[(size_t) i]; }
    /** The element of source number, or null. */
    SelectorElement* elementOf(int number);

protected:
    /** Builds one element per item of each run, in order, each at its place and home there. */
    template <std::size_t N, typename Make> void addRuns(const app::selectors::ElementRun (&runs)[N], Make make)
    {
        for (const auto& run : runs)
            for (int k = 0; k < run.count; ++k)
                addElement(make(run.first + k, run.width, run.height), {run.xOf(k), run.yOf(k)});
    }

    std::vector<std::unique_ptr<SelectorElement>> elements;

private:
    void addElement(std::unique_ptr<SelectorElement> e, juce::Point<int> at);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectorPopup)
};
