// Formatted values cut to the capacity of the field that shows them, never written past it.
#include "gui_modules/ParameterText.h"

#include "ncl/Cpar.h"

#include <gtest/gtest.h>

TEST(ParameterTextTest, PlainValuesAreCutToTheFieldsCapacity)
{
    ncl::CparLinFloat wide(nullptr);
    wide.defineLin("wide", nullptr, 0, -1.0e6f, 1.0e6f, 0.0f, "%.3f");
    wide.setValue(-999999.125f, ncl::noForce, ncl::editorSource);
    EXPECT_EQ(gui_modules::plainValue(wide, false, 7), "-999999");
    EXPECT_EQ(gui_modules::plainValue(wide, false, 15), "-999999.125");
    EXPECT_EQ(gui_modules::plainValue(wide, false, 0), "");
}
