// A SHOW CONTROL button on the started program: through the installed show navigation it recalls the scene at the
// cursor of the show open in the editor.
#include "../../library/LibraryRig.h"
#include "ShowInEditor.h"
#include "ce/Clibrary.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "surface/usercontrol/Ckpl_user.h"
#include "surface/usercontrol/ShowNavigator.h"

#include <gtest/gtest.h>

namespace
{
class ShowControlRecallTest : public zarn::test::LibraryRig
{
protected:
    void TearDown() override
    {
        zarn::test::closeShow();
        CcontrolEngine::getMirror()->userControls->getElement(6, 0, 1)->mode->setIndex(0);
        audioEngine->waitIdle();
        zarn::test::pumpMessages(10);
        LibraryRig::TearDown();
    }
};
} // namespace

TEST_F(ShowControlRecallTest, GoInEditModeRecallsTheSceneAtTheCursor)
{
    ASSERT_TRUE(sfc::showNavigationSeam.isInstalled());
    auto& library = *CcontrolEngine::getLocal()->library;
    zarn::test::openShowInEditMode(folder);

    CcontrolEngine::getLocal()->localPrefs->customControls[0]->setIndex(6);
    auto& go = *CcontrolEngine::getMirror()->userControls->getElement(6, 0, 1);
    go.mode->setFromText("SHOWCTL");
    go.params[0]->setIndex(0);
    audioEngine->waitIdle();
    sfc::Ckpl_user runtime(0);
    ASSERT_NE(runtime.control(0, 1)->getTarget(), nullptr);
    runtime.control(0, 1)->trigger(1);
    runtime.control(0, 1)->trigger(0);
    EXPECT_EQ(library.activeIndex->getIndex(), 2);
}
