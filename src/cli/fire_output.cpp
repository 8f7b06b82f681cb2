/*
 * Turns the fire records of a FireMacros into a JSON array and prints that array as text, so the
 * --json output and the text output come from the same values.
 */
#include "cli/fire_output.h"

#include "fire/fire_area.h"
#include "fire/fire_record.h"

#include <QJsonObject>

namespace vkm {

QJsonArray fireMacrosJson(FireMacros& fire)
{
    QJsonArray list;
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        // The length is worked out again from the record and its stored length, then written back
        // into fire; this is why fire is not const, and why the parameters are read with the new
        // length.
        fire.lengths[n] = fireRecordLength(fire.records[n], fire.lengths[n]);
        const FireParameters p = readFireParameters(fire.records[n], fire.lengths[n]);
        // Numbers are 1-based (n + 1); an empty name is given as an empty string, not decoded.
        list.append(QJsonObject{{"number", int(n + 1)},
                                {"name", isFireNameEmpty(fire.names[n]) ? QString() : decodeName(fire.names[n])},
                                {"length", int(fire.lengths[n])},
                                {"count", p.count.value},
                                {"x", p.x.value},
                                {"y", p.y.value},
                                {"fireTime", p.time.value}});
    }
    return list;
}

void printFireMacros(const QJsonArray& fire, QTextStream& out)
{
    out << "Fire macros:\n";
    // Reads the keys fireMacrosJson wrote; a missing key prints 0 or nothing.
    for (const QJsonValue& f : fire)
        out << f[QLatin1String("number")].toInt() << "  " << f[QLatin1String("name")].toString() << "  length "
            << f[QLatin1String("length")].toInt() << "  count " << f[QLatin1String("count")].toInt() << "  X "
            << f[QLatin1String("x")].toInt() << "  Y " << f[QLatin1String("y")].toInt() << "  fire time "
            << f[QLatin1String("fireTime")].toInt() << "\n";
}

} // namespace vkm
