#include "tests/editor/family/EditorViews.h"

namespace TarnTest {

namespace {

template <class Toolbar>
Toolbar* onlyChild(TarnLib::TarnView* view)
{
    std::vector<Toolbar*> found;
    if (view->getFrame())
        view->getFrame()->getChildViewsOfType<Toolbar>(found);
    return found.size() == 1 ? found.front() : nullptr;
}

} // namespace

TarnLib::OskelPluginToolbarContainer* EditorViews::familyToolbar(TarnLib::TarnView* view)
{
    return onlyChild<TarnLib::OskelPluginToolbarContainer>(view);
}

TarnLib::OVPluginToolbarContainer* EditorViews::distributorToolbar(TarnLib::TarnView* view)
{
    return onlyChild<TarnLib::OVPluginToolbarContainer>(view);
}

} // namespace TarnTest
