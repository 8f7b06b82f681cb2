#pragma once

#include "fire/fire_confirm.h"
#include "gui/pages/page_context.h"
#include "image/write_result.h"
#include "shell/page_navigation.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace vkm {

class PictureLabel;

// Where the fire page was opened from: the button whose key menu led here (profile 0..2, button 0..11, or
// -1 when the page was opened without a button), and the page group to go back to.
struct FireOpening {
    int profile = GameModeProfile;
    int button = -1;
    PageGroup returnGroup = PageGroup::Keys;
};

// One page group of the window (gbPage1..gbPage7): its background, its picture, the overlay that swallows
// clicks while the pages are blocked, and the page's own controls. A page applies its own layout and
// language, refreshes itself from the editor state whenever the sections it shows change, and tells the host
// what it wants through signals.
class Page : public QWidget {
    Q_OBJECT
public:
    Page(PageGroup group, PageFrame& frame, QWidget* parent);

    PageGroup group() const { return group_; }

    // The background and picture of the set in force, then the page's own controls.
    void applyLayoutAndLanguage();
    // Shows the page's picture in the set in force (also after a hover changed it).
    void showPicture();
    // Shows or hides the page. Only the page shown holds its picture decoded; a hidden page lets go of it.
    void setShown(bool shown);
    // The overlay over the whole page (the five ordinary pages have one).
    void setBlocked(bool blocked);
    bool blocked() const;

    // The controls from the editor state: when the page is built, and whenever the sections it follows change.
    virtual void refreshFromImage() {}
    // The page was chosen with its page button.
    virtual void pageShown() {}

signals:
    void resultReady(const WriteResult& result);
    // The same with what the status line says when the change was made.
    void resultToTell(const WriteResult& result, const QString& doneText);
    // A whole-image operation for the host to run with the menus closed and the pages blocked; then its result.
    void wholeImageOperationRequested(const WholeImageOperation& operation, const QString& doneText = QString());
    void menusHideRequested();
    // Why a click did nothing, or what it did, for the status line.
    void statusTold(const QString& text);
    // The fire page, opened for `opening`; without a button, for the profile the key page shows.
    void fireMacrosRequested(const FireOpening& opening);
    // The fire page is left for the page it was opened from; `caption` is the button's new name, or empty.
    void fireMacrosLeft(const FireOpening& opening, const QString& caption);
    // A key menu is about to open over the page: the window stops the caption roll first.
    void keyMenuOpening();
    // A page button of the page's own row (the engineering page's copies of the bar's buttons).
    void pageButtonClicked(const QString& stem);

protected:
    virtual void applyOwnLayoutAndLanguage() {}
    // The page refreshes what it shows whenever one of `sections` changes, whatever changed it: this page,
    // another page, a read-back, a whole-image operation or a press on the mouse.
    void refreshOn(ImageChanges sections);
    PageFrame& frame() { return frame_; }
    const PageFrame& frame() const { return frame_; }
    // The pages' one way to write the mouse: `change` runs as one exchange (nothing while another runs) and
    // its result goes to the window. False when nothing ran.
    bool write(const std::function<WriteResult()>& change, const QString& doneText = QString())
    {
        const std::optional<WriteResult> result = runWrite(frame_.exchange, change);
        if (result)
            emit resultToTell(*result, doneText);
        return result.has_value();
    }

private:
    PageGroup group_;
    PageFrame& frame_;
    PictureLabel* background_ = nullptr; // Img_Base_<group>
    PictureLabel* picture_ = nullptr;    // Img_P<group>
    QString pictureName_;                // the picture picture_ holds, empty while it holds none
    QLabel* overlay_ = nullptr;          // Disable_All_<group>
};

} // namespace vkm
