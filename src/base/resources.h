#pragma once

#include <QByteArray>
#include <QString>

namespace vkm {

// The program's named resources, looked up by base name without regard to case.
// Returns the resource path (":/..."), or an empty string when no resource has that name.
QString findResource(const QString& name);

// The bytes of a named resource; empty when it does not exist.
QByteArray loadResource(const QString& name);

} // namespace vkm
