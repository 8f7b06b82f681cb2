#!/usr/bin/env bash
# Builds the Debian package from the build with CPack and checks it without installing it: the files of an
# install under /usr, dependencies computed from the binaries, and maintainer scripts that apply the udev rule.
# Debian's own checker, lintian, finds no error in it, and its stripped programs keep it small.
# Usage: check_deb.sh BUILD BINDIR DATADIR MANDIR UDEVDIR ZSHDIR APPID VERSION
set -euo pipefail
here=$(dirname "$0")
. "$here/installed_files.sh"
build=$1 bin=$2 data=$3 man=$4 udev=$5 zsh=$6 id=$7 version=$8
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; fail "cpack"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
[ "$(basename "$deb")" = "vkm4207x-editor_${version}-1_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"

diff <(expected_files "$bin" "$data" "$man" "$udev" "$zsh" "$id") \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) \
    || fail "the package's files differ from the expected ones (< expected, > packaged)"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6core6 libqt6widgets6 libhidapi-hidraw0 libudev1 qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
for package in fonts-crosextra-carlito qt6-translations-l10n "fonts-wqy-zenhei | fonts-noto-cjk" udev; do
    [[ ", $recommends," == *", $package,"* ]] || fail "Recommends lacks $package: $recommends"
done
# The description: a summary and lines of at most 80 characters, none starting with the ";" of a CMake list.
description=$(dpkg-deb -f "$deb" Description)
! grep -q '^ *;' <<< "$description" || fail "a description line starts with ';': $description"
[ "$(awk '{ if (length($0) > 80) print }' <<< "$description")" = "" ] || fail "a description line is too long"
# Stripped programs: the whole installed package is a few MB (unstripped, over 80 MB).
size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$size" -lt 10240 ] || fail "the package installs ${size} KiB; are the programs stripped?"
lintian --fail-on error --tag-display-limit 0 "$deb" > "$out/lintian.log" 2>&1 \
    || { cat "$out/lintian.log" >&2; fail "lintian finds errors"; }

dpkg-deb -e "$deb" "$out/control"
for script in postinst postrm; do
    [ -x "$out/control/$script" ] || fail "$script is not executable"
    sh -n "$out/control/$script" || fail "$script does not parse"
    grep -q 'udevadm control --reload-rules' "$out/control/$script" || fail "$script does not reload the udev rules"
    grep -q 'udevadm trigger --subsystem-match=hidraw' "$out/control/$script" || fail "$script does not trigger hidraw"
done
# Without udev (as in this container) the scripts succeed.
PATH=/nonexistent /bin/sh "$out/control/postinst" configure || fail "postinst fails without udevadm"
echo "package $(basename "$deb") checked; Depends: $depends"
