#!/usr/bin/env bash
# Runs a cross-built Windows program under wine64 in a prefix inside the build tree.
# Headless by default (wine's null graphics driver). With OSKEL_WINE_DRAWS=<name> the program
# draws with Direct2D, which needs an X display (run it under xvfb-run): it gets a prefix of its
# own, wineprefix-<name>, with wine's X11 driver, and that prefix's wine processes end with it,
# so that none outlives the display. The drawing prefixes are hard-linked copies of the headless
# one with fresh registries of their own, so that each costs a few megabytes instead of hundreds.
set -euo pipefail
build_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
base_prefix="$build_dir/wineprefix"
# The registry as the base prefix was made, before any test wrote its settings into it.
fresh_registry="$build_dir/wineprefix-registry"
export WINEDEBUG=-all
# No debugger on a crash (it would wait for a user), no desktop integration, no .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

# Settles a prefix's registry change and ends its wine processes.
set_graphics_driver() {
    WINEPREFIX="$1" "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$2" /f >/dev/null 2>&1 || true
    WINEPREFIX="$1" "$wineserver" -w 2>/dev/null || true
}

# Made headless even for a drawing test, so that no wine process stays bound to its display.
make_base_prefix() (
    unset DISPLAY
    local staging="$base_prefix.new"
    rm -rf "$staging"
    mkdir -p "$staging"
    WINEPREFIX="$staging" "$wine" wineboot --init >/dev/null 2>&1 || true
    WINEPREFIX="$staging" "$wine" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        /v Debugger /f >/dev/null 2>&1 || true
    set_graphics_driver "$staging" null
    rm -rf "$fresh_registry"
    mkdir -p "$fresh_registry"
    cp -p "$staging"/*.reg "$fresh_registry/"
    mv "$staging" "$base_prefix"
)

make_drawing_prefix() {
    local staging="$1.new"
    rm -rf "$staging"
    cp -al "$base_prefix" "$staging"
    rm "$staging"/*.reg
    cp -p "$fresh_registry"/*.reg "$staging/"
    set_graphics_driver "$staging" x11
    mv "$staging" "$1"
}

# Tests start in parallel: one of them makes the prefixes, the others wait for it.
ensure_prefix() {
    exec 9>"$build_dir/wineprefix.lock"
    flock 9
    [ -d "$base_prefix" ] || make_base_prefix
    if [ "$WINEPREFIX" != "$base_prefix" ] && [ ! -d "$WINEPREFIX" ]; then
        make_drawing_prefix "$WINEPREFIX"
    fi
    flock -u 9
    exec 9>&-
}

if [ -n "${OSKEL_WINE_DRAWS:-}" ]; then
    export WINEPREFIX="$build_dir/wineprefix-$OSKEL_WINE_DRAWS"
else
    export WINEPREFIX="$base_prefix"
    unset DISPLAY
fi
ensure_prefix
if [ -z "${OSKEL_WINE_DRAWS:-}" ]; then
    exec "$wine" "$@"
fi
status=0
"$wine" "$@" || status=$?
"$wineserver" -k 2>/dev/null || true
exit "$status"
