#!/usr/bin/env bash
# The steps of the kernel test, run as root where /dev/uhid exists: in the test machine, or natively through
# `make kernel-test`. Each step prints "vkm-kernel-test: ok STEP" or "vkm-kernel-test: FAIL STEP: why"; the
# last line is "vkm-kernel-test: PASS" only when every step passed.
# Usage: guest_steps.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$1
source_dir=$2
ctl=$build/src/cli/vkm-ctl
virtual_mouse=$build/src/virtual_mouse/vkm-virtual-mouse
editor=$build/src/app/vkm-editor
probe=$build/tests/kernel/kernel-probe
rule=$source_dir/packaging/70-vkm4207x.rules
udevd=$(command -v systemd-udevd || ls /lib/systemd/systemd-udevd /usr/lib/systemd/systemd-udevd 2>/dev/null | head -n 1)

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
state=$work/state.bin
failures=0
passes=0
background=()

started=$(date +%s)
ok() {
    echo "vkm-kernel-test: ok $* [$(($(date +%s) - started)) s]"
    passes=$((passes + 1))
}
fail() {
    echo "vkm-kernel-test: FAIL $* [$(($(date +%s) - started)) s]"
    failures=$((failures + 1))
}
finish() {
    for pid in "${background[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${installed_rule:-}" ] && rm -f "$installed_rule" && udevadm control --reload-rules 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The hidraw node of the mouse (1bcf:08b8), empty while there is none.
mouse_node() {
    local uevent
    for uevent in /sys/class/hidraw/hidraw*/device/uevent; do
        [ -e "$uevent" ] || continue
        if grep -qi '^HID_ID=0003:00001BCF:000008B8$' "$uevent"; then
            local dir=${uevent%/device/uevent}
            echo "/dev/${dir##*/}"
            return 0
        fi
    done
}
mouse_present() { [ -n "$(mouse_node)" ] && [ -e "$(mouse_node)" ]; }
mouse_absent() { [ -z "$(mouse_node)" ]; }

# judge OUTPUT STEP CHECK...: STEP passes when CHECK succeeds; otherwise it fails and OUTPUT is shown.
judge() {
    local output=$1 step=$2
    shift 2
    if "$@"; then
        ok "$step"
    else
        fail "$step:" && cat "$output"
    fi
}
# Runs `vkm-ctl ARGS` with its output in $work/NAME.out; true when it succeeded and the output holds PATTERN.
ctl_says() {
    local name=$1 pattern=$2
    shift 2
    "$ctl" "$@" >"$work/$name.out" 2>&1 && grep -q -- "$pattern" "$work/$name.out"
}

# Runs the same vkm-ctl command on the emulated mouse, started from a copy of `state` as it is now, and on the
# real device; then the real device's stored image must equal the emulated one byte for byte.
same_as_emulated() {
    local name=$1
    shift
    local reference=$work/$name-reference.bin
    cp "$state" "$reference"
    if ! "$ctl" --emulate="$reference" "$@" >"$work/$name-emulated.out" 2>&1; then
        fail "$name: the emulated mouse refused 'vkm-ctl $*':" && cat "$work/$name-emulated.out"
        return
    fi
    if ! "$ctl" "$@" >"$work/$name.out" 2>&1; then
        fail "$name: 'vkm-ctl $*' failed on the device:" && cat "$work/$name.out"
        return
    fi
    if cmp "$state" "$reference"; then
        ok "$name: 'vkm-ctl $*' left the same stored image as on the emulated mouse"
    else
        fail "$name: 'vkm-ctl $*' left another stored image than on the emulated mouse"
    fi
}

echo "vkm-kernel-test: steps on $(uname -r)"

# udev with the program's rule, as an installed system has them.
installed_rule=/run/udev/rules.d/70-vkm4207x.rules
mkdir -p /run/udev/rules.d && cp "$rule" "$installed_rule"
if [ ! -S /run/udev/control ]; then
    "$udevd" --daemon && wait_for 50 test -S /run/udev/control || fail "udevd: systemd-udevd did not start"
fi
udevadm control --reload-rules
udevadm control --ping --timeout=30 || fail "udevd: systemd-udevd does not answer"

# The virtual mouse, controlled through a FIFO on its standard input.
mkfifo "$work/control"
"$virtual_mouse" --state="$state" <"$work/control" >"$work/virtual-mouse.log" 2>&1 &
background+=($!)
exec 3>"$work/control"
if wait_for 100 mouse_present; then
    node=$(mouse_node)
    ok "device: the virtual mouse is $node"
else
    fail "device: no hidraw node appeared for 1bcf:08b8"
    cat "$work/virtual-mouse.log" /proc/bus/input/devices 2>/dev/null
    ls -l /sys/class/hidraw /dev/hidraw* 2>&1
    echo "vkm-kernel-test: $failures failed"
    exit 1
fi
udevadm settle --timeout=30

# The rule reaches the node of a uhid device (no USB device above it).
tagged() {
    udevadm info "$node" >"$work/udev-info.txt" && grep -Eq '^(G|Q): uaccess$|^E: TAGS=.*:uaccess:' "$work/udev-info.txt"
}
judge "$work/udev-info.txt" "udev rule: $node carries the uaccess tag" wait_for 100 tagged

# The device check of vkm-ctl: interfaces, rule, access.
judge "$work/doctor.out" "doctor: the mouse is ready at $node" ctl_says doctor "$node" doctor
cat "$work/doctor.out"

# Another user, without a session that the uaccess tag would give the node to, is told why it cannot open it.
refused_to_other_user() {
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "$ctl" doctor >"$work/doctor-other.out" 2>&1
    [ $? -eq 1 ] && grep -q "may not open $node" "$work/doctor-other.out"
}
judge "$work/doctor-other.out" "doctor: a user without access is told so" refused_to_other_user

judge "$work/list.out" "list: $node is listed" ctl_says list "$node" list

# Device check, memory type and identity codes as the emulated mouse answers them. The version differs: a
# device made through uhid has no USB device descriptor, so hidapi reports its release number as 0.
without_version() { sed 's/, version [0-9A-F]*$//'; }
info_as_emulated() {
    "$ctl" --emulate="$work/info-reference.bin" info 2>&1 | without_version >"$work/info-emulated.out"
    "$ctl" info >"$work/info.out" 2>&1 && without_version <"$work/info.out" | diff "$work/info-emulated.out" -
}
judge "$work/info.out" "info: the same answers as the emulated mouse" info_as_emulated

backup_equals_state() { "$ctl" backup "$work/backup.bin" >"$work/backup.out" 2>&1 && cmp "$work/backup.bin" "$state"; }
judge "$work/backup.out" "backup: the 2048 bytes equal the virtual mouse's stored image" backup_equals_state

same_as_emulated button button 1 2 01100000
same_as_emulated dpi-value dpi value 2 1600
same_as_emulated dpi-current dpi current 3

# A restore ends with a restart: the device leaves and comes back, which udev's monitor tells.
"$probe" hotplug 60 >"$work/hotplug.out" 2>&1 &
hotplug_pid=$!
background+=($hotplug_pid)
wait_for 100 grep -q listening "$work/hotplug.out"
"$ctl" --emulate="$work/restore-source.bin" button 3 5 01080000 >/dev/null 2>&1
same_as_emulated restore restore "$work/restore-source.bin"
judge /dev/null "restore: the stored image equals the restored file" cmp -s "$state" "$work/restore-source.bin"
if wait "$hotplug_pid"; then
    ok "hotplug: the restart was seen through udev's monitor: $(tr '\n' ' ' <"$work/hotplug.out")"
else
    fail "hotplug: $(cat "$work/hotplug.out")"
fi
wait_for 100 mouse_present || fail "restart: the device did not come back"

# The event reader sees the mouse's DPI button.
"$probe" events 60 >"$work/events.out" 2>&1 &
events_pid=$!
background+=($events_pid)
wait_for 100 grep -q listening "$work/events.out"
echo dpi >&3
if wait "$events_pid" && grep -q '^dpi$' "$work/events.out"; then
    ok "events: the event reader asked for the DPI refresh"
else
    fail "events: $(cat "$work/events.out")"
fi

# The editor reads the mouse, loses it on unplug and reads it again on replug. It runs on an X server: the
# message about the lost mouse is modal and has to be answered (Return) before the editor looks again.
display=:42
Xvfb "$display" -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
background+=($!)
wait_for 100 test -S /tmp/.X11-unix/X42 || fail "editor: Xvfb did not start"
DISPLAY=$display QT_QPA_PLATFORM=xcb VKM_BENCH_MARKERS=1 "$editor" >"$work/editor.out" 2>&1 &
editor_pid=$!
background+=($editor_pid)
shown() { [ "$(grep -c '^vkm-bench: buttons$' "$work/editor.out")" -ge "$1" ]; }
judge "$work/editor.out" "editor: the mouse was read and shown" wait_for 1200 shown 1
echo unplug >&3
judge "$work/editor.out" "editor: the unplugged mouse was noticed" wait_for 300 grep -q '^vkm-bench: lost$' "$work/editor.out"
echo plug >&3
# Return answers the message once it is up; the editor then reads the mouse that came back meanwhile.
answered_and_shown() {
    DISPLAY=$display xdotool key Return 2>/dev/null
    sleep 1
    shown 2
}
judge "$work/editor.out" "editor: the mouse was read again after the replug" wait_for 60 answered_and_shown
kill "$editor_pid" 2>/dev/null

echo quit >&3
wait_for 100 mouse_absent || fail "quit: the device stayed after the virtual mouse ended"
echo "--- virtual mouse log"
cat "$work/virtual-mouse.log"

# A mouse that refuses the bytes of stored writes (--fault): the button change fails, says so, and the stored
# image is the old one.
faulty=$work/faulty.bin
"$virtual_mouse" --state="$faulty" --fault=refuse-data-after:0 </dev/null >"$work/faulty.log" 2>&1 &
faulty_pid=$!
background+=($faulty_pid)
if wait_for 100 mouse_present && cp "$faulty" "$work/faulty-before.bin"; then
    "$ctl" button 1 2 01100000 >"$work/faulty-button.out" 2>&1
    button_status=$?
    if [ "$button_status" -eq 1 ] && [ -s "$work/faulty-button.out" ] && cmp -s "$faulty" "$work/faulty-before.bin"; then
        ok "fault: a refused write fails and leaves the stored image as it was: $(head -n 1 "$work/faulty-button.out")"
    else
        fail "fault: the refused write ended with status $button_status:" && cat "$work/faulty-button.out"
    fi
else
    fail "fault: the faulty virtual mouse did not appear" && cat "$work/faulty.log"
fi
kill "$faulty_pid" 2>/dev/null
if [ "$failures" -eq 0 ] && [ "$passes" -gt 0 ]; then
    echo "vkm-kernel-test: PASS ($passes steps)"
else
    echo "vkm-kernel-test: $failures failed, $passes passed"
fi
