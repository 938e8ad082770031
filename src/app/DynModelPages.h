// The dynamics views' model pages in the program: the pages' own container inside the views' frame for it, and the
// maker that hands it to every dynamics view built after start-up.
#pragma once

#include "pages/dynamics/DynModel.h"
#include "views/DynModelPage.h"

/**
    What a dynamics view holds in the program: the pages' container filling it, following the audio-engine root's
    meter trigger. Clicks go through to the pages.
*/
class DynModelPages final : public DynModelPage
{
public:
    DynModelPages(int width, int height);

    void setModel(ae::Cdynamics* node) override;
    void resized() override;

    DynModel& getContainer() { return container; }

private:
    DynModel container;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynModelPages)
};

/**
    Made by the main component before its pages and kept as long as it lives: it installs itself in
    dynModelPageSeam (and removes itself only if it is still the one installed), so both dynamics views build the
    real pages. Message thread.
*/
class DynModelPagesMaker final : public DynModelPageMaker
{
public:
    DynModelPagesMaker();
    ~DynModelPagesMaker() override;

    DynModelPagesMaker(const DynModelPagesMaker&) = delete;
    DynModelPagesMaker& operator=(const DynModelPagesMaker&) = delete;

    std::unique_ptr<DynModelPage> make(int width, int height) override;
};
