#include "editor/setting_changes.h"

#include "editor/image_text.h"

#include <QHash>
#include <QRegularExpression>

namespace vkm {

namespace {

// A settings text cut at its table headers: table name -> the settings under it (the top, unnamed, included).
// Comments are left out: they describe values of other tables too (a button's comment names its fire key's
// repeat count), and a change is named only where its value stands.
struct TextTables {
    QStringList order;
    QHash<QString, QString> bodies;
};

// The writer puts comments on lines of their own or after two spaces; a colour's "#" stands in quotes.
QString withoutComment(const QString& line)
{
    if (line.startsWith(QLatin1Char('#')))
        return {};
    const qsizetype comment = line.indexOf(QLatin1String("  # "));
    return comment < 0 ? line : line.left(comment);
}

TextTables splitIntoTables(const QString& text)
{
    static const QRegularExpression header(QStringLiteral("^\\[([a-z_0-9]+)\\]$"));
    TextTables tables;
    QString current;
    tables.order << current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = header.match(line); match.hasMatch()) {
            current = match.captured(1);
            if (!tables.bodies.contains(current))
                tables.order << current;
        }
        tables.bodies[current] += withoutComment(line) + QLatin1Char('\n');
    }
    return tables;
}

// The user's name of a table of the settings text; empty for tables that name no setting of their own.
QString settingName(const QString& tableName, const LanguageTable& table)
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("device"), QStringLiteral("Str910")},
        {QStringLiteral("dpi"), QStringLiteral("Str942")},
        {QStringLiteral("lighting"), QStringLiteral("Str943")},
        {QStringLiteral("fire_keys"), QStringLiteral("Str944")},
        {QStringLiteral("combo_keys"), QStringLiteral("Str945")},
        {QStringLiteral("macros"), QStringLiteral("Str914")},
        {QStringLiteral("raw"), QStringLiteral("Str946")},
    };
    if (const auto key = keys.constFind(tableName); key != keys.cend())
        return table.text(*key);
    static const QRegularExpression numbered(QStringLiteral("^(profile|macro|fire)(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(tableName);
    if (!match.hasMatch())
        return {}; // the format line and the checksums
    if (match.captured(1) == QLatin1String("profile"))
        return table.text(QStringLiteral("Str912")).arg(match.captured(2));
    return table.text(match.captured(1) == QLatin1String("macro") ? QStringLiteral("Str914")
                                                                  : QStringLiteral("Str916"));
}

} // namespace

QStringList changedSettings(const DeviceImage& before, const DeviceImage& after, const LanguageTable& table)
{
    const TextTables was = splitIntoTables(writeImageText(before));
    const TextTables will = splitIntoTables(writeImageText(after));
    QStringList names;
    bool uncoveredChange = false; // a change only in tables that name no setting, such as a checksum
    QStringList tableNames = will.order;
    for (const QString& name : was.order)
        if (!tableNames.contains(name))
            tableNames << name;
    for (const QString& tableName : tableNames) {
        if (was.bodies.value(tableName) == will.bodies.value(tableName))
            continue;
        const QString name = settingName(tableName, table);
        if (name.isEmpty())
            uncoveredChange = true;
        else if (!names.contains(name))
            names << name;
    }
    if (names.isEmpty() && uncoveredChange)
        names << table.text(QStringLiteral("Str946"));
    return names;
}

} // namespace vkm
