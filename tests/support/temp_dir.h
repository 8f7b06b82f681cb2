#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vkm::test {

// A scratch folder removed with the test, plus small file helpers for fixtures.
class TempDir {
public:
    TempDir();
    QString path(const QString& name) const;
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace vkm::test
