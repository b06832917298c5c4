#!/usr/bin/env bash
# A separate project finds the installed package, links it, and runs the sample job.
set -euo pipefail
cd "$(dirname "$0")/../.."
trial=$PWD/build/installed

rm -rf "$trial"
cmake --install build/release --prefix "$trial/prefix" >/dev/null
nm --dynamic --defined-only --demangle --just-symbols "$trial"/prefix/lib*/libZORKorvane.so | tests/delivery/exports.sh
cmake -S examples/host -B "$trial/host" -G Ninja -DCMAKE_PREFIX_PATH="$trial/prefix" >/dev/null
cmake --build "$trial/host" >/dev/null
tools/lay-out-example "$trial/example"
"$trial/host/korvane_host" "$trial/example" EXAMPLE >/dev/null
tests/delivery/all-nested.sh "$trial/example"
