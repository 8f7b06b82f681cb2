// Feeds arbitrary bytes to the language table parser and looks texts up in the result: no input may crash,
// hang or read out of bounds.
#include "base/language_table.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const vkm::LanguageTable table = vkm::LanguageTable::parse(bytes, QStringLiteral("lang1"));
    // Every entry the parser kept can be looked up again by its key.
    for (const vkm::IniEntry& entry : table.entries()) {
        if (!table.contains(entry.key))
            __builtin_trap();
    }
    const std::array<vkm::LanguageTable, vkm::LanguageSetCount> tables = {table, table, table};
    (void)vkm::findLanguageKey(table.text(QStringLiteral("Title")), tables);
    return 0;
}
