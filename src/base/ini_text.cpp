/*
 * Turns INI text into items and sections. splitIniItems cuts a text at control characters and
 * blanks, keeping quoted items whole. IniDocument::parse reads lines into sections and entries in
 * file order and spelling, for rewriting the file. It also fills a lower-cased lookup table that
 * contains and value search, where a later duplicate key wins.
 */
#include "base/ini_text.h"

namespace vkm {

namespace {

constexpr QChar Quote = u'"';

// Code 0 is left out here, unlike in endsItem; splitIniItems cuts the text at its first NUL before
// either is used.
bool isSeparator(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

bool endsItem(QChar c)
{
    return c.unicode() <= 32;
}

// Removes characters with codes up to 32 from both ends.
QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin).toString();
}

// Reads a quoted item starting at the opening quote text[pos]; leaves pos after the closing quote.
QString readQuotedItem(QStringView text, qsizetype& pos)
{
    QString item;
    ++pos;
    while (pos < text.size()) {
        // Example: for the text "a""b" the doubled quote adds one quote and the lone last one ends
        // the item, giving a"b.
        const QChar c = text[pos++];
        if (c != Quote) {
            item += c;
        } else if (pos < text.size() && text[pos] == Quote) {
            item += Quote;
            ++pos;
        } else {
            break;
        }
    }
    return item;
}

} // namespace

QStringList splitIniItems(const QString& text)
{
    QStringView rest(text);
    const qsizetype nul = rest.indexOf(QChar(u'\0'));
    if (nul >= 0)
        rest = rest.left(nul);

    QStringList items;
    qsizetype pos = 0;
    while (true) {
        while (pos < rest.size() && isSeparator(rest[pos]))
            ++pos;
        if (pos >= rest.size())
            break;
        if (rest[pos] == Quote) {
            items.append(readQuotedItem(rest, pos));
        } else {
            const qsizetype begin = pos;
            while (pos < rest.size() && !endsItem(rest[pos]))
                ++pos;
            items.append(rest.mid(begin, pos - begin).toString());
        }
    }
    return items;
}

IniDocument IniDocument::parse(const QStringList& lines)
{
    IniDocument doc;
    IniSection* current = nullptr;
    for (const QString& rawLine : lines) {
        const QString line = trimmed(rawLine);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // For "[ Main ]" the brackets are dropped and the name is trimmed to "Main"; "[]"
            // opens a section with an empty name.
            doc.sections_.append(IniSection{trimmed(QStringView(line).mid(1, line.size() - 2)), {}});
            // The pointer stays valid only until the next append to sections_, which always moves
            // current to the new last section.
            current = &doc.sections_.last();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals < 0)
            continue;
        IniEntry entry{trimmed(QStringView(line).left(equals)), trimmed(QStringView(line).mid(equals + 1))};
        // The name is lower-cased only for the lookup, so two sections whose names differ only in
        // case share one table and the later key overwrites the earlier.
        doc.values_[current->name.toLower()].insert(entry.key.toLower(), entry.value);
        current->entries.append(std::move(entry));
    }
    return doc;
}

bool IniDocument::contains(const QString& section, const QString& key) const
{
    const auto found = values_.constFind(section.toLower());
    return found != values_.constEnd() && found->contains(key.toLower());
}

QString IniDocument::value(const QString& section, const QString& key) const
{
    const auto found = values_.constFind(section.toLower());
    return found == values_.constEnd() ? QString() : found->value(key.toLower());
}

} // namespace vkm
