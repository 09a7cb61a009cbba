#!/usr/bin/env bash
# guards.sh: test-on removes nothing outside build/chroot-<release>, whatever is mounted there, however
# its path is spelt and whatever name it is given, and takes the Debian archive among apt's sources.
# As root: it mounts, in a mount namespace of its own, so that nothing stays mounted whatever fails.
# Run by .ci/run before test-on.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" != --inside ]; then
    work=$(mktemp -d "/tmp/test-on guards.XXXXXX") # a blank in every path below
    status=0
    unshare --mount --propagation private "$0" --inside "$work" || status=$?
    rm -rf -- "$work" # the namespace and its mounts are gone
    exit "$status"
fi
work=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
# shellcheck source=../../project.sh
source "$project/project.sh"

# Every kind of mount an earlier run, a killed one or debootstrap may leave, under a path with a
# blank: a directory of the same file system bound in (what rm --one-file-system does not see), one
# bound into that, another file system, one mounted twice, and a mount point whose name holds a
# newline, a tab, a backslash and a blank. Each victim holds a file that must survive.
checkout="$work/with blank/project"
root="$checkout/build/chroot-bookworm"
weird=$'new\nline\ttab\\back slash'
victims=(same nested weird other)
plant() {
    local victim
    mkdir -p "$root/dev" "$root/proc" "$root/root/$weird" "$root/sys"
    for victim in "${victims[@]}"; do
        mkdir -p "$work/victim $victim"
        echo precious >"$work/victim $victim/file"
    done
    mount --bind "$work/victim same" "$root/dev"
    mkdir -p "$root/dev/pts"
    mount --bind "$work/victim nested" "$root/dev/pts"
    mount --bind "$work/victim weird" "$root/root/$weird"
    mount -t tmpfs tmpfs "$root/proc"
    mount --bind "$work/victim other" "$root/sys"
    mount --bind "$work/victim other" "$root/sys"
    echo gone >"$root/root/own file"
}
victims_kept() {
    local victim
    for victim in "${victims[@]}"; do
        [ "$(cat "$work/victim $victim/file" 2>/dev/null)" = precious ] || fail "$1: the file bound in from outside ($victim) was removed"
    done
}

plant
(cd "$checkout" && remove_system build/chroot-bookworm) || fail "remove_system stopped"
victims_kept "mounts left by a run"
[ ! -e "$root" ] || fail "the system is still there"
[ -z "$(mounts_below "$checkout" | tr '\0' '\n')" ] || fail "mounts left: $(mounts_below "$checkout" | tr '\0' ' ')"

# A mount hidden under another: the system's own root bound onto itself over a mount inside it.
plant
mount --bind "$root" "$root"
(cd "$checkout" && remove_system build/chroot-bookworm) || fail "remove_system stopped on a hidden mount"
victims_kept "a hidden mount"
[ ! -e "$root" ] || fail "the system with a hidden mount is still there"

# What cannot be unmounted stops the removal before anything goes (umount made to fail).
plant
status=0
(cd "$checkout" && umount() { return 1; } && remove_system build/chroot-bookworm) 2>/dev/null || status=$?
[ "$status" != 0 ] || fail "remove_system went on with mounts left"
victims_kept "mounts that stay"
[ -e "$root/root/own file" ] || fail "remove_system removed part of a system with mounts left"
(cd "$checkout" && remove_system build/chroot-bookworm)

# A system that is a link to a directory outside: the link goes, not what it points to.
mkdir -p "$checkout/build"
ln -s "$work/victim other" "$checkout/build/chroot-trixie"
(cd "$checkout" && remove_system build/chroot-trixie) || fail "remove_system stopped on a link"
[ ! -L "$checkout/build/chroot-trixie" ] || fail "the link is still there"
victims_kept "a link"

# Only a known release name is taken: nothing is created or removed for any other. The script runs
# from a copy in the scratch checkout, so that a broken check can harm nothing else.
mkdir -p "$checkout/victim"
echo precious >"$checkout/victim/file"
cp "$project/project.sh" "$checkout/project.sh"
for name in '' x 'x/../../victim' '../victim' 'bookworm/..' 'bookworm trixie' ' sid' 'sid '; do
    status=0
    "$checkout/project.sh" test-on "$name" >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || fail "test-on \"$name\" exited with $status, not as refused"
done
[ "$(cat "$checkout/victim/file")" = precious ] || fail "a release name removed the project's own folder"

# The Debian archive, not the first source: a third-party one, the security archive and a source apt
# has no Release file of come first.
policy=' 100 /var/lib/dpkg/status
     release a=now
 500 https://packages.other.example/apt stable/main amd64 Packages
     release o=Other,a=stable,n=stable,l=Debian,c=main,b=amd64
     origin packages.other.example
 500 http://security.debian.org/debian-security bookworm-security/main amd64 Packages
     release v=12,o=Debian,a=stable-security,n=bookworm-security,l=Debian-Security,c=main,b=amd64
     origin security.debian.org
 500 http://unlabelled.example/debian bookworm/main amd64 Packages
 500 http://mirror.example/debian bookworm/main amd64 Packages
     release v=12.8,o=Debian,a=stable,n=bookworm,l=Debian,c=main,b=amd64
     origin mirror.example'
[ "$(first_debian_source <<<"$policy")" = http://mirror.example/debian ] ||
    fail "took $(first_debian_source <<<"$policy") as the Debian archive"
echo "test-on removes only its own system and takes only known releases and the Debian archive"
