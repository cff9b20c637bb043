/*
 * Serves the idle calls of all registered views from one shared timer, which runs only while the
 * list has views. The list holds plain pointers, so a view must be removed before it is destroyed.
 */
#include "sdk/vstgui/idleviewupdater.h"

#include "sdk/vstgui/cview.h"

#include <algorithm>

namespace VSTGUI {

IdleViewUpdater& IdleViewUpdater::instance()
{
    static IdleViewUpdater updater;
    return updater;
}

void IdleViewUpdater::add(CView* view)
{
    IdleViewUpdater& self = instance();
    if (std::find(self.views.begin(), self.views.end(), view) != self.views.end())
        return;
    self.views.push_back(view);
    // idleRate is read only here, so a change takes effect when the timer is next created.
    if (!self.timer)
        self.timer = makeOwned<CVSTGUITimer>([](CVSTGUITimer*) { instance().tick(); }, CView::idleRate, true);
}

void IdleViewUpdater::remove(CView* view)
{
    IdleViewUpdater& self = instance();
    self.views.erase(std::remove(self.views.begin(), self.views.end(), view), self.views.end());
    if (self.views.empty() && self.timer) {
        self.timer->stop();
        self.timer = nullptr;
    }
}

void IdleViewUpdater::tick()
{
    // A view may leave (or others join) during its idle call.
    const std::vector<CView*> current = views;
    for (CView* view : current) {
        // Checking the live list first avoids calling a view that an earlier idle call removed.
        if (std::find(views.begin(), views.end(), view) != views.end())
            view->onIdle();
    }
}

} // namespace VSTGUI
