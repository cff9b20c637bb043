/*
 * Shows a message with an OK button using plain Xlib and blocks the calling thread until it is
 * dismissed. showX11MessageBox opens a display connection and a font set and lends them to a
 * MessageBoxWindow. There, create measures the text, makes the window and maps it, and run passes
 * events to handle until one closes the box. Drawing happens only in answer to Expose events, from
 * the positions that layout stored. Without a display or a font set nothing is shown.
 */
#include "core/platform/X11MessageBox.h"

#include "core/platform/X11CentredWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <vector>

namespace TarnLib {

namespace {

constexpr int kMargin = 16;
constexpr int kMinTextWidth = 240;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kLineGap = 4;

// Splits at each newline and keeps empty lines: "a\n\nb" gives "a", "" and "b". The result has at
// least one line, even for an empty text.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// One box on its own display connection: lays out the lines, draws them and the OK button, and
// runs the event loop until the button, Return, Escape or the window manager closes it.
class MessageBoxWindow
{
public:
    MessageBoxWindow(Display* display, XFontSet fontSet, const std::string& text)
    : display(display), fontSet(fontSet), lines(splitLines(text))
    {}
    // Frees what create made; the display and the font set belong to the caller and must outlive
    // the box.
    ~MessageBoxWindow()
    {
        if (gc)
            XFreeGC(display, gc);
        if (window)
            XDestroyWindow(display, window);
    }

    void create(unsigned long parent, const std::string& title);
    void run();

private:
    void layout();
    void setWindowManagerHints(unsigned long parent, const std::string& title);
    void addAtom(const char* property, const char* value);
    void draw();
    bool insideButton(int x, int y) const;
    // True when the event closes the box.
    bool handle(XEvent& event);

    Display* display;
    XFontSet fontSet;
    std::vector<std::string> lines;
    Window window = 0;
    GC gc = nullptr;
    Atom deleteWindow = 0;
    int lineHeight = 0;
    // Distance from the top of a text line to its baseline.
    int ascent = 0;
    int width = 0;
    int height = 0;
    int buttonX = 0;
    int buttonY = 0;
};

// Stacks margin, text, margin, button and margin. With a font height of 14 and an ascent of 11,
// two short lines are 18 apart, and the box is 240 + 32 = 272 wide and 16 + 36 + 16 + 26 + 16 =
// 110 high, with the button at 96, 68.
void MessageBoxWindow::layout()
{
    XFontSetExtents* extents = XExtentsOfFontSet(fontSet);
    // The extent's y is measured from the baseline and is negative above it.
    ascent = -extents->max_logical_extent.y;
    lineHeight = extents->max_logical_extent.height + kLineGap;
    int textWidth = kMinTextWidth;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, Xutf8TextEscapement(fontSet, line.c_str(), static_cast<int>(line.size())));
    width = textWidth + 2 * kMargin;
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    buttonX = (width - kButtonWidth) / 2;
    buttonY = height - kMargin - kButtonHeight;
}

void MessageBoxWindow::create(unsigned long parent, const std::string& title)
{
    // Must come first, since the window and its size hints take their size from it.
    layout();
    const int screen = DefaultScreen(display);
    window = createCentredWindow(display, width, height, 1, WhitePixel(display, screen));
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask);
    gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, screen));
    setWindowManagerHints(parent, title);
    XMapRaised(display, window);
}

void MessageBoxWindow::setWindowManagerHints(unsigned long parent, const std::string& title)
{
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PMinSize | PMaxSize;
    // Equal minimum and maximum sizes ask the window manager for a fixed size, which keeps the
    // stored positions valid.
    size->min_width = size->max_width = width;
    size->min_height = size->max_height = height;
    Xutf8SetWMProperties(display, window, title.c_str(), title.c_str(), nullptr, 0, size, nullptr, nullptr);
    XFree(size);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // Window managers that know this property take the title from it as plain UTF-8 bytes.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()), static_cast<int>(title.size()));
    deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // Without this protocol the window manager may cut the connection to close the window, and
    // Xlib would then end the process.
    XSetWMProtocols(display, window, &deleteWindow, 1);
    addAtom("_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
    if (parent) {
        XSetTransientForHint(display, window, parent);
        addAtom("_NET_WM_STATE", "_NET_WM_STATE_MODAL");
    }
}

void MessageBoxWindow::addAtom(const char* property, const char* value)
{
    const Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atom), 1);
}

void MessageBoxWindow::draw()
{
    XClearWindow(display, window);
    // Text is placed by its baseline: with an ascent of 11 the first is at 16 + 11 = 27, the next
    // one lineHeight lower.
    int baseline = kMargin + ascent;
    for (const std::string& line : lines) {
        Xutf8DrawString(display, window, fontSet, gc, kMargin, baseline, line.c_str(), static_cast<int>(line.size()));
        baseline += lineHeight;
    }
    XDrawRectangle(display, window, gc, buttonX, buttonY, kButtonWidth, kButtonHeight);
    static const char kOk[] = "OK";
    const int labelWidth = Xutf8TextEscapement(fontSet, kOk, 2);
    Xutf8DrawString(display, window, fontSet, gc, buttonX + (kButtonWidth - labelWidth) / 2,
                    buttonY + (kButtonHeight + ascent) / 2 - 1, kOk, 2);
}

bool MessageBoxWindow::insideButton(int x, int y) const
{
    // The right and bottom edges are excluded: a button at 96 covers x from 96 to 175.
    return x >= buttonX && x < buttonX + kButtonWidth && y >= buttonY && y < buttonY + kButtonHeight;
}

bool MessageBoxWindow::handle(XEvent& event)
{
    switch (event.type) {
    case Expose:
        // The count tells how many Expose events follow, so a series is drawn once, at its last.
        if (event.xexpose.count == 0)
            draw();
        return false;
    case ButtonRelease: return event.xbutton.button == Button1 && insideButton(event.xbutton.x, event.xbutton.y);
    case KeyPress: {
        // Index 0 gives the key without modifiers, so Shift with Return closes the box as well.
        const KeySym key = XLookupKeysym(&event.xkey, 0);
        return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
    }
    case ClientMessage: return static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
    default: return false;
    }
}

void MessageBoxWindow::run()
{
    XEvent event;
    // XNextEvent sends the buffered requests before it waits, so create needs no flush of its own.
    do
        XNextEvent(display, &event);
    while (!handle(event));
}

XFontSet createFontSet(Display* display)
{
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    XFontSet fontSet =
        XCreateFontSet(display, "-*-*-medium-r-normal--*-120-*-*-*-*-*-*,fixed", &missing, &missingCount, &fallback);
    // The list names character sets without a font; it must be freed even when the font set was
    // created.
    if (missing)
        XFreeStringList(missing);
    return fontSet;
}

} // namespace

void showX11MessageBox(unsigned long parent, const std::string& title, const std::string& text)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    if (XFontSet fontSet = createFontSet(display)) {
        {
            // The inner block destroys the box while its font set and display are still open.
            MessageBoxWindow box(display, fontSet, text);
            box.create(parent, title);
            box.run();
        }
        XFreeFontSet(display, fontSet);
    }
    XCloseDisplay(display);
}

} // namespace TarnLib
