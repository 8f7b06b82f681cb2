#pragma once

namespace vkm {

// The commands that install the udev rule letting the person at the desk open the mouse without root
// (run in the source folder), and that make an installed rule take effect.
inline constexpr const char* UdevRuleInstallCommand =
    "sudo cp packaging/70-vkm4207x.rules /etc/udev/rules.d/ && sudo udevadm control --reload-rules && "
    "sudo udevadm trigger";
inline constexpr const char* UdevRuleReloadCommand = "sudo udevadm control --reload-rules && sudo udevadm trigger";

} // namespace vkm
