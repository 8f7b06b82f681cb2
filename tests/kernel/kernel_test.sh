#!/usr/bin/env bash
# The real kernel path: runs guest_steps.sh where /dev/uhid exists, either on this machine (`native`, a root
# session on an ordinary desktop) or in a virtual machine (`vm`): Debian's kernel in QEMU (software emulation)
# with a busybox initramfs, this machine's root shared read-only over 9p and entered with chroot.
# Usage: kernel_test.sh vm|native BUILD_DIR [SOURCE_DIR]. Exit 0 when every step passed, 77 (skipped) when
# QEMU or the kernel package cannot be had, 1 otherwise.
set -euo pipefail

mode=${1:?vm or native}
build=$(realpath "${2:?build folder}")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(realpath "${3:-$here/../..}")
steps=$here/guest_steps.sh
boot_timeout=${VKM_KERNEL_TEST_TIMEOUT:-540}

skip() {
    echo "SKIPPED: $*"
    exit 77
}

# Passes when the output of the steps ends with their verdict line.
judge() {
    if grep -q '^vkm-kernel-test: PASS' "$1"; then
        echo "kernel test passed"
        return 0
    fi
    echo "kernel test FAILED:"
    grep '^vkm-kernel-test: FAIL' "$1" || echo "(the steps did not finish)"
    return 1
}

if [ "$mode" = native ]; then
    [ -e /dev/uhid ] || skip "this machine has no /dev/uhid (try 'modprobe uhid', or run the vm test)"
    [ "$(id -u)" -eq 0 ] || skip "the native run needs root (it creates a HID device and installs a udev rule under /run)"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    bash "$steps" "$build" "$source_dir" 2>&1 | tee "$log"
    judge "$log"
    exit
fi

command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed (scripts/setup.sh installs qemu-system-x86)"

cache=${VKM_KERNEL_CACHE:-$build/kernel-cache}
mkdir -p "$cache"

# Debian's kernel package and busybox, downloaded once into the cache and unpacked there.
fetch() { # package-pattern folder
    local folder=$cache/$2
    [ -d "$folder" ] && return 0
    local deb
    deb=$(ls "$cache"/$1_*.deb 2>/dev/null | sort -V | tail -n 1 || true)
    if [ -z "$deb" ]; then
        (cd "$cache" && apt-get download "$1" >/dev/null 2>&1) || return 1
        deb=$(ls "$cache"/$1_*.deb | sort -V | tail -n 1)
    fi
    rm -rf "$folder.part" && dpkg-deb -x "$deb" "$folder.part" && mv "$folder.part" "$folder"
}
kernel_package=$(apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ { print $2; exit }' || true)
if [ -z "$kernel_package" ]; then
    kernel_package=$(ls "$cache" 2>/dev/null | sed -n 's/^\(linux-image-[0-9].*-amd64\)_.*\.deb$/\1/p' | sort -V | tail -n 1)
fi
[ -n "$kernel_package" ] || skip "no Debian kernel package is known to apt (linux-image-amd64)"
fetch "$kernel_package" kernel || skip "the kernel package $kernel_package could not be downloaded"
fetch busybox-static busybox || skip "busybox-static could not be downloaded"

kernel_image=$(ls "$cache"/kernel/boot/vmlinuz-* | head -n 1)
release=${kernel_image##*/vmlinuz-}
module_root=$cache/kernel/lib/modules/$release

# The modules to load, each after the ones it depends on (read from the module's own depends= entry).
module_file() {
    find "$module_root" \( -name "$1.ko" -o -name "$1.ko.xz" -o -name "${1//_/-}.ko" -o -name "${1//_/-}.ko.xz" \) |
        head -n 1
}
module_bytes() {
    case $1 in
    *.xz) xz -dc "$1" ;;
    *) cat "$1" ;;
    esac
}
ordered=()
add_module() {
    local name=$1 file dep
    for dep in "${ordered[@]}"; do [ "$dep" = "$name" ] && return 0; done
    file=$(module_file "$name")
    if [ -z "$file" ]; then
        grep -q "/${name//_/[-_]}.ko" "$module_root/modules.builtin" && return 0
        echo "kernel module $name is missing from $kernel_package" >&2
        exit 1
    fi
    for dep in $(module_bytes "$file" | tr '\0' '\n' | sed -n 's/^depends=//p' | tr ',' ' '); do
        add_module "$dep"
    done
    ordered+=("$name")
}
for module in virtio_pci 9pnet_virtio 9p hid hid-generic uhid; do
    add_module "$module"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/initramfs
mkdir -p "$root"/{bin,proc,sys,dev,modules}
cp "$cache/busybox/bin/busybox" "$root/bin/busybox"
for module in "${ordered[@]}"; do
    module_bytes "$(module_file "$module")" >"$root/modules/$module.ko"
done
printf '%s\n' "${ordered[@]}" >"$root/modules/order"
printf 'BUILD_DIR=%q\nSOURCE_DIR=%q\nSTEPS=%q\n' "$build" "$source_dir" "$steps" >"$root/test.env"
install -m 755 "$here/guest_init.sh" "$root/init"
(cd "$root" && find . | "$cache/busybox/bin/busybox" cpio -o -H newc 2>/dev/null | gzip -1) >"$work/initramfs.gz"

log=$work/console.log
echo "booting $kernel_package in QEMU (software emulation, at most ${boot_timeout}s)"
status=0
timeout --kill-after=10 "$boot_timeout" qemu-system-x86_64 -accel tcg -m 1536 -smp 2 -nographic -no-reboot -net none \
    -kernel "$kernel_image" -initrd "$work/initramfs.gz" \
    -append "console=ttyS0 panic=-1 quiet loglevel=3" \
    -virtfs local,path=/,mount_tag=root,security_model=none,readonly=on,multidevs=remap \
    </dev/null >"$log" 2>&1 || status=$?
tr -d '\r' <"$log" >"$log.text"
cat "$log.text"
[ "$status" -eq 124 ] && echo "the virtual machine did not finish within ${boot_timeout}s"
judge "$log.text"
