#pragma once

#include "gui/image_pair.h"
#include "macros/macro_recorder.h"

#include <QList>
#include <QObject>
#include <array>
#include <functional>

class QLineEdit;

namespace vkm {

class WindowLayout;

// The delay options of a recording: recorded, fixed and no delay as three picture pairs, one chosen, and
// the fixed delay's field, read-only and grey unless the fixed delay is chosen.
class DelayChoice : public QObject {
public:
    // The options' pictures are named `imagePrefix` + name, their click areas "IB_" + name, for the names
    // of the recorded, fixed and no-delay options; the field is `fieldName` and starts at 50.
    DelayChoice(QWidget* parent, const QString& imagePrefix, const std::array<const char*, 3>& names,
                const QString& fieldName);

    QLineEdit* field() const { return field_; }
    // `widget` (a unit caption) greys together with the field.
    void greyWithField(QWidget* widget) { greyedWithField_.append(widget); }

    // Places the options one under the other from `first`, `step` apart, with their captions.
    void placeOptions(QPoint first, int step, const WindowLayout& layout, char group, const QString& fontName,
                      const std::function<QString(const QString&)>& text) const;

    void choose(macro::DelayMode mode);
    macro::DelayMode mode() const { return mode_; }
    macro::DelayOptions options() const;
    // The field takes any delay, whatever option is chosen (a delay insert has no options).
    void freeField();
    void setOptionsVisible(bool visible) const;
    void setOptionsEnabled(bool enabled) const;

private:
    void greyField(bool grey);

    std::array<ImagePair, 3> options_;
    QLineEdit* field_ = nullptr;
    QList<QWidget*> greyedWithField_;
    macro::DelayMode mode_ = macro::DelayMode::Recorded;
};

} // namespace vkm
