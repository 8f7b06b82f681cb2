// Arbitrary bytes as a fire record (two leading bytes give the previous length): the walk never stalls or
// leaves the 32 bytes, and edits touch only the positions it found.
#include "fire/fire_record.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto previous = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
    vkm::FireRecord record{};
    std::copy_n(data + 2, std::min(size - 2, record.size()), record.begin());

    const std::uint16_t length = vkm::fireRecordLength(record, previous);
    const vkm::FireParameters found = vkm::readFireParameters(record, length);
    for (const vkm::FireParameter* p : {&found.count, &found.x, &found.y, &found.time})
        if (p->position && *p->position >= record.size())
            std::abort();
    const vkm::FireRecord before = record;
    vkm::writeFireParameter(record, found.x, -5);
    vkm::writeFireTime(record, found.time, 1234);
    for (std::size_t i = 0; i < record.size(); ++i) {
        const bool edited = (found.x.position && i == *found.x.position) ||
                            (found.time.position && (i == *found.time.position || i == *found.time.position + 1));
        if (!edited && record[i] != before[i])
            std::abort();
    }
    return 0;
}
