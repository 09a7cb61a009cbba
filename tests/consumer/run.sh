#!/bin/sh
# Installs the built library into a fresh prefix, builds a consumer project against it and runs it.
# run.sh <library build dir> <work dir> <consumer source dir>
set -eu
build=$1 work=$2 source=$3
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer"
