/*
 * Builds the engineering page's advanced tab as a grid. The top row holds the option-byte groups
 * in three columns, then the lighting groups, then the LED initial values and data memory; the
 * sensor registers span the row below. The field edits and the lighting group are child panels
 * whose results are passed on as this panel's own. The option selectors are kept with their
 * DeviceOption in options_, so refresh can set each one from the image copies. The data memory
 * buttons read or write one controller byte at a hex address.
 */
#include "gui/pages/engineering_advanced_tab.h"

#include "gui/pages/engineering_controls.h"
#include "gui/pages/engineering_lighting_group.h"
#include "settings/controller_data.h"
#include "settings/device_options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr int RegisterColumns = 4;
constexpr int RegisterFieldWidth = 44;

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}
} // namespace

EngineeringAdvancedTab::EngineeringAdvancedTab(QWidget* page, QWidget* tab, PageFrame& frame, AppState& state,
                                               MemoryCommands& memory, int captionLanguage)
    : SettingsPanel(page, frame, state, memory), fields_(new EngineeringFieldEdits(page, frame, state, memory)),
      lighting_(new EngineeringLightingGroup(page, frame, state, memory, captionLanguage))
{
    for (SettingsPanel* panel : std::initializer_list<SettingsPanel*>{fields_, lighting_})
        connect(panel, &SettingsPanel::resultReady, this, &SettingsPanel::resultReady);
    // Top row: the option bytes in three columns, the lighting, the LED initial values and the data memory;
    // below them the sensor registers across the whole tab.
    auto* grid = new QGridLayout(tab);
    // Option bytes 4 and 5 go in column 0, 6 and 8 in column 1, and 7 in column 2; a byte not
    // listed gets no group.
    const std::array<std::vector<std::uint8_t>, 3> optionColumns{{{4, 5}, {6, 8}, {7}}};
    for (std::size_t column = 0; column < optionColumns.size(); ++column) {
        auto* stack = new QVBoxLayout;
        for (const std::uint8_t byte : optionColumns[column])
            stack->addWidget(createOptionGroup(tab, byte));
        stack->addStretch();
        grid->addLayout(stack, 0, int(column));
    }
    auto* lightingStack = new QVBoxLayout;
    lightingStack->addWidget(lighting_->createSettingGroup(tab));
    lightingStack->addWidget(lighting_->createBreathGroup(tab));
    lightingStack->addStretch();
    grid->addLayout(lightingStack, 0, 3);
    auto* memoryStack = new QVBoxLayout;
    memoryStack->addWidget(createLedInitGroup(tab));
    memoryStack->addWidget(createDataMemoryGroup(tab));
    memoryStack->addStretch();
    grid->addLayout(memoryStack, 0, 4);
    // The register group spans all five columns of row 1; row 2 takes any spare height.
    grid->addWidget(createRegisterGroup(tab), 1, 0, 1, 5);
    grid->setRowStretch(2, 1);
}

QWidget* EngineeringAdvancedTab::createOptionGroup(QWidget* tab, std::uint8_t byte)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbOption%1").arg(byte), optionGroupTitle(byte));
    auto* form = new QFormLayout(box);
    for (const DeviceOption& option : deviceOptions()) {
        // Each option appears only in the group of its own byte.
        if (option.byte != byte || option.name == QLatin1String("cb_SensorRotation")) // on the operator tab
            continue;
        QStringList items;
        for (const DeviceOption::Item& item : option.items)
            items << QString::fromUtf8(item.text);
        QComboBox* selector = ec::selector(box, QLatin1String(option.name), items);
        // The label's name is the selector's name without its first three characters: cb_Foo gives
        // lbl_Foo.
        const QString labelName = QStringLiteral("lbl_") + QLatin1String(option.name).mid(3);
        form->addRow(ec::label(box, labelName, QString::fromUtf8(option.label)), selector);
        // The stored pointer and the lambda's reference both point into the entries
        // deviceOptions() returns, so they rely on those entries staying in place while the tab
        // lives.
        options_.emplace_back(&option, selector);
        connect(selector, &QComboBox::activated, this, [this, &option](int item) {
            // activated comes only from user picks, not from setCurrentIndex in refresh. A pick
            // made while writes are suppressed changes nothing.
            if (state().writeSuppressed)
                return;
            write([this, &option, item] { return chooseOptionItem(target(), option, item); });
            // Emitted after every write attempt, whatever its result.
            emit optionChosen();
        });
    }
    return box;
}

QWidget* EngineeringAdvancedTab::createRegisterGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbSensor"), QStringLiteral("XData"));
    auto* grid = new QGridLayout(box);
    // Rows per column, rounded up: with 30 registers this would be (30 + 3) / 4 = 8.
    constexpr int perColumn = (engineering_fields::SensorRegisterCount + RegisterColumns - 1) / RegisterColumns;
    int index = 0;
    for (const EngineeringField& field : engineeringFields()) {
        // Only fields whose offset lies in the sensor register range are shown here.
        if (field.offset < engineering_fields::FirstSensorRegister ||
            field.offset >= engineering_fields::FirstSensorRegister + engineering_fields::SensorRegisterCount)
            continue;
        const auto [label, edit] = fields_->add(box, field, QLatin1String(field.name) + QLatin1Char(':'));
        edit->setMaximumWidth(RegisterFieldWidth);
        // Each register takes a label column and an edit column: with 8 rows per column, index 10
        // lands in row 2, columns 2 and 3.
        const int column = 2 * (index / perColumn);
        grid->addWidget(label, index % perColumn, column);
        grid->addWidget(edit, index % perColumn, column + 1);
        ++index;
    }
    return box;
}

QWidget* EngineeringAdvancedTab::createLedInitGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbLEDInit"), QStringLiteral("LED Init"));
    auto* form = new QFormLayout(box);
    for (const char* name : {"LEDInit0", "LEDInit1"})
        fields_->addRow(form, box, *findEngineeringField(QLatin1String(name)), QLatin1String(name) + QLatin1Char(':'));
    return box;
}

QWidget* EngineeringAdvancedTab::createDataMemoryGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbXData"), QStringLiteral("XData"));
    auto* grid = new QGridLayout(box);
    // The address takes four hex digits and the value two; the address starts at the controller's
    // default address.
    address_ = ec::field(box, QStringLiteral("edt_XDataAddr"), EngineeringField::Kind::Hex, 4);
    address_->setText(hexFieldText(controller_data::DefaultAddress));
    value_ = ec::field(box, QStringLiteral("edt_XDataValue"), EngineeringField::Kind::Hex, 2);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_XDataAddr"), QStringLiteral("Addr:")), 0, 0);
    grid->addWidget(address_, 0, 1);
    grid->addWidget(ec::label(box, QStringLiteral("lbl_XDataValue"), QStringLiteral("Value:")), 1, 0);
    grid->addWidget(value_, 1, 1);
    QPushButton* read = button(box, QStringLiteral("btn_XDataRead"), QStringLiteral("Read"));
    QPushButton* write = button(box, QStringLiteral("btn_XDataWrite"), QStringLiteral("Write"));
    QPushButton* changed = button(box, QStringLiteral("btn_ChangeXData"), QStringLiteral("Changed XData"));
    grid->addWidget(read, 2, 0);
    grid->addWidget(write, 2, 1);
    grid->addWidget(changed, 3, 0, 1, 2);
    connect(read, &QPushButton::clicked, this, &EngineeringAdvancedTab::readDataMemory);
    connect(write, &QPushButton::clicked, this, &EngineeringAdvancedTab::writeDataMemory);
    connect(changed, &QPushButton::clicked, this, &EngineeringAdvancedTab::writeChangedDataMemory);
    return box;
}

void EngineeringAdvancedTab::refresh()
{
    fields_->refresh();
    lighting_->refresh();
    for (const auto& [option, selector] : options_)
        selector->setCurrentIndex(chosenOptionItem(*option, state().copies));
}

void EngineeringAdvancedTab::readDataMemory()
{
    // An address that does not parse reads from 0; a parsed value is cut to 16 bits.
    const std::uint16_t address = std::uint16_t(hexFieldValue(address_->text()).value_or(0));
    std::optional<std::uint8_t> byte;
    // A read the mouse does not answer shows nothing; the field keeps what it held.
    write([&] {
        byte = readControllerByte(memory(), address);
        return WriteResult::ok();
    });
    if (byte)
        value_->setText(QStringLiteral("%1").arg(*byte, 2, 16, QLatin1Char('0')).toUpper());
}

void EngineeringAdvancedTab::writeDataMemory()
{
    const std::uint16_t address = std::uint16_t(hexFieldValue(address_->text()).value_or(0));
    // A value that does not parse writes 0; a larger one is cut to 8 bits, so 1FF writes FF.
    const std::uint8_t value = std::uint8_t(hexFieldValue(value_->text()).value_or(0));
    write([&] { return writeControllerByte(memory(), address, value); });
}

void EngineeringAdvancedTab::writeChangedDataMemory()
{
    write([this] { return writeChangedControllerData(memory()); });
}

} // namespace vkm
