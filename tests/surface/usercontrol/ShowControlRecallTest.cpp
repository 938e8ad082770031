// A SHOW CONTROL button on the started program: through the installed show navigation it recalls the scene at the
// cursor of the show open in the editor.
#include "../../library/LibraryRig.h"
#include "ce/Clibrary.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "library/ShowFile.h"
#include "surface/usercontrol/Ckpl_user.h"
#include "surface/usercontrol/ShowNavigator.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
class ShowControlRecallTest : public zarn::test::LibraryRig
{
protected:
    void TearDown() override
    {
        auto& library = *CcontrolEngine::getLocal()->library;
        library.setCount(0);
        library.rebuildList();
        library.activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
        library.activeIndex->setInt(0, ncl::force, ncl::editorSource);
        ce::getLibraryWindowMode().setIndex(0);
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
    for (int i = 0; i < 3; ++i)
    {
        auto& entry = library.getEntry(i);
        std::memset(&entry, 0, sizeof entry);
        std::snprintf(entry.path, sizeof entry.path, "s%d", i);
    }
    library.setCount(3);
    library.rebuildList();
    library.listPosition->setIndex(1);
    library.activeShow->setFromText(libraryPathText(folder.getChildFile("live.show")).c_str(), -1, ncl::force,
                                    ncl::editorSource);
    ce::getLibraryWindowMode().setIndex(1);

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
