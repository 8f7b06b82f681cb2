/*
 * Loads each language set's table from the resources, decodes its UTF-16 text and parses it as
 * INI, keeping one table per set while the program runs. It also maps a text back to its Str key
 * and fills %n placeholders. languageTable and the parameterless findLanguageKey each build their
 * data once, on first use.
 */
#include "base/language_table.h"

#include "base/kept_per_set.h"
#include "base/resources.h"

#include <QHash>

namespace vkm {

namespace {

QString sectionNameOf(int setNumber)
{
    return QStringLiteral("lang%1").arg(setNumber);
}

} // namespace

QString decodeLanguageTableText(const QByteArray& bytes)
{
    const bool hasByteOrderMark = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                                  static_cast<unsigned char>(bytes[1]) == 0xFE;
    const qsizetype start = hasByteOrderMark ? 2 : 0;
    // Example: 7 bytes with the mark leave 5, which give 2 units; the odd last byte is dropped.
    const qsizetype units = (bytes.size() - start) / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        const auto low = static_cast<unsigned char>(bytes[start + 2 * i]);
        const auto high = static_cast<unsigned char>(bytes[start + 2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

LanguageTable LanguageTable::parse(const QByteArray& bytes, const QString& sectionName)
{
    LanguageTable table;
    // The text is split into items, not lines, so each blank-separated item is parsed as one INI
    // line, and a quoted item keeps its blanks.
    table.document_ = IniDocument::parse(splitIniItems(decodeLanguageTableText(bytes)));
    table.section_ = sectionName;
    return table;
}

QString LanguageTable::text(const QString& key) const
{
    return document_.value(section_, key);
}

bool LanguageTable::contains(const QString& key) const
{
    return document_.contains(section_, key);
}

QList<IniEntry> LanguageTable::entries() const
{
    QList<IniEntry> result;
    for (const IniSection& section : document_.sections())
        if (section.name.compare(section_, Qt::CaseInsensitive) == 0)
            result += section.entries;
    return result;
}

LanguageTable LoadLanguageTable(int setNumber)
{
    return LanguageTable::parse(loadResource(sectionNameOf(setNumber)), sectionNameOf(setNumber));
}

const LanguageTable& languageTable(int setNumber)
{
    // Each set's table is built once under call_once inside a static object, so the returned
    // reference stays valid.
    static KeptPerSet<LanguageTable, LanguageSetCount> tables(LoadLanguageTable);
    return tables(setNumber);
}

namespace {

// Every text of the keys Str0..Str800 with the key that finds it: built in the order of the search, so a later
// match replaces an earlier one.
QHash<QString, QString> languageKeyIndex(const std::array<const LanguageTable*, LanguageSetCount>& tables)
{
    constexpr int HighestNumber = 800;
    QHash<QString, QString> index;
    for (const LanguageTable* table : tables) {
        for (int n = 0; n <= HighestNumber; ++n) {
            const QString key = QStringLiteral("Str%1").arg(n);
            index.insert(table->text(key), key);
        }
    }
    return index;
}

} // namespace

QString findLanguageKey(const QString& text, const std::array<LanguageTable, LanguageSetCount>& tables)
{
    // This index is rebuilt on every call, unlike the cached one below.
    return languageKeyIndex({&tables[0], &tables[1], &tables[2]}).value(text);
}

QString findLanguageKey(const QString& text)
{
    // Built from the shipped tables on the first call; as a function-local static, it makes
    // concurrent first callers wait.
    static const QHash<QString, QString> index =
        languageKeyIndex({&languageTable(1), &languageTable(2), &languageTable(3)});
    return index.value(text);
}

QString withArguments(const QString& text, const QStringList& args)
{
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%')) {
            qsizetype digits = 0; // one or two, as QString::arg reads them
            while (digits < 2 && i + 1 + digits < text.size() && text[i + 1 + digits].isDigit())
                ++digits;
            // Example: in "%12" with three arguments, the two digits read 12, which has no
            // argument, so the text is kept; with no digit the number is 0 and the percent sign
            // stays.
            const int number = text.mid(i + 1, digits).toInt();
            if (number >= 1 && number <= args.size()) {
                filled += args[number - 1];
                i += digits;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

} // namespace vkm
