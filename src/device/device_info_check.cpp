/*
 * Decides whether the connected mouse is one the program accepts. checkDeviceInfo sends the
 * device-information query, checks the reply's first three bytes, stops early when the
 * configuration says Flash, and otherwise reads the identity block and compares its first two
 * bytes with both accepted pairs. deviceCheckOutcomeText turns each outcome into the reason shown
 * to the user.
 */
#include "device/device_info_check.h"

namespace vkm {

namespace {
constexpr std::uint16_t IdentityAddress = 484;
}

bool deviceInfoReplyMatches(const ReportPayload& reply)
{
    // Only bytes 0..2 are looked at. The emulated default reply 3F 3A C0 passes; a reply whose
    // byte 2 is 00 fails and gives WrongReply.
    return reply[0] < 0x40 && reply[1] == 0x3A && reply[2] == 0xC0;
}

bool identityAccepted(const CodePair& codes, const AcceptedCodes& accepted)
{
    return codes == accepted.pairA || codes == accepted.pairB;
}

DeviceCheckResult checkDeviceInfo(MemoryCommands& memory, MemoryType configuredMemoryType,
                                  const AcceptedCodes& accepted)
{
    DeviceCheckResult result;
    // Any identity byte the read does not fill stays 0xFF, including on every early return.
    result.identity.fill(0xFF);
    const std::optional<ReportPayload> reply = memory.queryDeviceInfo();
    // A missing reply leaves the default outcome NotSent.
    if (!reply)
        return result;
    if (!deviceInfoReplyMatches(*reply)) {
        result.outcome = DeviceCheckOutcome::WrongReply;
        return result;
    }
    // The mouse type is set before the Flash test, so a FlashConfigured result still reports an
    // I2C mouse.
    result.mouseMemoryType = MemoryType::I2C;
    if (configuredMemoryType == MemoryType::Flash) {
        result.outcome = DeviceCheckOutcome::FlashConfigured;
        return result;
    }
    // The outcome below is decided from whatever the identity holds, whether or not the read
    // succeeded; identityRead only records which.
    result.identityRead = memory.readStored(IdentityAddress, result.identity);
    const CodePair codes{result.identity[0], result.identity[1]};
    result.outcome =
        identityAccepted(codes, accepted) ? DeviceCheckOutcome::Accepted : DeviceCheckOutcome::IdentityRejected;
    return result;
}

QString deviceCheckOutcomeText(DeviceCheckOutcome outcome)
{
    switch (outcome) {
    case DeviceCheckOutcome::NotSent:
        return QStringLiteral("the mouse did not take the device-information query");
    case DeviceCheckOutcome::WrongReply:
        return QStringLiteral("the device answered, but not as a VKM4207x mouse");
    case DeviceCheckOutcome::FlashConfigured:
        return QStringLiteral("the default image is for a Flash stored image; this mouse keeps an I2C one");
    case DeviceCheckOutcome::IdentityRejected:
        return QStringLiteral("the mouse manufacturer or product code is not accepted");
    case DeviceCheckOutcome::Accepted:
        return QStringLiteral("accepted");
    }
    // Reached only for a value outside the enumerators; it gives an empty text.
    return {};
}

} // namespace vkm
