/*
 * Shows the Form2 dialog, where a key combination is built from a pressed key and four modifier
 * boxes. The read-only field catches every key press through eventFilter and passes the virtual
 * key and the held Ctrl, Shift and Alt to key_. The field then shows key_'s text. Each box toggles
 * one modifier on key_ the same way. Confirm emits key_'s text and confirm code, then closes.
 * Cancel clears key_ and the boxes without emitting anything.
 */
#include "gui/assembly_key_dialog.h"

#include "base/language_table.h"
#include "gui/skin.h"
#include "platform/virtual_keys.h"
#include "shell/layout_ini.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vkm {

namespace {

// The orange rule under the Msg picture's title band; the title keeps this far above it.
const int TitleRuleY = 260;
const int TitleRuleGap = 4;
// These three tables are indexed in AssemblyModifier order, so box i toggles modifier i.
const char* const BoxNames[AssemblyModifierCount] = {"CB_Ctrl", "CB_Shift", "CB_Alt", "CB_Win"};
const char* const BoxTexts[AssemblyModifierCount] = {"Ctrl", "Shift", "Alt", "Win"};
const char* const BoxKeys[AssemblyModifierCount] = {"MK_C", "MK_S", "MK_A", "MK_W"};

} // namespace

AssemblyKeyDialog::AssemblyKeyDialog(QWidget* mainWindow, const LanguageTable& table, const LayoutSection& layout)
    : SkinnedDialog(mainWindow, QStringLiteral("Form2"), table)
{
    const int size = layout.integer(QStringLiteral("Size_K"), 10);
    const RgbColor textRgb = layout.color(QStringLiteral("Color_K"), {255, 255, 255});
    const QString textColour = colourStyle(textRgb);

    auto* title = new QLabel(table.text(QStringLiteral("Str500")), this);
    title->setObjectName(QStringLiteral("lbl_AssemblyTitle"));
    title->setFont(font(size + 5));
    setTextColour(title, textRgb);
    title->adjustSize();
    const QPoint titleAt = layout.position(QStringLiteral("AKT"));
    // The title keeps its layout y unless it would touch the rule: a 20-pixel title sits no lower
    // than y = 260 - 4 - 20 = 236.
    title->move(titleAt.x(), std::min(titleAt.y(), TitleRuleY - TitleRuleGap - title->height()));

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("Edt_Assembly"));
    field_->setReadOnly(true);
    field_->setAlignment(Qt::AlignCenter);
    field_->setFont(font(size + 3));
    const RgbColor fieldColour = layout.color(QStringLiteral("Color_K_AK"), {255, 255, 255});
    field_->setStyleSheet(QStringLiteral("QLineEdit { %1 background: rgb(24,24,24); border: 1px solid rgb(70,70,70); }")
                              .arg(colourStyle(fieldColour)));
    const QPoint fieldAt = layout.position(QStringLiteral("AKC"));
    field_->setGeometry(fieldAt.x(), fieldAt.y(), layout.integer(QStringLiteral("AKC_W"), 300),
                        field_->sizeHint().height());
    // The filter lets key presses reach eventFilter before the line edit handles them.
    field_->installEventFilter(this);

    for (int i = 0; i < AssemblyModifierCount; ++i) {
        auto* box = new QCheckBox(QLatin1String(BoxTexts[i]), this);
        box->setObjectName(QLatin1String(BoxNames[i]));
        box->setFont(font(size));
        // A ticked box fills with the text colour: the style's own tick is barely visible on the dark skin.
        box->setStyleSheet(QStringLiteral("QCheckBox { %1 } QCheckBox::indicator { width: 11px; height: 11px;"
                                          " border: 1px solid %2; background: rgb(24,24,24); }"
                                          " QCheckBox::indicator:checked { background: %2; }")
                               .arg(textColour, colourName(textRgb)));
        box->adjustSize();
        box->move(layout.position(QLatin1String(BoxKeys[i])));
        // Boxes take no focus, so key presses keep going to the field.
        box->setFocusPolicy(Qt::NoFocus);
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
            // The cast relies on the box order matching AssemblyModifier.
            key_.setModifier(static_cast<AssemblyModifier>(i), checked);
            showKey();
        });
        boxes_[i] = box;
    }

    const ImagePair confirm =
        addButton(QStringLiteral("Confirm"), QStringLiteral("BtnS_01"), table.text(QStringLiteral("Str501")),
                  layout.position(QStringLiteral("AK_Cfm")));
    const ImagePair clear =
        addButton(QStringLiteral("Cancel"), QStringLiteral("BtnS_01"), table.text(QStringLiteral("Str502")),
                  layout.position(QStringLiteral("AK_Clear")));
    addCloseBox(layout.position(QStringLiteral("AK_Close")));
    for (const ImagePair& pair : {confirm, clear}) {
        pair.caption->setFont(font(size + 1));
        setTextColour(pair.caption, textRgb);
    }

    connect(confirm.caption, &CaptionLabel::clicked, this, [this] {
        emit confirmed(key_.text(), key_.confirmCode());
        close();
    });
    connect(clear.caption, &CaptionLabel::clicked, this, [this] {
        key_.clear();
        // QSignalBlocker stops the toggled handlers from firing on an already cleared key_, and
        // showKey then runs once.
        for (QCheckBox* box : boxes_) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        showKey();
    });
    centreOverMainWindow();
    field_->setFocus();
}

void AssemblyKeyDialog::pressKey(int virtualKey, HeldModifiers held)
{
    // The field is refreshed only when key_ reports a change.
    if (key_.pressKey(virtualKey, held))
        showKey();
}

void AssemblyKeyDialog::showKey()
{
    field_->setText(key_.text());
    // The cursor goes to the end so the newest part of the text stays visible.
    field_->setCursorPosition(int(key_.text().size()));
}

bool AssemblyKeyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is checked first, for any watched object, and consumed when closedByEscape reports
    // it.
    if (closedByEscape(event))
        return true;
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        pressKey(
            virtualKeyOfX11Keycode(key->nativeScanCode()),
            {mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::AltModifier)});
        return true; // every key is the field's: none types text or moves the focus
    }
    // Every other event gets the default filtering.
    return QWidget::eventFilter(watched, event);
}

} // namespace vkm
