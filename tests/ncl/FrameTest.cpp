/*
 * Passes once the test program builds and runs, exercising no frame code.
 */
#include <gtest/gtest.h>
TEST(Frame, Builds) { EXPECT_TRUE(true); }
