// The "LAYER EDIT" page on a started tree with its three selector parameters, for the page's tests and its
// selectors'.
#pragma once

#include "ce/Clocalprefs.h"
#include "popups/AlertWin.h"
#include "strips/StripTestSupport.h"
#include "surface/pages/FaderAssign.h"

#include <gtest/gtest.h>

namespace zarn::test
{
// Owns what the page is built from and gives tests short steps that end in deliver(), so checks
// made after them see the page updated. The selectors, the alert and the engine have to outlive
// the page, which is why TearDown() drops it first.
class FaderAssignRig : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        sourcePage.defineInt("", nullptr, 0, 1, 8);
        sendDest.defineEnum("", nullptr, 0, app::layeredit::sendDestChoiceCount, app::layeredit::sendDestChoiceNames,
                            false);
        fxUnit.defineEnum("", nullptr, 0, app::layeredit::fxUnitChoiceCount, app::layeredit::fxUnitChoiceNames, false);
        alertWin = &alert;
        // Area and layer are set before the page is built, so tests start on layer 0 of the EDIT
        // area.
        area().setIndex(ce::editArea);
        layerId().setIndex(0);
        page = std::make_unique<FaderAssign>(FaderAssign::Sources{
            mirror(), local(), FaderAssign::Selectors{sourcePage, sendDest, fxUnit}, FaderLayerFiles{}});
        page->updateSlots(false);
        deliver();
    }

    void TearDown() override
    {
        page.reset();
        alertWin = nullptr;
        deliver();
        StripTest::TearDown();
    }

    CcontrolEngine& mirror() { return *engine->controlEngine; }
    ncl::Cpar& area() { return *local().localState->areaId; }
    ncl::Cpar& layerId() { return *local().localState->layerId; }
    ncl::Cpar& remembered(int a) { return *local().localPrefs->surfaces[a]->layer; }
    ce::CfaderLayer& editLayer(int l) { return *mirror().getArea(ce::editArea)->getLayer(l); }
    static app::layeredit::Assignment assignmentOf(const ce::Cfader& f)
    {
        return {f.type->getIndex(), f.index->getIndex(), f.destination->getIndex()};
    }
    // The remembered layer is written before the area switch, so the page finds it when the area
    // opens. It may lie past the area's last layer: show(areaR, 15) ends on layer 6.
    void show(int a, int l)
    {
        remembered(a).setIndex(l);
        area().setIndex(a);
        deliver();
    }
    int visibleSlots()
    {
        int n = 0;
        for (int i = 0; i < FaderAssign::slotCount; ++i)
            n += page->slot(i).isVisible() ? 1 : 0;
        return n;
    }
    // triggerClick() only posts the click; deliver() runs it before the caller checks anything.
    static void click(juce::Button& key)
    {
        key.triggerClick();
        deliver();
    }
    // x is the wanted left edge of the thumb, not a distance: from 9, a call with 131 drags by
    // 122. The 7 pixels of vertical drift let a test check that the thumb stays on its line.
    void releaseThumbAt(int x)
    {
        auto& thumb = page->getThumb();
        zarn::test::Gesture drag(thumb, {2.0f, 10.0f});
        drag.dragBy((float) (x - thumb.getX()), 7.0f);
        drag.release();
        deliver();
    }

    AlertWin alert{AlertWin::confirm};
    ncl::CparInt sourcePage{nullptr};
    ncl::CparEnum sendDest{nullptr};
    ncl::CparEnum fxUnit{nullptr};
    std::unique_ptr<FaderAssign> page;
};
} // namespace zarn::test
