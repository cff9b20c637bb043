#!/usr/bin/env bash
# Sets up, builds and runs the plug-ins.
#   ./oskel.sh run    set up, build both platforms, install the modules into the user's VST3
#                     folder, list what was installed and render the built-in test signal
#                     through every factory preset of every product into build/renders, with
#                     the editor images of every built module that has an editor (and the
#                     further pictures of editor_pictures) and a strip of OSKEL RHOVEL's
#                     turning cassette
#   ./oskel.sh test   set up, build both platforms, run every test (Windows under wine64) and
#                     compare every editor's Windows pictures with its Linux pictures
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${OSKEL_BUILD_DIR:-$root/build}"
jobs="$(nproc)"

setup() {
    "$root/scripts/setup.sh"
}

configure_and_build() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

build_linux() {
    configure_and_build "$build/linux"
}

build_windows() {
    configure_and_build "$build/windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
}

test_linux() {
    ctest --test-dir "$build/linux" --output-on-failure -j "$jobs"
}

# The Linux tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test_sanitized() {
    # Line tables are enough for the reports' stack traces and keep the build small on disk.
    configure_and_build "$build/sanitize" -DOSKEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=$root/tests/support/lsan-suppressions.txt" \
        ctest --test-dir "$build/sanitize" --output-on-failure -j "$jobs"
}

# Every fuzzer for 45 seconds, four at a time: any crash, leak, sanitizer report, violated
# property or hang fails.
test_fuzz() {
    "$root/tests/fuzz/run-fuzz.sh" "$build/fuzz" 45 4
}

test_windows() {
    ctest --test-dir "$build/windows" --output-on-failure -j "$jobs"
}

install_modules() {
    local target="$HOME/.vst3"
    mkdir -p "$target"
    local found=0
    for bundle in "$build/linux/modules"/*.vst3; do
        [ -d "$bundle" ] || continue
        rm -rf "$target/$(basename "$bundle")"
        cp -r "$bundle" "$target/"
        found=1
    done
    echo "Installed into $target:"
    if [ "$found" -eq 1 ]; then
        (cd "$target" && find . -path "./*.vst3/*" -name "*.so" | sort)
    fi
}

render_presets() {
    local out="$build/renders"
    mkdir -p "$out"
    for module in "$build/linux/modules"/*.vst3/Contents/x86_64-linux/*.so; do
        [ -f "$module" ] || continue
        "$build/linux/tools/render/oskel-render" --module "$module" --all-presets "$out"
    done
    echo "Rendered into $out:"
    (cd "$out" && find . -name "*.wav" | sort | sed 's|^\./||' | awk -F/ '{print $1}' | uniq -c)
}

# The editor of one module at its three sizes, drawn by a render tool command (the Linux
# tool, or the Windows tool under wine); a module without an editor is skipped.
render_editor_image() {
    local module="$1" out="$2" message
    shift 2
    if ! message="$("$@" --module "$module" --editor-images "$out" 2>&1)"; then
        case "$message" in
            *"offers no editor"*) return 0 ;;
            *) echo "$message" >&2; return 1 ;;
        esac
    fi
}

# Further editor pictures of a product, drawn after its parameters are set:
# product | file name | parameter values (normalised).
editor_pictures=(
    "OSKEL VANTOR|editor-power-off-monitor-on.png|Powr=0 Lstn=1"
)

render_editor_pictures() {
    local out="$1" row product file settings module setting
    for row in "${editor_pictures[@]}"; do
        IFS='|' read -r product file settings <<<"$row"
        module="$build/linux/modules/$product.vst3/Contents/x86_64-linux/$product.so"
        [ -f "$module" ] || continue
        local overrides=()
        for setting in $settings; do
            overrides+=(--set "$setting")
        done
        mkdir -p "$out/$product"
        "$build/linux/tools/render/oskel-render" --module "$module" --editor-image "$out/$product/$file" \
            "${overrides[@]}" || return 1
    done
}

# The editors of the products' modules, and of the test-only module whose editor shows the
# family toolbars. Loaded as VST3, a module writes its factory presets into the user's preset
# folder; the test-only module is never installed, so it runs with a home folder of the build's.
render_editor_images() {
    local out="$build/renders"
    local module
    mkdir -p "$out" "$build/testmodules-home"
    for module in "$build/linux/modules"/*.vst3/Contents/x86_64-linux/*.so; do
        [ -f "$module" ] || continue
        render_editor_image "$module" "$out" "$build/linux/tools/render/oskel-render" || return 1
    done
    for module in "$build/linux/testmodules"/*.vst3/Contents/x86_64-linux/*.so; do
        [ -f "$module" ] || continue
        HOME="$build/testmodules-home" render_editor_image "$module" "$out" "$build/linux/tools/render/oskel-render" \
            || return 1
    done
    render_editor_pictures "$out" || return 1
    echo "Editor images in $out:"
    (cd "$out" && find . -name "editor-*.png" | sort | sed 's|^\./||')
}

# The turning cassette of OSKEL RHOVEL at three phases, beside its editor pictures; its editor's
# preferences stay in a home folder of the build's.
render_cassette_strip() {
    local tool="$build/linux/tests/products/rhovel/editor/rhovel-cassette-strip"
    local home="$build/testmodules-home" out="$build/renders/OSKEL RHOVEL"
    [ -x "$tool" ] || return 0
    mkdir -p "$home" "$out"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" "$tool" "$out/cassette-strip.png"
    echo "Cassette strip: $out/cassette-strip.png"
}

# Every module's editor drawn on Linux (cairo) and on Windows (Direct2D under wine, inside a
# headless X server), compared at each size: the same pixel size and at least 98 % of the
# pixels within 16/255 in every channel. Modules without an editor draw no pictures and are
# skipped. The modules run with a home folder of the build's (and wine's own prefix).
compare_editor_images() {
    local out="$build/editor-comparison"
    local module windows_module linux_picture windows_picture failed=0
    rm -rf "$out"
    mkdir -p "$out/linux" "$out/windows" "$build/testmodules-home"
    for module in "$build/linux"/{modules,testmodules}/*.vst3/Contents/x86_64-linux/*.so; do
        [ -f "$module" ] || continue
        # The same bundle of the Windows build.
        windows_module="$build/windows/${module#"$build/linux/"}"
        windows_module="${windows_module/x86_64-linux/x86_64-win}"
        windows_module="${windows_module%.so}.vst3"
        HOME="$build/testmodules-home" render_editor_image "$module" "$out/linux" \
            "$build/linux/tools/render/oskel-render" || return 1
        OSKEL_WINE_DRAWS=editor-images xvfb-run -a -s "-screen 0 1280x1024x24" \
            "$build/windows/wine-run.sh" "$build/windows/tools/render/oskel-render.exe" \
            --module "$windows_module" --editor-images "$out/windows" \
            >/dev/null 2>&1 || true
    done
    echo "Editor pictures, Windows against Linux:"
    for linux_picture in "$out/linux"/*/editor-*.png; do
        [ -f "$linux_picture" ] || continue
        windows_picture="$out/windows/${linux_picture#"$out/linux/"}"
        printf '  %s: ' "${linux_picture#"$out/linux/"}"
        if [ ! -f "$windows_picture" ]; then
            echo "no Windows picture"
            failed=1
        elif ! "$build/linux/tools/compare/oskel-compare-images" "$linux_picture" "$windows_picture"; then
            failed=1
        fi
    done
    return "$failed"
}

case "${1:-}" in
    run)
        setup
        build_linux
        build_windows
        install_modules
        render_presets
        render_editor_images
        render_cassette_strip
        ;;
    test)
        setup
        build_linux
        test_linux
        build_windows
        test_windows
        compare_editor_images
        test_sanitized
        test_fuzz
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
