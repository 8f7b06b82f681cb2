#pragma once

#include "device/exchange_hooks.h"
#include "device/hid_link.h"
#include "device/timing.h"
#include "device/write_journal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace vkm {

// Reads and writes of the mouse's memories as runs of bytes, split into 7-, 3- or 4-byte reports:
// the stored image (16-bit addresses), the live configuration (offsets 0..255) and the chip data memory.
class MemoryCommands {
public:
    enum class Visibility { Quiet, Shown };

    MemoryCommands(HidLink& link, ExchangeHooks& hooks, const Timing& timing);

    // Command 05 00 A D0 D1 D2 N: 1..3 bytes to the live configuration at `offset`.
    [[nodiscard]] bool writeLiveBytes(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1, std::uint8_t d2,
                                      std::uint8_t count);
    // Command 05 01 A D0 D1 D2 D3: a four-byte key function code to the live configuration.
    [[nodiscard]] bool writeLiveQuad(std::uint8_t offset, std::span<const std::uint8_t, 4> bytes);
    // A run of the live configuration in 3-byte commands. False when a command could not be sent; the
    // pieces after it are not sent.
    [[nodiscard]] bool writeLiveBlock(std::uint8_t start, std::span<const std::uint8_t> bytes);
    // Command 06, then one fetch per 7 bytes. The destination is first filled with 0xFF. False when the
    // command could not be sent or a fetch failed (the fetches after it are not made).
    [[nodiscard]] bool readLive(std::uint8_t offset, std::span<std::uint8_t> destination);
    // Command 07, then one data report per 7 bytes. False when the command or a data report could not be
    // sent; the pieces after a lost one are not sent.
    [[nodiscard]] bool writeStored(std::uint16_t address, std::span<const std::uint8_t> bytes);
    // Command 09, then one fetch per 7 bytes. Quiet fills the destination with 0xFF first; Shown shows the
    // loading window before every fetch instead. False as for readLive.
    [[nodiscard]] bool readStored(std::uint16_t address, std::span<std::uint8_t> destination,
                                  Visibility visibility = Visibility::Quiet);
    // Command 02 and one fetch: the byte, or nothing when the command could not be sent.
    [[nodiscard]] std::optional<std::uint8_t> readChipByte(std::uint16_t address);
    // Command 01 AH AL V.
    [[nodiscard]] bool writeChipByte(std::uint16_t address, std::uint8_t value);
    // Command 0D and one fetch: the reply (0xFF bytes when the fetch failed), or nothing when the command
    // could not be sent.
    [[nodiscard]] std::optional<ReportPayload> queryDeviceInfo();
    // Waits, sends command 0E, waits for the mouse to leave and come back plus a short settle (never longer
    // than the fixed 16 s of the shipped timing), then calls `searchAgain`.
    void restartDevice(const std::function<void()>& searchAgain);

    HidLink& link() { return link_; }
    // The journal that records every write from now on, or none (WriteJournal sets itself).
    void setJournal(WriteJournal* journal) { journal_ = journal; }
    WriteJournal* journal() const { return journal_; }

private:
    [[nodiscard]] bool sendCommand(std::uint8_t code, std::uint8_t a1 = 0, std::uint8_t a2 = 0, std::uint8_t a3 = 0,
                                   std::uint8_t a4 = 0, std::uint8_t a5 = 0, std::uint8_t a6 = 0);
    [[nodiscard]] bool fetchPieces(std::span<std::uint8_t> destination, bool showEachPiece);
    void record(WriteJournal::Memory memory, std::uint16_t address, std::span<const std::uint8_t> bytes);
    void noteAccepted(std::size_t bytes);
    [[nodiscard]] bool writeSingle(const ReportPayload& command);
    void waitForReturn(std::chrono::milliseconds limit);

    HidLink& link_;
    ExchangeHooks& hooks_;
    const Timing& timing_;
    WriteJournal* journal_ = nullptr;
};

// Number of `pieceSize`-byte pieces a run of `length` bytes takes; the last may be short.
constexpr std::size_t pieceCount(std::size_t length, std::size_t pieceSize)
{
    return length / pieceSize + (length % pieceSize ? 1 : 0);
}

} // namespace vkm
