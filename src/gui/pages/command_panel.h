#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QPoint;
class QWidget;

namespace vkm {

class CaptionLabel;
struct MacroPanelLook;
struct PageFrame;

// A list's context panel on the macro page: a hidden panel of commands, each a caption label with its
// language key and what a click on it runs.
class CommandPanel {
public:
    struct Command {
        const char* name;    // the caption label's object name
        const char* textKey; // its text
        std::function<void()> run;
    };

    CommandPanel(QWidget* parent, const QString& name, const std::vector<Command>& commands);

    CaptionLabel* button(const char* name) const;
    // The panel's colours, font and texts; it takes the size its commands need.
    void applyLook(const MacroPanelLook& look, const PageFrame& frame);
    void showAt(const QPoint& globalPosition);
    void hide();

private:
    QFrame* panel_;
    std::vector<std::pair<CaptionLabel*, QString>> captions_; // each button with its language key
};

} // namespace vkm
