/*
 * Reads and writes gun macro files, which are images of the fire area's name fields followed by
 * its records. Writing joins the tables, or one slot of them, into a FireArea and takes its first
 * GunMacroFileSize bytes. Reading takes two steps: listedGunMacroSlots checks the bytes and names
 * the slots to take, then applyGunMacroSlots copies only those. applyGunMacroSlots reads without
 * size checks, so it needs bytes that passed the first step.
 */
#include "fire/gun_macro_file.h"

#include "fire/fire_area.h"
#include "macros/macro_file_checks.h"

#include <algorithm>

namespace vkm {

namespace {

NameField nameAt(const QByteArray& bytes, int record)
{
    NameField field{};
    // Name fields lie back to back from offset 0; there is no bounds check here.
    const auto* from = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + NameFieldSize * std::size_t(record);
    std::copy_n(from, NameFieldSize, field.begin());
    return field;
}

FireRecord recordAt(const QByteArray& bytes, int record)
{
    FireRecord out{};
    // Records start at FireRecordsOffset, one FireRecordSize apart.
    const auto* from = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + FireRecordsOffset +
                       FireRecordSize * std::size_t(record);
    std::copy_n(from, FireRecordSize, out.begin());
    return out;
}

} // namespace

QByteArray gunMacroFileBytes(const FireMacros& fire, std::optional<int> only)
{
    FireMacros chosen = fire;
    if (only) {
        // With one slot chosen, every other name and record keeps FireMacros' default value in the
        // file.
        chosen = FireMacros{};
        const auto r = std::size_t(*only);
        chosen.names[r] = fire.names[r];
        chosen.records[r] = fire.records[r];
    }
    FireArea area{};
    joinFireArea(chosen, area);
    // Only the area up to GunMacroFileSize goes into the file.
    return QByteArray(reinterpret_cast<const char*>(area.data()), qsizetype(GunMacroFileSize));
}

GunMacroSlots listedGunMacroSlots(const QByteArray& bytes)
{
    GunMacroSlots listed;
    if (std::size_t(bytes.size()) < GunMacroFileSize) {
        listed.error = QStringLiteral("This is no gun macro file: it holds %1 bytes, not %2.")
                           .arg(bytes.size())
                           .arg(GunMacroFileSize);
        return listed;
    }
    for (int r = 0; r < int(FireRecordCount); ++r) {
        const NameField name = nameAt(bytes, r);
        // A slot with an empty name is left out, not an error.
        if (isFireNameEmpty(name))
            continue;
        if (!isTextNameField(name)) {
            // A control character in a name would break every list that shows it.
            listed.error =
                QStringLiteral("The name of record %1 of the file holds characters that are not text.").arg(r + 1);
            // Any bad slot empties the list, so applying the result changes nothing.
            listed.records.clear();
            return listed;
        }
        const FireRecord record = recordAt(bytes, r);
        // A record without a zero byte has no end code.
        if (std::find(record.begin(), record.end(), std::uint8_t(0x00)) == record.end()) {
            listed.error = QStringLiteral("Record %1 of the file has no end within its 32 bytes.").arg(r + 1);
            listed.records.clear();
            return listed;
        }
        listed.records.push_back(r);
    }
    if (listed.records.empty())
        listed.error = QStringLiteral("The file lists no fire macro.");
    return listed;
}

void applyGunMacroSlots(FireMacros& fire, const QByteArray& bytes, const GunMacroSlots& listed)
{
    for (const int r : listed.records) {
        fire.names[std::size_t(r)] = nameAt(bytes, r);
        fire.records[std::size_t(r)] = recordAt(bytes, r);
    }
}

} // namespace vkm
