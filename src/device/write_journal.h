#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vkm {

class MemoryCommands;

// The writes of one operation, in the order they were made: what each meant to put where. After a write
// that failed, the touched ranges are read back and compared with it (image/write_check.h), and the same
// writes can be sent again. Operations therefore make every write they mean to make, even after one failed:
// a write never tried would be missing from the journal, and the check would not know it was meant.
class WriteJournal {
public:
    // The stored image, or the live configuration in 3-byte runs or as one four-byte key code.
    enum class Memory { Stored, Live, LiveQuad };
    struct Entry {
        Memory memory;
        std::uint16_t address;
        std::vector<std::uint8_t> bytes;
        std::size_t accepted = 0; // how many leading bytes the mouse took before a report failed
    };

    // Records the writes made through `memory` for as long as it lives (the journal in place before comes
    // back afterwards).
    explicit WriteJournal(MemoryCommands& memory);
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;

    void record(Memory memory, std::uint16_t address, std::vector<std::uint8_t> bytes);
    // The mouse took the first `bytes` bytes of the last write recorded.
    void noteAccepted(std::size_t bytes);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    MemoryCommands& memory_;
    WriteJournal* previous_;
    std::vector<Entry> entries_;
};

// Sends `entries` again in their order, each even when one before it failed; true when every write could
// be sent.
[[nodiscard]] bool sendAgain(MemoryCommands& memory, const std::vector<WriteJournal::Entry>& entries);

} // namespace vkm
