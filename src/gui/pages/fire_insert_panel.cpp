/*
 * Builds a small panel for choosing one of six kinds of fire line and entering its value, and
 * reports OK or Cancel through signals. The kinds fall into three groups of controls stacked on
 * the same spot, and showKind shows only the group the chosen kind needs. Fields are corrected as
 * the user types, and value() clamps all four numbers again when read, so callers get in-range
 * numbers whatever the field text. open() resets the panel before each use. The kind names and
 * labels get their text only from applyLayoutAndLanguage.
 */
#include "gui/pages/fire_insert_panel.h"

#include "gui/skin.h"
#include "gui/window_layout.h"
#include "macros/field_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vkm {

namespace {
// One caption key per kind, in FireInsertKind order, because kind() casts the combo index straight
// to FireInsertKind.
const char* const KindKeys[] = {"Str410", "Str411", "Str450", "Str451", "Str456", "Str457"};

// Text that does not parse, such as an empty field or a lone minus, reads as 0 before clamping.
int clampedNumber(const QLineEdit* field, int low, int high)
{
    return std::clamp(field->text().toInt(), low, high);
}
} // namespace

FireInsertPanel::FireInsertPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gb_InsertFire"));
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Img_FireInsert"));
    showSkinPicture(background, QStringLiteral("InsertDelayBase"));
    background->adjustSize();
    // The panel takes the size of its background picture, and the OK and Cancel buttons are placed
    // from this size further down.
    resize(background->size());
    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("CB_InsertFire"));
    kinds_->setGeometry(10, 10, 187, 24);
    connect(kinds_, &QComboBox::currentIndexChanged, this, &FireInsertPanel::showKind);

    const auto label = [this](const char* name, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->move(x, y);
        return l;
    };
    const auto field = [this](const char* name, const QString& start, const QString& pattern, int x, int y) {
        auto* f = new QLineEdit(start, this);
        f->setObjectName(QLatin1String(name));
        f->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), f));
        f->setGeometry(x, y, 60, 22);
        return f;
    };
    const QString digits = QStringLiteral("[0-9]{0,5}");
    const QString signedDigits = QStringLiteral("-?[0-9]{0,3}");
    // The delay and X fields share one spot, and the Y and repeat fields share another. showKind
    // keeps only one group visible, so they never show on top of each other.
    delay_ = field("Edt_InsertFireDelay", QStringLiteral("50"), digits, 100, 44);
    x_ = field("edt_FireXAxisValue", QStringLiteral("0"), signedDigits, 100, 44);
    y_ = field("edt_FireYAxisValue", QStringLiteral("0"), signedDigits, 100, 74);
    repeat_ = field("edt_FireRepeat", QStringLiteral("0"), QStringLiteral("[0-9]{0,3}"), 100, 74);
    delayControls_ = {label("lbl_FireDelay", 10, 46), delay_, label("lbl_Fires_A", 166, 46)};
    moveControls_ = {label("lbl_FireXAxisValue", 10, 46), x_, label("lbl_FireYAxisValue", 10, 76), y_};
    repeatControls_ = {label("lbl_FireRepeat", 10, 46), repeat_};
    // Texts are brought into range as they are typed.
    connect(delay_, &QLineEdit::textEdited, this,
            [this] { delay_->setText(macro::normalizedDelayText(delay_->text())); });
    // A lone minus is left alone so a negative number can be typed. Anything else is clamped, so
    // "-200" becomes "-128" and an emptied field becomes "0".
    for (QLineEdit* axis : {x_, y_})
        connect(axis, &QLineEdit::textEdited, this, [axis] {
            if (axis->text() != QLatin1String("-"))
                axis->setText(QString::number(clampedNumber(axis, -128, 127)));
        });
    // "999" is rewritten as "255", and an emptied field becomes "0".
    connect(repeat_, &QLineEdit::textEdited, this,
            [this] { repeat_->setText(QString::number(clampedNumber(repeat_, 0, 255))); });

    ok_ = ImagePair::create(this, QStringLiteral("Img_FireOK"), QStringLiteral("Btn_FireOK"),
                            QStringLiteral("MacroBtnS_01"));
    cancel_ = ImagePair::create(this, QStringLiteral("Img_FireCancel"), QStringLiteral("Btn_FireCancel"),
                                QStringLiteral("MacroBtnS_01"));
    ok_.place(20, height() - ok_.image->height() - 8);
    cancel_.place(width() - cancel_.image->width() - 20, height() - cancel_.image->height() - 8);
    // The button keeps its pressed picture until open() resets it.
    connect(ok_.caption, &CaptionLabel::clicked, this, [this] {
        ok_.setPicture(QStringLiteral("MacroBtnS_03"));
        emit okClicked();
    });
    connect(cancel_.caption, &CaptionLabel::clicked, this, [this] {
        cancel_.setPicture(QStringLiteral("MacroBtnS_03"));
        emit cancelClicked();
    });
    hide();
}

void FireInsertPanel::applyLayoutAndLanguage(const WindowLayout& layout, const LayoutSection& section,
                                             const QString& fontName,
                                             const std::function<QString(const QString&)>& text)
{
    // clear() drops the current index, so it is saved first and restored afterwards. max with 0
    // picks the first kind when nothing was selected before.
    const int selected = kinds_->currentIndex();
    kinds_->clear();
    for (const char* key : KindKeys)
        kinds_->addItem(text(QLatin1String(key)));
    kinds_->setCurrentIndex(std::max(selected, 0));
    const QFont font = layout.fontFor(fontName, section.integer(QStringLiteral("Size_F"), 9));
    kinds_->setFont(font);
    const struct {
        const char* name;
        const char* key;
    } labels[] = {{"lbl_FireDelay", "Str417"},
                  {"lbl_Fires_A", "Str418"},
                  {"lbl_FireXAxisValue", "Str454"},
                  {"lbl_FireYAxisValue", "Str455"},
                  {"lbl_FireRepeat", "Str456"}};
    for (const auto& l : labels) {
        // These names match the labels made in the constructor.
        auto* label = findChild<QLabel*>(QLatin1String(l.name));
        label->setText(text(QLatin1String(l.key)));
        layout.styleCaption(label, 'J', fontName);
        label->adjustSize();
    }
    ok_.caption->setText(text(QStringLiteral("Str620")));
    cancel_.caption->setText(text(QStringLiteral("Str621")));
    for (const ImagePair& pair : {ok_, cancel_}) {
        layout.styleCaption(pair.caption, 'J', fontName);
        pair.caption->setAlignment(Qt::AlignCenter);
    }
}

void FireInsertPanel::open()
{
    kinds_->setCurrentIndex(0);
    showKind(0);
    ok_.setPicture(QStringLiteral("MacroBtnS_01"));
    cancel_.setPicture(QStringLiteral("MacroBtnS_01"));
    show();
    raise();
}

void FireInsertPanel::showKind(int index)
{
    for (QWidget* control : delayControls_ + moveControls_ + repeatControls_)
        control->hide();
    // Kinds 0 and 1 use the delay group, 2 and 3 the X and Y group, and 4 and 5 the repeat group.
    // Kind 5 shows the repeat field but disables it.
    const QList<QWidget*>& shown = index <= 1 ? delayControls_ : index <= 3 ? moveControls_ : repeatControls_;
    for (QWidget* control : shown)
        control->show();
    repeat_->setEnabled(index != 5);
}

FireInsertKind FireInsertPanel::kind() const
{
    // Clamping makes an empty combo (index -1) read as the first kind.
    return static_cast<FireInsertKind>(std::clamp(kinds_->currentIndex(), 0, 5));
}

FireInsertValue FireInsertPanel::value() const
{
    // Each number is clamped again when read: an empty delay becomes 1, the lowest delay allowed,
    // and the axes and repeat keep the ranges their fields enforce while typing.
    return {clampedNumber(delay_, 1, 0xFFFF), clampedNumber(x_, -128, 127), clampedNumber(y_, -128, 127),
            clampedNumber(repeat_, 0, 255)};
}

} // namespace vkm
