/*
 * Checks the raw bytes of library and single-macro files before they are loaded. slotProblem takes
 * a record as in use from its first two bytes, then checks its name field and, only if that
 * passes, its stream. libraryFileProblem and macroFileProblem check the size first, then put the
 * first slot problem into their own table text with the 1-based slot number.
 */
#include "macros/macro_file_checks.h"

#include "macros/macro_events.h"
#include "macros/macro_library.h"

namespace vkm {

namespace {

const std::uint8_t* bytesAt(const QByteArray& bytes, std::size_t offset)
{
    // Both callers check the file size first, so every offset used here stays inside the bytes.
    return reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset;
}

// What is wrong with the stream at `stream` (256 bytes), or an empty text.
QString streamProblem(const std::uint8_t* stream, const LanguageTable& table)
{
    std::size_t position = 0;
    while (position < macro::MaxStreamLength) {
        // Unlike streamLength, an unknown code is reported as a problem, written as two hex
        // digits, instead of being taken as the end of the stream.
        const auto length = macro::eventLength(stream[position]);
        if (!length)
            return table.text(QStringLiteral("Str1033"))
                .arg(QStringLiteral("%1").arg(stream[position], 2, 16, QLatin1Char('0')));
        if (stream[position] == macro::EndCode)
            return {};
        position += *length;
    }
    // Str1034 covers 256 bytes with no end code, and also an event that runs past the last byte.
    return table.text(QStringLiteral("Str1034"));
}

} // namespace

bool isTextNameField(std::span<const std::uint8_t, NameFieldSize> field)
{
    bool ended = false;
    // Reads 8 big-endian UTF-16 units, two bytes each.
    for (std::size_t i = 0; i < NameFieldSize; i += 2) {
        const char16_t unit = char16_t((field[i] << 8) | field[i + 1]);
        if (unit == 0) {
            ended = true;
            continue;
        }
        const QChar c(unit);
        // Once a zero unit has been seen, any later nonzero unit fails the field, so 'A', 0, 'B'
        // is refused. Surrogates are refused, so each unit stands for a whole character.
        if (ended || c.isSurrogate() || !c.isPrint())
            return false;
    }
    return true;
}

namespace {

QString slotProblem(const QByteArray& bytes, std::size_t slot, const LanguageTable& table, bool* inUse)
{
    const std::uint8_t* record = bytesAt(bytes, slot * LibraryRecordSize);
    *inUse = !(record[0] == 0 && record[1] == 0);
    if (!*inUse)
        return {};
    QString problem = isTextNameField(std::span<const std::uint8_t, NameFieldSize>(record, NameFieldSize))
                          ? QString()
                          : table.text(QStringLiteral("Str1035"));
    if (problem.isEmpty())
        problem = streamProblem(record + NameFieldSize, table);
    return problem;
}

QString sizeProblem(const QByteArray& bytes, std::size_t expected, const LanguageTable& table)
{
    if (std::size_t(bytes.size()) == expected)
        return {};
    // Str1032 receives the actual size, then the expected size.
    return table.text(QStringLiteral("Str1032")).arg(bytes.size()).arg(expected);
}

} // namespace

QString libraryFileProblem(const QByteArray& bytes, const LanguageTable& table)
{
    if (QString problem = sizeProblem(bytes, LibraryFileSize, table); !problem.isEmpty())
        return table.text(QStringLiteral("Str1036")).arg(problem);
    // gap turns true at the first unused slot, and any later slot in use fails. With slots 0 and 1
    // used, 2 empty and 3 used, slot number 4 is reported.
    bool gap = false;
    for (std::size_t slot = 0; slot < LibrarySlotCount; ++slot) {
        bool inUse = false;
        const QString problem = slotProblem(bytes, slot, table, &inUse);
        if (!problem.isEmpty())
            return table.text(QStringLiteral("Str1037")).arg(QString::number(slot + 1), problem);
        if (inUse && gap)
            return table.text(QStringLiteral("Str1038")).arg(slot + 1);
        gap = gap || !inUse;
    }
    return {};
}

QString macroFileProblem(const QByteArray& bytes, const LanguageTable& table)
{
    if (QString problem = sizeProblem(bytes, LibraryRecordSize, table); !problem.isEmpty())
        return table.text(QStringLiteral("Str1039")).arg(problem);
    bool inUse = false;
    const QString problem = slotProblem(bytes, 0, table, &inUse);
    if (!problem.isEmpty())
        return table.text(QStringLiteral("Str1040")).arg(problem);
    // A single-macro file whose one slot is empty is refused as well.
    if (!inUse)
        return table.text(QStringLiteral("Str1041"));
    return {};
}

} // namespace vkm
