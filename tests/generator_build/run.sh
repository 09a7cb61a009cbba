#!/bin/sh
# run.sh <scratch dir> <C++ compiler>: builds the library with a station prefix, a mail domain and an
# exercise-control address of its own and checks that the samples carry them. "??" followed by "!"
# or "=" would be a trigraph in a C literal, which a -Werror build must survive; in "???=" it is the
# second and third "?" that make one, so escaping the "?" in pairs does not do. The other characters
# a local part may hold are there too, to show that whatever the configure accepts builds.
set -eu
work=$1
here=$(dirname "$0")
rm -rf "$work"
quiet() { "$@" >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }; }
prefix="KV???=.!#\$&'*+-/^_\`{|}~." domain=drei.uebung.example
address="zentrale??!.%#\$&'*+-/=^_\`{|}~@drei.uebung.example"
quiet cmake -S "$here" -B "$work" -G Ninja -DCMAKE_CXX_COMPILER="$2" -DYRA_WERROR=ON \
    "-DYRA_STATION_PREFIX=$prefix" "-DYRA_EXERCISE_MAIL_DOMAIN=$domain" \
    "-DYRA_EXERCISE_CONTROL_ADDRESS=$address"
quiet cmake --build "$work" -j 4 --target check_addresses
"$work/check_addresses" "${prefix}7@$domain" "$address"
echo "the samples carry the settings"
