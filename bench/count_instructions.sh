#!/usr/bin/env bash
# count_instructions.sh <bench_telegrams> [times]
# Runs every step of every telegram kind <times> times (default 20) under callgrind and prints, per kind
# and for all kinds, (library write + library read) / (Qt serialise + Qt parse) in instructions.
set -euo pipefail
bench=${1:?usage: $0 <bench_telegrams> [times]}
times=${2:-20}
command -v valgrind >/dev/null ||
    { echo "valgrind is missing: ./project.sh test installs it (or apt-get install valgrind)" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is missing: ./project.sh test builds it (build/test/bench/bench_telegrams)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" --instructions "$times" >/dev/null 2>"$work/log" \
    || { cat "$work/log" >&2; exit 1; }
awk '
    /^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
    /^summary: / && name != "" { count[name] = $2; name = "" }
    END {
        for (key in count) {
            n = split(key, part, "/"); kind = part[1]; step = part[n]
            kinds[kind] = 1; c[kind, step] = count[key]
        }
        printf "%-76s %12s %12s %6s\n", "kind", "library", "Qt", "ratio"
        worst = 0
        for (kind in kinds) {
            lib = c[kind, "library_write"] + c[kind, "library_read"]
            qt = c[kind, "qt_serialise"] + c[kind, "qt_parse"]
            all_lib += lib; all_qt += qt
            if (lib / qt > worst) { worst = lib / qt; worst_kind = kind }
            printf "%-76s %12d %12d %6.2f\n", kind, lib, qt, lib / qt | "sort"
        }
        close("sort")
        printf "%-76s %12d %12d %6.2f\n", "all kinds", all_lib, all_qt, all_lib / all_qt
        printf "worst: %s %.2f\n", worst_kind, worst
    }' "$work"/out.*
