#pragma once

#include "fire/fire_script.h"
#include "gui/image_pair.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;

namespace vkm {

class LayoutSection;
class WindowLayout;

// The fire recording editor's insert panel (Gb_InsertFire): the kind of line to insert, the field of its
// value, OK and Cancel.
class FireInsertPanel : public QWidget {
    Q_OBJECT
public:
    explicit FireInsertPanel(QWidget* parent);

    void applyLayoutAndLanguage(const WindowLayout& layout, const LayoutSection& section, const QString& fontName,
                                const std::function<QString(const QString&)>& text);
    // Shows the panel with its first kind chosen.
    void open();
    FireInsertKind kind() const;
    FireInsertValue value() const;

signals:
    void okClicked();
    void cancelClicked();

private:
    void showKind(int index);

    QComboBox* kinds_ = nullptr;  // CB_InsertFire
    QLineEdit* delay_ = nullptr;  // Edt_InsertFireDelay
    QLineEdit* x_ = nullptr;      // edt_FireXAxisValue
    QLineEdit* y_ = nullptr;      // edt_FireYAxisValue
    QLineEdit* repeat_ = nullptr; // edt_FireRepeat
    QList<QWidget*> delayControls_, moveControls_, repeatControls_;
    ImagePair ok_;
    ImagePair cancel_;
};

} // namespace vkm
