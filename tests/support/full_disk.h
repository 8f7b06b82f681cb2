#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace vkm::test {

// A small file system of its own (a 64 KB tmpfs mounted in a scratch folder) that a test fills to the last
// byte, so the program's writes meet a real "No space left on device". Mounting needs root or a user and
// mount namespace (unshare -Urm); where neither is given, available() is false and unavailableReason() says
// why, for GTEST_SKIP.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& unavailableReason() const { return reason_; }
    QString path(const QString& name) const;
    // Takes all the room that is left; returns false when the disk could not be filled.
    bool fill();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string reason_;
};

} // namespace vkm::test
