#pragma once

namespace TarnTest {

// A control of any VSTGUI class that counts how the editor asks it to be redrawn: at once
// (invalid) or at the frame's next idle (setDirty with true).
template <class Control>
class RedrawCounting : public Control
{
public:
    using Control::Control;

    void invalid() override
    {
        ++invalidations;
        Control::invalid();
    }
    void setDirty(bool state = true) override
    {
        if (state)
            ++dirtyMarks;
        Control::setDirty(state);
    }

    void resetCounts() { invalidations = dirtyMarks = 0; }

    int invalidations {0};
    int dirtyMarks {0};
};

} // namespace TarnTest
