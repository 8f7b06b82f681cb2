#pragma once

#include "gui/bar_buttons.h"
#include "gui/image_pair.h"

#include <QObject>
#include <array>

namespace vkm {

class WindowLayout;
class LanguageTable;

// One copy of the button bar (`Btn_<stem>_<copy>` over `Img_<stem>_<copy>`) on one of the five ordinary
// pages, or only its window buttons (close and minimise) on a page that has no bar. It places and captions
// its buttons and reports which one was clicked; what a click means is the host's business.
class ButtonBar : public QObject {
    Q_OBJECT
public:
    enum class Buttons { All, WindowOnly };

    ButtonBar(QWidget* page, int copy, Buttons buttons = Buttons::All);

    int copy() const { return copy_; }
    void applyLayoutAndLanguage(const WindowLayout& layout, const LanguageTable& table);
    void setPicture(const QString& stem, const QString& picture) const;
    // The caption label of `stem`, or null for a stem the bar does not have.
    CaptionLabel* caption(const QString& stem) const;

signals:
    void clicked(const QString& stem);

private:
    int copy_;
    std::array<ImagePair, BarButtons.size()> pairs_{}; // empty for the buttons this bar does not have
};

} // namespace vkm
