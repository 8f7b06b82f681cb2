#include "gui/file_dialogs.h"

#include <QFileDialog>

namespace vkm::fileDialogs {

namespace {
std::function<QString(Purpose, const QString&)>& answerer()
{
    static std::function<QString(Purpose, const QString&)> current;
    return current;
}
} // namespace

void setAnswerer(std::function<QString(Purpose purpose, const QString& filter)> newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

QString ask(QWidget* parent, Purpose purpose, const QString& filter)
{
    if (answerer())
        return answerer()(purpose, filter);
    return purpose == Purpose::Open ? QFileDialog::getOpenFileName(parent, QString(), QString(), filter)
                                    : QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

} // namespace vkm::fileDialogs
