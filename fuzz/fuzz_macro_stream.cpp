// Arbitrary bytes as an event stream: measuring and decoding never stall or read past the bytes, and the
// decoded script encodes back to the stream's leading events.
#include "macros/event_lines.h"
#include "macros/macro_events.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto length = vkm::macro::streamLength(bytes);
    if (length && (*length == 0 || *length > std::min(size, vkm::macro::MaxStreamLength)))
        std::abort();

    const QStringList script = vkm::macro::streamToScript(bytes);
    const std::vector<std::uint8_t> encoded = vkm::macro::scriptToStream(script);
    if (encoded.back() != vkm::macro::EndCode || encoded.size() > size + 1)
        std::abort();
    // Every decoded event encodes to its own bytes.
    if (!std::equal(encoded.begin(), encoded.end() - 1, bytes.begin()))
        std::abort();
    return 0;
}
