#!/usr/bin/env bash
# The two commands of this repository. Both install missing Debian packages first (as root), then
# configure with CMake and build with Ninja.
#
#   ./project.sh run [--json]   build the library, install it into build/release/prefix and run the
#                               example host against that installed copy
#   ./project.sh test           build and run every test: a -Werror build with g++ (which also runs
#                               the benchmark once), an address and undefined-behaviour sanitizer
#                               build with clang, the concurrency test under ThreadSanitizer, and the
#                               fuzz target over its corpus and for a bounded time (YRA_FUZZ_SECONDS,
#                               default 60); each with the writers' text road checked
#   ./project.sh fuzz [seconds] a longer fuzz run (default 3600 seconds)
#   ./project.sh test-on <release>
#                               both commands above (run, then test), as root in a fresh minimal
#                               Debian system of that release (bookworm, trixie or sid) made with
#                               debootstrap in build/chroot-<release> from this machine's Debian archive
set -euo pipefail

BASE_PACKAGES=(cmake ninja-build g++ qt6-base-dev)
# Names every supported release has (Debian 12, 13 and unstable): clang, libclang-rt-dev and llvm are
# the release's default clang, its sanitizer runtimes and its tools, of the same version; llvm brings
# llvm-symbolizer, without which a sanitizer report names no function.
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
# libc6-dbg: ThreadSanitizer names glibc's own functions, as tests/tsan.supp does, only with glibc's
# debugging symbols (valgrind needs them too).
TEST_PACKAGES=(libgtest-dev libbenchmark-dev binutils valgrind libc6-dbg "${FUZZ_PACKAGES[@]}")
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

build() { # build <dir> <cmake options...> [--target <target>]...
    local dir=$1 target=()
    shift
    local options=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then
            target+=(--target "$2")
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
    echo "== plain build (g++, -Wall -Wextra -Werror)"
    build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_WERROR=ON -DYRA_CHECK_TEXT_ROAD=ON
    ln -sfn build/test/compile_commands.json compile_commands.json # for editors and clang-tidy
    run_tests build/test
    # Built with clang, where the plain build uses g++: so every target builds with both compilers.
    echo "== sanitizer build (clang, address, undefined)"
    build build/asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DYRA_WERROR=ON -DYRA_CHECK_TEXT_ROAD=ON \
        -DYRA_SANITIZE=address,undefined
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_tests build/asan
    echo "== concurrency under ThreadSanitizer"
    build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_WERROR=ON -DYRA_CHECK_TEXT_ROAD=ON -DYRA_SANITIZE=thread \
        --target test_concurrency --target tsan_qt_alone
    local qt_alone=build/tsan/tests/tsan/tsan_qt_alone planted
    # The check itself must refuse what would hide this library's own races.
    for planted in 'race:GenerateTelegrams' 'race:QReadWriteLock' 'race:*' 'called_from_lib:libQt6Core.so'; do
        if suppressions_for_this_qt "$qt_alone" <(cat tests/tsan.supp; echo "$planted") /dev/null 2>/dev/null; then
            echo "the suppressions check took the entry $planted, which Qt alone does not show" >&2
            exit 1
        fi
    done
    suppressions_for_this_qt "$qt_alone" tests/tsan.supp build/tsan/tsan.supp
    suppressions_shown_by_qt "$qt_alone" build/tsan/tsan.supp
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/build/tsan/tsan.supp" build/tsan/tests/test_concurrency
    echo "== fuzzing (libFuzzer, address, undefined)"
    fuzz_build "${YRA_FUZZ_SECONDS:-60}"
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_tests build/fuzz
    echo "all tests passed"
}

# suppressions_for_this_qt <program> <file> <out>: the entries of the suppressions file that this Qt
# needs, into <out>. The program of Qt alone (--list) names every entry the file may hold, each with
# the demonstration that shows its report on this Qt, or "-" where this Qt needs it not. An entry it
# does not name is refused, however narrow it looks: it could hide a race of this library's own.
suppressions_for_this_qt() {
    local program=$1 file=$2 out=$3 listed entries entry name
    listed=$("$program" --list) || return 1
    # The file's entries, trimmed, without blank lines and comments.
    entries=$(sed 's/^[[:space:]]*//; s/[[:space:]]*$//; /^$/d; /^#/d' "$file")
    : >"$out"
    while IFS= read -r entry; do
        [ -n "$entry" ] || continue
        name=$(awk -v e="$entry" '$2 == e { print $1; exit }' <<<"$listed")
        if [ -z "$name" ]; then
            echo "$file: \"$entry\" is no entry that Qt alone shows ($program --list)" >&2
            return 1
        fi
        [ "$name" = - ] || echo "$entry" >>"$out"
    done <<<"$entries"
    while read -r name entry _; do
        if ! grep -qxF -- "$entry" <<<"$entries"; then
            echo "$file lacks \"$entry\", which Qt alone lists" >&2
            return 1
        fi
    done <<<"$listed"
}

# suppressions_shown_by_qt <program> <suppressions>: for every demonstration and function that the
# program of Qt alone lists for this Qt, a report of that run names the function without the
# suppressions, and none with them. Every report counts, also those on an address already reported.
suppressions_shown_by_qt() {
    local program=$1 suppressions=$2 name entry function out
    while read -r name entry function; do
        [ "$name" != - ] || continue
        out=$(TSAN_OPTIONS=halt_on_error=0:suppress_equal_addresses=0 "$program" "$name" 2>&1) || true
        if ! grep '^SUMMARY: ThreadSanitizer' <<<"$out" | grep -qF -- " in $function"; then
            echo "$out" >&2
            echo "Qt alone ($name) gave no report in $function without the suppressions" >&2
            exit 1
        fi
        out=$(TSAN_OPTIONS="halt_on_error=0:suppress_equal_addresses=0:suppressions=$PWD/$suppressions" \
            "$program" "$name" 2>&1) || true
        if grep '^SUMMARY: ThreadSanitizer' <<<"$out" | grep -qF -- " in $function"; then
            echo "$out" >&2
            echo "$entry leaves the report in $function" >&2
            exit 1
        fi
        echo "Qt alone ($name): a report in $function without $entry, none with it"
    done < <("$program" --list)
}

fuzz_build() { # fuzz_build <seconds of the bounded run>
    build build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYRA_WERROR=ON -DYRA_FUZZ=ON \
        -DYRA_BUILD_TESTS=OFF -DYRA_CHECK_TEXT_ROAD=ON -DYRA_SANITIZE=address,undefined -DYRA_FUZZ_SECONDS="$1"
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

# The Debian archive this machine's apt uses: the first source whose Release file says Origin and
# Label Debian (the security archive is labelled Debian-Security; a third-party source is neither).
host_mirror() {
    local uri
    uri=$(debian_archive)
    if [ -z "$uri" ]; then
        apt-get update -qq # apt knows a source's origin only from the Release file it fetched
        uri=$(debian_archive)
    fi
    [ -n "$uri" ] || { echo "apt has no source of Origin Debian, Label Debian (see apt-cache policy)" >&2; exit 1; }
    echo "$uri"
}

debian_archive() {
    apt-cache policy | first_debian_source
}

first_debian_source() { # of the output of apt-cache policy
    awk '
        $1 ~ /^[0-9]+$/ && $2 ~ /^[a-z+]+:\/\// { uri = $2; next }
        $1 == "release" && uri != "" {
            n = split($2, fields, ",")
            origin = label = ""
            for (i = 1; i <= n; i++) {
                if (fields[i] == "o=Debian") origin = 1
                if (fields[i] == "l=Debian") label = 1
            }
            if (origin && label) { print uri; exit }
        }
        { uri = "" }'
}

# mounts_below <dir>: every mount point at or below <dir> (an absolute path) in this mount namespace,
# each ended by a NUL. /proc/self/mountinfo writes a blank, tab, newline or backslash in a path as an
# octal escape (\040), decoded here: findmnt -r writes them as \x20, which a plain comparison misses.
mounts_below() {
    local dir=$1 target
    while read -r _ _ _ _ target _; do
        printf -v target '%b' "${target//\\/\\0}"
        case $target in "$dir" | "$dir"/*) printf '%s\0' "$target" ;; esac
    done </proc/self/mountinfo
}

# remove_system <dir>: removes a system that test-on made, and nothing outside it. Whatever is mounted
# at or below it is unmounted first, innermost first, and if anything stays mounted nothing is
# removed: a directory bound there from the same file system has the same device, so rm
# --one-file-system alone would go on into it. A symbolic link is removed, never followed.
remove_system() {
    local dir left target previous=
    if [ -L "$1" ]; then
        rm -f -- "$1"
        return
    fi
    [ -e "$1" ] || return 0
    dir=$(realpath -- "$(dirname -- "$1")")/$(basename -- "$1")
    # Again while that unmounts anything: a mount hidden under another is reached once that one is gone.
    while left=$(mounts_below "$dir" | tr '\0' '\n') && [ -n "$left" ] && [ "$left" != "$previous" ]; do
        previous=$left
        while IFS= read -r -d '' target; do
            umount -- "$target" 2>/dev/null || umount -l -- "$target" 2>/dev/null || true
        done < <(mounts_below "$dir" | sort -rz)
    done
    if [ -n "$left" ]; then
        printf 'still mounted below %s, so nothing there is removed:\n%s\n' "$dir" "$left" >&2
        exit 1
    fi
    rm -rf --one-file-system -- "$dir"
}

# The work tree's tracked files as they stand, each ended by a NUL: one deleted there is left out.
tracked_files() {
    local file
    git ls-files -z | while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            printf '%s\0' "$file"
        fi
    done
}

RELEASES="bookworm trixie sid"

cmd_test_on() { # test-on <release>
    local release=${1:-} known=
    # Only a known name: it becomes part of a path that is removed.
    for known in $RELEASES; do
        [ "$release" != "$known" ] || break
    done
    [ "$release" = "$known" ] || { echo "usage: $0 test-on <${RELEASES// /|}>" >&2; exit 2; }
    [ "$(id -u)" -eq 0 ] || { echo "test-on needs root (debootstrap, chroot, mount)" >&2; exit 1; }
    need_packages debootstrap
    local root=build/chroot-$release mirror
    mirror=$(host_mirror)
    remove_system "$root"
    mkdir -p "$root"
    # Packed before anything slow, so that a file that cannot be read stops the run at once.
    tracked_files | tar -c --null -T - -f "$root.project.tar"
    # Everything from debootstrap on runs in a mount namespace of its own, so whatever is mounted in
    # the new system (debootstrap mounts proc and sys there, and in a container binds parts of /dev)
    # goes with the namespace's last process, even when the run is killed; a trap unmounts the rest on
    # every other way out.
    unshare --mount --propagation private \
        bash -c "set -euo pipefail; $(declare -f in_new_system run_in_chroot); in_new_system \"\$@\"" \
        test-on "$release" "$root" "$mirror"
}

in_new_system() { # in_new_system <release> <root> <mirror>, in a mount namespace of its own
    local release=$1 root=$2 mirror=$3
    echo "== debootstrap --variant=minbase $release from $mirror into $root"
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 30 "$root.debootstrap.log" >&2; exit 1; }
    if [ "$release" = sid ]; then
        # A mirror may serve unstable's Release file past the date it is valid until; this system is
        # thrown away after the run.
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99no-check-valid-until"
    fi
    mkdir "$root/root/project"
    tar -x -C "$root/root/project" -f "$root.project.tar"
    run_in_chroot "$root"
}

run_in_chroot() { # run_in_chroot <root>
    chroot_root=$1 # global: the EXIT trap runs after this function has returned
    trap 'umount -R "$chroot_root/dev" 2>/dev/null; umount "$chroot_root/proc" 2>/dev/null; true' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    mount -t proc proc "$chroot_root/proc"
    mount --rbind /dev "$chroot_root/dev" # with /dev/pts, where dpkg keeps its terminal log
    chroot "$chroot_root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${YRA_FUZZ_SECONDS:+YRA_FUZZ_SECONDS="$YRA_FUZZ_SECONDS"} \
        bash -c 'cd /root/project && ./project.sh run >/dev/null && echo "== ./project.sh run passed" && ./project.sh test'
}

# Sourced (by tests/test_on/guards.sh), this file only defines its functions.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
cd "$(dirname "$0")"
case "${1:-}" in
run) shift; cmd_run "$@" ;;
test) shift; cmd_test "$@" ;;
fuzz) shift; cmd_fuzz "$@" ;;
test-on) shift; cmd_test_on "$@" ;;
*)
    echo "usage: $0 run [--json] | test | fuzz [seconds] | test-on <${RELEASES// /|}>" >&2
    exit 2
    ;;
esac
