/*
 * Creates and lays out up to three columns of numeric fields and a colour swatch on the fire page,
 * and copies values between them and the FirePageModel. The constructor makes every widget once,
 * applyLayout places and styles them from a layout section, and showPreset fills the columns the
 * model's preset uses and hides the rest. Each user edit goes straight to the model's setter, and
 * the field is rewritten with the value the model kept. A colour picked in the dialog is stored in
 * the model and redrawn on the swatch.
 */
#include "gui/pages/fire_columns.h"

#include "gui/colour_dialogs.h"
#include "gui/skin.h"
#include "gui/window_layout.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vkm {

namespace {

// Fields lists these in the same order as the Field enum, because the constructor and applyLayout
// index Fields by that enum value.
struct FieldSpec {
    const char* name;   // object name with %1 for the column
    const char* layout; // layout key with %1 for the column
    bool signedValue;
    int maxLength;
};

constexpr FieldSpec Fields[] = {
    {"Edt_FireCnt%1", "FireCnt%1", false, 3},         {"Edt_FireX%1", "FireX%1", true, 4},
    {"Edt_FireX%1Offset", "FireX%1_Offset", true, 4}, {"Edt_FireY%1", "FireY%1", true, 4},
    {"Edt_FireY%1Offset", "FireY%1_Offset", true, 4}, {"Edt_FireTime%1", "FireTime%1", false, 5},
};

} // namespace

FireColumns::FireColumns(QWidget* page, FirePageModel& model) : QObject(page), page_(page), model_(model)
{
    // Signed fields accept one leading minus. Both patterns also accept empty text, which
    // fieldEdited treats as 0.
    const QRegularExpression unsignedText(QStringLiteral("[0-9]*"));
    const QRegularExpression signedText(QStringLiteral("-?[0-9]*"));
    for (int c = 0; c < Columns; ++c) {
        Column& column = columns_[std::size_t(c)];
        for (int f = 0; f < FieldCount; ++f) {
            auto* field = new QLineEdit(QStringLiteral("0"), page);
            // %1 takes the one-based column, so the X field of column index 1 is named
            // "Edt_FireX2".
            field->setObjectName(QString::fromLatin1(Fields[f].name).arg(c + 1));
            field->setAlignment(Qt::AlignCenter);
            field->setMaxLength(Fields[f].maxLength);
            field->setValidator(
                new QRegularExpressionValidator(Fields[f].signedValue ? signedText : unsignedText, field));
            // The lambda carries the column and field, so each edit reaches the right model
            // setter. textEdited fires only on user typing, so the setText calls in showPreset and
            // fieldEdited do not loop back here.
            connect(field, &QLineEdit::textEdited, this, [this, c, f] { fieldEdited(c, Field(f)); });
            column.fields[std::size_t(f)] = field;
        }
        // The frame picture is opaque: the swatch is created after it so that it lies on top.
        column.frame = new QLabel(page);
        column.frame->setObjectName(QStringLiteral("Img_FireColor%1").arg(c + 1));
        showSkinPicture(column.frame, QStringLiteral("Col_F"));
        column.frame->adjustSize();
        column.swatch = new QLabel(page);
        column.swatch->setObjectName(QStringLiteral("cs_FireColor%1").arg(c + 1));
        column.swatch->setAutoFillBackground(true);
        // The click label is created last so it lies above the frame and swatch; applyLayout also
        // raises it.
        column.click = new CaptionLabel(QStringLiteral("IB_FireColor%1").arg(c + 1), page);
        connect(column.click, &CaptionLabel::clicked, this, [this, c] { colourClicked(c); });
    }
}

void FireColumns::applyLayout(const LayoutSection& section, const WindowLayout& layout, const QString& fontName)
{
    // The font size comes from Size_J, or 9 when the section lacks it; the colours below fall back
    // to their given defaults in the same way.
    const QFont font = layout.fontFor(fontName, section.integer(QStringLiteral("Size_J"), 9));
    const QString style = QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; }")
                              .arg(colourName(section.color(QStringLiteral("Color_J_Font"), {0, 128, 0})),
                                   colourName(section.color(QStringLiteral("Color_J_Back"), {232, 232, 232})),
                                   colourName(section.color(QStringLiteral("Color_J_Border"), {249, 100, 1})));
    for (int c = 0; c < Columns; ++c) {
        Column& column = columns_[std::size_t(c)];
        for (int f = 0; f < FieldCount; ++f) {
            QLineEdit* field = column.fields[std::size_t(f)];
            // A field whose position is missing from the section is placed at
            // LayoutSection::OffScreen.
            field->setGeometry(
                QRect(section.position(QString::fromLatin1(Fields[f].layout).arg(c + 1), LayoutSection::OffScreen),
                      QSize(FieldWidth, FieldHeight)));
            field->setFont(font);
            field->setStyleSheet(style);
        }
        const QPoint at = section.position(QStringLiteral("FireColor%1").arg(c + 1), LayoutSection::OffScreen);
        column.frame->move(at);
        // The swatch fills the frame less 3 pixels on each side, so a 30×30 frame gets a 24×24
        // swatch at at + (3,3) and the frame picture's edge stays visible.
        const QRect inside = QRect(at, column.frame->size()).adjusted(3, 3, -3, -3);
        column.swatch->setGeometry(inside);
        column.click->setGeometry(QRect(at, column.frame->size()));
        column.click->raise();
    }
}

void FireColumns::setColumnVisible(int column, bool visible)
{
    Column& c = columns_[std::size_t(column)];
    for (QLineEdit* field : c.fields)
        field->setVisible(visible);
    for (QWidget* widget : std::initializer_list<QWidget*>{c.frame, c.swatch, c.click})
        widget->setVisible(visible);
}

void FireColumns::showPreset()
{
    for (int c = 0; c < Columns; ++c) {
        const bool used = c < model_.columnCount();
        setColumnVisible(c, used);
        if (!used)
            continue;
        const FireParameters& found = model_.parameters(c);
        // Ordered like the Field enum so values[f] lands in field f; the offsets come from the
        // model's own accessors rather than from the parameter set.
        const int values[FieldCount] = {found.count.value, found.x.value,     model_.offsetX(c),
                                        found.y.value,     model_.offsetY(c), found.time.value};
        for (int f = 0; f < FieldCount; ++f)
            columns_[std::size_t(c)].fields[std::size_t(f)]->setText(QString::number(values[f]));
        showColour(c);
    }
}

void FireColumns::fieldEdited(int column, Field field)
{
    QLineEdit* edit = columns_[std::size_t(column)].fields[std::size_t(field)];
    const QString text = edit->text();
    if (text == QLatin1String("-"))
        return; // a sign on its way to a number
    bool ok = false;
    // Clamping to ±100000 keeps the conversion to int in range however many digits are typed. Text
    // that does not parse, such as an empty field, becomes 0.
    const int typed = int(std::clamp(text.toLongLong(&ok), -100000LL, 100000LL));
    const int value = ok ? typed : 0;
    int kept = 0;
    switch (field) {
    case Count:
        kept = model_.setCount(column, value);
        break;
    case X:
        kept = model_.setX(column, value);
        break;
    case XOffset:
        kept = model_.setOffsetX(column, value);
        break;
    case Y:
        kept = model_.setY(column, value);
        break;
    case YOffset:
        kept = model_.setOffsetY(column, value);
        break;
    case Time:
    case FieldCount:
        kept = model_.setTime(column, value);
        break;
    }
    // The model may change the value, so the field shows what was kept: typing "007" into Count
    // keeps 7 and rewrites the text as "7". Rewriting only on a difference leaves the cursor where
    // the user is typing, since setText moves it to the end.
    if (edit->text() != QString::number(kept))
        edit->setText(QString::number(kept));
}

void FireColumns::showColour(int column)
{
    const FirePageModel::Colour colour = model_.colour(column);
    QLabel* swatch = columns_[std::size_t(column)].swatch;
    swatch->setStyleSheet(
        QStringLiteral("background: rgb(%1,%2,%3);").arg(colour.red).arg(colour.green).arg(colour.blue));
}

void FireColumns::colourClicked(int column)
{
    const FirePageModel::Colour now = model_.colour(column);
    // The dialog opens on the current colour. A cancelled dialog returns no value and leaves the
    // model and the swatch as they were.
    const std::optional<QColor> chosen = colourDialogs::ask(page_->window(), QColor(now.red, now.green, now.blue));
    if (!chosen)
        return;
    model_.setColour(column,
                     {std::uint8_t(chosen->red()), std::uint8_t(chosen->green()), std::uint8_t(chosen->blue())});
    showColour(column);
}

} // namespace vkm
