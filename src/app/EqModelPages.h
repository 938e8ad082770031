// The EQ view's model pages in the program: the pages' own container inside the view's frame for it, and the maker
// that hands it to the EQ view built after start-up.
#pragma once

#include "pages/dynamics/EqModel.h"
#include "views/EqModelPage.h"

/** What the EQ view holds in the program: the pages' container filling it. Clicks go through to the pages. */
class EqModelPages final : public EqModelPage
{
public:
    EqModelPages(int width, int height);

    void update() override;
    void resized() override;

    EqModel& getContainer() { return container; }

private:
    EqModel container;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqModelPages)
};

/**
    Made by the main component before its pages and kept as long as it lives: it installs itself in
    eqModelPageSeam (and removes itself only if it is still the one installed), so the EQ view builds the real
    pages. Message thread.
*/
class EqModelPagesMaker final : public EqModelPageMaker
{
public:
    EqModelPagesMaker();
    ~EqModelPagesMaker() override;

    EqModelPagesMaker(const EqModelPagesMaker&) = delete;
    EqModelPagesMaker& operator=(const EqModelPagesMaker&) = delete;

    std::unique_ptr<EqModelPage> make(int width, int height) override;
};
