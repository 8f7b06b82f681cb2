#pragma once

#include "editor/app_state.h"
#include "macros/macro_name.h"
#include "macros/onboard_macro_table.h"

#include <vector>

namespace vkm::test {

// A record of `length` bytes: the name, then left presses filling the stream, then the end code.
inline std::vector<std::uint8_t> macroRecord(const QString& name, std::size_t length)
{
    const NameField field = encodeName(name);
    std::vector<std::uint8_t> record(field.begin(), field.end());
    record.resize(length - 1, 0xA1);
    record.push_back(0x00);
    return record;
}

// An I2C state whose macro area holds records of the given lengths, named M0, M1, ..., already parsed.
inline AppState stateWithMacros(std::initializer_list<std::size_t> lengths)
{
    AppState state;
    state.mouseMemoryType = MemoryType::I2C;
    std::size_t position = 0;
    int index = 0;
    for (std::size_t length : lengths) {
        const auto record = macroRecord(QStringLiteral("M%1").arg(index++), length);
        std::copy(record.begin(), record.end(), state.copies.macroArea.begin() + position);
        position += length;
    }
    for (QString& code : state.keyCodeTexts)
        code = QStringLiteral("01020000");
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    return state;
}

} // namespace vkm::test
