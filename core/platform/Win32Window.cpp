/*
 * Creates a centred popup window, pumps its messages and undoes its modality when it closes. The
 * windows share one state: a live count that registers the class for the first window and
 * unregisters it after the last, and the list of windows disabled for a modal one. The owner calls
 * processEvents repeatedly; it notices that the window has gone, calls close to enable the listed
 * windows, and returns false.
 */
#include "core/platform/Win32Window.h"

#include <string>
#include <vector>

namespace TarnLib {

namespace {

constexpr DWORD kWindowStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;

// What the windows of this module share: the registered class while any window lives, and the
// windows that the open modal window has disabled.
struct SharedWindowState
{
    unsigned liveWindows = 0;
    std::string className;
    std::vector<HWND> disabledWindows;
};

SharedWindowState& sharedState()
{
    static SharedWindowState state;
    return state;
}

HINSTANCE moduleInstance()
{
    HMODULE module = nullptr;
    // The address of this function selects the module that contains it, not the host program.
    // Registering, creating and unregistering must use the same instance, or the class is not
    // found.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&moduleInstance), &module);
    return module;
}

BOOL CALLBACK disableProcessWindow(HWND candidate, LPARAM)
{
    DWORD process = 0;
    GetWindowThreadProcessId(candidate, &process);
    // Windows that are already disabled are left out of the list, so closing the modal window does
    // not enable what someone else had disabled.
    if (process == GetCurrentProcessId() && IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
        EnableWindow(candidate, FALSE);
        sharedState().disabledWindows.push_back(candidate);
    }
    return TRUE;
}

// Disables the process's visible, enabled windows and remembers them; disabled ones stay untouched.
void disableProcessWindows()
{
    sharedState().disabledWindows.clear();
    EnumWindows(disableProcessWindow, 0);
}

void enableDisabledWindows()
{
    for (HWND disabled : sharedState().disabledWindows)
        EnableWindow(disabled, TRUE);
    sharedState().disabledWindows.clear();
}

void registerWindowClass()
{
    SharedWindowState& state = sharedState();
    // The process id becomes part of the name: process 4321 registers TarnWindow4321.
    state.className = "TarnWindow" + std::to_string(GetCurrentProcessId());
    const HINSTANCE instance = moduleInstance();
    WNDCLASSEXA windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "tarn.ico");
    windowClass.hIconSm = LoadIconA(instance, "tarn.ico");
    windowClass.lpszClassName = state.className.c_str();
    RegisterClassExA(&windowClass);
}

} // namespace

IWindow* createWindow(int width, int height, const std::string& title, void* parent, bool modal)
{
    return new Win32Window(width, height, title, static_cast<HWND>(parent), modal);
}

Win32Window::Win32Window(int width, int height, const std::string& title, HWND parent, bool modal) : parent(parent)
{
    // Runs before the new window exists, so that it does not disable itself.
    if (modal)
        disableProcessWindows();
    // Counted even when creation fails below, because the destructor always counts down.
    if (++sharedState().liveWindows == 1)
        registerWindowClass();
    // The default position and size are temporary; placeCentred sets the real ones.
    window = CreateWindowExA(0, sharedState().className.c_str(), title.c_str(), kWindowStyle, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, moduleInstance(), nullptr);
    if (window)
        placeCentred(width, height);
    else if (modal)
        enableDisabledWindows(); // no window will ever close to undo the modality
}

Win32Window::~Win32Window()
{
    if (window && IsWindow(window))
        close();
    if (--sharedState().liveWindows == 0)
        UnregisterClassA(sharedState().className.c_str(), moduleInstance());
}

void Win32Window::close()
{
    ReleaseCapture();
    if (window)
        DestroyWindow(window);
    window = nullptr; // a destroyed handle may be reused by an unrelated window
    // The parent may be among the disabled windows, so it is enabled before it is brought to the
    // front.
    enableDisabledWindows();
    if (parent)
        SetForegroundWindow(parent);
}

bool Win32Window::processEvents()
{
    if (!running)
        running = 1;
    // Also true for a null window, so calls after close keep returning false. A window destroyed
    // by a message in the loop below is noticed at the next call.
    if (!IsWindowVisible(window)) {
        if (window)
            close();
        running = 0;
    }
    MSG message;
    // The null filter takes the messages of all windows of this thread, not just this one.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return running != 0;
}

void Win32Window::placeCentred(int width, int height)
{
    RECT frame {0, 0, width, height};
    // The styles are read back because the system may have changed those asked for, and the frame
    // size depends on them.
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int outerWidth = frame.right - frame.left - 1;
    const int outerHeight = frame.bottom - frame.top - 1;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2;
    SetWindowPos(window, HWND_TOP, left, top, outerWidth, outerHeight, SWP_SHOWWINDOW);
    ReleaseCapture();
}

} // namespace TarnLib
