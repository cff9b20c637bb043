#pragma once

#include "core/platform/IHostEventLoop.h"

namespace Steinberg {
namespace Linux {
class IRunLoop;
}
} // namespace Steinberg

namespace TarnLib {

// IHostEventLoop on Linux: the host's IRunLoop advances the module's timer pump.
class LinuxHostEventLoop : public IHostEventLoop
{
public:
    ~LinuxHostEventLoop() override { detach(); }

    //---IHostEventLoop
    void attach(Steinberg::FUnknown* hostContext) override;
    void detach() override;

private:
    Steinberg::Linux::IRunLoop* runLoop {nullptr};
};

} // namespace TarnLib
