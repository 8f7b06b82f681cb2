#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vkm {

// Splits a text into items: runs of characters with codes 1..32 separate items; an item that begins with a
// double quote runs to its closing quote, keeps blanks, reads a doubled quote inside as one quote and loses
// its outer quotes (without a closing quote it runs to the end); any other item runs up to the next
// character with a code of 32 or less. A NUL character ends the text.
QStringList splitIniItems(const QString& text);

struct IniEntry {
    QString key;
    QString value;
};

struct IniSection {
    QString name;
    QList<IniEntry> entries; // in file order
};

// An INI text parsed line by line: lines are trimmed; empty lines and lines beginning with ';' are skipped;
// "[name]" opens a section; other lines belong to the current section (lines before the first header are
// dropped) and hold an entry when they contain '=': the key before the first '=' and the value after it,
// blanks around that '=' removed. Section names and keys compare without regard to case; when a key occurs
// twice in a section (or in two sections of the same name) the later entry is the one read.
class IniDocument {
public:
    static IniDocument parse(const QStringList& lines);

    const QList<IniSection>& sections() const { return sections_; }
    bool contains(const QString& section, const QString& key) const;
    // The value of the key, or an empty text when the section or the key is absent.
    QString value(const QString& section, const QString& key) const;

private:
    QList<IniSection> sections_;
    QHash<QString, QHash<QString, QString>> values_; // lower-case section -> lower-case key -> value
};

} // namespace vkm
