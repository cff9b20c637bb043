// Draws the PNG images of the two editor toolbars: white glyphs on a transparent ground for the
// normal state, the same glyphs in blue for the pressed or on state, every image at twice its
// logical size. Usage: oskel-toolbar-artwork <output folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Image pixels per logical pixel.
constexpr double kScale = 2.0;
// One toolbar cell: 24 logical pixels.
constexpr int kCell = 48;

struct Colour
{
    double red, green, blue;
};

constexpr Colour kWhite {1.0, 1.0, 1.0};
constexpr Colour kBlue {0.20, 0.56, 1.0};

// Draws one state of a glyph into the rectangle (0, 0, width, height) of the context.
using Glyph = std::function<void(cairo_t*, double width, double height)>;

void setColour(cairo_t* cr, const Colour& colour)
{
    cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
}

void drawCentredText(cairo_t* cr, const char* text, double size, double width, double height)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Centred on the capital height, so that descenders do not lift a word.
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "X", &capital);
    const double x = (width - extents.width) / 2.0 - extents.x_bearing;
    const double y = (height - capital.height) / 2.0 - capital.y_bearing;
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_show_text(cr, text);
}

void drawPower(cairo_t* cr, double width, double height)
{
    const double cx = width / 2.0;
    const double cy = height / 2.0 + 1.0;
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, 12.0, -kPi / 2.0 + 0.7, -kPi / 2.0 - 0.7 + 2.0 * kPi);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - 15.0);
    cairo_line_to(cr, cx, cy - 3.0);
    cairo_stroke(cr);
}

// A curved arrow turning left: an arc over the top whose head points down at the left end.
void drawUndo(cairo_t* cr, double width, double height)
{
    const double cx = width / 2.0;
    const double cy = height / 2.0 + 4.0;
    const double radius = 11.0;
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc_negative(cr, cx, cy, radius, kPi / 4.0, kPi);
    cairo_stroke(cr);
    const double tipX = cx - radius;
    const double tipY = cy + 5.0;
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX - 6.5, tipY - 8.0);
    cairo_line_to(cr, tipX + 6.5, tipY - 8.0);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawRedo(cairo_t* cr, double width, double height)
{
    cairo_translate(cr, width, 0.0);
    cairo_scale(cr, -1.0, 1.0);
    drawUndo(cr, width, height);
}

Glyph word(const char* text)
{
    return [text](cairo_t* cr, double width, double height) { drawCentredText(cr, text, 20.0, width, height); };
}

Glyph letter(const char* text)
{
    return [text](cairo_t* cr, double width, double height) { drawCentredText(cr, text, 26.0, width, height); };
}

void drawQuestionMark(cairo_t* cr, double width, double height)
{
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, width / 2.0, height / 2.0, 16.0, 0.0, 2.0 * kPi);
    cairo_stroke(cr);
    drawCentredText(cr, "?", 24.0, width, height);
}

// The distributor's mark: a ring with a bar through it, then the name in spaced capitals.
void drawLogo(cairo_t* cr, double, double height)
{
    const double cy = height / 2.0;
    cairo_set_line_width(cr, 3.0);
    cairo_arc(cr, 24.0, cy, 11.0, 0.0, 2.0 * kPi);
    cairo_stroke(cr);
    cairo_rectangle(cr, 12.0, cy - 1.5, 24.0, 3.0);
    cairo_fill(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20.0);
    const char* const name = "ORVALE";
    double x = 46.0;
    for (const char* c = name; *c; ++c) {
        const char glyph[2] = {*c, '\0'};
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph, &extents);
        cairo_move_to(cr, x, std::round(cy - extents.height / 2.0 - extents.y_bearing));
        cairo_show_text(cr, glyph);
        x += extents.x_advance + 3.0;
    }
}

// A cell of a glyph in one colour at (x, y) of the image.
void drawCell(cairo_t* cr, const Glyph& glyph, const Colour& colour, double x, double y, double width, double height)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    setColour(cr, colour);
    glyph(cr, width, height);
    cairo_restore(cr);
}

bool writeImage(const std::string& path, int width, int height, const std::function<void(cairo_t*)>& paint)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// Two states stacked: the normal glyph above, the blue one below.
bool writeTwoStates(const std::string& path, int width, int stateHeight, const Glyph& glyph)
{
    return writeImage(path, width, 2 * stateHeight, [&](cairo_t* cr) {
        drawCell(cr, glyph, kWhite, 0, 0, width, stateHeight);
        drawCell(cr, glyph, kBlue, 0, stateHeight, width, stateHeight);
    });
}

// Four rows of the letters A to D; row n shows letter n in blue and the others in white.
bool writeSelector(const std::string& path)
{
    const char* const letters[] = {"A", "B", "C", "D"};
    return writeImage(path, 4 * kCell, 4 * kCell, [&](cairo_t* cr) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column)
                drawCell(cr, letter(letters[column]), column == row ? kBlue : kWhite, column * kCell, row * kCell,
                         kCell, kCell);
        }
    });
}

bool writeSingle(const std::string& path, int width, int height, const Glyph& glyph, const Colour& colour)
{
    return writeImage(path, width, height, [&](cairo_t* cr) { drawCell(cr, glyph, colour, 0, 0, width, height); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const int wideCell = static_cast<int>(40 * kScale);
    const bool written = writeTwoStates(folder + "toolbar_power.png", kCell, kCell, drawPower) &&
                         writeTwoStates(folder + "toolbar_undo.png", kCell, kCell, drawUndo) &&
                         writeTwoStates(folder + "toolbar_redo.png", kCell, kCell, drawRedo) &&
                         writeSelector(folder + "toolbar_bank.png") &&
                         writeTwoStates(folder + "toolbar_copy.png", wideCell, kCell, word("Copy")) &&
                         writeTwoStates(folder + "toolbar_paste.png", wideCell, kCell, word("Paste")) &&
                         writeTwoStates(folder + "toolbar_reset.png", wideCell, kCell, word("Reset")) &&
                         writeTwoStates(folder + "toolbar_logo.png", 5 * kCell, kCell, drawLogo) &&
                         writeSingle(folder + "toolbar_help.png", kCell, kCell, drawQuestionMark, kWhite) &&
                         writeSingle(folder + "toolbar_help_clicked.png", kCell, kCell, drawQuestionMark, kBlue);
    return written ? 0 : 1;
}
