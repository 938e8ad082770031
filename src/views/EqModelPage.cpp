// The EQ view's seam to the model pages.
#include "views/EqModelPage.h"

ncl::Seam<EqModelPageMaker> eqModelPageSeam{"equaliser model pages"};

namespace
{
/** What a view built without the program's pages holds: it shows nothing. */
class NoEqModelPage final : public EqModelPage
{
public:
    void update() override {}
};
} // namespace

std::unique_ptr<EqModelPage> makeEqModelPage(int width, int height)
{
    if (auto* maker = eqModelPageSeam.get())
        return maker->make(width, height);
    auto none = std::make_unique<NoEqModelPage>();
    none->setSize(width, height);
    return none;
}
