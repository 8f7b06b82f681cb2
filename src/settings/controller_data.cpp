/*
 * Thin wrappers over MemoryCommands for single bytes of the controller's data memory. A read
 * watches the link and discards its byte on failure, and a write turns the send flag into a
 * WriteResult.
 */
#include "settings/controller_data.h"

#include "device/memory_commands.h"
#include "settings/setting_target.h"

namespace vkm {

std::optional<std::uint8_t> readControllerByte(MemoryCommands& memory, std::uint16_t address)
{
    // The watch spans the read, and if it reports a failure the returned byte is dropped.
    const FailureWatch watch(memory.link());
    const std::optional<std::uint8_t> byte = memory.readChipByte(address);
    if (watch.failed())
        return std::nullopt;
    return byte;
}

WriteResult writeControllerByte(MemoryCommands& memory, std::uint16_t address, std::uint8_t value)
{
    return sentResult(memory.writeChipByte(address, value));
}

WriteResult writeChangedControllerData(MemoryCommands& memory)
{
    struct Write {
        std::uint16_t address;
        std::uint8_t value;
    };
    bool sent = true;
    // Each of the three writes is attempted even after one fails, and sent stays true only if all
    // three went.
    for (const Write write : {Write{0x7241, 0x01}, Write{0x7242, 0x06}, Write{0x7243, 0x01}})
        sent = memory.writeChipByte(write.address, write.value) && sent;
    return sentResult(sent);
}

} // namespace vkm
