/*
 * Builds the insert panel's widgets once, hidden: the kind combo, the delay choice with its field
 * and unit, the axis and repeat fields, and the Record, OK and Cancel image buttons.
 * applyLayoutAndLanguage places everything relative to the layout's Insert point, fills the texts
 * and keeps the text lookup for later. showKind then picks the background and the widgets to show
 * from the combo index, and setRecording locks all but Record. Until applyLayoutAndLanguage has
 * run, showKind and setRecording leave the Record and OK captions without new text.
 */
#include "gui/pages/macro_insert_panel.h"

#include "gui/delay_choice.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "macros/field_rules.h"
#include "shell/layout_ini.h"

#include <QComboBox>
#include <QLineEdit>

namespace vkm {

namespace {

using macro::InsertKind;

constexpr int MacroFieldWidth = 50; // five digits and a sign
constexpr int RowHeight = 20;
constexpr int UnitGap = 4; // between a field and its unit

// The combo index is cast straight to InsertKind, so this order must follow that enum's values.
const char* const MacroKindKeys[] = {"Str410", "Str411", "Str412", "Str413", "Str450", "Str451", "Str456", "Str457"};

bool isDelayKind(InsertKind kind)
{
    return kind == InsertKind::DelayFront || kind == InsertKind::DelayBack;
}
bool isKeyKind(InsertKind kind)
{
    return kind == InsertKind::KeyFront || kind == InsertKind::KeyBack;
}
bool isMoveKind(InsertKind kind)
{
    return kind == InsertKind::MoveFront || kind == InsertKind::MoveBack;
}

} // namespace

MacroInsertPanel::MacroInsertPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gb_Insert"));
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Img_InsertBase"));
    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("CB_Insert"));
    // Items start empty; applyLayoutAndLanguage sets their texts in the chosen language.
    for (std::size_t i = 0; i < std::size(MacroKindKeys); ++i)
        kinds_->addItem(QString());
    // Connected after the items are added, so filling the combo does not run showKind; later index
    // changes do.
    connect(kinds_, &QComboBox::currentIndexChanged, this, &MacroInsertPanel::showKind);

    delayTitle_ = addLabel("lbl_Delay");
    delays_ = new DelayChoice(this, QStringLiteral("Img_"), {"InsertRecDelay", "InsertDelayTime", "InsertNoDelay"},
                              QStringLiteral("Edt_InsertDelay"));
    unit_ = addLabel("lbl_s_A");
    delays_->greyWithField(unit_);
    xTitle_ = addLabel("lbl_XAxisValue");
    // Each field is rewritten through its normalizing rule on every edit, starting from the given
    // text.
    x_ = addField("edt_XAxisValue", macro::normalizedAxisText, QStringLiteral("12"));
    yTitle_ = addLabel("lbl_YAxisValue");
    y_ = addField("edt_YAxisValue", macro::normalizedAxisText, QStringLiteral("12"));
    repeatTitle_ = addLabel("lbl_Repeat");
    repeat_ = addField("edt_Repeat", macro::normalizedRepeatText, QStringLiteral("10"));

    // Each button's picture stem gives an _01 rest picture and an _02 hover picture, and its click
    // is forwarded as the listed signal.
    const struct {
        ImagePair* pair;
        const char* name;
        const char* picture;
        void (MacroInsertPanel::*signal)();
    } buttons[] = {{&record_, "InsertStart", "MacroS", &MacroInsertPanel::recordClicked},
                   {&ok_, "OK", "MacroBtnS", &MacroInsertPanel::okClicked},
                   {&cancel_, "Cancel", "MacroBtnS", &MacroInsertPanel::cancelClicked}};
    for (const auto& b : buttons) {
        const QString stem = QLatin1String(b.picture);
        *b.pair = ImagePair::create(this, QStringLiteral("Img_") + QLatin1String(b.name),
                                    QStringLiteral("Btn_") + QLatin1String(b.name), stem + QStringLiteral("_01"));
        // The loop entry goes out of scope, so the hover lambdas capture their own copy of the
        // pair.
        const ImagePair pair = *b.pair;
        connect(pair.caption, &CaptionLabel::entered, this, [pair, stem] { pair.setPicture(stem + "_02"); });
        connect(pair.caption, &CaptionLabel::left, this, [pair, stem] { pair.setPicture(stem + "_01"); });
        connect(pair.caption, &CaptionLabel::clicked, this, b.signal);
    }
    // Hidden until open() is called.
    hide();
}

QLabel* MacroInsertPanel::addLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* MacroInsertPanel::addField(const char* name, QString (*normalized)(const QString&), const QString& start)
{
    auto* field = new QLineEdit(start, this);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(5);
    // textEdited fires only on user edits, not on setText, so writing the normalized text back
    // does not trigger itself again.
    connect(field, &QLineEdit::textEdited, this, [field, normalized] { field->setText(normalized(field->text())); });
    return field;
}

void MacroInsertPanel::applyLayoutAndLanguage(const WindowLayout& layout, const LayoutSection& section,
                                              const QString& fontName,
                                              const std::function<QString(const QString&)>& text)
{
    text_ = text;
    const QPoint origin = section.position(QStringLiteral("Insert"));
    // Child positions are made relative to the panel: with Insert at (200, 100) and InsertList at
    // (210, 108), the combo sits at (10, 8).
    const auto at = [&](const char* key) { return section.position(QLatin1String(key)) - origin; };
    const QPixmap base = skinPicture(QStringLiteral("InsertDelayBase"));
    // The panel takes the size of the delay background picture, whichever background showKind
    // shows later.
    setGeometry(QRect(origin, base.size()));
    background_->setGeometry(rect());

    const QFont font = layout.fontFor(fontName, section.integer(QStringLiteral("Size_F"), 9));
    for (std::size_t i = 0; i < std::size(MacroKindKeys); ++i)
        kinds_->setItemText(int(i), text(QLatin1String(MacroKindKeys[i])));
    kinds_->setFont(font);
    // The combo leaves the same margin on both sides: a panel 300 wide with InsertList at x 10
    // gives a combo 280 wide.
    kinds_->setGeometry(QRect(at("InsertList"), QSize(width() - 2 * at("InsertList").x(), 22)));

    const QPoint options = at("InsertRecDelay");
    const int step = section.integer(QStringLiteral("InsertRecDelay_H"), 20);
    delays_->placeOptions(options, step, layout, 'F', fontName, text);
    const QPoint field = at("InsertDelayEdit");
    const QPoint axis = at("InsertAxisEdit");
    const struct {
        QLabel* title;
        const char* key;
        QLineEdit* edit;
        QPoint position;
    } rows[] = {{delayTitle_, "Str417", delays_->field(), {options.x(), field.y() - step}},
                {xTitle_, "Str454", x_, axis},
                {yTitle_, "Str455", y_, axis + QPoint(0, step + 4)},
                {repeatTitle_, "Str458", repeat_, axis}};
    for (const auto& row : rows) {
        row.title->setText(text(QLatin1String(row.key)));
        layout.styleCaption(row.title, 'F', fontName);
        // Each title stops 4 pixels short of the field column.
        row.title->setGeometry(row.position.x(), row.position.y(), field.x() - row.position.x() - 4, RowHeight);
        row.edit->setFont(font);
        row.edit->setGeometry(field.x(), row.position.y(), MacroFieldWidth, RowHeight);
    }
    // The loop put the delay field on its title's row; this moves it back to the field position
    // below the title.
    delays_->field()->move(field);
    unit_->setText(text(QStringLiteral("Str418")));
    layout.styleCaption(unit_, 'F', fontName);
    unit_->adjustSize();
    unit_->setGeometry(field.x() + MacroFieldWidth + UnitGap, field.y(), unit_->width(), RowHeight);

    const struct {
        const ImagePair* pair;
        const char* key;
    } places[] = {{&record_, "InsertBtnStart"}, {&ok_, "InsertBtnOK"}, {&cancel_, "InsertBtnCancel"}};
    for (const auto& p : places) {
        p.pair->place(at(p.key).x(), at(p.key).y());
        layout.styleCaption(p.pair->caption, 'F', fontName);
        p.pair->caption->setAlignment(Qt::AlignCenter);
    }
    // Repeating the current recording state keeps Record's caption right when the language changes
    // mid-recording.
    record_.caption->setText(text(recording_ ? QStringLiteral("Str401") : QStringLiteral("Str400")));
    cancel_.caption->setText(text(QStringLiteral("Str422")));
    // Re-applied so the OK caption gets its text now that text_ is set.
    showKind(kinds_->currentIndex());
}

void MacroInsertPanel::open()
{
    kinds_->setCurrentIndex(0);
    showKind(0);
    show();
    raise();
}

InsertKind MacroInsertPanel::kind() const
{
    // An empty combo reports -1, which is read as the first kind.
    return static_cast<InsertKind>(std::max(kinds_->currentIndex(), 0));
}

macro::InsertValue MacroInsertPanel::value() const
{
    // toInt gives 0 for empty or non-numeric text.
    return {delays_->field()->text().toInt(), x_->text().toInt(), y_->text().toInt(), repeat_->text().toInt()};
}

macro::DelayOptions MacroInsertPanel::delayOptions() const
{
    return delays_->options();
}

void MacroInsertPanel::showKind(int index)
{
    // The combo reports -1 when it has no current item; nothing is changed then.
    if (index < 0)
        return;
    const InsertKind chosen = static_cast<InsertKind>(index);
    const bool key = isKeyKind(chosen);
    const bool move = isMoveKind(chosen);
    const bool repeat = chosen == InsertKind::RepeatStart || chosen == InsertKind::RepeatEnd;
    const bool delay = isDelayKind(chosen);
    // Key kinds show InsertKeyBase, move kinds InsertXYBase, and all other kinds InsertDelayBase.
    showSkinPicture(background_, key    ? QStringLiteral("InsertKeyBase")
                                 : move ? QStringLiteral("InsertXYBase")
                                        : QStringLiteral("InsertDelayBase"));
    delayTitle_->setVisible(delay);
    // Key inserts reuse the delay field and unit, without the delay title.
    delays_->field()->setVisible(delay || key);
    unit_->setVisible(delay || key);
    delays_->setOptionsVisible(key);
    record_.setVisible(key);
    for (QWidget* w : std::initializer_list<QWidget*>{xTitle_, x_, yTitle_, y_})
        w->setVisible(move);
    repeatTitle_->setVisible(repeat);
    repeat_->setVisible(repeat);
    // Both repeat kinds show the count, but only RepeatStart lets it be edited.
    repeat_->setEnabled(chosen == InsertKind::RepeatStart);
    // Choosing a key kind resets its delay options to Recorded; other kinds free the field for a
    // typed delay.
    if (key)
        delays_->choose(macro::DelayMode::Recorded);
    else
        delays_->freeField();
    if (text_)
        ok_.caption->setText(text_(key ? QStringLiteral("Str421") : QStringLiteral("Str420")));
}

void MacroInsertPanel::setRecording(bool recording)
{
    recording_ = recording;
    if (text_)
        record_.caption->setText(text_(recording ? QStringLiteral("Str401") : QStringLiteral("Str400")));
    // Record stays enabled so the recording can be stopped.
    kinds_->setEnabled(!recording);
    delays_->setOptionsEnabled(!recording);
    ok_.caption->setEnabled(!recording);
    cancel_.caption->setEnabled(!recording);
}

} // namespace vkm
