#pragma once

namespace vkm {

// Where the installed program's udev rule lies (VKM_INSTALLED_UDEV_RULE, from the build's install
// layout), how to put it there, and the command that makes an installed rule take effect.
inline constexpr const char* InstalledUdevRule = VKM_INSTALLED_UDEV_RULE;
inline constexpr const char* UdevRuleInstallCommand =
    "the vkm4207x-editor package installs it as " VKM_INSTALLED_UDEV_RULE
    " (from a source build: sudo cmake --install build); then sudo udevadm control --reload-rules && "
    "sudo udevadm trigger";
inline constexpr const char* UdevRuleReloadCommand = "sudo udevadm control --reload-rules && sudo udevadm trigger";

} // namespace vkm
