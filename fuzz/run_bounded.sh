#!/bin/sh
# run_bounded.sh <fuzz_readers> <scratch dir> <corpus dir> <seconds>
set -eu
rm -rf "$2"
mkdir -p "$2"
exec "$1" -max_total_time="$4" -max_len=65536 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -dict="$(dirname "$0")/korvu.dict" "$2" "$3"
