/*
 * Implements the xdata command. It reads or writes one byte of the controller's data memory, or
 * writes the changed controller data. The address and the byte are checked and converted before
 * the mouse is connected, so a wrong argument exits with 2 without touching the device. Writes go
 * through reportWrite, which prints the --json object only after a write that succeeded.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "settings/controller_data.h"
#include "settings/engineering_fields.h"

namespace vkm {

namespace {

// A hexadecimal argument of 1..`digits` digits, with or without "0x" before them.
std::optional<int> hexArgument(const QString& text, int digits)
{
    // The "0x" prefix is removed in either case, so "0X1F" becomes "1F". A bare "0x" is left empty
    // and is refused below.
    const QString hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2) : text;
    if (hex.isEmpty() || hex.size() > digits)
        return std::nullopt;
    return hexFieldValue(hex);
}

// What --json prints after a write that was done.
int reportWrite(CliContext& context, const WriteResult& result, const QJsonObject& written)
{
    // The JSON object is printed only when reportResult returned 0 and --json is on.
    const int status = reportResult(context, result);
    if (status == 0 && context.json())
        printJson(context.out(), written);
    return status;
}

QString addressText(int address)
{
    // Four uppercase hex digits with leading zeros: 0x1f becomes "001F".
    return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int runXData(CliContext& context, const QStringList& args)
{
    const QString verb = args.value(0);
    // The verb and the argument count must agree: "read ADDR", "write ADDR VALUE" or "changed"
    // alone; anything else exits with 2.
    const bool read = verb == QLatin1String("read") && args.size() == 2;
    const bool write = verb == QLatin1String("write") && args.size() == 3;
    const bool changed = verb == QLatin1String("changed") && args.size() == 1;
    if (!read && !write && !changed)
        return 2;
    // "changed" takes no address, so 0 lets this check pass without reading args[1].
    const std::optional<int> address = changed ? std::optional<int>(0) : hexArgument(args[1], 4);
    if (!address) {
        context.err() << "\"" << args[1] << "\" is not an address: one to four hex digits, 0x before them or not.\n";
        return 2;
    }
    const std::optional<int> value = write ? hexArgument(args[2], 2) : std::optional<int>(0);
    if (!value) {
        context.err() << "\"" << args[2] << "\" is not a byte: one or two hex digits, 0x before them or not.\n";
        return 2;
    }
    if (!context.connectMouse())
        return 1;
    MemoryCommands& memory = context.memory();
    if (changed)
        return reportWrite(context, writeChangedControllerData(memory), {{"changedWritten", true}});
    if (write)
        return reportWrite(
            context, writeControllerByte(memory, std::uint16_t(*address), std::uint8_t(*value)),
            {{"address", addressText(*address)}, {"value", hexDigits(unsigned(*value), 2)}, {"written", true}});
    // A read the mouse does not answer is exit status 1, not a usage error.
    const std::optional<std::uint8_t> byte = readControllerByte(memory, std::uint16_t(*address));
    if (!byte) {
        context.err() << "The mouse did not answer the read at " << addressText(*address) << ".\n";
        return 1;
    }
    if (context.json())
        printJson(context.out(), {{"address", addressText(*address)}, {"value", hexDigits(*byte, 2)}});
    else
        context.out() << "XData " << addressText(*address) << ": " << hexDigits(*byte, 2) << "\n";
    return 0;
}

} // namespace vkm
