/*
 * Lets a WriteJournal hook itself into MemoryCommands for its lifetime, and replays recorded
 * writes through the same commands.
 */
#include "device/write_journal.h"

#include "device/memory_commands.h"

namespace vkm {

// Journals nest: each remembers the one it replaced and puts it back when destroyed, so they must
// be destroyed in reverse order of creation.
WriteJournal::WriteJournal(MemoryCommands& memory) : memory_(memory), previous_(memory.journal())
{
    memory_.setJournal(this);
}

WriteJournal::~WriteJournal()
{
    memory_.setJournal(previous_);
}

void WriteJournal::record(Memory memory, std::uint16_t address, std::vector<std::uint8_t> bytes)
{
    entries_.push_back({memory, address, std::move(bytes)});
}

void WriteJournal::noteAccepted(std::size_t bytes)
{
    if (!entries_.empty())
        entries_.back().accepted = bytes;
}

bool sendAgain(MemoryCommands& memory, const std::vector<WriteJournal::Entry>& entries)
{
    bool allSent = true;
    for (const WriteJournal::Entry& entry : entries) {
        // Live offsets are the low byte of the recorded address, matching the 8-bit offsets the
        // live writes were recorded with.
        const auto offset = static_cast<std::uint8_t>(entry.address);
        bool sent = false;
        switch (entry.memory) {
        case WriteJournal::Memory::Stored:
            // Writes sent again are themselves recorded in whatever journal is active at that
            // moment.
            sent = memory.writeStored(entry.address, entry.bytes);
            break;
        case WriteJournal::Memory::Live:
            sent = memory.writeLiveBlock(offset, entry.bytes);
            break;
        case WriteJournal::Memory::LiveQuad:
            sent = memory.writeLiveQuad(offset, std::span<const std::uint8_t, 4>(entry.bytes.data(), 4));
            break;
        }
        allSent = sent && allSent;
    }
    return allSent;
}

} // namespace vkm
