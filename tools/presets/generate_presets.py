#!/usr/bin/env python3
"""Turns a product's factory-preset table into the C++ source of its OskelPatch records.

The table is CSV, one row per preset, in program order. Lines starting with '#' are comments.
The header row names the columns:

    name           the preset name (at most 31 characters)
    MByp, Gain...  one column per parameter, in the effect's registration (state) order; a
                   trailing '*' marks a snapshot parameter, which the four banks A to D hold
    Gain:B ...     the value bank B (A, C, D) holds where it differs from the selected bank

Values are normalised, written as decimals or fractions ("1/3"). The 'Bank' column selects the
bank that the live values belong to; a bank column left empty holds the live value. The state of
each record is the "TnCk" chunk of every parameter followed by the "OsCk" chunk of the four banks,
with every word big-endian and every value in single precision.

Usage: generate_presets.py TABLE.csv OUTPUT.cpp [--states DIR]
With --states, each record's state is also written to DIR as a file of its own (seed inputs for
the state fuzzer).
"""

import csv
import os
import struct
import sys
from fractions import Fraction

BANKS = "ABCD"
MAX_NAME = 31


class TableError(Exception):
    pass


def four_cc(text):
    if len(text) != 4 or not text.isascii():
        raise TableError(f"'{text}' is not a four-character identifier")
    return struct.unpack(">I", text.encode("ascii"))[0]


def single(value):
    """The value rounded to single precision, as the state stores it."""
    return struct.unpack(">f", struct.pack(">f", value))[0]


def word(value):
    return struct.pack(">I", value)


def float_word(value):
    return struct.pack(">f", value)


def parse_value(cell, where):
    try:
        value = float(Fraction(cell.strip()))
    except (ValueError, ZeroDivisionError):
        raise TableError(f"{where}: '{cell}' is not a number")
    if not 0.0 <= value <= 1.0:
        raise TableError(f"{where}: {cell} lies outside 0..1")
    return value


class Table:
    def __init__(self, rows):
        if not rows:
            raise TableError("the table has no header row")
        header = [cell.strip() for cell in rows[0]]
        if not header or header[0] != "name":
            raise TableError("the first column must be 'name'")
        self.parameters = []  # (id, snapshot) in state order
        self.bank_columns = {}  # (id, bank letter) -> column
        self.columns = {}
        for column, cell in enumerate(header[1:], start=1):
            if ":" in cell:
                identifier, bank = cell.split(":", 1)
                if bank not in BANKS:
                    raise TableError(f"column '{cell}': unknown bank '{bank}'")
                self.bank_columns[(identifier, bank)] = column
                continue
            snapshot = cell.endswith("*")
            identifier = cell.rstrip("*")
            four_cc(identifier)
            if identifier in self.columns:
                raise TableError(f"parameter '{identifier}' appears twice")
            self.columns[identifier] = column
            self.parameters.append((identifier, snapshot))
        if "Bank" not in self.columns:
            raise TableError("the table needs a 'Bank' column")
        snapshots = {identifier for identifier, snapshot in self.parameters if snapshot}
        for identifier, bank in self.bank_columns:
            if identifier not in snapshots:
                raise TableError(f"column '{identifier}:{bank}' names no snapshot parameter")
        self.rows = rows[1:]
        self.width = len(header)

    def presets(self):
        for number, row in enumerate(self.rows, start=2):
            if len(row) != self.width:
                raise TableError(f"row {number}: {len(row)} cells, the header has {self.width}")
            yield Preset(self, row, f"row {number}")


class Preset:
    def __init__(self, table, row, where):
        # Names are taken exactly as written: a blank that ends a name belongs to it.
        self.name = row[0]
        if not self.name.strip() or len(self.name.encode("ascii")) > MAX_NAME:
            raise TableError(f"{where}: the name must have 1 to {MAX_NAME} characters")
        self.live = [(identifier, single(parse_value(row[table.columns[identifier]], f"{where} {identifier}")))
                     for identifier, _ in table.parameters]
        values = dict(self.live)
        selected = min(int(values["Bank"] * len(BANKS)), len(BANKS) - 1)
        self.banks = []
        for index, letter in enumerate(BANKS):
            bank = []
            for identifier, snapshot in table.parameters:
                if not snapshot:
                    continue
                column = table.bank_columns.get((identifier, letter))
                cell = row[column].strip() if column is not None else ""
                if cell and index == selected:
                    raise TableError(f"{where}: bank {letter} is selected, its values are the live ones")
                value = single(parse_value(cell, f"{where} {identifier}:{letter}")) if cell else values[identifier]
                bank.append((identifier, value))
            self.banks.append(bank)

    def state(self):
        parameters = word(four_cc("TnCk")) + word(1) + word(16 + 8 * len(self.live)) + word(len(self.live))
        for identifier, value in self.live:
            parameters += word(four_cc(identifier)) + float_word(value)
        entries = len(self.banks[0])
        banks = word(four_cc("OsCk")) + word(1) + word(16 + 32 * entries) + word(entries)
        for bank in self.banks:
            for identifier, value in bank:
                banks += word(four_cc(identifier)) + float_word(value)
        return parameters + banks


def byte_list(data, indent):
    lines = []
    for start in range(0, len(data), 16):
        lines.append(indent + ", ".join(f"0x{byte:02X}" for byte in data[start:start + 16]) + ",")
    return "\n".join(lines)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(presets, source):
    out = [
        f"// Generated by tools/presets/generate_presets.py from {source}; do not edit.",
        '#include "core/entry/ProductContract.h"',
        '#include "core/family/OskelPatch.h"',
        "",
        "#include <cstddef>",
        "",
        "namespace {",
        "",
        "// A record header directly followed by its state bytes.",
        "template <std::size_t Size>",
        "struct PatchRecord",
        "{",
        "    TarnLib::OskelPatch patch;",
        "    Steinberg::uint8 state[Size];",
        "};",
        "",
    ]
    for index, preset in enumerate(presets):
        state = preset.state()
        size = ", ".join(f"0x{byte:02X}" for byte in struct.pack("<I", len(state)))
        out += [
            f"// {preset.name}",
            f"const PatchRecord<{len(state)}> kRecord{index} = {{",
            f"    {{{c_string(preset.name)}, {{{size}}}}},",
            "    {",
            byte_list(state, "        "),
            "    }};",
            "",
        ]
    out += ["} // namespace", "", "namespace TarnLib {", "", "const OskelPatch* const kFactoryPresets[] = {"]
    out += [f"    &kRecord{index}.patch," for index in range(len(presets))]
    out += ["    nullptr};", "", "} // namespace TarnLib", ""]
    return "\n".join(out)


def read_table(path):
    with open(path, newline="", encoding="ascii") as file:
        lines = [line for line in file if line.strip() and not line.lstrip().startswith("#")]
    return Table(list(csv.reader(lines)))


def write_states(presets, folder):
    os.makedirs(folder, exist_ok=True)
    for index, preset in enumerate(presets):
        with open(os.path.join(folder, f"preset-{index:02d}.state"), "wb") as file:
            file.write(preset.state())


def main(argv):
    if len(argv) not in (3, 5) or (len(argv) == 5 and argv[3] != "--states"):
        sys.stderr.write(__doc__)
        return 2
    try:
        presets = list(read_table(argv[1]).presets())
        if not presets:
            raise TableError("the table holds no preset")
    except (TableError, UnicodeDecodeError) as error:
        sys.stderr.write(f"{argv[1]}: {error}\n")
        return 1
    with open(argv[2], "w", encoding="ascii", newline="\n") as file:
        file.write(render(presets, os.path.basename(argv[1])))
    if len(argv) == 5:
        write_states(presets, argv[4])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
