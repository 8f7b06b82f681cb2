#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>
#include <vector>

namespace vkm::test {

// Bytes written as hexadecimal digits; spaces between them are ignored.
inline std::vector<std::uint8_t> hexBytes(const char* text)
{
    const QByteArray bytes = QByteArray::fromHex(text);
    return {bytes.begin(), bytes.end()};
}

// `length` bytes of `bytes` from `offset`, as a vector that gtest prints on failure.
inline std::vector<std::uint8_t> slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length)
{
    const auto part = bytes.subspan(offset, length);
    return {part.begin(), part.end()};
}

} // namespace vkm::test
