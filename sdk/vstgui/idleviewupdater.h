#pragma once

#include "sdk/vstgui/cvstguitimer.h"
#include "sdk/vstgui/sharedpointer.h"

#include <vector>

namespace VSTGUI {

// Calls onIdle of every attached view that wants idle calls, on one timer of CView::idleRate.
class IdleViewUpdater
{
public:
    static void add(CView* view);
    static void remove(CView* view);

private:
    static IdleViewUpdater& instance();
    void tick();

    std::vector<CView*> views;
    SharedPointer<CVSTGUITimer> timer;
};

} // namespace VSTGUI
