#pragma once

#include "gui/pages/page_table.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace vkm {

class ButtonBar;
class ButtonPage;
class CaptionLabel;
class LanguageTable;

// The window's pages and their button bars: a page is built when it is first needed (with its bar, its layout
// and language, the current image and the blocking in force), one page is shown at a time, and a page whose
// row says so is released when it is left and built anew on the next visit. The host also keeps the bar
// buttons' pictures (for bars built later too), the action of each bar button and whether the pages take
// clicks.
class PageHost : public QObject {
    Q_OBJECT
public:
    // The looks of a chosen and an unchosen page, file or language button.
    static inline const QString ChosenLook = QStringLiteral("SetS_03");
    static inline const QString UnchosenLook = QStringLiteral("SetS_01");

    PageHost(QWidget& window, const PageMaking& making);
    ~PageHost() override;
    // `pageEvents` sees every control of every page built from now on.
    void watchPagesWith(QObject& pageEvents) { pageEvents_ = &pageEvents; }

    // The page of `group`, built if it is not.
    Page* page(PageGroup group);
    ButtonPage* keyPage();
    std::vector<Page*> builtPages() const;
    // Builds, hidden, every page not built yet.
    void buildAll();
    // Shows `group`'s page above the others, which are hidden; a page released when left is let go.
    void show(PageGroup group);
    // The number of the page group shown; 0 before any is.
    int shownGroupNumber() const;

    void applyLayoutAndLanguage(const LanguageTable& table);
    void setBlocked(bool blocked);
    bool blocked() const { return blocked_; }

    void setBarPicture(const QString& stem, const QString& picture);
    void setBarCaption(const QString& stem, const QString& text) const;
    // Every page and file button in its unchosen look, and `stem`'s (if any) in the chosen look.
    void showChosenPageButton(const QString& stem);
    void setBarAction(const QString& stem, std::function<void()> action);
    // What a click on the bar button `stem` does, wherever the click came from.
    void runBarAction(const QString& stem) const;
    // The stem of the bar button whose caption is `widget`; empty when it is none.
    QString barStemOf(const QWidget* widget) const;

signals:
    // A page was just made, before it is laid out: the window connects its signals.
    void pageBuilt(Page* page);

private:
    Page* build(PageGroup group);
    void addBar(Page* page, PageGroup group);
    void release(PageGroup group);
    // Deletes the pages let go of, once no exchange with the mouse and no question runs (see the .cpp).
    void deleteLeftPages();

    QWidget& window_;
    PageMaking making_;
    QObject* pageEvents_ = nullptr;
    std::array<Page*, PageGroupCount> pages_{};     // null until first needed, and again once released
    std::array<ButtonBar*, PageGroupCount> bars_{}; // by page group; null for a page without a bar
    // The picture each bar button shows, for bars built later; stems not listed show their start picture.
    QHash<QString, QString> barPictures_;
    QHash<QString, std::function<void()>> barActions_;
    bool blocked_ = false;
    std::vector<QPointer<Page>> leftPages_; // let go of, not deleted yet
    QTimer leftPagesCheck_;
};

} // namespace vkm
