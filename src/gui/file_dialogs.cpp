#include "gui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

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
} // namespace

void setAnswerer(std::function<QString(Purpose purpose, const QString& filter)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

QString startFolder()
{
    if (!lastFolder().isEmpty())
        return lastFolder();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace vkm::fileDialogs
