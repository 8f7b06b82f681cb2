#!/usr/bin/env bash
# Builds the Debian package from the build with CPack and checks it without installing it: the files of an
# install under /usr, dependencies computed from the binaries, and maintainer scripts that apply the udev rule.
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
[ "$(basename "$deb")" = "vkm4207x-editor_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"

diff <(expected_files "$bin" "$data" "$man" "$udev" "$zsh" "$id") \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) \
    || fail "the package's files differ from the expected ones (< expected, > packaged)"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6core6 libqt6widgets6 libhidapi-hidraw0 libudev1 qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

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
