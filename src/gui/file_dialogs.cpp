/*
 * Sends file questions either to a test answerer held in a function-local static or to
 * QFileDialog, which opens in startFolder(). Each non-empty answer stores its folder in
 * lastFolder. startFolder prefers that folder while it still exists, then the documents folder,
 * then home. askToSave also reports the chosen filter: the real dialog fills it in directly, while
 * an answered question takes setChosenSaveFilter's value or derives the filter from the name's
 * suffix.
 */
#include "gui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace vkm::fileDialogs {

namespace {
std::function<QString(Purpose, const QString&)>& answerer()
{
    static std::function<QString(Purpose, const QString&)> current;
    return current;
}
QString& lastFolder()
{
    static QString folder;
    return folder;
}
QString& chosenSaveFilter()
{
    static QString filter;
    return filter;
}

// The filter an answered name stands for: the one whose pattern its suffix matches, else the first.
QString filterOfName(const QString& path, const QStringList& filters)
{
    for (const QString& filter : filters) {
        // For "LoadFile (*.bin)", star points at "(*", mid(star + 2) is ".bin)" and chopped drops
        // the ")". A filter without "(*" gives star -1 and fails the check below.
        const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
        const QString suffix = filter.mid(star + 2).chopped(1); // "(*.bin)" -> ".bin"
        if (star >= 0 && path.endsWith(suffix, Qt::CaseInsensitive))
            return filter;
    }
    // With no match, or an empty list, value(0) gives the first filter or an empty string.
    return filters.value(0);
}
} // namespace

void setAnswerer(std::function<QString(Purpose purpose, const QString& filter)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

void setChosenSaveFilter(const QString& filter)
{
    chosenSaveFilter() = filter;
}

QString startFolder()
{
    // A folder that does not exist would be taken by the dialog as the file's name ("Documents").
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ask(QWidget* parent, Purpose purpose, const QString& filter)
{
    QString chosen;
    if (answerer())
        chosen = answerer()(purpose, filter);
    else if (purpose == Purpose::Open)
        chosen = QFileDialog::getOpenFileName(parent, QString(), startFolder(), filter);
    else
        chosen = QFileDialog::getSaveFileName(parent, QString(), startFolder(), filter);
    // A cancel leaves lastFolder unchanged.
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

SaveChoice askToSave(QWidget* parent, const QString& filters)
{
    SaveChoice choice;
    if (answerer()) {
        choice.path = answerer()(Purpose::Save, filters);
        // Splits on ";;", the same separator QFileDialog uses between filters.
        choice.filter = chosenSaveFilter().isEmpty() ? filterOfName(choice.path, filters.split(QStringLiteral(";;")))
                                                     : chosenSaveFilter();
    } else {
        // QFileDialog writes the filter the user picked into choice.filter.
        choice.path = QFileDialog::getSaveFileName(parent, QString(), startFolder(), filters, &choice.filter);
    }
    if (!choice.path.isEmpty())
        lastFolder() = QFileInfo(choice.path).absolutePath();
    return choice;
}

} // namespace vkm::fileDialogs
