#pragma once

#include "gui/image_pair.h"
#include "macros/macro_recorder.h"
#include "macros/script_editing.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;

namespace vkm {

class WindowLayout;
class LayoutSection;
class DelayChoice;

// The insert panel of the macro page: the insert kind, the value it carries (a delay, a move, a repeat
// count) or, for key inserts, its own delay options and Record button, and OK and Cancel. It only collects
// the choice; the page does the insert and the recording.
class MacroInsertPanel : public QWidget {
    Q_OBJECT
public:
    explicit MacroInsertPanel(QWidget* parent);

    void applyLayoutAndLanguage(const WindowLayout& layout, const LayoutSection& section, const QString& fontName,
                                const std::function<QString(const QString&)>& text);

    // Shows the panel with the first kind chosen.
    void open();

    macro::InsertKind kind() const;
    macro::InsertValue value() const;
    macro::DelayOptions delayOptions() const;

    // While insert recording runs, only its Record button (now "Stop") stays usable.
    void setRecording(bool recording);

signals:
    void recordClicked();
    void okClicked();
    void cancelClicked();

private:
    void showKind(int index);
    QLabel* addLabel(const char* name);
    QLineEdit* addField(const char* name, QString (*normalized)(const QString&), const QString& start);

    QLabel* background_ = nullptr;  // Img_InsertBase
    QComboBox* kinds_ = nullptr;    // CB_Insert
    QLabel* delayTitle_ = nullptr;  // lbl_Delay
    DelayChoice* delays_ = nullptr; // the key insert's delay options and Edt_InsertDelay
    QLabel* unit_ = nullptr;        // lbl_s_A
    QLabel* xTitle_ = nullptr;      // lbl_XAxisValue
    QLineEdit* x_ = nullptr;        // edt_XAxisValue
    QLabel* yTitle_ = nullptr;      // lbl_YAxisValue
    QLineEdit* y_ = nullptr;        // edt_YAxisValue
    QLabel* repeatTitle_ = nullptr; // lbl_Repeat
    QLineEdit* repeat_ = nullptr;   // edt_Repeat
    ImagePair record_;
    ImagePair ok_;
    ImagePair cancel_;
    bool recording_ = false;
    std::function<QString(const QString&)> text_;
};

} // namespace vkm
