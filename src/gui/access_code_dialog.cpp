/*
 * Asks the user for an access code, either through a replaceable answer function or a frameless
 * skinned password dialog. setAnswerer stores the function in a function-local static. While that
 * static holds a callable, ask returns its answer and builds no dialog. Otherwise ask runs the
 * dialog modally and returns the typed text only when the dialog is accepted.
 */
#include "gui/access_code_dialog.h"

#include "base/language_table.h"
#include "gui/image_pair.h"
#include "gui/skin.h"
#include "gui/skinned_dialog.h"
#include "shell/layout_ini.h"

#include <QDialog>
#include <QLineEdit>

namespace vkm::accessCode {

namespace {
// A function-local static, shared by setAnswerer and ask, that exists from its first use.
std::function<std::optional<QString>()>& answerer()
{
    static std::function<std::optional<QString>()> current;
    return current;
}

// The password dialog in the look of the macro name dialog: the caption in the title strip, the field,
// Confirm and Cancel, and the close box; Enter confirms, Esc cancels.
class PasswordDialog : public QDialog {
public:
    // Positions, sizes and colours come from layout keys with defaults. Fonts scale from Size_L:
    // the title is +5, the field +3 and the buttons +1.
    PasswordDialog(QWidget* parent, const LanguageTable& table, const LayoutSection& layout)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("FormPassword"));
        showMessageSkin(this);
        QFont font(table.text(QStringLiteral("FontName")));
        const int size = layout.integer(QStringLiteral("Size_L"), 12);
        const RgbColor textColour = layout.color(QStringLiteral("Color_L"), {255, 255, 255});

        auto* title = new QLabel(table.text(QStringLiteral("Str962")), this);
        title->setObjectName(QStringLiteral("lbl_Title"));
        font.setPointSize(size + 5);
        title->setFont(font);
        setTextColour(title, textColour);
        title->adjustSize();
        // Only the MNT x is used; placeInMessageTitleStrip decides the title's height in the
        // strip.
        placeInMessageTitleStrip(title, layout.position(QStringLiteral("MNT")).x());

        field_ = new QLineEdit(this);
        field_->setObjectName(QStringLiteral("Edt_Password"));
        // Password echo mode hides the typed characters.
        field_->setEchoMode(QLineEdit::Password);
        field_->setAlignment(Qt::AlignCenter);
        font.setPointSize(size + 3);
        field_->setFont(font);
        field_->setStyleSheet(QStringLiteral("QLineEdit { %1 background: rgb(24,24,24); border: 1px solid "
                                             "rgb(70,70,70); }")
                                  .arg(colourStyle(layout.color(QStringLiteral("Color_L_MN"), {255, 255, 255}))));
        const QPoint at = layout.position(QStringLiteral("MNC"));
        // The height follows the field's size hint, which reflects the font set above.
        field_->setGeometry(at.x(), at.y(), layout.integer(QStringLiteral("MNC_W"), 300), field_->sizeHint().height());
        // Enter in the field accepts, the same as Confirm.
        connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);

        font.setPointSize(size + 1);
        const ImagePair confirm =
            addSkinnedButton(this, QStringLiteral("Confirm"), QStringLiteral("BtnS_01"),
                             table.text(QStringLiteral("Str620")), layout.position(QStringLiteral("MN_Cfm")));
        const ImagePair cancel =
            addSkinnedButton(this, QStringLiteral("Cancel"), QStringLiteral("BtnS_01"),
                             table.text(QStringLiteral("Str621")), layout.position(QStringLiteral("MN_Clear")));
        // The close box has no caption text and rejects like Cancel.
        const ImagePair close = addSkinnedButton(this, QStringLiteral("Close"), QStringLiteral("ExitS_01"), QString(),
                                                 layout.position(QStringLiteral("MN_Close")));
        for (const ImagePair& pair : {confirm, cancel}) {
            pair.caption->setFont(font);
            setTextColour(pair.caption, textColour);
            pair.caption->setAlignment(Qt::AlignCenter);
        }
        connect(confirm.caption, &CaptionLabel::clicked, this, &QDialog::accept);
        connect(cancel.caption, &CaptionLabel::clicked, this, &QDialog::reject);
        connect(close.caption, &CaptionLabel::clicked, this, &QDialog::reject);

        // The dialog is centred only when a parent is given.
        if (parent)
            centreOver(*this, *parent->window());
        field_->setFocus();
    }

    // Read after exec returns; the field's text is still there.
    QString code() const { return field_->text(); }

private:
    QLineEdit* field_ = nullptr;
};
} // namespace

void setAnswerer(std::function<std::optional<QString>()> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

std::optional<QString> ask(QWidget* parent, const LanguageTable& table, const LayoutSection& layout)
{
    // With an answerer set, no widget is created.
    if (answerer())
        return answerer()();
    PasswordDialog dialog(parent, table, layout);
    // Any close but accept gives nothing; an accepted empty field returns an empty string, not
    // nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.code();
}

} // namespace vkm::accessCode
