/*
 * Turns layout resources into values. parseLayoutText decodes a resource's bytes into lines for
 * IniDocument. LayoutSection and readOrgSettings then read keys through readInteger, which falls
 * back to the caller's default on a missing or malformed key. Every problem goes to an optional
 * LayoutWarnings, which keeps one message per section and key. shippedLayoutDocument parses each
 * set's document through KeptPerSet, so repeated loads of a set reuse it.
 */
#include "shell/layout_ini.h"

#include "base/kept_per_set.h"
#include "base/language_table.h"
#include "base/resources.h"

#include <QTextStream>
#include <algorithm>
#include <limits>

namespace vkm {

namespace {

const QString OrgSection = QStringLiteral("org");

QString problemMissing()
{
    return QStringLiteral("missing");
}

QString problemMalformed(const QString& value)
{
    return QStringLiteral("not a decimal integer: \"%1\"").arg(value);
}

// The key's integer value; reports a missing or malformed key under `section` and gives `fallback`.
int readInteger(const IniDocument& document, const QString& section, const QString& key, int fallback,
                LayoutWarnings* warnings)
{
    // A missing key is reported as such, so an empty value is never misreported as malformed.
    if (!document.contains(section, key)) {
        if (warnings)
            warnings->report(section, key, problemMissing());
        return fallback;
    }
    const QString value = document.value(section, key);
    const std::optional<int> number = parseLayoutInteger(value);
    if (!number) {
        if (warnings)
            warnings->report(section, key, problemMalformed(value));
        return fallback;
    }
    return *number;
}

// Only reports a missing key; the document's value is returned either way.
QString readText(const IniDocument& document, const QString& section, const QString& key, LayoutWarnings* warnings)
{
    if (!document.contains(section, key) && warnings)
        warnings->report(section, key, problemMissing());
    return document.value(section, key);
}

} // namespace

std::optional<int> parseLayoutInteger(QStringView text)
{
    qsizetype pos = 0;
    // The sign is read only from the first character, so "--5" and "5-" fail on the digit check.
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++pos;
    // Rejects both empty text and a bare sign: for "" and "+", pos equals size.
    if (pos == text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the smallest int fits.
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Each step stays at or above INT_MIN before the check, so the long long cannot overflow.
        // For "-2147483648", value ends exactly at INT_MIN and is kept.
        value = value * 10 - (c - u'0');
        if (value < std::numeric_limits<int>::min())
            return std::nullopt;
    }
    // For "2147483648", value reaches INT_MIN and negating it gives INT_MAX + 1, so the text is
    // rejected.
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

void LayoutWarnings::report(const QString& section, const QString& key, const QString& problem)
{
    // Case is folded and a newline separates the parts. "Org1"/"Web" and "org1"/"web" share one
    // report, while "ab"/"c" and "a"/"bc" stay apart.
    const QString id = section.toLower() + u'\n' + key.toLower();
    if (reported_.contains(id))
        return;
    reported_.insert(id);
    messages_.append(QStringLiteral("layout [%1] %2: %3").arg(section, key, problem));
}

void LayoutWarnings::flushToStderr()
{
    QTextStream err(stderr);
    // flushed_ keeps its place between calls, so each message reaches stderr exactly once while
    // messages() still holds them all.
    for (; flushed_ < messages_.size(); ++flushed_)
        err << messages_[flushed_] << '\n';
}

IniDocument parseLayoutText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF has to be replaced before lone CR; in the other order each CR LF would become two line
    // ends and add empty lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return IniDocument::parse(text.split(u'\n'));
}

LayoutSection::LayoutSection(IniDocument document, QString sectionName, LayoutWarnings* warnings)
    : document_(std::move(document)), section_(std::move(sectionName)), warnings_(warnings)
{
}

const IniDocument& shippedLayoutDocument(int setNumber)
{
    static KeptPerSet<IniDocument, LanguageSetCount> documents(
        [](int set) { return parseLayoutText(loadResource(QStringLiteral("ORG%1").arg(set))); });
    return documents(setNumber);
}

LayoutSection LayoutSection::load(int setNumber, LayoutWarnings* warnings)
{
    return LayoutSection(shippedLayoutDocument(setNumber), QStringLiteral("org%1").arg(setNumber), warnings);
}

void LayoutSection::report(const QString& key, const QString& problem) const
{
    if (warnings_)
        warnings_->report(section_, key, problem);
}

int LayoutSection::integer(const QString& key, int fallback) const
{
    return readInteger(document_, section_, key, fallback, warnings_);
}

bool LayoutSection::enabled(const QString& name) const
{
    // Only the value 1 enables. A value of 2 reads as disabled, and the fallback 0 makes a missing
    // key disabled too.
    return integer(name + QStringLiteral("_Enable"), 0) == 1;
}

QPoint LayoutSection::position(const QString& name, QPoint fallback) const
{
    return {integer(name + QStringLiteral("_X"), fallback.x()), integer(name + QStringLiteral("_Y"), fallback.y())};
}

RgbColor LayoutSection::color(const QString& name, RgbColor fallback) const
{
    const auto part = [&](const char* ending, int partFallback) {
        const QString key = name + QLatin1String(ending);
        const int value = integer(key, partFallback);
        // A range problem comes on top of any earlier report for the key. Since LayoutWarnings
        // keeps one message per key, a key already reported is not reported again. For example,
        // 300 gives 255 and -5 gives 0.
        if (value < 0 || value > 255) {
            report(key, QStringLiteral("%1 lies outside 0..255").arg(value));
            return std::clamp(value, 0, 255);
        }
        return value;
    };
    return {part("_R", fallback.red), part("_G", fallback.green), part("_B", fallback.blue)};
}

OrgSettings readOrgSettings(const IniDocument& document, LayoutWarnings* warnings)
{
    // The defaults come from OrgSettings itself, so a missing or malformed key keeps the struct's
    // initial value. Booleans pass that default as 1 or 0.
    const OrgSettings defaults;
    const auto integer = [&](const char* key, int fallback) {
        return readInteger(document, OrgSection, QString::fromLatin1(key), fallback, warnings);
    };
    OrgSettings s;
    s.webEnabled = integer("Web_Enable", defaults.webEnabled ? 1 : 0) == 1;
    s.web = readText(document, OrgSection, QStringLiteral("Web"), warnings);
    s.webPosition = {integer("Web_X", defaults.webPosition.x()), integer("Web_Y", defaults.webPosition.y())};
    s.revManuId = integer("Rev_Manu_ID", defaults.revManuId);
    s.revProId = integer("Rev_Pro_ID", defaults.revProId);
    s.path = readText(document, OrgSection, QStringLiteral("Path"), warnings);
    s.rollCaptions = integer("TR_Enable", defaults.rollCaptions ? 1 : 0) == 1;
    s.gunDisplay = integer("GD_Enable", defaults.gunDisplay ? 1 : 0) == 1;
    s.dpiLedStatus = integer("DPILED_Status", defaults.dpiLedStatus);
    // These clamps are not reported. Gun6_Num 5 becomes 2, and 0 becomes 1.
    s.gun6Num = std::clamp(integer("Gun6_Num", defaults.gun6Num), 1, 2);
    s.gun7Num = std::clamp(integer("Gun7_Num", defaults.gun7Num), 1, 3);
    s.numOrder = std::clamp(integer("Num_Order", defaults.numOrder), 0, 1);
    s.modeBCheckLeftKey = std::clamp(integer("ModeBCheckLeftKey", defaults.modeBCheckLeftKey), 0, 1);
    return s;
}

OrgSettings loadOrgSettings(LayoutWarnings* warnings)
{
    return readOrgSettings(parseLayoutText(loadResource(QStringLiteral("ORG"))), warnings);
}

} // namespace vkm
