#!/usr/bin/env bash
# The two commands of this repository. Both install missing Debian packages first (as root), then
# configure with CMake and build with Ninja.
#
#   ./project.sh run [--json]   build the library, install it into build/release/prefix and run the
#                               example host against that installed copy
#   ./project.sh test           build and run every test: a -Werror build (which also runs the
#                               benchmark once), an address and undefined-behaviour sanitizer build,
#                               the concurrency test under ThreadSanitizer, and the fuzz target over
#                               its corpus and for a bounded time (YRA_FUZZ_SECONDS, default 60)
#   ./project.sh fuzz [seconds] a longer fuzz run (default 3600 seconds)
set -euo pipefail
cd "$(dirname "$0")"

BASE_PACKAGES=(cmake ninja-build g++ qt6-base-dev)
# Names every supported release has (Debian 12, 13 and unstable): clang and libclang-rt-dev are the
# release's default clang and its sanitizer runtimes, of the same version.
FUZZ_PACKAGES=(clang libclang-rt-dev)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev binutils valgrind "${FUZZ_PACKAGES[@]}")
JOBS=$(nproc)

need_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages; install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() { # build <dir> <cmake options...> [--target <target>]
    local dir=$1 target=()
    shift
    local options=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then
            target=(--target "$2")
            shift 2
        else
            options+=("$1")
            shift
        fi
    done
    cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$JOBS" "${target[@]}" >&2 # progress on stderr: stdout is the example host's
}

run_tests() { # run_tests <dir>
    (cd "$1" && ctest --output-on-failure -j "$JOBS" --timeout 600)
}

cmd_run() {
    need_packages "${BASE_PACKAGES[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DYRA_BUILD_TESTS=OFF
    rm -rf build/release/prefix
    cmake --install build/release --prefix build/release/prefix >/dev/null
    if [ -f examples/CMakeLists.txt ]; then
        cmake -S examples -B build/release/examples -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_PREFIX_PATH="$PWD/build/release/prefix" >/dev/null
        cmake --build build/release/examples -j "$JOBS" >/dev/null
        build/release/examples/korvu_example_host "$@"
    else
        echo "installed into build/release/prefix:"
        (cd build/release/prefix && find . -type f -o -type l | sort)
    fi
}

cmd_test() {
    need_packages "${BASE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    echo "== plain build (-Wall -Wextra -Werror)"
    build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_WERROR=ON
    ln -sfn build/test/compile_commands.json compile_commands.json # for editors and clang-tidy
    run_tests build/test
    echo "== sanitizer build (address, undefined)"
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DYRA_WERROR=ON -DYRA_SANITIZE=address,undefined
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_tests build/asan
    echo "== concurrency under ThreadSanitizer"
    build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_WERROR=ON -DYRA_SANITIZE=thread --target test_concurrency
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" build/tsan/tests/test_concurrency
    echo "== fuzzing (libFuzzer, address, undefined)"
    fuzz_build "${YRA_FUZZ_SECONDS:-60}"
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_tests build/fuzz
    echo "all tests passed"
}

fuzz_build() { # fuzz_build <seconds of the bounded run>
    CXX=clang++ build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_FUZZ=ON -DYRA_BUILD_TESTS=OFF \
        -DYRA_SANITIZE=address,undefined -DYRA_FUZZ_SECONDS="$1"
}

cmd_fuzz() { # one job per core; each job's log (fuzz-N.log) and any crash file land in build/fuzz
    need_packages "${BASE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    local seconds=${1:-3600}
    fuzz_build "$seconds"
    mkdir -p build/fuzz/found
    (cd build/fuzz && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        fuzz/fuzz_readers -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -dict=../../fuzz/korvu.dict -jobs="$JOBS" -workers="$JOBS" found ../../fuzz/corpus)
}

case "${1:-}" in
run) shift; cmd_run "$@" ;;
test) shift; cmd_test "$@" ;;
fuzz) shift; cmd_fuzz "$@" ;;
*)
    echo "usage: $0 run [--json] | test | fuzz [seconds]" >&2
    exit 2
    ;;
esac
