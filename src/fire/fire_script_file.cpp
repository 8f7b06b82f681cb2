/*
 * Reads and writes the fire macro script file as FireScriptCount fixed 4-byte codes, held in
 * FireScripts as uppercase hex strings. It also builds new codes from the engineering page's
 * choices. Loading cuts or zero-pads the file to FireScriptCount × 4 bytes, and saving cuts or
 * pads each code to 4 bytes. As a result, both directions handle exactly that many bytes.
 * fireScriptNames lists the entries that are neither empty nor "00000000".
 */
#include "fire/fire_script_file.h"

#include "base/file_store.h"
#include "base/hex_text.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vkm {

namespace {

constexpr std::size_t CodeBytes = 4;
const QString UnusedCode = QStringLiteral("00000000");
constexpr int UserColourItem = 10;
constexpr int UserColourValue = 15;

} // namespace

QString fireScriptFilePath(const QString& folderOverride)
{
    return QDir(userDataFolder(folderOverride)).filePath(QStringLiteral("Fire Macro.bin"));
}

Result<> loadFireScriptFile(FireScripts& scripts, const QString& path)
{
    // Codes are reset first, so a missing or unreadable file leaves every entry unused.
    scripts.codes.fill(UnusedCode);
    scripts.fileLoaded = QFileInfo::exists(path);
    if (!scripts.fileLoaded)
        return {};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        scripts.fileLoaded = false;
        return failure(bytes.message());
    }
    // Bytes past the last code are ignored and a short file is zero-padded: a 6-byte file gives
    // one full code, a second ending in two zero bytes, and "00000000" after that.
    QByteArray padded = bytes->left(FireScriptCount * CodeBytes);
    padded.append(QByteArray(FireScriptCount * CodeBytes - padded.size(), '\0'));
    for (std::size_t k = 0; k < FireScriptCount; ++k)
        scripts.codes[k] = QString::fromLatin1(padded.mid(k * CodeBytes, CodeBytes).toHex().toUpper());
    return {};
}

Result<> saveFireScriptFile(const FireScripts& scripts, const QString& path)
{
    QByteArray bytes;
    for (const QString& code : scripts.codes) {
        QByteArray codeBytes = QByteArray::fromHex(code.toLatin1()).left(CodeBytes);
        // Each code is padded to 4 bytes, so "0B01" is written as 0B 01 00 00.
        codeBytes.append(QByteArray(CodeBytes - codeBytes.size(), '\0'));
        bytes.append(codeBytes);
    }
    return writeFileAtomically(path, bytes, AtSymlink::ReplaceLink);
}

QStringList fireScriptNames(const FireScripts& scripts)
{
    QStringList names;
    for (std::size_t k = 0; k < FireScriptCount; ++k)
        if (!scripts.codes[k].isEmpty() && scripts.codes[k] != UnusedCode)
            names.append(QStringLiteral("Fire Macro%1").arg(k + 1));
    return names;
}

QString buildFireScriptCode(const ScriptCodeChoice& choice)
{
    int start = 0;
    int count = 0;
    if (choice.colourType) {
        // Colour type: the start is 0x80 plus item 0..9, or 0x80 + 15 = 0x8F for the user colour,
        // and the count stays 0.
        start = 0x80 + (choice.colourItem == UserColourItem ? UserColourValue : std::clamp(choice.colourItem, 0, 9));
    } else {
        // Otherwise 0x10 marks the left key held, so keepLeftKey with start 2 and numberItem 1
        // gives "0B120200".
        start = (choice.keepLeftKey ? 0x10 : 0) + std::clamp(choice.startIndex, 0, 9);
        count = std::clamp(choice.numberItem, 0, 9) + 1;
    }
    return QStringLiteral("0B") + hexByte(start) + hexByte(count) + QStringLiteral("00");
}

} // namespace vkm
