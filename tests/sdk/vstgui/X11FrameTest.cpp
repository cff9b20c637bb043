#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/platform/x11/x11frameconfig.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, ...) must come after GoogleTest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// After gtest: Xlib defines names that gtest uses.
#include "tests/sdk/vstgui/X11WindowTree.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using namespace VSTGUI;

namespace {

// Bounded number of run-loop turns a test waits for the X server and the frame.
constexpr int kMaxTries = 2000;

bool xvfbInstalled()
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// An Xvfb server on a display number of its own choosing (so that servers started side by side
// never race for one number), started for the test and stopped with it.
class Xvfb
{
public:
    Xvfb()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            // The server ends with the test even when the test crashes, and never holds the
            // test's output open.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "320x240x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number once it accepts connections; a failed start closes the pipe.
        pollfd fds {ready[0], POLLIN, 0};
        char buffer[16] = {};
        if (pid > 0 && poll(&fds, 1, 20000) == 1 && read(ready[0], buffer, sizeof(buffer) - 1) > 0)
            name = ":" + std::to_string(std::atoi(buffer));
        close(ready[0]);
    }
    ~Xvfb()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool running() const { return !name.empty(); }
    const std::string& displayName() const { return name; }

private:
    pid_t pid {-1};
    std::string name;
};

// A host run loop that the test turns by hand.
class ManualRunLoop : public Steinberg::Linux::IRunLoop
{
public:
    Steinberg::tresult PLUGIN_API registerEventHandler(Steinberg::Linux::IEventHandler* handler,
                                                       Steinberg::Linux::FileDescriptor fd) override
    {
        handlers[handler] = fd;
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API unregisterEventHandler(Steinberg::Linux::IEventHandler* handler) override
    {
        handlers.erase(handler);
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API registerTimer(Steinberg::Linux::ITimerHandler* handler,
                                                Steinberg::Linux::TimerInterval) override
    {
        timers.insert({handler, 0});
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API unregisterTimer(Steinberg::Linux::ITimerHandler* handler) override
    {
        timers.erase(handler);
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID, void** obj) override
    {
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    // One turn: every handler whose descriptor is readable, then every timer.
    void turn()
    {
        for (const auto& [handler, fd] : std::map<Steinberg::Linux::IEventHandler*, int>(handlers)) {
            pollfd fds {fd, POLLIN, 0};
            if (poll(&fds, 1, 0) == 1)
                handler->onFDIsSet(fd);
        }
        for (const auto& entry : std::map<Steinberg::Linux::ITimerHandler*, int>(timers))
            entry.first->onTimer();
    }

    std::map<Steinberg::Linux::IEventHandler*, int> handlers;
    std::map<Steinberg::Linux::ITimerHandler*, int> timers;
};

class Listener : public IControlListener
{
public:
    void valueChanged(CControl* control) override
    {
        values.push_back(control->getValue());
        if (control->getTag() == 2)
            control->getFrame()->close();
    }
    std::vector<float> values;
};

unsigned long pixelAt(Display* display, Window window, int x, int y)
{
    // Reading a window that the frame's own connection has not mapped yet is an X error.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void sendButton(Display* display, Window window, int type, int x, int y)
{
    XEvent event {};
    event.xbutton.type = type;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(display, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    XFlush(display);
}

// A server of the test's own and a connection to it. With many servers started side by side (the
// other tests' and other builds'), a new server is now and then unreachable although it reported
// its display; such a server is replaced by a new one, a few times.
Display* openOwnServer(std::unique_ptr<Xvfb>& server)
{
    constexpr int kStarts = 4;
    for (int start = 0; start < kStarts; ++start) {
        server = std::make_unique<Xvfb>();
        if (!server->running())
            return nullptr;
        if (Display* display = XOpenDisplay(server->displayName().c_str()))
            return display;
    }
    return nullptr;
}

TEST(X11FrameTest, OpensInTheHostWindowDrawsAndTakesAClick)
{
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    std::unique_ptr<Xvfb> server;
    Display* host = openOwnServer(server);
    if (!server->running())
        GTEST_SKIP() << "Xvfb did not start";
    ASSERT_NE(nullptr, host) << server->displayName();
    setenv("DISPLAY", server->displayName().c_str(), 1);
    const Window parent = XCreateSimpleWindow(host, DefaultRootWindow(host), 0, 0, 200, 120, 0, 0, 0);
    XMapWindow(host, parent);
    XSync(host, False);

    ManualRunLoop runLoop;
    X11FrameConfig config;
    config.runLoop = &runLoop;
    VSTGUITest::RecordingEditor editor;
    auto* frame = new CFrame(CRect(0, 0, 100, 60), &editor);
    frame->setBackgroundColor(kRedCColor);
    Listener listener;
    auto* button = new COnOffButton(CRect(10, 10, 40, 40), &listener, 1, nullptr, 0);
    frame->addView(button);
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(static_cast<std::uintptr_t>(parent)),
                            PlatformType::kX11EmbedWindowID, &config));
    EXPECT_EQ(1u, runLoop.handlers.size());
    EXPECT_EQ(1u, runLoop.timers.size());
    const auto child =
        static_cast<Window>(reinterpret_cast<std::uintptr_t>(frame->getPlatformFrame()->getPlatformRepresentation()));
    ASSERT_NE(0u, child);

    int tries = 0;
    for (; tries < kMaxTries && pixelAt(host, child, 60, 30) != 0xFF0000; ++tries) {
        XSync(host, False);
        runLoop.turn();
    }
    EXPECT_LT(tries, kMaxTries) << "the frame never drew its background";
    EXPECT_EQ(child, VSTGUITest::onlyChildWindow(host, parent));
    XWindowAttributes attributes;
    XGetWindowAttributes(host, child, &attributes);
    EXPECT_EQ(100, attributes.width);
    EXPECT_EQ(60, attributes.height);

    sendButton(host, child, ButtonPress, 20, 20);
    sendButton(host, child, ButtonRelease, 20, 20);
    for (tries = 0; tries < kMaxTries && listener.values.empty(); ++tries) {
        XSync(host, False);
        runLoop.turn();
    }
    ASSERT_EQ(std::vector<float>({1.f}), listener.values);
    EXPECT_EQ(std::vector<std::string>({"begin 1", "end 1"}), editor.events);

    // The frame resizes its window through a connection of its own; the host sees it once the
    // frame's requests have reached the server.
    frame->setZoom(2.);
    for (tries = 0; tries < kMaxTries && (XGetWindowAttributes(host, child, &attributes), attributes.width != 200);
         ++tries) {
        XSync(host, False);
        runLoop.turn();
    }
    EXPECT_EQ(200, attributes.width);
    EXPECT_EQ(120, attributes.height);

    // A click whose handling closes the frame ends the window within the event handler.
    frame->addView(new COnOffButton(CRect(50, 10, 90, 40), &listener, 2, nullptr, 0));
    sendButton(host, child, ButtonPress, 2 * 60, 2 * 20);
    for (tries = 0; tries < kMaxTries && !runLoop.handlers.empty(); ++tries) {
        XSync(host, False);
        runLoop.turn();
    }
    EXPECT_EQ(std::vector<float>({1.f, 1.f}), listener.values);
    EXPECT_TRUE(runLoop.handlers.empty());
    EXPECT_TRUE(runLoop.timers.empty());
    XSync(host, False);
    EXPECT_EQ(0u, VSTGUITest::onlyChildWindow(host, parent));
    XDestroyWindow(host, parent);
    XCloseDisplay(host);
}

} // namespace
