#include "gui/app_icon.h"

#include "gui/png_pictures.h"

#include <QDirIterator>
#include <QPixmap>

namespace vkm {

QIcon applicationIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addPixmap(QPixmap::fromImage(readPngFile(sizes.next())));
    return icon;
}

} // namespace vkm
