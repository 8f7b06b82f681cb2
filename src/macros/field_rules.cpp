#include "macros/field_rules.h"

#include <algorithm>

namespace vkm::macro {

namespace {

// The number in `text` kept within [low, high]; texts too long for a number count as above `high`.
QString clampedNumber(const QString& text, qlonglong low, qlonglong high, qlonglong whenEmpty)
{
    if (text.isEmpty())
        return QString::number(whenEmpty);
    bool ok = false;
    qlonglong value = text.toLongLong(&ok);
    if (!ok)
        value = text.startsWith(u'-') ? low : high;
    return QString::number(std::clamp(value, low, high));
}

} // namespace

QString normalizedDelayText(const QString& text)
{
    return clampedNumber(text, 1, MaxDelay, 1);
}

QString normalizedRepeatText(const QString& text)
{
    return clampedNumber(text, 1, MaxRepeat, 1);
}

QString normalizedAxisText(const QString& text)
{
    if (text == QLatin1String("-"))
        return text;
    return clampedNumber(text, MinAxis, MaxAxis, 0);
}

bool acceptsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool acceptsAxisCharacter(QChar c)
{
    return acceptsDigit(c) || c == u'-';
}

} // namespace vkm::macro
