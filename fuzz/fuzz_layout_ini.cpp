// Feeds arbitrary bytes to the layout parser: as a layout section and as the [org] section.
#include "shell/layout_ini.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkm::LayoutWarnings warnings;
    const vkm::IniDocument document = vkm::parseLayoutText(bytes);
    const QString name = document.sections().isEmpty() ? QStringLiteral("org1") : document.sections().first().name;
    const vkm::LayoutSection section(document, name, &warnings);
    for (const vkm::IniSection& s : document.sections()) {
        for (const vkm::IniEntry& entry : s.entries) {
            section.integer(entry.key, 0);
            // A number that parses prints back to a text that parses to the same number.
            const std::optional<int> number = vkm::parseLayoutInteger(entry.value);
            if (number && vkm::parseLayoutInteger(QString::number(*number)) != number)
                __builtin_trap();
        }
    }
    section.enabled(QStringLiteral("Key1"));
    section.position(QStringLiteral("P1"));
    section.color(QStringLiteral("Color_A"));
    vkm::readOrgSettings(document, &warnings);
    vkm::parseLayoutInteger(QString::fromUtf8(bytes));
    return 0;
}
