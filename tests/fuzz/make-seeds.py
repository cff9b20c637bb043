#!/usr/bin/env python3
"""Writes the seed inputs of every fuzzer into CORPUS_DIR/<fuzzer>/.

The seeds are real inputs of each surface: the saved states of a product's factory presets
(generated from its preset table), the same states as VST2 program and bank chunks and as a
state loaded ahead of processing, WAV files of the usual sample formats, command lines of the
render tool and preference files as the store writes them.

The fuzzers decode their inputs with libFuzzer's FuzzedDataProvider, which takes byte strings
from the front of the input and numbers from its back (the first number from the last byte), so
a seed is the state bytes followed by the numbers of its calls in reverse order.

Usage: make-seeds.py SOURCE_DIR CORPUS_DIR
"""
import os
import struct
import subprocess
import sys
import tempfile

# Call numbers of the fuzzers' decoders.
VST2_CHUNK = 0
PROCESS_STATE = 0


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as seed:
        seed.write(data)


def preset_states(source_dir, product, title):
    table = os.path.join(source_dir, 'products', product, 'presets', title + 'Presets.csv')
    generator = os.path.join(source_dir, 'tools', 'presets', 'generate_presets.py')
    with tempfile.TemporaryDirectory() as folder:
        states = os.path.join(folder, 'states')
        os.makedirs(states)
        subprocess.run([sys.executable, generator, table, os.path.join(folder, 'presets.cpp'), '--states', states],
                       check=True)
        for name in sorted(os.listdir(states)):
            with open(os.path.join(states, name), 'rb') as state:
                yield name, state.read()


def length_bytes(size):
    """A length below 65536 as ConsumeIntegralInRange reads two bytes: low byte, then high."""
    return bytes([size & 0xff, size >> 8])


def vst2_chunk_seed(state, is_preset):
    # The chunk's bytes, then (read from the back) the call, the header flag, the preset flag
    # and the length.
    return state + length_bytes(len(state)) + bytes([1 if is_preset else 0, 1, VST2_CHUNK])


def process_state_seed(state):
    return state + length_bytes(len(state)) + bytes([PROCESS_STATE])


def products(source_dir):
    """Every product folder below products/: its key and the prefix of its file names."""
    folder = os.path.join(source_dir, 'products')
    return [(key, key.capitalize()) for key in sorted(os.listdir(folder))
            if os.path.isdir(os.path.join(folder, key))]


def product_seeds(source_dir, corpus_dir):
    for product, title in products(source_dir):
        for name, state in preset_states(source_dir, product, title):
            write(os.path.join(corpus_dir, 'state_fuzzer_' + product), name, state)
            write(os.path.join(corpus_dir, 'vst2_fuzzer_' + product), 'bank-' + name, vst2_chunk_seed(state, False))
            write(os.path.join(corpus_dir, 'vst2_fuzzer_' + product), 'program-' + name, vst2_chunk_seed(state, True))
            write(os.path.join(corpus_dir, 'process_fuzzer_' + product), name, process_state_seed(state))


def wav(channels, rate, format_tag, bits, samples):
    frame = channels * bits // 8
    data = b''.join(samples)
    fmt = struct.pack('<HHIIHH', format_tag, channels, rate, rate * frame, frame, bits)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def wav_seeds(corpus_dir):
    folder = os.path.join(corpus_dir, 'render_wav_fuzzer')
    ramp = [i / 64.0 - 0.5 for i in range(64)]
    write(folder, 'pcm16-stereo-44100.wav', wav(2, 44100, 1, 16, [struct.pack('<hh', int(v * 32767), -int(v * 32767)) for v in ramp]))
    write(folder, 'pcm24-mono-96000.wav', wav(1, 96000, 1, 24, [struct.pack('<i', int(v * 8388607))[:3] for v in ramp]))
    write(folder, 'float32-stereo-48000.wav', wav(2, 48000, 3, 32, [struct.pack('<ff', v, -v) for v in ramp]))
    write(folder, 'float64-mono-192000.wav', wav(1, 192000, 3, 64, [struct.pack('<d', v) for v in ramp]))
    write(folder, 'pcm8-mono-8000.wav', wav(1, 8000, 1, 8, [bytes([int(128 + v * 127)]) for v in ramp]))


def command_line_seeds(corpus_dir):
    folder = os.path.join(corpus_dir, 'render_command_line_fuzzer')
    lines = [
        ['--module', 'OSKEL VANTOR.so', '--input', 'in.wav', '--output', 'out.wav', '--preset', 'Init'],
        ['--module', 'OSKEL RHOVEL.so', '--output', 'out.wav', '--state', 'saved.state', '--set', 'Powr=1',
         '--set', 'Gain=0.75', '--rate', '96000', '--64'],
        ['--module', 'OSKEL HALVORSK.so', '--list-presets'],
        ['--module', 'OSKEL VANTOR.so', '--all-presets', 'renders', '--rate', '44100'],
        ['--module', 'OSKEL VANTOR.so', '--editor-images', 'images', '--sidechain', 'key.wav'],
    ]
    for index, line in enumerate(lines):
        write(folder, 'line-%d' % index, b'\0'.join(argument.encode() for argument in line))


def preference_seeds(corpus_dir):
    # Name and value as ConsumeRandomLengthString reads them (a backslash and another byte end
    # each), then the file.
    folder = os.path.join(corpus_dir, 'preference_fuzzer')
    write(folder, 'scale', b'Editor Scale\\;125%\\;Editor Scale=110%\nKnob Mode=Linear\n')
    write(folder, 'escaped', b'A\\\\=B\\;x\\;A\\\\\\==1\\n2\nempty=\n=no name\nno equals\n')


def main():
    source_dir, corpus_dir = sys.argv[1], sys.argv[2]
    product_seeds(source_dir, corpus_dir)
    wav_seeds(corpus_dir)
    command_line_seeds(corpus_dir)
    preference_seeds(corpus_dir)


if __name__ == '__main__':
    main()
