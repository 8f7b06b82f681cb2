#pragma once

#include "base/ini_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace vkm {

// The program's three language sets: 1 Chinese, 2 and 3 English. The set number also selects the layout
// section and the skin.
inline constexpr int LanguageSetCount = 3;

// The texts of one language set, looked up by key ("FontName", "Title", "Str001".."Str707").
class LanguageTable {
public:
    LanguageTable() = default;

    // Parses the bytes of a table resource: UTF-16 little-endian, after the byte-order mark FF FE when the
    // bytes begin with it, otherwise from the first byte (an odd last byte is dropped). The texts are those
    // of the section `sectionName`; without that section every text is empty.
    static LanguageTable parse(const QByteArray& bytes, const QString& sectionName);

    // The text of the key (keys compare without regard to case), or an empty text when it is absent.
    QString text(const QString& key) const;
    bool contains(const QString& key) const;
    // The key/value pairs of the table's section in file order.
    QList<IniEntry> entries() const;

private:
    IniDocument document_;
    QString section_;
};

// `text` with its placeholders %1, %2... replaced by `args` in one pass, so an argument that itself holds
// "%2" stays as it is. A placeholder without an argument is kept.
QString withArguments(const QString& text, const QStringList& args);

// The text of a table resource's bytes, as described at LanguageTable::parse.
QString decodeLanguageTableText(const QByteArray& bytes);

// Reads and parses the resource LANG<setNumber> (section "lang<setNumber>"). A set without a resource gives
// an empty table, whose texts are all empty.
LanguageTable LoadLanguageTable(int setNumber);

// The shipped table of a set, loaded when first asked for and kept: the resources never change while the program
// runs. An empty table for a number outside 1..3. Any thread may ask; a second asker waits for the first.
const LanguageTable& languageTable(int setNumber);

// The key "Str<n>" (n = 0..800 in plain decimal, without leading zeros) whose text equals `text` exactly,
// searching the tables in order and n ascending; every match replaces the previous one, so the highest
// number in the last table holding the text wins. Keys are stored with three digits, so only Str100..Str800
// can be found. An absent key reads as the empty text, so an empty text gives "Str800", whose text is empty
// in every table. Gives an empty text when nothing matches.
QString findLanguageKey(const QString& text, const std::array<LanguageTable, LanguageSetCount>& tables);
QString findLanguageKey(const QString& text);

} // namespace vkm
