#pragma once

#include "sdk/vst2/AEffect.h"

class AudioEffect;

// The editor of a VST2 effect: the host asks for its rectangle, opens it in a window of its own
// (effEditOpen with the native parent window), gives it idle time and closes it.
class AEffEditor
{
public:
    explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
    virtual ~AEffEditor() = default;
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    // The editor's rectangle, owned by the editor; false when it has none.
    virtual bool getRect(ERect** rect) = 0;
    // Opens the editor in the parent window; false when it cannot.
    virtual bool open(void* parentWindow) = 0;
    virtual void close() = 0;
    virtual void idle() {}
    virtual bool isOpen() const = 0;

protected:
    AudioEffect* effect;
};
