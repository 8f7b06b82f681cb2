#!/bin/busybox sh
# First process of the test machine: loads the drivers, enters the host's root (shared read-only over 9p)
# with writable /tmp and /run, runs the steps there and powers off. Its output goes to the serial console.
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
. /test.env
for module in $(cat /modules/order); do
    insmod "/modules/$module.ko" || echo "vkm-kernel-test: FAIL loading $module"
done
mkdir -p /host
if ! mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=262144 root /host; then
    echo "vkm-kernel-test: FAIL the host's root could not be mounted"
    poweroff -f
fi
# A checkout inside a folder that is made writable below (a clone in /tmp) would be covered by it: it is bound
# aside first and bound back at its own path afterwards.
covered_dirs() {
    for dir in "$SOURCE_DIR" "$BUILD_DIR"; do
        case "$dir" in /tmp/* | /run/* | /var/tmp/*) echo "$dir" ;; esac
    done
}
kept=0
for dir in $(covered_dirs); do
    kept=$((kept + 1))
    mkdir -p "/kept/$kept" && mount -o bind "/host$dir" "/kept/$kept"
done
mount -t proc proc /host/proc
mount -t sysfs sysfs /host/sys
mount -t devtmpfs devtmpfs /host/dev
mkdir -p /host/dev/pts /host/dev/shm
mount -t devpts devpts /host/dev/pts
mount -t tmpfs tmpfs /host/dev/shm
mount -t tmpfs tmpfs /host/tmp
mount -t tmpfs tmpfs /host/run
mount -t tmpfs tmpfs /host/var/tmp
[ -d /host/var/lib/xkb ] && mount -t tmpfs tmpfs /host/var/lib/xkb
kept=0
for dir in $(covered_dirs); do
    kept=$((kept + 1))
    mkdir -p "/host$dir" && mount -o bind "/kept/$kept" "/host$dir"
done
echo "vkm-kernel-test: booted $(uname -r)"
chroot /host /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp /bin/bash "$STEPS" "$BUILD_DIR" "$SOURCE_DIR"
echo "vkm-kernel-test: steps ended with status $?"
sync
poweroff -f
