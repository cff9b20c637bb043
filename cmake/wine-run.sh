#!/usr/bin/env bash
# Runs a cross-built Windows program under wine64 in a prefix inside the build tree.
# Headless by default (wine's null graphics driver). With OSKEL_WINE_DRAWS=<name> the program
# draws with Direct2D, which needs an X display (run it under xvfb-run): it gets a prefix of its
# own, wineprefix-<name>, with wine's X11 driver, and that prefix's wine processes end with it,
# so that none outlives the display.
set -euo pipefail
build_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -n "${OSKEL_WINE_DRAWS:-}" ]; then
    export WINEPREFIX="${OSKEL_WINEPREFIX:-$build_dir/wineprefix-$OSKEL_WINE_DRAWS}"
    graphics=x11
else
    export WINEPREFIX="${OSKEL_WINEPREFIX:-$build_dir/wineprefix}"
    graphics=null
    unset DISPLAY
fi
export WINEDEBUG=-all
# No debugger on a crash (it would wait for a user), no desktop integration, no .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
if [ ! -d "$WINEPREFIX" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f >/dev/null 2>&1 || true
    "$wine" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f >/dev/null 2>&1 || true
    "$wineserver" -w 2>/dev/null || true
fi
if [ -z "${OSKEL_WINE_DRAWS:-}" ]; then
    exec "$wine" "$@"
fi
status=0
"$wine" "$@" || status=$?
"$wineserver" -k 2>/dev/null || true
exit "$status"
