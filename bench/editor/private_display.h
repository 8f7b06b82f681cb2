#pragma once

#include "spawned_program.h"

#include <memory>
#include <string>

namespace bench {

// An Xvfb of the bench's own (1280x1024, 24 bits, no window manager, no TCP), on a display number the server
// picks itself; stopped when this goes out of scope.
class PrivateDisplay {
public:
    PrivateDisplay();
    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<SpawnedProgram> server_;
    std::string name_;
};

} // namespace bench
