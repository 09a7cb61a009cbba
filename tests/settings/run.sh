#!/bin/sh
# run.sh <scratch dir>: the exercise-control address follows the exercise mail domain at every
# configure unless set explicitly, and one set explicitly outside the domain stops the configure.
set -u
work=$1
here=$(dirname "$0")
rm -rf "$work"
fail() { echo "FAILED: $*"; exit 1; }
address() { cmake -S "$here" -B "$work" -G Ninja "$@" 2>&1 | sed -n 's/^-- exercise-control address: //p'; }

[ "$(address)" = "uebungsleitung@korvu-uebung.example" ] || fail "default address"
[ "$(address -DYRA_EXERCISE_MAIL_DOMAIN=eins.example)" = "uebungsleitung@eins.example" ] || fail "new domain"
[ "$(address -DYRA_EXERCISE_MAIL_DOMAIN=zwei.example)" = "uebungsleitung@zwei.example" ] || fail "reconfigured domain"
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS=leitung@zwei.example)" = "leitung@zwei.example" ] || fail "explicit address"

for wrong in leitung@eins.example leitung@zwei.example.org @zwei.example leitung zwei.example; do
    if out=$(cmake -S "$here" -B "$work" -G Ninja -DYRA_EXERCISE_CONTROL_ADDRESS="$wrong" 2>&1); then
        fail "$wrong was accepted in zwei.example"
    fi
    echo "$out" | grep -q "$wrong" || fail "the message does not name the address $wrong"
    echo "$out" | grep -q "zwei.example\"" || fail "the message does not name the domain"
done

# Back to following the domain once the explicit address is cleared.
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS= -DYRA_EXERCISE_MAIL_DOMAIN=drei.example)" = "uebungsleitung@drei.example" ] \
    || fail "cleared address"
echo "settings hold"
