/*
 * Builds one skinned single-value dialog for the macro editor, with its object name, title, field
 * names, layout keys and size and colour group chosen by the kind. The constructor lays out a
 * title and one field, or two captions and two fields for Move, then the Confirm and Clear buttons
 * and the close box. Key presses on the fields pass through eventFilter, which captures keys for
 * Key and drops characters a kind rejects. normalize rewrites Delay, Repeat and Move text after
 * each edit.
 */
#include "gui/macro_value_dialog.h"

#include "base/hex_text.h"
#include "base/language_table.h"
#include "gui/skin.h"
#include "image/key_tables.h"
#include "macros/field_rules.h"
#include "macros/macro_name.h"
#include "platform/virtual_keys.h"
#include "shell/layout_ini.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vkm {

namespace {

struct KindLook {
    const char* objectName;
    const char* titleKey;
    const char* fieldName;
    char group; // the layout group of sizes and colours: L, or M for the move dialog
};

// Repeat breaks out of the switch to share the final return, which also serves any value outside
// the listed cases.
KindLook lookOf(MacroValueDialog::Kind kind)
{
    switch (kind) {
    case MacroValueDialog::Kind::Name:
        return {"Form3", "Str510", "Edt_MacroName", 'L'};
    case MacroValueDialog::Kind::Key:
        return {"Form4", "Str520", "Edt_EditKey", 'L'};
    case MacroValueDialog::Kind::Delay:
        return {"Form5", "Str521", "Edt_EditTime", 'L'};
    case MacroValueDialog::Kind::Move:
        return {"Form6", "Str522", "Edt_EditX", 'M'};
    case MacroValueDialog::Kind::Repeat:
        break;
    }
    return {"Form7", "Str524", "Edt_EditTime", 'L'};
}

} // namespace

MacroValueDialog::MacroValueDialog(Kind kind, QWidget* mainWindow, const LanguageTable& table,
                                   const LayoutSection& layout)
    : SkinnedDialog(mainWindow, QLatin1String(lookOf(kind).objectName), table), kind_(kind), layout_(layout)
{
    const KindLook look = lookOf(kind);
    const QString group(QLatin1Char(look.group));
    // With the default size 12, titles get font size 17, fields 15 and button captions 13; the
    // move dialog reads Size_M, Color_M and Color_M_MN instead of the L keys.
    const int size = layout.integer(QStringLiteral("Size_") + group, 12);
    const RgbColor textColour = layout.color(QStringLiteral("Color_") + group, {255, 255, 255});
    const QString fieldColour = colourStyle(layout.color(QStringLiteral("Color_%1_MN").arg(group), {255, 255, 255}));
    auto addTitle = [&](const QString& text, const QString& key) {
        auto* title = new QLabel(text, this);
        title->setFont(font(size + 5));
        setTextColour(title, textColour);
        title->adjustSize();
        // The dialog's own title stands in the title strip; the move dialog's axis captions in the body.
        if (key == QLatin1String("MNT"))
            placeInMessageTitleStrip(title, layout.position(key).x());
        else
            title->move(layout.position(key));
        return title;
    };

    // The move dialog places its captions and fields in the body at NewX/NewXVal and NewY/NewYVal;
    // every other kind has one field at MNC, under a title in the title strip at MNT.
    const bool xy = kind == Kind::Move;
    addTitle(table.text(QLatin1String(look.titleKey)), xy ? QStringLiteral("NewX") : QStringLiteral("MNT"))
        ->setObjectName(QStringLiteral("lbl_Title"));
    first_ = addField(QLatin1String(look.fieldName), xy ? QStringLiteral("NewXVal") : QStringLiteral("MNC"),
                      font(size + 3), fieldColour);
    if (xy) {
        addTitle(table.text(QStringLiteral("Str523")), QStringLiteral("NewY"))
            ->setObjectName(QStringLiteral("lbl_TitleY"));
        second_ = addField(QStringLiteral("Edt_EditY"), QStringLiteral("NewYVal"), font(size + 3), fieldColour);
    }
    if (kind == Kind::Name)
        first_->setMaxLength(NameMaxCharacters);
    // The key field's text is set only by eventFilter, from the key pressed.
    if (kind == Kind::Key)
        first_->setReadOnly(true);
    // Name and Key fields are left as typed; the other kinds are normalized after every user edit
    // and once here, before the dialog shows.
    for (QLineEdit* field : {first_, second_})
        if (field && kind != Kind::Name && kind != Kind::Key)
            connect(field, &QLineEdit::textEdited, this, [this, field] { normalize(field); });
    for (QLineEdit* field : {first_, second_})
        if (field)
            normalize(field);

    const QString buttons = xy ? QStringLiteral("NewXY_") : QStringLiteral("MN_");
    const ImagePair confirm =
        addButton(QStringLiteral("Confirm"), QStringLiteral("BtnS_01"), table.text(QStringLiteral("Str511")),
                  layout.position(buttons + QStringLiteral("Cfm")));
    const ImagePair clear =
        addButton(QStringLiteral("Cancel"), QStringLiteral("BtnS_01"), table.text(QStringLiteral("Str512")),
                  layout.position(buttons + QStringLiteral("Clear")));
    addCloseBox(layout.position(buttons + QStringLiteral("Close")));
    for (const ImagePair& pair : {confirm, clear}) {
        pair.caption->setFont(font(size + 1));
        setTextColour(pair.caption, textColour);
    }
    connect(confirm.caption, &CaptionLabel::clicked, this, [this] {
        // Key hands its hex usage as the second text, Move the Y text, and every other kind an
        // empty string.
        const QString second = kind_ == Kind::Key ? keyUsage_ : second_ ? second_->text() : QString();
        emit confirmed(first_->text(), second);
        close();
    });
    connect(clear.caption, &CaptionLabel::clicked, this, [this] {
        // The captured usage is cleared too, so Confirm right after Clear hands the key dialog an
        // empty second text.
        keyUsage_.clear();
        for (QLineEdit* field : {first_, second_})
            if (field) {
                field->clear();
                normalize(field);
            }
    });

    centreOverMainWindow();
    first_->setFocus();
}

QLineEdit* MacroValueDialog::addField(const QString& name, const QString& layoutKey, const QFont& font,
                                      const QString& style)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(font);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { %1 background: rgb(24,24,24); border: 1px solid rgb(70,70,70); }").arg(style));
    const QPoint at = layout_.position(layoutKey);
    // The width comes from the layout key plus _W, or 300 when that key is absent, so NewXVal_W
    // sizes the X field; the height is the line edit's own size hint.
    field->setGeometry(at.x(), at.y(), layout_.integer(layoutKey + QStringLiteral("_W"), 300),
                       field->sizeHint().height());
    field->installEventFilter(this);
    return field;
}

void MacroValueDialog::normalize(QLineEdit* field)
{
    QString text = field->text();
    switch (kind_) {
    case Kind::Delay:
        text = macro::normalizedDelayText(text);
        break;
    case Kind::Repeat:
        text = macro::normalizedRepeatText(text);
        break;
    case Kind::Move:
        text = macro::normalizedAxisText(text);
        break;
    default:
        // Name and Key text is not rewritten, and their cursor is left where it is.
        return;
    }
    if (text != field->text())
        field->setText(text);
    field->setCursorPosition(int(text.size()));
}

void MacroValueDialog::showEvent(QShowEvent* event)
{
    // A tool window is not always given the keyboard when it appears: it asks for it, so that typing goes
    // into its field at once.
    QWidget::showEvent(event);
    raise();
    activateWindow();
    first_->setFocus(Qt::ActiveWindowFocusReason);
}

bool MacroValueDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Events that closedByEscape reports as handled are consumed before anything else is looked
    // at.
    if (closedByEscape(event))
        return true;
    if (event->type() != QEvent::KeyPress || (watched != first_ && watched != second_))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (kind_ == Kind::Key) {
        // Every key press is consumed here, so nothing is typed into the read-only field; a key
        // that maps to IgnoredVirtualKey leaves both the field and the usage unchanged.
        const int virtualKey = virtualKeyOfX11Keycode(key->nativeScanCode());
        const CaptureKey& captured = captureKey(virtualKey);
        if (virtualKey != IgnoredVirtualKey) {
            first_->setText(captured.name);
            keyUsage_ = hexByte(captured.usage);
        }
        return true;
    }
    // Name takes every key, and in every kind, keys with no text (such as arrows) and Backspace
    // pass through to the field.
    if (kind_ == Kind::Name || key->text().isEmpty() || key->key() == Qt::Key_Backspace)
        return false;
    const QChar c = key->text().front();
    const bool accepted = kind_ == Kind::Move ? macro::acceptsAxisCharacter(c) : macro::acceptsDigit(c);
    // Returning true drops the key: a printable character the kind's check refuses is dropped,
    // while accepted or non-printable characters reach the field.
    return !accepted && c.isPrint(); // swallowed
}

} // namespace vkm
