#include "base/language_table.h"

#include "base/resources.h"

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

const std::array<LanguageTable, LanguageSetCount>& shippedLanguageTables()
{
    static const std::array<LanguageTable, LanguageSetCount> tables = {LoadLanguageTable(1), LoadLanguageTable(2),
                                                                       LoadLanguageTable(3)};
    return tables;
}

const LanguageTable& languageTable(int setNumber)
{
    static const LanguageTable empty;
    if (setNumber < 1 || setNumber > LanguageSetCount)
        return empty;
    return shippedLanguageTables()[static_cast<std::size_t>(setNumber - 1)];
}

QString findLanguageKey(const QString& text, const std::array<LanguageTable, LanguageSetCount>& tables)
{
    // The last match of the forward search (tables in order, numbers ascending) is the first match of the
    // backward search.
    constexpr int HighestNumber = 800;
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        for (int n = HighestNumber; n >= 0; --n) {
            const QString key = QStringLiteral("Str%1").arg(n);
            if (table->text(key) == text)
                return key;
        }
    }
    return {};
}

QString findLanguageKey(const QString& text)
{
    return findLanguageKey(text, shippedLanguageTables());
}

} // namespace vkm
