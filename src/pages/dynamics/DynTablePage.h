// The common body of the dynamics pages built from a widget table: background, widgets, bind and layout.
#pragma once

#include "pages/dynamics/DynModelBase.h"
#include "pages/dynamics/DynPageKit.h"

/**
    A page whose widgets come from one constexpr table: it paints its background at (0, 0) and then its meters,
    places the widgets from their rows and binds each to the entry of its row. A page that shows meters computes
    them in onMeterTick and draws them in paintMeters from the integers it kept.
*/
class DynTablePage : public DynModelBase
{
public:
    void bind(ae::Cdynamics* node) override;
    void release() override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    const dynpages::PageWidgets& getWidgets() const { return widgets; }
    /** The page's background image name. */
    const char* getBackground() const { return background; }

protected:
    template <size_t N>
    DynTablePage(const char* backgroundIn, const dynpages::WidgetRow (&rows)[N])
        : DynTablePage(backgroundIn, rows, (int) N)
    {
    }
    DynTablePage(const char* background, const dynpages::WidgetRow* rows, int count);

    /** Draws the meters over the background and the widgets' area, from the kept integers only. */
    virtual void paintMeters(juce::Graphics&) {}
    /** The bound node's on switch; false while unbound. */
    bool dynamicsOn() const;
    /** Binds the knobs (not the switches) to their rows' entries of slot; null leaves them as they are. Some pages
        show channel 1's slot this way until their first bind. */
    void bindKnobsTo(ae::Cdynamics* slot);
    /** Channel 1's gate and dynamics slots, or null before the engine runs. */
    static ae::Cdynamics* channelOneGate();
    static ae::Cdynamics* channelOneDynamics();
    /** The widgets, for pages that bind some of them beyond their rows. */
    dynpages::PageWidgets& pageWidgets() { return widgets; }

private:
    const char* background;
    dynpages::PageWidgets widgets;
};
