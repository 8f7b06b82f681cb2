/*
 * Lists, shows or sets the image's engineering fields and device options by name. runField lists
 * every field and option when given no arguments. Otherwise it sends a field name to runNamedField
 * and an option name to runOption. Both validate a new value before reading the editor state. They
 * then write through the setting target and print the value from state.copies as text or JSON.
 * Fields are shown as hex, decimal or quoted text. Options are bit groups within one vendor byte,
 * and each value has a numbered, named item.
 */
#include "cli/cli_editor.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "settings/device_options.h"
#include "settings/engineering_fields.h"

namespace vkm {

namespace {

using Kind = EngineeringField::Kind;

// A field's value as the command prints it: hexadecimal with all its digits, decimal, or the text quoted.
QString printedValue(const EngineeringField& field, const ImageCopies& copies)
{
    if (field.kind == Kind::Text)
        return QLatin1Char('"') + fieldText(field, copies) + QLatin1Char('"');
    const int value = fieldValue(field, copies);
    if (field.kind == Kind::Decimal)
        return QString::number(value);
    // Hex is zero-padded to two digits per byte, so a 2-byte field holding 0x1A prints "001A".
    return QStringLiteral("%1").arg(value, field.width * 2, 16, QLatin1Char('0')).toUpper();
}

// The same value for --json: a decimal field as a number, a text unquoted, hexadecimal as its digits.
QJsonValue jsonValue(const EngineeringField& field, const ImageCopies& copies)
{
    if (field.kind == Kind::Text)
        return fieldText(field, copies);
    if (field.kind == Kind::Decimal)
        return fieldValue(field, copies);
    // A hex field appears in JSON as the same digit string the text shows, not as a number.
    return printedValue(field, copies);
}

QString rangeText(const EngineeringField& field)
{
    switch (field.kind) {
    case Kind::Hex:
        // A field with needsAllDigits must be entered with its full digit count. Otherwise the
        // upper limit is shown in hex, so a limit of 255 reads "hex 00..FF".
        return field.needsAllDigits ? QStringLiteral("exactly %1 hex digits").arg(field.digits)
                                    : QStringLiteral("hex 00..%1").arg(QString::number(field.limit, 16).toUpper());
    case Kind::Decimal:
        return QStringLiteral("0..%1").arg(field.limit);
    case Kind::Text:
        break;
    }
    // Text fields end here, with digits used as the maximum length.
    return QStringLiteral("up to %1 characters").arg(field.digits);
}

QString offsetText(const EngineeringField& field)
{
    // A field wider than one byte shows its byte span: offset 10 with width 2 reads "10-11".
    return field.width == 1 ? QString::number(field.offset)
                            : QStringLiteral("%1-%2").arg(field.offset).arg(field.offset + field.width - 1);
}

QString itemsText(const DeviceOption& option)
{
    QStringList items;
    // Items are numbered from 1, the same numbers optionItemOf accepts.
    for (std::size_t i = 0; i < option.items.size(); ++i)
        items << QStringLiteral("%1 \"%2\"").arg(i + 1).arg(QString::fromUtf8(option.items[i].text));
    return items.join(QStringLiteral(", "));
}

int listFieldsJson(CliContext& context)
{
    QJsonArray fields;
    for (const EngineeringField& field : engineeringFields())
        fields.append(
            QJsonObject{{"name", QLatin1String(field.name)}, {"offset", field.offset}, {"range", rangeText(field)}});
    QJsonArray options;
    for (const DeviceOption& option : deviceOptions())
        options.append(QJsonObject{{"name", QLatin1String(option.name)},
                                   {"offset", option.byte},
                                   {"firstBit", option.shift},
                                   {"lastBit", option.shift + option.width - 1},
                                   {"items", itemsText(option)}});
    printJson(context.out(), {{"fields", fields}, {"options", options}});
    return 0;
}

int listFields(CliContext& context)
{
    if (context.json())
        return listFieldsJson(context);
    for (const EngineeringField& field : engineeringFields())
        context.out() << QStringLiteral("%1 image %2  %3\n")
                             .arg(QLatin1String(field.name), -24)
                             .arg(offsetText(field), -8)
                             .arg(rangeText(field));
    for (const DeviceOption& option : deviceOptions())
        context.out() << QStringLiteral("%1 image %2 bits %3-%4  %5\n")
                             .arg(QLatin1String(option.name), -24)
                             .arg(option.byte)
                             .arg(option.shift + option.width - 1)
                             .arg(option.shift)
                             .arg(itemsText(option));
    return 0;
}

// The item an option argument names: its number 1..n or its text (any case).
int optionItemOf(const DeviceOption& option, const QString& argument)
{
    int number = 0;
    // Numbers are tried first, so "2" always means the second item, even if another item's text is
    // "2".
    if (parseInt(argument, 1, int(option.items.size()), number))
        return number - 1;
    for (std::size_t i = 0; i < option.items.size(); ++i)
        if (argument.trimmed().compare(QString::fromUtf8(option.items[i].text).trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int runOption(CliContext& context, const DeviceOption& option, const QStringList& args)
{
    // item stays -1 when no argument follows the name, which makes the call show the option only.
    const int item = args.size() > 1 ? optionItemOf(option, args[1]) : -1;
    if (args.size() > 1 && item < 0) {
        context.err() << "\"" << args[1] << "\" is not an item of " << option.name << ": " << itemsText(option)
                      << ".\n";
        return 2;
    }
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    if (item >= 0)
        if (const int status = reportResult(context, chooseOptionItem(settingTarget(context, state), option, item)))
            return status;
    // A negative result means the stored bits match no item; the raw bits are printed then.
    const int chosen = chosenOptionItem(option, state.copies);
    if (context.json()) {
        printJson(context.out(),
                  {{"name", QLatin1String(option.name)},
                   {"item", chosen < 0 ? QJsonValue() : QJsonValue(chosen + 1)},
                   {"text", chosen < 0 ? QJsonValue() : QString::fromUtf8(option.items[std::size_t(chosen)].text)},
                   {"bits", (state.copies.vendor[option.byte] & option.mask()) >> option.shift}});
        return 0;
    }
    context.out() << option.name << ": "
                  << (chosen < 0 ? QStringLiteral("no item (bits %1)")
                                       .arg((state.copies.vendor[option.byte] & option.mask()) >> option.shift)
                                 : QStringLiteral("%1 \"%2\"")
                                       .arg(chosen + 1)
                                       .arg(QString::fromUtf8(option.items[std::size_t(chosen)].text)))
                  << "\n";
    return 0;
}

int runNamedField(CliContext& context, const EngineeringField& field, const QStringList& args)
{
    if (args.size() > 1) {
        const FieldEntry entry = fieldEntry(field, args[1]);
        // A value is refused when fieldEntry would not write it or would alter it, so only values
        // within the range are accepted as typed.
        if (!entry.writes || entry.corrected) {
            context.err() << "\"" << args[1] << "\" is not a value of " << field.name << ": " << rangeText(field)
                          << ".\n";
            return 2;
        }
    }
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    if (args.size() > 1)
        if (const int status =
                reportResult(context, writeEngineeringField(settingTarget(context, state), field, args[1])))
            return status;
    if (context.json())
        printJson(context.out(), {{"name", QLatin1String(field.name)}, {"value", jsonValue(field, state.copies)}});
    else
        context.out() << field.name << ": " << printedValue(field, state.copies) << "\n";
    return 0;
}

} // namespace

int runField(CliContext& context, const QStringList& args)
{
    if (args.isEmpty())
        return listFields(context);
    // Only a name and, optionally, one value are allowed.
    if (args.size() > 2)
        return 2;
    // Fields are searched before options, so a name matching both is treated as a field.
    if (const EngineeringField* field = findEngineeringField(args[0]))
        return runNamedField(context, *field, args);
    if (const DeviceOption* option = findDeviceOption(args[0]))
        return runOption(context, *option, args);
    context.err() << "\"" << args[0] << "\" names no field; \"field\" alone lists them.\n";
    return 2;
}

} // namespace vkm
