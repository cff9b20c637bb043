#!/usr/bin/env python3
"""Writes a C++ source that holds PNG files as a table of VSTGUI::PngResource entries.

Usage: embed_png.py <output.cpp> <table name> <png>...
The table is `const VSTGUI::PngResource <table name>[]`, ended by an entry whose name is null;
each entry is named after its file name.
"""
import os
import sys


def byte_rows(data, per_row=16):
    for start in range(0, len(data), per_row):
        yield ", ".join("0x%02x" % b for b in data[start:start + per_row])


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
        entries.append('    {"%s", image%d, %d},' % (os.path.basename(path), index, len(data)))
    lines.append("} // namespace")
    lines.append("")
    lines.append("extern const VSTGUI::PngResource %s[];" % table)
    lines.append("const VSTGUI::PngResource %s[] = {" % table)
    lines.extend(entries)
    lines.append("    {nullptr, nullptr, 0},")
    lines.append("};")
    text = "\n".join(lines) + "\n"
    with open(output + ".tmp", "w") as out:
        out.write(text)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: embed_png.py <output.cpp> <table name> <png>...")
    embed(sys.argv[1], sys.argv[2], sys.argv[3:])
