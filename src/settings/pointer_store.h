#pragma once

#include "base/result.h"
#include "settings/pointer_settings.h"

#include <optional>

namespace vkm {

// The pointer values kept as strings under their names in the user's config folder (pointer.ini), so they
// survive the run and can be changed outside the program.
class PointerStore {
public:
    // `path` empty: pointer.ini in the application's config folder.
    explicit PointerStore(QString path = {});

    const QString& path() const { return path_; }
    // The stored values, or nothing when no store exists yet (the settings then keep what they hold).
    std::optional<PointerValues> read() const;
    // A failure naming the file and the system's reason when the file cannot be written.
    Result<> write(const PointerValues& values) const;

private:
    QString path_;
};

} // namespace vkm
