#!/bin/sh
# run.sh <scratch dir>: the exercise-control address follows the exercise mail domain at every
# configure unless set explicitly; a station prefix, mail domain or address that is not sound stops
# the configure with a message that names the value.
set -u
work=$1
here=$(dirname "$0")
rm -rf "$work"
nl='
'
tab=$(printf '\t')
fail() { echo "FAILED: $*"; exit 1; }
address() { cmake -S "$here" -B "$work/follow" -G Ninja "$@" 2>&1 | sed -n 's/^-- exercise-control address: //p'; }

# accepted <cmake options...>: a fresh configure with them passes.
accepted() {
    rm -rf "$work/fresh"
    out=$(cmake -S "$here" -B "$work/fresh" -G Ninja "$@" 2>&1) || fail "refused: $* $out"
}

# refused <setting> <value> <value as the message shows it> [<other cmake options...>]: a fresh
# configure with that value stops, and its message names the setting and the value.
refused() {
    setting=$1 value=$2 shown=$3
    shift 3
    rm -rf "$work/fresh"
    if out=$(cmake -S "$here" -B "$work/fresh" -G Ninja "-D$setting=$value" "$@" 2>&1); then
        fail "$setting \"$shown\" was accepted"
    fi
    case $out in
    *"$setting \"$shown\""*) ;;
    *) fail "the message does not name $setting \"$shown\": $out" ;;
    esac
}

[ "$(address)" = "uebungsleitung@korvu-uebung.example" ] || fail "default address"
[ "$(address -DYRA_EXERCISE_MAIL_DOMAIN=eins.example)" = "uebungsleitung@eins.example" ] || fail "new domain"
[ "$(address -DYRA_EXERCISE_MAIL_DOMAIN=zwei.example)" = "uebungsleitung@zwei.example" ] || fail "reconfigured domain"
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS=leitung@zwei.example)" = "leitung@zwei.example" ] || fail "explicit address"
[ "$(address "-DYRA_EXERCISE_CONTROL_ADDRESS=o'k!#\$%&*+/=?^_\`{|}~.-1@zwei.example")" \
    = "o'k!#\$%&*+/=?^_\`{|}~.-1@zwei.example" ] || fail "every other printable character in the local part"
# Back to following the domain once the explicit address is cleared.
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS= -DYRA_EXERCISE_MAIL_DOMAIN=drei.example)" = "uebungsleitung@drei.example" ] \
    || fail "cleared address"

for prefix in YRA y Y-R_A.1 "Y!#\$&'*+/=?^_\`{|}~"; do
    accepted "-DYRA_STATION_PREFIX=$prefix"
done
for domain in korvu-uebung.example localhost A-1.b2.EXAMPLE; do
    accepted "-DYRA_EXERCISE_MAIL_DOMAIN=$domain"
done

refused YRA_STATION_PREFIX '' ''
refused YRA_STATION_PREFIX 'Y"RA' 'Y\"RA'
refused YRA_STATION_PREFIX 'Y\RA' 'Y\\RA'
refused YRA_STATION_PREFIX "Y${nl}RA" 'Y\nRA'
refused YRA_STATION_PREFIX "Y${tab}RA" 'Y\tRA'
refused YRA_STATION_PREFIX 'Y@RA' 'Y@RA'
refused YRA_STATION_PREFIX 'YRA%1' 'YRA%1'

refused YRA_EXERCISE_MAIL_DOMAIN '' ''
refused YRA_EXERCISE_MAIL_DOMAIN 'a"b.example' 'a\"b.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a\b.example' 'a\\b.example'
refused YRA_EXERCISE_MAIL_DOMAIN "a${nl}b.example" 'a\nb.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a..example' 'a..example'
refused YRA_EXERCISE_MAIL_DOMAIN '.example' '.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'example.' 'example.'
refused YRA_EXERCISE_MAIL_DOMAIN 'a b.example' 'a b.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a_b.example' 'a_b.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a@b.example' 'a@b.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a%1.example' 'a%1.example'

# In the domain zwei.example: other domains, sub-domains, longer names, another character where a
# dot is, no local part or a local part that a C literal or a mailbox cannot hold. The message names
# the domain too.
refused_address() {
    refused YRA_EXERCISE_CONTROL_ADDRESS "$1" "${2:-$1}" -DYRA_EXERCISE_MAIL_DOMAIN=zwei.example
    case $out in
    *'YRA_EXERCISE_MAIL_DOMAIN "zwei.example"'*) ;;
    *) fail "the message on $1 does not name the domain" ;;
    esac
}
for wrong in leitung@eins.example leitung@zwei.example.org leitung@alt.zwei.example leitung@xzwei.example \
    leitung@zweiXexample leitung@zwei-example @zwei.example leitung leitung@ zwei.example \
    'lei tung@zwei.example' 'a@b@zwei.example'; do
    refused_address "$wrong"
done
refused_address 'lei"tung@zwei.example' 'lei\"tung@zwei.example'
refused_address 'lei\tung@zwei.example' 'lei\\tung@zwei.example'
refused_address "lei${nl}tung@zwei.example" 'lei\ntung@zwei.example'
refused_address "lei${tab}tung@zwei.example" 'lei\ttung@zwei.example'
echo "settings hold"
