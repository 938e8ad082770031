// Tests of the seam's scoped installation: scopes that end in any order never leave a provider that has gone.
#include "ncl/Seam.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Needs no members, since the tests compare only which object's address is installed.
struct Hook
{
};

// Shared by both tests, so each one ends by installing null.
ncl::Seam<Hook> seam{"test hook"};

/** Three scopes over a provider installed directly, ended in each order. */
TEST(SeamTest, ScopesEndedInAnyOrderLeaveTheNewestLivingOneInstalledAndFinallyTheFirst)
{
    Hook base, a, b, c;
    Hook* const providers[] = {&a, &b, &c};
    // All six orders in which three scopes can end.
    const std::vector<std::vector<int>> endOrders{{2, 1, 0}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& order : endOrders)
    {
        std::string name;
        for (int i : order)
            name += std::to_string(i);
        SCOPED_TRACE("ended in the order " + name);
        seam.install(&base);
        // Optionals let the scopes end in a chosen order instead of the reverse of their
        // construction.
        std::optional<ncl::ScopedSeam<Hook>> scopes[3];
        for (int i = 0; i < 3; ++i)
            scopes[i].emplace(seam, providers[i]);
        for (int i : order)
        {
            scopes[i].reset();
            // Works out the expected provider afresh: for the order 1, 0, 2 it is c, c, then base.
            Hook* newestLiving = &base;
            for (int k = 0; k < 3; ++k)
                if (scopes[k].has_value())
                    newestLiving = providers[k];
            EXPECT_EQ(seam.get(), newestLiving) << "after scope " << i << " went";
        }
    }
    seam.install(nullptr);
}

TEST(SeamTest, AProviderInstalledDirectlyBetweenTwoScopesComesBackWhenTheNewerGoesLast)
{
    Hook a, direct, b;
    auto older = std::make_unique<ncl::ScopedSeam<Hook>>(seam, &a);
    seam.install(&direct);
    auto newer = std::make_unique<ncl::ScopedSeam<Hook>>(seam, &b);
    // Ending the older scope must not disturb b, and the newer one must later fall back to
    // "direct", not to a.
    older.reset();
    EXPECT_EQ(seam.get(), &b);
    newer.reset();
    EXPECT_EQ(seam.get(), &direct);
    seam.install(nullptr);
}
} // namespace
