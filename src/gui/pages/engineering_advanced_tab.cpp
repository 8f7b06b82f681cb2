#include "gui/pages/engineering_advanced_tab.h"

#include "gui/pages/engineering_controls.h"
#include "settings/controller_data.h"
#include "settings/device_options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vkm {

namespace ec = engineering_controls;

namespace {
constexpr std::uint8_t FirstOptionByte = 4;
constexpr std::uint8_t LastOptionByte = 8;
constexpr int RegisterColumns = 3;

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}
} // namespace

EngineeringAdvancedTab::EngineeringAdvancedTab(QWidget* page, QWidget* tab, PageContext& context)
    : SettingsPanel(page, context), fields_(new EngineeringFieldEdits(page, context))
{
    connect(fields_, &SettingsPanel::resultReady, this, &SettingsPanel::resultReady);
    auto* grid = new QGridLayout(tab);
    auto* options = new QWidget(tab);
    auto* optionColumn = new QGridLayout(options);
    optionColumn->setContentsMargins(0, 0, 0, 0);
    for (std::uint8_t byte = FirstOptionByte; byte <= LastOptionByte; ++byte)
        optionColumn->addWidget(createOptionGroup(options, byte), (byte - FirstOptionByte) / 2,
                                (byte - FirstOptionByte) % 2);
    grid->addWidget(options, 0, 0, 3, 1);
    grid->addWidget(createRegisterGroup(tab), 0, 1, 3, 1);
    grid->addWidget(createLedInitGroup(tab), 0, 2);
    grid->addWidget(createDataMemoryGroup(tab), 1, 2);
    grid->setRowStretch(2, 1);
}

QWidget* EngineeringAdvancedTab::createOptionGroup(QWidget* tab, std::uint8_t byte)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbOption%1").arg(byte), optionGroupTitle(byte));
    auto* form = new QFormLayout(box);
    for (const DeviceOption& option : deviceOptions()) {
        if (option.byte != byte || option.name == QLatin1String("cb_SensorRotation")) // on the operator tab
            continue;
        QStringList items;
        for (const DeviceOption::Item& item : option.items)
            items << QString::fromUtf8(item.text);
        QComboBox* selector = ec::selector(box, QLatin1String(option.name), items);
        const QString labelName = QStringLiteral("lbl_") + QLatin1String(option.name).mid(3);
        form->addRow(ec::label(box, labelName, QString::fromUtf8(option.label)), selector);
        options_.emplace_back(&option, selector);
        connect(selector, &QComboBox::activated, this, [this, &option](int item) {
            if (!context().state.writeSuppressed)
                write([this, &option, item] { return chooseOptionItem(target(), option, item); });
        });
    }
    return box;
}

QWidget* EngineeringAdvancedTab::createRegisterGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbSensor"), QStringLiteral("XData"));
    auto* columns = new QGridLayout(box);
    std::array<QFormLayout*, RegisterColumns> forms{};
    for (int column = 0; column < RegisterColumns; ++column) {
        forms[std::size_t(column)] = new QFormLayout;
        columns->addLayout(forms[std::size_t(column)], 0, column);
    }
    const auto fields = engineeringFields();
    int index = 0;
    for (const EngineeringField& field : fields) {
        if (field.offset < engineering_fields::FirstSensorRegister ||
            field.offset >= engineering_fields::FirstSensorRegister + engineering_fields::SensorRegisterCount)
            continue;
        const int perColumn = (engineering_fields::SensorRegisterCount + RegisterColumns - 1) / RegisterColumns;
        fields_->add(forms[std::size_t(index++ / perColumn)], field, QLatin1String(field.name) + QLatin1Char(':'));
    }
    return box;
}

QWidget* EngineeringAdvancedTab::createLedInitGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbLEDInit"), QStringLiteral("LED Init"));
    auto* form = new QFormLayout(box);
    for (const char* name : {"LEDInit0", "LEDInit1"})
        fields_->add(form, *findEngineeringField(QLatin1String(name)), QLatin1String(name) + QLatin1Char(':'));
    return box;
}

QWidget* EngineeringAdvancedTab::createDataMemoryGroup(QWidget* tab)
{
    QGroupBox* box = ec::group(tab, QStringLiteral("gbXData"), QStringLiteral("XData"));
    auto* grid = new QGridLayout(box);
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
    for (const auto& [option, selector] : options_)
        selector->setCurrentIndex(chosenOptionItem(*option, context().state.copies));
}

void EngineeringAdvancedTab::readDataMemory()
{
    const std::uint16_t address = std::uint16_t(hexFieldValue(address_->text()).value_or(0));
    std::optional<std::uint8_t> byte;
    // A read the mouse does not answer shows nothing; the field keeps what it held.
    write([&] {
        byte = readControllerByte(context().memory, address);
        return WriteResult::ok();
    });
    if (byte)
        value_->setText(QStringLiteral("%1").arg(*byte, 2, 16, QLatin1Char('0')).toUpper());
}

void EngineeringAdvancedTab::writeDataMemory()
{
    const std::uint16_t address = std::uint16_t(hexFieldValue(address_->text()).value_or(0));
    const std::uint8_t value = std::uint8_t(hexFieldValue(value_->text()).value_or(0));
    write([&] { return writeControllerByte(context().memory, address, value); });
}

void EngineeringAdvancedTab::writeChangedDataMemory()
{
    write([this] { return writeChangedControllerData(context().memory); });
}

} // namespace vkm
