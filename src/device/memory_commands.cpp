/*
 * Turns whole runs of reads and writes of the mouse's memories into seven-byte command reports
 * sent through HidLink. Each command is followed by data reports or reply fetches cut into 7-byte
 * pieces for the stored image, and live writes go in 3-byte commands. Every write is first
 * recorded in the active WriteJournal, if there is one. After each report the link accepts, the
 * journal is told how many leading bytes of that write the mouse has taken. ExchangeHooks shows
 * the loading window and supplies the waits, and restartDevice uses Timing to pace a restart while
 * waitForReturn follows the mouse leaving and coming back.
 */
#include "device/memory_commands.h"

#include <algorithm>
#include <array>

namespace vkm {

namespace {
// Bytes per stored-image data report or per fetched reply; a 10-byte run takes two pieces, 7 then
// 3.
constexpr std::size_t StoredPiece = 7;
// Bytes carried by one live write command, which are the three data slots of WriteLive.
constexpr std::size_t LivePiece = 3;
} // namespace

MemoryCommands::MemoryCommands(HidLink& link, ExchangeHooks& hooks, const Timing& timing)
    : link_(link), hooks_(hooks), timing_(timing)
{
}

bool MemoryCommands::sendCommand(std::uint8_t code, std::uint8_t a1, std::uint8_t a2, std::uint8_t a3, std::uint8_t a4,
                                 std::uint8_t a5, std::uint8_t a6)
{
    return link_.sendCommand({code, a1, a2, a3, a4, a5, a6});
}

void MemoryCommands::record(WriteJournal::Memory memory, std::uint16_t address, std::span<const std::uint8_t> bytes)
{
    if (journal_)
        journal_->record(memory, address, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void MemoryCommands::noteAccepted(std::size_t bytes)
{
    if (journal_)
        journal_->noteAccepted(bytes);
}

// With no command handle it fails without showing anything; otherwise the loading window brackets
// the one send whether or not it succeeds.
bool MemoryCommands::writeSingle(const ReportPayload& command)
{
    if (!link_.hasCommandHandle())
        return false;
    hooks_.showLoading();
    const bool sent = link_.sendCommand(command);
    hooks_.hideLoading();
    return sent;
}

bool MemoryCommands::writeLiveBytes(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1, std::uint8_t d2,
                                    std::uint8_t count)
{
    const std::array<std::uint8_t, 3> bytes{d0, d1, d2};
    // The journal keeps the count clamped to 1..3 while the command carries it unchanged: count 5
    // records d0..d2, and count 0 records d0 only.
    record(WriteJournal::Memory::Live, offset, std::span(bytes).first(std::clamp<std::size_t>(count, 1, 3)));
    const bool sent = writeSingle({command::WriteLive, 0x00, offset, d0, d1, d2, count});
    if (sent)
        noteAccepted(count);
    return sent;
}

bool MemoryCommands::writeLiveQuad(std::uint8_t offset, std::span<const std::uint8_t, 4> bytes)
{
    record(WriteJournal::Memory::LiveQuad, offset, bytes);
    const bool sent = writeSingle({command::WriteLive, 0x01, offset, bytes[0], bytes[1], bytes[2], bytes[3]});
    if (sent)
        noteAccepted(bytes.size());
    return sent;
}

bool MemoryCommands::writeLiveBlock(std::uint8_t start, std::span<const std::uint8_t> bytes)
{
    // The reply buffer doubles as staging: positions past a short last piece keep the previous piece's bytes.
    ReportPayload staging;
    staging.fill(0xFF);
    // The handle check comes before recording, so nothing is journaled without a handle; a piece
    // that fails later leaves the whole run recorded but only part of it accepted.
    if (!link_.hasCommandHandle())
        return false;
    record(WriteJournal::Memory::Live, start, bytes);
    for (std::size_t piece = 0; piece < pieceCount(bytes.size(), LivePiece); ++piece) {
        hooks_.showLoading();
        const std::size_t first = piece * LivePiece;
        // For a 7-byte run at start 10, the pieces go to 10, 13 and 16 with 3, 3 and 1 bytes, and
        // accepted grows 3, 6, 7.
        const std::size_t count = std::min(LivePiece, bytes.size() - first);
        std::copy_n(bytes.begin() + first, count, staging.begin());
        if (!sendCommand(command::WriteLive, 0x00, static_cast<std::uint8_t>(start + first), staging[0], staging[1],
                         staging[2], static_cast<std::uint8_t>(count)))
            return false;
        noteAccepted(first + count);
    }
    return true;
}

bool MemoryCommands::fetchPieces(std::span<std::uint8_t> destination, bool showEachPiece)
{
    for (std::size_t piece = 0; piece < pieceCount(destination.size(), StoredPiece); ++piece) {
        if (showEachPiece)
            hooks_.showLoading();
        const FailureWatch watch(link_);
        const ReportPayload& reply = link_.fetchReply();
        const std::size_t first = piece * StoredPiece;
        // The reply is copied before the failure check, so a failed fetch still leaves its bytes
        // in place, and the pieces after it keep what was there before.
        std::copy_n(reply.begin(), std::min(StoredPiece, destination.size() - first), destination.begin() + first);
        if (watch.failed())
            return false;
    }
    return true;
}

bool MemoryCommands::readLive(std::uint8_t offset, std::span<std::uint8_t> destination)
{
    // With the 0xFF prefill, positions never fetched after a failure read as 0xFF.
    std::fill(destination.begin(), destination.end(), 0xFF);
    if (!sendCommand(command::readLive, 0x00, offset, 0x00, static_cast<std::uint8_t>(destination.size())))
        return false;
    return fetchPieces(destination, false);
}

bool MemoryCommands::writeStored(std::uint16_t address, std::span<const std::uint8_t> bytes)
{
    ReportPayload staging;
    staging.fill(0xFF);
    const auto length = static_cast<unsigned>(bytes.size());
    record(WriteJournal::Memory::Stored, address, bytes);
    // The command carries the 16-bit address and length high byte first; a 20-byte run then takes
    // data pieces of 7, 7 and 6 bytes, and accepted grows 7, 14, 20.
    if (!sendCommand(command::writeStored, highByte(address), lowByte(address), highByte(length), lowByte(length)))
        return false;
    for (std::size_t piece = 0; piece < pieceCount(bytes.size(), StoredPiece); ++piece) {
        hooks_.showLoading();
        const std::size_t first = piece * StoredPiece;
        std::copy_n(bytes.begin() + first, std::min(StoredPiece, bytes.size() - first), staging.begin());
        // The mouse places each piece after the last one it took: after a lost piece the rest would land in
        // the wrong places, so the write stops there.
        if (!link_.sendData(staging))
            return false;
        noteAccepted(std::min(first + StoredPiece, bytes.size()));
    }
    return true;
}

bool MemoryCommands::readStored(std::uint16_t address, std::span<std::uint8_t> destination, Visibility visibility)
{
    // Shown drops the prefill, so positions left unfetched keep the caller's bytes.
    const bool shown = visibility == Visibility::Shown;
    if (!shown)
        std::fill(destination.begin(), destination.end(), 0xFF);
    const auto length = static_cast<unsigned>(destination.size());
    if (!sendCommand(command::readStored, highByte(address), lowByte(address), highByte(length), lowByte(length)))
        return false;
    return fetchPieces(destination, shown);
}

std::optional<std::uint8_t> MemoryCommands::readChipByte(std::uint16_t address)
{
    if (!sendCommand(command::readChipByte, highByte(address), lowByte(address), 0x00, 0x01))
        return std::nullopt;
    return link_.fetchReply()[0];
}

bool MemoryCommands::writeChipByte(std::uint16_t address, std::uint8_t value)
{
    return sendCommand(command::writeChipByte, highByte(address), lowByte(address), value);
}

std::optional<ReportPayload> MemoryCommands::queryDeviceInfo()
{
    if (!sendCommand(command::DeviceInfo))
        return std::nullopt;
    return link_.fetchReply();
}

void MemoryCommands::restartDevice(const std::function<void()>& searchAgain)
{
    // With the default Timing this pauses 10 ms × 101 = 1010 ms before the command, then allows 10
    // ms × (601 + 1001) = 16020 ms for the mouse to leave and return.
    hooks_.pause(timing_.restartStep * timing_.restartSteps[0]);
    // A restart command the mouse did not take shows as a mouse that never left: the wait ends at its limit.
    (void)sendCommand(command::Restart);
    waitForReturn(timing_.restartStep * (timing_.restartSteps[1] + timing_.restartSteps[2]));
    // searchAgain runs in every case, even when the mouse was never seen back.
    searchAgain();
}

void MemoryCommands::waitForReturn(std::chrono::milliseconds limit)
{
    // The mouse leaves the system when it restarts and comes back as a new device; once it is seen back it
    // gets a short settle. A mouse never seen leaving (or never coming back) takes the whole limit.
    std::chrono::milliseconds waited{0};
    bool left = false;
    while (waited < limit) {
        const bool listed = link_.mouseListed();
        // The mouse only counts as back when it is listed after an earlier check found it missing.
        if (left && listed) {
            // The settle is cut to what is left of the limit, so the whole wait never passes the
            // limit.
            hooks_.pause(std::min(timing_.restartSettle, limit - waited));
            return;
        }
        left = left || !listed;
        // The loop advances by the time the hook reports having waited, not by a fixed step.
        waited += hooks_.waitForDeviceChange(limit - waited, timing_.devicePoll);
    }
}

} // namespace vkm
