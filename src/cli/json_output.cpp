/*
 * Writes the one --json object and formats hexadecimal values for it.
 */
#include "cli/json_output.h"

#include <QJsonDocument>

namespace vkm {

void printJson(QTextStream& out, const QJsonObject& document)
{
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    out.flush();
}

QString hexDigits(unsigned value, int digits)
{
    // hexDigits(0x1bcf, 4) gives "1BCF"; digits is a minimum width, so a longer value is not cut.
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

} // namespace vkm
