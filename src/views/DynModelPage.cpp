// The dynamics view's seam to the model pages.
#include "views/DynModelPage.h"

ncl::Seam<DynModelPageMaker> dynModelPageSeam{"dynamics model pages"};

namespace
{
/** What a view built without the program's pages holds: it shows nothing. */
class NoDynModelPage final : public DynModelPage
{
public:
    void setModel(ae::Cdynamics*) override {}
};
} // namespace

std::unique_ptr<DynModelPage> makeDynModelPage(int width, int height)
{
    if (auto* maker = dynModelPageSeam.get())
        return maker->make(width, height);
    auto none = std::make_unique<NoDynModelPage>();
    none->setSize(width, height);
    return none;
}
