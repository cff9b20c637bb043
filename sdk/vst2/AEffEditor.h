#pragma once

#include "sdk/vst2/AEffect.h"

class AudioEffect;

// The editor of a VST 2.4 effect, reached through the effect's editor opcodes: the host asks its
// size, opens it in a window of its own, calls its idle regularly and closes it.
class AEffEditor
{
public:
    explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
    virtual ~AEffEditor() = default;
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    // The editor's rectangle, owned by the editor; false when it has none.
    virtual bool getRect(ERect** rect)
    {
        *rect = nullptr;
        return false;
    }
    // Opens the editor in the host's window (HWND, X11 window id).
    virtual bool open(void* ptr)
    {
        systemWindow = ptr;
        return true;
    }
    virtual void close() { systemWindow = nullptr; }
    virtual bool isOpen() { return systemWindow != nullptr; }
    virtual void idle() {}

protected:
    AudioEffect* effect;
    void* systemWindow {nullptr};
};
