#!/usr/bin/env bash
# Installs the Debian packages the editor, its tests and its tools need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools
  libhidapi-dev libudev-dev libxi-dev libxtst-dev libx11-dev
  libglib2.0-dev gsettings-desktop-schemas
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  xvfb xauth xdotool x11-utils imagemagick fonts-wqy-zenhei libxcb-damage0-dev libfontconfig-dev
  qt6-svg-dev
  twm weston qt6-wayland fonts-liberation2 fonts-crosextra-carlito qt6-translations-l10n
  ccache lld dpkg-dev file appstream desktop-file-utils man-db groff-base bash-completion zsh lintian
  libtomlplusplus-dev
  qemu-system-x86 busybox-static udev xz-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
