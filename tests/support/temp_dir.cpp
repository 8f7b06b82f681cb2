/*
 * Wraps a QTemporaryDir with helpers that write and read fixture files by name, reporting failures
 * through gtest expectations.
 */
#include "support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vkm::test {

TempDir::TempDir()
{
    EXPECT_TRUE(dir_.isValid());
}

QString TempDir::path(const QString& name) const
{
    return dir_.filePath(name);
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    // The path is returned even when opening failed. read returns an empty array for a missing
    // file.
    return file.fileName();
}

QByteArray TempDir::read(const QString& name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vkm::test
