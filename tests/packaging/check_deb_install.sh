#!/usr/bin/env bash
# Installs the Debian package on this machine as a user would (apt-get install ./….deb, as root), then checks
# the installed programs from their installed paths: vkm-ctl against the emulated mouse with its bash and zsh
# completion, the editor started from its desktop entry under Xvfb with its icon, the man pages, and
# AppStream offering the package for the mouse's USB id. Removes the package again, also on failure.
# Usage (root, after `make package`): check_deb_install.sh BUILD
set -euo pipefail
here=$(dirname "$0")
. "$here/installed_files.sh"
build=$1
[ "$(id -u)" -eq 0 ] || fail "run as root: it installs the package"
debs=("$build"/vkm4207x-editor_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package in $build (make package), found ${#debs[@]}"
deb=$(realpath "${debs[0]}")
id=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
work=$(mktemp -d)
export DEBIAN_FRONTEND=noninteractive
remove()
{
    apt-get purge -y -qq vkm4207x-editor > /dev/null 2>&1 || true
    rm -rf "$work"
}
trap remove EXIT
apt-get install -y -qq "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install $deb"; }

# Every file of the package is on the system (man pages may be excluded by dpkg's path filters).
while read -r path; do
    [ -e "/$path" ] || [[ $path == usr/share/man/* ]] || fail "/$path is missing after the install"
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||')
[ "$(command -v vkm-ctl)" = /usr/bin/vkm-ctl ] || fail "vkm-ctl is not on the PATH"
if [ -e /usr/share/man/man1/vkm-ctl.1.gz ]; then
    man -w vkm-ctl > /dev/null && man -w vkm-editor > /dev/null || fail "man does not find the pages"
fi

# vkm-ctl from its installed path.
info=$(HOME=$work vkm-ctl --emulate="$work/mouse.bin" info) && [[ $info == *"Memory type:  I2C"* ]] \
    || fail "vkm-ctl --emulate info"
buttons=$(HOME=$work vkm-ctl --emulate="$work/mouse.bin" --json buttons) && [[ $buttons == *'"comboKeys"'* ]] \
    || fail "vkm-ctl --json buttons"

# bash completion through bash-completion's loader, zsh completion through compinit with zsh's own path.
completed=$(bash -c '. /usr/share/bash-completion/bash_completion; __load_completion vkm-ctl || exit 1
    COMP_WORDS=(vkm-ctl ba); COMP_CWORD=1; _vkm_ctl; echo "${COMPREPLY[*]}"')
[ "$completed" = "backup" ] || fail "bash completes 'vkm-ctl ba' to '$completed'"
if command -v zsh > /dev/null; then
    found=$(zsh -fc 'autoload -Uz compinit; compinit -u -d "$1"; print -r -- $_comps[vkm-ctl]' _ "$work/zcompdump")
    [ "$found" = "_vkm-ctl" ] || fail "zsh does not find the completion of vkm-ctl"
fi

# AppStream's catalogue holds the package as the provider of the mouse's USB modalias pattern, which
# software centres match against the modalias of a plugged-in device.
appstreamcli refresh-cache --force > /dev/null 2>&1 || true
pattern=$(sed -n 's|.*<modalias>\(.*\)</modalias>.*|\1|p' "/usr/share/metainfo/$id.metainfo.xml")
[[ usb:v1BCFp08B8d0100dc00dsc00dp00ic03isc01ip02in00 == $pattern ]] || fail "the modalias $pattern misses the mouse"
offered=$(appstreamcli what-provides modalias "$pattern" || true)
[[ $offered == *"$id"* ]] || fail "AppStream does not offer $id for the mouse: $offered"

# The editor, started as the desktop's menu starts it: the desktop entry's Exec line, with the emulated mouse.
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
cat > "$work/editor.sh" <<SCRIPT
set -u
export HOME=$work XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p \$XDG_RUNTIME_DIR
$exec_line --emulate=$work/mouse.bin --set 2 &
editor=\$!
# The main window is found by its class (its title follows the language set) and must carry the icon.
status=1
for _ in \$(seq 100); do
    for window in \$(xdotool search --class vkm4207x-editor 2> /dev/null); do
        xprop -id "\$window" _NET_WM_ICON 2> /dev/null | grep -q 'Icon (48 x 48)' && status=0
    done
    [ \$status -eq 0 ] && break
    sleep 0.2
done
kill \$editor
wait \$editor 2> /dev/null
exit \$status
SCRIPT
xvfb-run -a bash "$work/editor.sh" || fail "the installed editor did not show its window with its icon under Xvfb"

remove
trap - EXIT
[ ! -e /usr/bin/vkm-ctl ] && [ ! -e "/usr/share/applications/$id.desktop" ] || fail "files are left after the removal"
echo "package $(basename "$deb") installed, used and removed"
