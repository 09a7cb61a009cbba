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
# Raw bytes (the script runs under dash, which has no $'..'): 0xC4 and 0xE4 (Latin-1 "Ä" and "ä"),
# DEL, U+00A0 (a blank) and U+0085 (a control character) in UTF-8, and an encoded surrogate, which
# is not UTF-8.
c4=$(printf '\304') e4=$(printf '\344') del=$(printf '\177') nbsp=$(printf '\302\240') nel=$(printf '\302\205')
surrogate=$(printf '\355\240\200')
# repeat <count> <character>
repeat() { printf "%0${1}d" 0 | tr 0 "$2"; }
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
    = "o'k!#\$%&*+/=?^_\`{|}~.-1@zwei.example" ] || fail "every other character of an atom in the local part"
# The domain of the address is the mail domain in any case, and is kept as written.
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS=Leitung@ZWEI.example)" = "Leitung@ZWEI.example" ] \
    || fail "the domain in another case"
# Back to following the domain once the explicit address is cleared.
[ "$(address -DYRA_EXERCISE_CONTROL_ADDRESS= -DYRA_EXERCISE_MAIL_DOMAIN=drei.example)" = "uebungsleitung@drei.example" ] \
    || fail "cleared address"

# N to x-NOTFOUND are sound prefixes that CMake would read as false but for a string comparison.
for prefix in YRA y Y-R_A.1 "Y!#\$&'*+/=?^_\`{|}~" Y. N OFF 0 NO FALSE IGNORE x-NOTFOUND "$(repeat 53 p)"; do
    accepted "-DYRA_STATION_PREFIX=$prefix"
done
for domain in korvu-uebung.example localhost A-1.b2.EXAMPLE x.y-z.0 "$(repeat 63 a).example" \
    "$(repeat 63 a).$(repeat 63 b).$(repeat 63 c).$(repeat 61 d)"; do
    accepted "-DYRA_EXERCISE_MAIL_DOMAIN=$domain"
done
for address in "$(repeat 64 l)@zwei.example" leitung@Zwei.Example; do
    accepted "-DYRA_EXERCISE_CONTROL_ADDRESS=$address" -DYRA_EXERCISE_MAIL_DOMAIN=zwei.example
done
accepted -DYRA_EXERCISE_CONTROL_ADDRESS=leitung@zwei.example -DYRA_EXERCISE_MAIL_DOMAIN=ZWEI.example

refused YRA_STATION_PREFIX '' ''
refused YRA_STATION_PREFIX 'YRA%1' 'YRA%1'
refused YRA_STATION_PREFIX '.YRA' '.YRA'
refused YRA_STATION_PREFIX "YRA${nl}" 'YRA\n'
refused YRA_STATION_PREFIX "$c4" '\xc4'
refused YRA_STATION_PREFIX "$(repeat 54 p)" "$(repeat 54 p)"

refused YRA_EXERCISE_MAIL_DOMAIN '' ''
refused YRA_EXERCISE_MAIL_DOMAIN 'a"b.example' 'a\"b.example'
refused YRA_EXERCISE_MAIL_DOMAIN 'a\b.example' 'a\\b.example'
refused YRA_EXERCISE_MAIL_DOMAIN "a${nl}b.example" 'a\nb.example'
refused YRA_EXERCISE_MAIL_DOMAIN "zw${c4}i.example" 'zw\xc4i.example'
refused YRA_EXERCISE_MAIL_DOMAIN "zwei.example${del}" 'zwei.example\u007f'
for domain in a..example .example example. 'a b.example' a_b.example a@b.example a%1.example \
    -a.example a-.example zwei.-a.example zwei.a- - "$(repeat 64 a).example" \
    "$(repeat 63 a).$(repeat 63 b).$(repeat 63 c).$(repeat 62 d)"; do
    refused YRA_EXERCISE_MAIL_DOMAIN "$domain" "$domain"
done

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
    'a@b@zwei.example' .leitung@zwei.example leitung.@zwei.example "$(repeat 65 l)@zwei.example"; do
    refused_address "$wrong"
done
refused_address "l${e4}@zwei.example" 'l\xe4@zwei.example'
refused_address "leitung@zw${c4}i.example" 'leitung@zw\xc4i.example'

# in_both <text> [<as the message shows it>]: refused within the prefix and within the local part.
in_both() {
    refused YRA_STATION_PREFIX "Y${1}RA" "Y${2:-$1}RA"
    refused_address "lei${1}tung@zwei.example" "lei${2:-$1}tung@zwei.example"
}
in_both "$c4" '\xc4'
in_both "$nbsp" '\xc2\xa0'
in_both "$nel" '\xc2\x85'
in_both "$surrogate" '\xed\xa0\x80'
in_both "$del" '\u007f'
in_both "$nl" '\n'
in_both "$tab" '\t'
in_both '"' '\"'
in_both '\' '\\'
for character in ' ' @ , '(' ')' '<' '>' '[' ']' : ';' ..; do
    in_both "$character"
done
echo "settings hold"
