/*
 * Turns a comma-separated fault list into calls on an EmulatedMouse. Each item is split at its
 * first colon into a name and a count, and the name is looked up in a fixed table. Every item is
 * checked before any fault is applied, so a bad list changes nothing on the mouse.
 */
#include "device/emulated_faults.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace vkm {

namespace {

constexpr int ShortReplyLength = 5;
constexpr int LongReplyLength = 12;

// One fault: its name, whether it takes a count, and how it switches the mouse.
struct Fault {
    const char* name;
    bool counted;
    std::function<void(EmulatedMouse&, int)> apply;
};

// The table is built once, on first use, and reused by every later call.
const std::vector<Fault>& faults()
{
    static const std::vector<Fault> all{
        {"vanish-after", true, [](EmulatedMouse& m, int n) { m.vanishAfterReports(n); }},
        {"short-reply-after", true, [](EmulatedMouse& m, int n) { m.answerFetchesWithLength(ShortReplyLength, n); }},
        {"long-reply-after", true, [](EmulatedMouse& m, int n) { m.answerFetchesWithLength(LongReplyLength, n); }},
        {"refuse-fetch-after", true, [](EmulatedMouse& m, int n) { m.refuseFetchesAfter(n); }},
        {"refuse-data-after", true, [](EmulatedMouse& m, int n) { m.refuseDataReportsAfter(n); }},
        {"flash", false,
         [](EmulatedMouse& m, int) {
             m.setDeviceInfoReply({0x3F, 0x3A, 0x00, 0, 0, 0, 0});
         }},
        {"no-return", false, [](EmulatedMouse& m, int) { m.stayAwayAfterRestart(true); }},
    };
    return all;
}

} // namespace

Result<> applyEmulatedFaults(EmulatedMouse& mouse, const QString& list)
{
    std::vector<std::pair<const Fault*, int>> chosen;
    // Empty items are skipped, so ",,flash," is read as just "flash".
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1Char(':'), 0, 0);
        const QString count = item.section(QLatin1Char(':'), 1);
        const Fault* fault = nullptr;
        for (const Fault& f : faults())
            if (name == QLatin1String(f.name))
                fault = &f;
        bool ok = fault != nullptr;
        int n = 0;
        // A counted fault needs an integer after the colon: "vanish-after" with no colon gives an
        // empty count, toInt fails, and the item is rejected.
        if (ok && fault->counted)
            n = count.toInt(&ok);
        else if (ok)
            ok = !item.contains(QLatin1Char(':'));
        // A negative count is rejected too, because the mouse's counters use -1 to mean the fault
        // is off.
        if (!ok || n < 0)
            return failure(UserText::plain(QStringLiteral("Unknown emulated fault \"%1\"").arg(item)));
        chosen.emplace_back(fault, n);
    }
    // Faults are applied in list order. A repeated name calls its setter again, so in
    // "vanish-after:3,vanish-after:5" the last count, 5, is the one kept.
    for (const auto& [fault, n] : chosen)
        fault->apply(mouse, n);
    return {};
}

} // namespace vkm
