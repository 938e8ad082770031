// The card selector and the panel pointer.
#include "recorder/SdCardSelector.h"

juce::Component* sdRecorderPanel = nullptr;

ncl::Cpar& sdCardSelector()
{
    static ncl::CparInt selector{nullptr};
    static const bool defined = (selector.defineInt("", nullptr, 0, 0, 1), true);
    (void) defined;
    return selector;
}
