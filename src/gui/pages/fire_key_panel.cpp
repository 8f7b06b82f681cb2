/*
 * Builds and runs the per-key rows of the fire key settings: repeat and delay fields and a
 * continue tick for each fire key, placed and captioned from the page layout. refresh copies each
 * key's setting for the given profile into the shared key code settings and shows it. Edits go
 * through store, which builds a FireKeys over the same settings, applies the change inside write
 * and then redraws the row. The rows are made once in the constructor, and
 * state().keyCodeSettings.fireKeys is what every row shows and what each edit starts from.
 */
#include "gui/pages/fire_key_panel.h"

#include "editor/read_back.h"
#include "gui/image_pair.h"
#include "gui/side_caption.h"
#include "gui/skin.h"
#include "settings/fire_keys.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vkm {

namespace {
const QString RepeatCaptionKey = QStringLiteral("Str832");
const QString DelayCaptionKey = QStringLiteral("Str833");
const QString ContinueCaptionKey = QStringLiteral("Str834");
constexpr int FieldWidth = 60;
constexpr int FieldHeight = 22;
constexpr int CaptionColumn = 90; // the captions stand this far left of their fields
constexpr int TitleRise = 26;     // the title stands this far above the repeat field

// Makes a digits-only field of at most the given number of characters, sized FieldWidth by
// FieldHeight; the caller places it.
QLineEdit* digitField(QWidget* parent, const QString& name, int digits)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->resize(FieldWidth, FieldHeight);
    return field;
}
} // namespace

FireKeyPanel::FireKeyPanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
    : SettingsPanel(page, frame, state, memory)
{
    for (int n = 1; n <= fire_key::Count; ++n)
        createRow(n);
}

void FireKeyPanel::createRow(int n)
{
    // Keys are numbered from 1 and rows_ from 0, so key n lives in rows_[n - 1].
    Row& row = rows_[std::size_t(n - 1)];
    QWidget* parent = page();
    row.title = new QLabel(parent);
    row.title->setObjectName(QStringLiteral("lbl_Fire%1Title").arg(n));
    row.repeatCaption = new QLabel(parent);
    row.repeatCaption->setObjectName(QStringLiteral("lbl_Fire%1Repeat").arg(n));
    row.delayCaption = new QLabel(parent);
    row.delayCaption->setObjectName(QStringLiteral("lbl_Fire%1Delay").arg(n));
    row.repeat = digitField(parent, QStringLiteral("Edt_Repeat%1").arg(n), 2);
    row.delay = digitField(parent, QStringLiteral("Edt_DelayTime%1").arg(n), 4);
    // Only the user's typing writes: the program's own setText() does not emit textEdited.
    connect(row.repeat, &QLineEdit::textEdited, this, [this, n] { repeatEdited(n, false); });
    // The repeat is checked while typing with leavingField false and once more when the field is
    // left, so correctedRepeat can treat finished text differently from text still being typed.
    connect(row.repeat, &QLineEdit::editingFinished, this, [this, n] { repeatEdited(n, true); });
    connect(row.delay, &QLineEdit::textEdited, this, [this, n] { delayEdited(n); });
    row.check = new QLabel(parent);
    row.check->setObjectName(QStringLiteral("Img_Fire%1Continue").arg(n));
    showSkinPicture(row.check, QStringLiteral("CbS_D"));
    row.check->adjustSize();
    // The toggle caption lies over the check picture and takes its clicks; applyLayoutAndLanguage
    // raises it above the picture.
    row.toggle = new CaptionLabel(QStringLiteral("lbl_Fire%1Continue").arg(n), parent);
    row.toggle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(row.toggle, &CaptionLabel::clicked, this, [this, n] { toggleContinue(n); });
}

void FireKeyPanel::applyLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    // Size and colours fall back to the given defaults when the section lacks them. One text
    // colour serves the captions, the field text and the toggle.
    const QFont font = frame().layout.fontFor(fontName, section.integer(QStringLiteral("Size_D"), 9));
    const RgbColor text = section.color(QStringLiteral("Color_D_Selected"), {255, 255, 255});
    const RgbColor back = section.color(QStringLiteral("Color_D_Back"), {31, 31, 31});
    const RgbColor border = section.color(QStringLiteral("Color_D_Border"), {249, 100, 1});
    const QString fieldStyle = QStringLiteral("QLineEdit { color: rgb(%1,%2,%3); background: rgb(%4,%5,%6); "
                                              "border: 1px solid rgb(%7,%8,%9); }")
                                   .arg(text.red)
                                   .arg(text.green)
                                   .arg(text.blue)
                                   .arg(back.red)
                                   .arg(back.green)
                                   .arg(back.blue)
                                   .arg(border.red)
                                   .arg(border.green)
                                   .arg(border.blue);
    for (int n = 1; n <= fire_key::Count; ++n) {
        const Row& row = rows_[std::size_t(n - 1)];
        const QPoint repeatAt = section.position(QStringLiteral("FK%1Cnt").arg(n));
        const QPoint delayAt = section.position(QStringLiteral("FK%1Time").arg(n));
        const QPoint continueAt = section.position(QStringLiteral("FK%1Continue").arg(n));
        // The title key is Str231 for key 1, Str232 for key 2, and so on.
        const std::array<std::pair<QLabel*, QString>, 3> captions{{
            {row.title, frame().text(QStringLiteral("Str%1").arg(230 + n))},
            {row.repeatCaption, frame().text(RepeatCaptionKey)},
            {row.delayCaption, frame().text(DelayCaptionKey)},
        }};
        for (const auto& [label, caption] : captions) {
            label->setFont(font);
            setTextColour(label, text);
            label->setText(caption);
            label->adjustSize();
        }
        // The title sits at the continue column, TitleRise above the repeat field. Each caption
        // stands CaptionColumn left of its field and 3 pixels lower, to line up with the field
        // text.
        row.title->move(continueAt.x(), repeatAt.y() - TitleRise);
        row.repeatCaption->move(repeatAt.x() - CaptionColumn, repeatAt.y() + 3);
        row.delayCaption->move(delayAt.x() - CaptionColumn, delayAt.y() + 3);
        for (QLineEdit* field : {row.repeat, row.delay}) {
            field->setFont(font);
            field->setStyleSheet(fieldStyle);
        }
        row.repeat->move(repeatAt);
        row.delay->move(delayAt);
        row.check->move(continueAt);
        row.toggle->setFont(font);
        setTextColour(row.toggle, text);
        setCaptionBesidePicture(row.toggle, row.check->width(), frame().text(ContinueCaptionKey));
        // Centres the toggle caption on the check picture: a 20-pixel picture and a 14-pixel
        // caption put the caption 3 pixels below the picture's top.
        row.toggle->move(continueAt.x(), continueAt.y() + (row.check->height() - row.toggle->height()) / 2);
        row.toggle->raise();
    }
}

void FireKeyPanel::refresh(int profile)
{
    KeyCodeSettings& settings = state().keyCodeSettings;
    // FireKeys reads the same settings object that the rows show and that this loop updates.
    const FireKeys fireKeys(target(), settings);
    for (int n = 1; n <= fire_key::Count; ++n) {
        FireKeySetting& kept = settings.fireKeys[std::size_t(n - 1)];
        // A fire key no button of the profile carries keeps its numbers and shows the flag its buttons on the
        // other profiles hold, so that an edit here does not change what the user did not touch.
        if (const std::optional<FireKeySetting> shown = fireKeys.shownFromProfile(n, profile))
            kept = *shown;
        else
            kept.continueTicked = fireKeys.shownFromMouse(n).value_or(FireKeySetting{}).continueTicked;
        showRow(n);
    }
}

void FireKeyPanel::repeatEdited(int n, bool leavingField)
{
    const Row& row = rows_[std::size_t(n - 1)];
    // correctedRepeat gives the value to keep. The text is rewritten only when it differs, so the
    // cursor is not moved needlessly.
    const int repeat = fire_key::correctedRepeat(row.repeat->text(), leavingField);
    const FireKeySetting& setting = state().keyCodeSettings.fireKeys[std::size_t(n - 1)];
    if (row.repeat->text() != QString::number(repeat))
        row.repeat->setText(QString::number(repeat));
    if (setting.repeat == repeat)
        return; // leaving the field unchanged writes nothing
    // The delay is passed as it is stored, so only the repeat changes.
    storeTiming(n, repeat, setting.delay);
}

void FireKeyPanel::delayEdited(int n)
{
    const Row& row = rows_[std::size_t(n - 1)];
    const int delay = fire_key::correctedDelay(row.delay->text());
    if (row.delay->text() != QString::number(delay))
        row.delay->setText(QString::number(delay));
    // Unlike the repeat, the delay is stored on every edit, even when the corrected value equals
    // the stored one.
    storeTiming(n, state().keyCodeSettings.fireKeys[std::size_t(n - 1)].repeat, delay);
}

void FireKeyPanel::toggleContinue(int n)
{
    store(n, [n](FireKeys& fireKeys) { return fireKeys.toggleContinue(n); });
}

void FireKeyPanel::storeTiming(int n, int repeat, int delay)
{
    store(n, [=](FireKeys& fireKeys) { return fireKeys.setTiming(n, repeat, delay); });
}

// Every change goes through write, and the key code texts are rebuilt when the change was done or
// failed. The row is redrawn afterwards in every case, so the tick and fields show the stored
// setting.
void FireKeyPanel::store(int n, const std::function<WriteResult(FireKeys&)>& change)
{
    write([&] {
        FireKeys fireKeys(target(), state().keyCodeSettings);
        const WriteResult result = change(fireKeys);
        if (result.done() || result.outcome == WriteResult::Outcome::Failed)
            rebuildKeyCodeTexts(state());
        return result;
    });
    showRow(n);
}

void FireKeyPanel::showRow(int n)
{
    const Row& row = rows_[std::size_t(n - 1)];
    const FireKeySetting& setting = state().keyCodeSettings.fireKeys[std::size_t(n - 1)];
    // The tick shows the stored continue flag: picture CbS_E when it is ticked and CbS_D when it
    // is not.
    showSkinPicture(row.check, QLatin1String(setting.continueTicked ? "CbS_E" : "CbS_D"));
    // The field being typed in keeps the user's text (a repeat of 1 stays until the field is left).
    if (!row.repeat->hasFocus())
        row.repeat->setText(QString::number(setting.repeat));
    if (!row.delay->hasFocus())
        row.delay->setText(QString::number(setting.delay));
}

} // namespace vkm
