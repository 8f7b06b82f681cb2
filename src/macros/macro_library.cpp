#include "macros/macro_library.h"

#include "base/file_store.h"
#include "base/resources.h"
#include "macros/macro_file_checks.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vkm {

namespace {

const QString LibraryFileName = QStringLiteral("VKM4207x-Macro.bin");
const QString DefaultLibraryResource = QStringLiteral("PCMacroData");

bool isDriveLetterPath(const QString& path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':';
}

void copyOut(const QByteArray& bytes, std::size_t from, std::span<std::uint8_t> destination)
{
    const auto available = static_cast<std::size_t>(bytes.size());
    if (from >= available)
        return;
    const std::size_t count = std::min(destination.size(), available - from);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + from, count, destination.begin());
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QByteArray slotBytes(const MacroSlot& slot)
{
    QByteArray bytes(reinterpret_cast<const char*>(slot.name.data()), NameFieldSize);
    bytes.append(reinterpret_cast<const char*>(slot.stream.data()), static_cast<qsizetype>(slot.stream.size()));
    return bytes;
}

QByteArray libraryBytes(const MacroLibrary& library)
{
    QByteArray bytes;
    bytes.reserve(LibraryFileSize);
    for (const MacroSlot& slot : library.entries)
        bytes.append(slotBytes(slot));
    return bytes;
}

void readLibraryBytes(MacroLibrary& library, const QByteArray& bytes)
{
    for (std::size_t i = 0; i < LibrarySlotCount; ++i) {
        MacroSlot& slot = library.entries[i];
        copyOut(bytes, i * LibraryRecordSize, slot.name);
        copyOut(bytes, i * LibraryRecordSize + NameFieldSize, slot.stream);
    }
}

std::size_t nextFreeSlot(const MacroLibrary& library)
{
    const auto last = std::find_if(library.entries.rbegin(), library.entries.rend(),
                                   [](const MacroSlot& slot) { return slot.inUse(); });
    return static_cast<std::size_t>(library.entries.rend() - last);
}

QStringList libraryNames(const MacroLibrary& library)
{
    QStringList names;
    for (const MacroSlot& slot : library.entries)
        if (slot.inUse())
            names.append(decodeName(slot.name));
    return names;
}

void MacroNameStrToUnicode(MacroLibrary& library, std::size_t slot, const QString& text)
{
    if (slot < LibrarySlotCount)
        library.entries[slot].name = encodeName(text);
}

QString libraryFilePath(const QString& pathSetting)
{
    return QDir(userDataFolder(isDriveLetterPath(pathSetting) ? QString() : pathSetting)).filePath(LibraryFileName);
}

bool openMacroLibrary(MacroLibrary& library, const QString& pathSetting, const LanguageTable& table, QString* error)
{
    library.filePath = libraryFilePath(pathSetting);
    library.damaged = false;
    if (QFileInfo::exists(library.filePath)) {
        const auto bytes = readWholeFile(library.filePath, error);
        if (!bytes)
            return false;
        if (const QString problem = libraryFileProblem(*bytes, table); !problem.isEmpty()) {
            library.damaged = true;
            setError(error,
                     table.text(QStringLiteral("Str1042")).arg(QDir::toNativeSeparators(library.filePath), problem));
            return false;
        }
        readLibraryBytes(library, *bytes);
        return true;
    }
    readLibraryBytes(library, loadResource(DefaultLibraryResource));
    return RefreshPCMacro(library, error);
}

bool RefreshPCMacro(const MacroLibrary& library, QString* error)
{
    if (library.damaged) {
        setError(error,
                 QDir::toNativeSeparators(library.filePath) +
                     QStringLiteral(" is damaged and is not overwritten; import a whole library to replace it."));
        return false;
    }
    return writeFileAtomically(library.filePath, libraryBytes(library), AtSymlink::ReplaceLink, error);
}

QString exportFileName(const QString& chosenPath)
{
    return chosenPath + QStringLiteral(".bin");
}

bool exportOneMacro(const MacroLibrary& library, std::size_t slot, const QString& chosenPath, QString* error)
{
    return slot < LibrarySlotCount && writeFileAtomically(exportFileName(chosenPath), slotBytes(library.entries[slot]),
                                                          AtSymlink::ReplaceLinkedFile, error);
}

bool exportAllMacros(const MacroLibrary& library, const QString& chosenPath, QString* error)
{
    return writeFileAtomically(exportFileName(chosenPath), libraryBytes(library), AtSymlink::ReplaceLinkedFile, error);
}

ImportOneResult importOneMacro(MacroLibrary& library, const QString& path, const LanguageTable& table)
{
    if (nextFreeSlot(library) >= ImportOneSlotLimit)
        return {ImportOneResult::Outcome::LibraryFull, nextFreeSlot(library), {}};
    QString error;
    const auto bytes = readWholeFile(path, &error);
    if (!bytes)
        return {ImportOneResult::Outcome::Failed, nextFreeSlot(library), error};
    return importOneMacroBytes(library, *bytes, path, table);
}

ImportOneResult importOneMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                                    const LanguageTable& table)
{
    using Outcome = ImportOneResult::Outcome;
    const std::size_t target = nextFreeSlot(library);
    if (target >= ImportOneSlotLimit)
        return {Outcome::LibraryFull, target, {}};
    if (const QString problem = macroFileProblem(bytes, table); !problem.isEmpty())
        return {Outcome::NoMacro, target,
                table.text(QStringLiteral("Str1043")).arg(QDir::toNativeSeparators(source), problem)};
    MacroSlot imported;
    copyOut(bytes, 0, imported.name);
    copyOut(bytes, NameFieldSize, imported.stream);
    const auto end = library.entries.begin() + static_cast<std::ptrdiff_t>(target);
    if (std::any_of(library.entries.begin(), end, [&](const MacroSlot& slot) { return slot.name == imported.name; }))
        return {Outcome::AlreadyExists, target, QStringLiteral("Str106")};

    library.entries[target] = imported;
    QString error;
    if (!RefreshPCMacro(library, &error))
        return {Outcome::Failed, target, error};
    return {Outcome::Imported, target, {}};
}

bool importAllMacros(MacroLibrary& library, const QString& path, const LanguageTable& table, QString* error)
{
    const auto bytes = readWholeFile(path, error);
    return bytes && importAllMacroBytes(library, *bytes, path, table, error);
}

bool importAllMacroBytes(MacroLibrary& library, const QByteArray& bytes, const QString& source,
                         const LanguageTable& table, QString* error)
{
    if (const QString problem = libraryFileProblem(bytes, table); !problem.isEmpty()) {
        setError(error, table.text(QStringLiteral("Str1043")).arg(QDir::toNativeSeparators(source), problem));
        return false;
    }
    MacroLibrary replaced = library;
    readLibraryBytes(replaced, bytes);
    replaced.damaged = false; // a whole sound library replaces a damaged file
    if (!RefreshPCMacro(replaced, error))
        return false;
    library = replaced;
    return true;
}

} // namespace vkm
