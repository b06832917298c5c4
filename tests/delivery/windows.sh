#!/usr/bin/env bash
# The Windows library: what it needs and exports, and the sample job through it, under wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build/windows

headers=$(x86_64-w64-mingw32-objdump -p "$build/ZORKorvane.dll")
needed=$(sed -n 's/.*DLL Name: //p' <<<"$headers" | grep -viE '^(kernel32|msvcrt)\.dll$' || true)
[ -z "$needed" ] || { echo "The DLL needs: $needed"; exit 1; }
sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | c++filt | tests/delivery/exports.sh

export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
trap 'wineserver --kill || true' EXIT
wine "$build/windows_host.exe"

# A drive letter, and both separators.
job="Z:${build//\//\\}\\example"
tools/lay-out-example "$build/example" "$job"
wine "$build/korvane_host.exe" "$job" EXAMPLE | tee "$build/example/printed"
tests/delivery/all-nested.sh "$build/example"
