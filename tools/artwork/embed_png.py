#!/usr/bin/env python3
"""Turns PNG files into sources that compile them into a library or module.

Usage:
  embed_png.py <output.cpp> <table name> <png>...
      a C++ source holding the PNG bytes as a table `const VSTGUI::PngResource <table name>[]`,
      ended by an entry whose name is null; each entry is named after its file name.
  embed_png.py --module-table <output.cpp> <table name> <folder>
      the same table of every PNG file in the folder, its bytes included by the assembler, and
      registered at start-up as the module's PNG resources (VSTGUI::PngResourceRegistrar).
  embed_png.py --rc <output.rc> <folder>
      a Windows resource script with every PNG file in the folder as a resource of type "PNG"
      named by its upper-case file name.
"""
import os
import sys


def byte_rows(data, per_row=16):
    for start in range(0, len(data), per_row):
        yield ", ".join("0x%02x" % b for b in data[start:start + per_row])


def folder_images(folder):
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder)) if name.endswith(".png")]


def write_text(output, lines):
    with open(output + ".tmp", "w") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(output + ".tmp", output)


def table_lines(table, entries):
    lines = ["extern const VSTGUI::PngResource %s[];" % table,
             "const VSTGUI::PngResource %s[] = {" % table]
    lines.extend('    {"%s", %s, %d},' % entry for entry in entries)
    lines.append("    {nullptr, nullptr, 0},")
    lines.append("};")
    return lines


def embed(output, table, paths):
    lines = ['#include "sdk/vstgui/pngresourcetable.h"', "", "namespace {", ""]
    entries = []
    for index, path in enumerate(paths):
        with open(path, "rb") as png:
            data = png.read()
        lines.append("const unsigned char image%d[] = {" % index)
        lines.extend("    %s," % row for row in byte_rows(data))
        lines.append("};")
        lines.append("")
        entries.append((os.path.basename(path), "image%d" % index, len(data)))
    lines.append("} // namespace")
    lines.append("")
    lines.extend(table_lines(table, entries))
    write_text(output, lines)


def embed_module_table(output, table, folder):
    """Large images compile fastest as assembler includes of the files themselves."""
    paths = folder_images(folder)
    lines = ['#include "sdk/vstgui/pngresourcetable.h"', ""]
    entries = []
    for index, path in enumerate(paths):
        symbol = "%s_image%d" % (table, index)
        lines.append('asm(".section .rodata\\n.balign 8\\n.globl %s\\n.hidden %s\\n%s:\\n.incbin \\"%s\\"\\n.previous");'
                     % (symbol, symbol, symbol, path))
        lines.append('extern "C" const unsigned char %s[];' % symbol)
        entries.append((os.path.basename(path), symbol, os.path.getsize(path)))
    lines.append("")
    lines.extend(table_lines(table, entries))
    lines.append("")
    lines.append("namespace {")
    lines.append("const VSTGUI::PngResourceRegistrar registrar(%s, %d);" % (table, len(entries)))
    lines.append("} // namespace")
    write_text(output, lines)


def resource_script(output, folder):
    lines = ['%s PNG "%s"' % (os.path.basename(path).upper(), path) for path in folder_images(folder)]
    write_text(output, lines)


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) == 4 and args[0] == "--module-table":
        embed_module_table(args[1], args[2], args[3])
    elif len(args) == 3 and args[0] == "--rc":
        resource_script(args[1], args[2])
    elif len(args) >= 3 and not args[0].startswith("--"):
        embed(args[0], args[1], args[2:])
    else:
        sys.exit(__doc__)
