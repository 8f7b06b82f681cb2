#include "cli/commands.h"

#include "fire/fire_area.h"
#include "fire/fire_record.h"
#include "editor/app_state.h"
#include "macros/event_lines.h"
#include "macros/onboard_macro_table.h"

namespace vkm {

namespace {

void printOnboardMacros(const OnboardMacros& macros, QTextStream& out) {
    out << "Onboard macros: " << macroCount(macros) << " (" << macros.totalLength << " of " << image::MacroArea.length
        << " bytes)\n";
    int number = 1;
    for (const OnboardMacroEntry& entry : macros.entries) {
        if (!entry.inUse()) continue;
        out << number++ << "  " << decodeName(entry.name) << "  address 0x"
            << QStringLiteral("%1").arg(entry.streamAddress, 4, 16, QLatin1Char('0')).toUpper() << "  length "
            << entry.length << "\n";
        const auto stream = std::span<const std::uint8_t>(entry.stream).first(entry.length - NameFieldSize);
        for (const QString& line : macro::streamToScript(stream).mid(1))
            out << "    " << line << "\n";
    }
}

void printFireMacros(FireMacros& fire, QTextStream& out) {
    out << "Fire macros:\n";
    for (std::size_t n = 0; n < FireRecordCount; ++n) {
        fire.lengths[n] = fireRecordLength(fire.records[n], fire.lengths[n]);
        const FireParameters p = readFireParameters(fire.records[n], fire.lengths[n]);
        out << n + 1 << "  " << (isFireNameEmpty(fire.names[n]) ? QString() : decodeName(fire.names[n])) << "  length "
            << fire.lengths[n] << "  count " << p.count.value << "  X " << p.x.value << "  Y " << p.y.value
            << "  fire time " << p.time.value << "\n";
    }
}

} // namespace

int runMacros(CliContext& context, const QStringList& args) {
    if (!args.isEmpty()) return 2;
    DeviceImage image;
    if (!context.readImage(image)) return 1;
    AppState state;
    splitImage(image, state.copies);
    reparseMacroArea(state.onboardMacros, state.copies.macroArea);
    splitFireArea(state.fireMacros, state.copies.fireArea);
    printOnboardMacros(state.onboardMacros, context.out());
    printFireMacros(state.fireMacros, context.out());
    return 0;
}

} // namespace vkm
