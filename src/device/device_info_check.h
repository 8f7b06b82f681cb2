#pragma once

#include "device/accepted_codes.h"
#include "device/memory_commands.h"
#include "device/memory_type.h"

#include <array>
#include <cstdint>

namespace vkm {

// What the check after every successful search concluded. The window turns each outcome into its page or
// message: Accepted reads the mouse, FlashConfigured shows Str102 and the no-device page, IdentityRejected
// pauses the monitor behind Str107; the other outcomes leave everything as it is.
enum class DeviceCheckOutcome {
    NotSent,          // the query could not be sent
    WrongReply,       // the mouse answered, but not as this controller does
    FlashConfigured,  // the mouse is I2C but the default image says Flash
    IdentityRejected, // manufacturer/product codes match neither accepted pair
    Accepted,
};

struct DeviceCheckResult {
    DeviceCheckOutcome outcome = DeviceCheckOutcome::NotSent;
    MemoryType mouseMemoryType = MemoryType::None; // I2C once the reply passed
    std::array<std::uint8_t, 12> identity{};       // identity block as read (0xFF where not read)
    bool identityRead = false;
};

// The identity codes (manufacturer, product) match pair A or pair B. The device check and the check of a
// profile file before it is written both ask this.
bool identityAccepted(const CodePair& codes, const AcceptedCodes& accepted);

// Reply bytes 0..2 of a device-information query that this controller sends.
bool deviceInfoReplyMatches(const ReportPayload& reply);

// Queries the device information, and for an I2C mouse of an I2C configuration reads the identity block
// (12 bytes from 484) and compares its codes with pair A, then pair B.
DeviceCheckResult checkDeviceInfo(MemoryCommands& memory, MemoryType configuredMemoryType,
                                  const AcceptedCodes& accepted);

QString deviceCheckOutcomeText(DeviceCheckOutcome outcome);

} // namespace vkm
