#pragma once

#include "base/result.h"

#include <QString>
#include <array>
#include <bitset>
#include <cstdint>

namespace vkm {

// The file that keeps an emulated mouse's stored image between runs, shared by every process that emulates
// the same mouse. A save replaces the file atomically, so it holds the old image or the new one, never a
// mix or nothing. An exclusive lock on the hidden ".<name>.lock" beside it (the file itself is replaced at
// each save, so a lock on it would not last) serialises the processes:
// - WholeRun (one command): held from the read at attach to the end, so a second command waits for the
//   first and starts from its result;
// - EachSave (the editor, which holds the mouse for hours): held for the read at attach and around each
//   save only; before writing, a save takes in what other processes saved meanwhile for every byte this
//   mouse has not written since its last save, as a real mouse would hold both writes.
class EmulatedStateFile {
public:
    using Image = std::array<std::uint8_t, 2048>;
    using WrittenBytes = std::bitset<2048>;
    enum class Locking { WholeRun, EachSave };

    EmulatedStateFile(QString path, Locking locking);
    ~EmulatedStateFile();
    EmulatedStateFile(const EmulatedStateFile&) = delete;
    EmulatedStateFile& operator=(const EmulatedStateFile&) = delete;

    // Takes the lock (waiting for another holder) and reads the file into `image`; a missing file is created
    // from `image`. A failure when the file is not an image or cannot be locked, read or written.
    Result<> attach(Image& image);
    // Writes `image`, after taking in others' changes to the bytes not in `written` (EachSave).
    Result<> save(Image& image, const WrittenBytes& written);
    const QString& path() const { return path_; }

private:
    Result<> lock();
    void unlock();
    Result<> write(const Image& image);
    Result<> readOrCreate(Image& image);

    QString path_;
    Locking locking_;
    int lockFd_ = -1;
};

} // namespace vkm
