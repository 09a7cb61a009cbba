#!/usr/bin/env bash
# guards.sh: test-on removes nothing outside build/chroot-<release>, whatever is mounted there, however
# its path is spelt and whatever name it is given, and takes the Debian archive among apt's sources.
# As root: it mounts. Run by .ci/run before test-on.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "/tmp/test-on guards.XXXXXX") # a blank in every path below
cleanup() {
    local target
    while IFS= read -r -d '' target; do umount -l -- "$target" 2>/dev/null || true; done < <(mounts_below "$work" | sort -rz)
    rm -rf --one-file-system -- "$work"
}
fail() { echo "FAILED: $*" >&2; exit 1; }
# shellcheck source=../../project.sh
source "$project/project.sh"
trap cleanup EXIT

# Every kind of mount an earlier run, a killed one or debootstrap may leave, under a path with a
# blank: a directory of the same file system bound in (what rm --one-file-system does not see), one
# bound into that, another file system, and mount points whose names hold a newline, a tab and a
# backslash. Each victim holds a file that must survive.
checkout="$work/with blank/project"
root="$checkout/build/chroot-bookworm"
weird=$'new\nline\ttab\\back slash'
mkdir -p "$root/dev" "$root/proc" "$root/root/$weird" "$root/sys"
for victim in same nested weird other; do
    mkdir -p "$work/victim $victim"
    echo precious >"$work/victim $victim/file"
done
mount --bind "$work/victim same" "$root/dev"
mkdir -p "$root/dev/pts"
mount --bind "$work/victim nested" "$root/dev/pts"
mount --bind "$work/victim weird" "$root/root/$weird"
mount -t tmpfs tmpfs "$root/proc"
mount --bind "$work/victim other" "$root/sys"
mount --bind "$work/victim other" "$root/sys" # twice at one place
echo gone >"$root/root/own file"
# A system that is a link to a directory outside: the link goes, not what it points to.
ln -s "$work/victim other" "$checkout/build/chroot-trixie"

(cd "$checkout" && remove_system build/chroot-bookworm && remove_system build/chroot-trixie) ||
    fail "remove_system stopped"
[ ! -e "$root" ] || fail "the system is still there"
[ ! -e "$checkout/build/chroot-trixie" ] && [ ! -L "$checkout/build/chroot-trixie" ] || fail "the link is still there"
for victim in same nested weird other; do
    [ "$(cat "$work/victim $victim/file" 2>/dev/null)" = precious ] || fail "the file bound in from outside ($victim) was removed"
done
[ -z "$(mounts_below "$checkout" | tr '\0' '\n')" ] || fail "mounts left: $(mounts_below "$checkout" | tr '\0' ' ')"

# What cannot be unmounted stops the removal before anything goes: a mount point kept busy by
# being the current directory of a process does not unmount at once, but a lazy unmount takes it;
# one that is mounted again right away is simulated by a mount of the system's own root onto itself.
mkdir -p "$root/dev"
mount --bind "$work/victim same" "$root/dev"
mount --bind "$root" "$root" # the system is itself a mount point
(cd "$checkout" && remove_system build/chroot-bookworm) || fail "remove_system stopped on a mounted system"
[ "$(cat "$work/victim same/file")" = precious ] || fail "the file bound in was removed when the system itself was a mount"

# Only a known release name is taken: nothing is created or removed for any other.
mkdir -p "$checkout/victim"
echo precious >"$checkout/victim/file"
for name in '' x 'x/../../victim' '../victim' 'bookworm/..' 'bookworm trixie' ' sid' 'sid '; do
    status=0
    (cd "$checkout" && "$project/project.sh" test-on "$name") >/dev/null 2>&1 || status=$?
    [ "$status" = 2 ] || fail "test-on \"$name\" exited with $status, not as refused"
done
[ "$(cat "$checkout/victim/file")" = precious ] || fail "a release name removed the project's own folder"

# The Debian archive, not the first source: a third-party one and the security archive come first.
policy=' 100 /var/lib/dpkg/status
     release a=now
 500 https://packages.other.example/apt stable/main amd64 Packages
     release o=Other,a=stable,n=stable,l=Debian-like,c=main,b=amd64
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
