#!/usr/bin/env bash
# Installs the build into a staging folder under /usr, as the package does, and checks that every file lands
# where the system looks for it and nothing else does, that each passes its validator, and that the staged
# programs and completions work.
# Usage: check_install.sh BUILD BINDIR DATADIR MANDIR UDEVDIR ZSHDIR APPID VERSION
set -euo pipefail
here=$(dirname "$0")
. "$here/installed_files.sh"
build=$1 bin=$2 data=$3 man=$4 udev=$5 zsh=$6 id=$7 version=$8
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr > /dev/null

# Every file, and no other.
diff <(expected_files "$bin" "$data" "$man" "$udev" "$zsh" "$id") <(cd "$stage" && find . -type f -printf '%P\n' | sort) \
    || fail "the installed files differ from the expected ones (< expected, > installed)"
usr=$stage/usr
[ -x "$usr/$bin/vkm-ctl" ] && [ -x "$usr/$bin/vkm-editor" ] || fail "the programs are not executable"

# Desktop entry and AppStream metainfo: valid, naming each other, the icon and the program.
desktop=$usr/$data/applications/$id.desktop
metainfo=$usr/$data/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net --pedantic "$metainfo" > "$stage/validate.log" 2>&1 \
    || { cat "$stage/validate.log" >&2; fail "appstreamcli rejects the metainfo"; }
grep -qx "Exec=vkm-editor" "$desktop" || fail "the desktop entry does not start vkm-editor"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -Eq '^Categories=.*HardwareSettings;' "$desktop" || fail "the desktop entry has no HardwareSettings category"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches no $id.desktop"
grep -q '<modalias>usb:v1BCFp08B8d\*</modalias>' "$metainfo" || fail "metainfo provides no modalias for 1bcf:08b8"
[ "$(grep -c '<caption>' "$metainfo")" -eq "$(grep -c '<screenshot[ >]' "$metainfo")" ] || fail "a screenshot lacks its caption"

# Icons: every PNG has the size of its folder; the SVG is SVG.
for png in "$usr/$data"/icons/hicolor/*x*/apps/"$id".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not a ${size} PNG"
done
file -b "$usr/$data/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG" || fail "the scalable icon is no SVG"

# Man pages: groff formats them without a warning.
for page in "$usr/$man"/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# The staged programs.
[ "$("$usr/$bin/vkm-ctl" --version)" = "vkm-ctl $version" ] || fail "vkm-ctl --version"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/$bin/vkm-editor" --version)" = "vkm-editor $version" ] \
    || fail "vkm-editor --version without a display"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/$bin/vkm-editor" --help) && [[ $help == *--emulate* ]] \
    || fail "vkm-editor --help without a display"
info=$("$usr/$bin/vkm-ctl" --emulate="$stage/mouse.bin" --json info) && [[ $info == *'"memoryType": "I2C"'* ]] \
    || fail "vkm-ctl --emulate --json info"

# bash completion, driven as bash drives it.
complete_words()
{
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vkm_ctl; echo "${COMPREPLY[*]}"' \
        _ "$usr/$data/bash-completion/completions/vkm-ctl" "$usr/$bin/vkm-ctl" "$@"
}
[ "$(complete_words i)" = "info image import" ] || fail "bash completes 'i' to '$(complete_words i)'"
[ "$(complete_words --json image "")" = "check defaults" ] || fail "bash completes 'image' to '$(complete_words image "")'"
[ "$(complete_words --set "")" = "1 2 3" ] || fail "bash completes '--set'"
[ "$(complete_words button 1 "")" = "1 2 3 4 5 6 7 8 9 10 11 12" ] || fail "bash completes the button's key"
(cd "$stage" && [ "$(complete_words restore mou)" = "mouse.bin" ]) || fail "bash completes restore's file"

# zsh completion: it parses, and compinit finds it for vkm-ctl.
if command -v zsh > /dev/null; then
    zsh -n "$usr/$zsh/_vkm-ctl" || fail "_vkm-ctl does not parse"
    found=$(zsh -fc 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -d "$2"; print -r -- $_comps[vkm-ctl]' \
        _ "$usr/$zsh" "$stage/zcompdump")
    [ "$found" = "_vkm-ctl" ] || fail "zsh's compinit does not find _vkm-ctl"
fi
echo "install layout and contents checked"
