// A started full tree with a user-control runtime on window index 0, the notices delivered, and a recording show
// navigation in the seam.
#pragma once

#include "../../ce/FullTreeTestSupport.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "support/TestEnvironment.h"
#include "surface/usercontrol/Ckpl_user.h"
#include "surface/usercontrol/ShowNavigator.h"
#include "surface/usercontrol/UserControlLeds.h"

#include <memory>
#include <string>
#include <vector>

namespace zarn::test
{
/** Records every call as a text: "console 0", "local 2", "tag 5 quiet". */
class RecordingShowNavigator final : public sfc::ShowNavigator
{
public:
    void navigateConsoleShow(int action) override { calls.push_back("console " + std::to_string(action)); }
    void navigateLocalShow(int action) override { calls.push_back("local " + std::to_string(action)); }
    void recallSceneByProgramTag(int program, bool quiet) override
    {
        calls.push_back("tag " + std::to_string(program) + (quiet ? " quiet" : ""));
    }

    std::vector<std::string> calls;
};

class UserControlRuntimeTest : public FullTreeTest
{
protected:
    void SetUp() override
    {
        FullTreeTest::SetUp();
        entry().setIndex(numberedLayer);
        ce::getLibraryWindowMode().setIndex(0);
        runtime = std::make_unique<sfc::Ckpl_user>(0);
    }

    void TearDown() override
    {
        runtime.reset();
        ce::getLibraryWindowMode().setIndex(0);
        // No notice of this tree may reach the next test.
        deliver();
        FullTreeTest::TearDown();
    }

    /** Lets the tree's threads finish and delivers the notices, however slow the machine, twice: a hook may post
        notices of its own. */
    void deliver()
    {
        for (int round = 0; round < 2; ++round)
        {
            engine->waitIdle();
            pumpMessages(round == 0 ? 10 : 3);
            pumpPostedMessages();
        }
    }

    /** Assigns an element and delivers what follows. */
    void assignAndDeliver(ce::CuserControlElement& e, const char* type, std::initializer_list<int> indices = {})
    {
        assign(e, type, indices);
        deliver();
    }

    ncl::Cpar& page() { return *local().pageIndex; }
    ncl::Cpar& selection() { return *local().selectedStrip; }
    ncl::Cpar& entry(int index = 0) { return *local().localPrefs->customControls[index]; }
    sfc::CsfcUserControl& control(int section, int element) { return *runtime->element(section, element); }
    int light(int section, int element) { return ncl::indexOf(control(section, element).getLedState(), -1); }
    void click(int section = 0, int element = 1)
    {
        control(section, element).trigger(1);
        control(section, element).trigger(0);
        deliver();
    }

    std::unique_ptr<sfc::Ckpl_user> runtime;
};
} // namespace zarn::test
