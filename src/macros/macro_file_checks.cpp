#include "macros/macro_file_checks.h"

#include "macros/macro_events.h"
#include "macros/macro_library.h"

namespace vkm {

namespace {

const std::uint8_t* bytesAt(const QByteArray& bytes, std::size_t offset)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset;
}

// What is wrong with the stream at `stream` (256 bytes), or an empty text.
QString streamProblem(const std::uint8_t* stream)
{
    std::size_t position = 0;
    while (position < macro::MaxStreamLength) {
        const auto length = macro::eventLength(stream[position]);
        if (!length)
            return QStringLiteral("a macro holds the unknown event code %1")
                .arg(stream[position], 2, 16, QLatin1Char('0'));
        if (stream[position] == macro::EndCode)
            return {};
        position += *length;
    }
    return QStringLiteral("a macro has no end within 256 bytes");
}

} // namespace

bool isTextNameField(std::span<const std::uint8_t, NameFieldSize> field)
{
    bool ended = false;
    for (std::size_t i = 0; i < NameFieldSize; i += 2) {
        const char16_t unit = char16_t((field[i] << 8) | field[i + 1]);
        if (unit == 0) {
            ended = true;
            continue;
        }
        const QChar c(unit);
        if (ended || c.isSurrogate() || !c.isPrint())
            return false;
    }
    return true;
}

namespace {

QString slotProblem(const QByteArray& bytes, std::size_t slot, bool* inUse)
{
    const std::uint8_t* record = bytesAt(bytes, slot * LibraryRecordSize);
    *inUse = !(record[0] == 0 && record[1] == 0);
    if (!*inUse)
        return {};
    QString problem = isTextNameField(std::span<const std::uint8_t, NameFieldSize>(record, NameFieldSize))
                          ? QString()
                          : QStringLiteral("a macro name holds characters that are not text");
    if (problem.isEmpty())
        problem = streamProblem(record + NameFieldSize);
    return problem;
}

QString sizeProblem(const QByteArray& bytes, std::size_t expected)
{
    if (std::size_t(bytes.size()) == expected)
        return {};
    return QStringLiteral("it holds %1 bytes, not %2").arg(bytes.size()).arg(expected);
}

} // namespace

QString libraryFileProblem(const QByteArray& bytes)
{
    if (QString problem = sizeProblem(bytes, LibraryFileSize); !problem.isEmpty())
        return QStringLiteral("It is not a macro library: ") + problem + QLatin1Char('.');
    bool gap = false;
    for (std::size_t slot = 0; slot < LibrarySlotCount; ++slot) {
        bool inUse = false;
        const QString problem = slotProblem(bytes, slot, &inUse);
        if (!problem.isEmpty())
            return QStringLiteral("The macro library is damaged: slot %1: %2.").arg(slot + 1).arg(problem);
        if (inUse && gap)
            return QStringLiteral("The macro library is damaged: slot %1 follows an empty slot.").arg(slot + 1);
        gap = gap || !inUse;
    }
    return {};
}

QString macroFileProblem(const QByteArray& bytes)
{
    if (QString problem = sizeProblem(bytes, LibraryRecordSize); !problem.isEmpty())
        return QStringLiteral("It is not an exported macro: ") + problem + QLatin1Char('.');
    bool inUse = false;
    const QString problem = slotProblem(bytes, 0, &inUse);
    if (!problem.isEmpty())
        return QStringLiteral("The exported macro is damaged: ") + problem + QLatin1Char('.');
    if (!inUse)
        return QStringLiteral("The file holds no macro name.");
    return {};
}

} // namespace vkm
