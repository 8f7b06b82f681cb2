#include "private_display.h"

#include <poll.h>
#include <vector>

namespace bench {

PrivateDisplay::PrivateDisplay()
{
    // -displayfd 1: the server writes its display number on standard output once it takes clients.
    server_ = std::make_unique<SpawnedProgram>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        std::vector<std::string>{});
    if (server_->pid() == 0)
        return;
    std::vector<std::string> lines;
    pollfd output{server_->outputDescriptor(), POLLIN, 0};
    for (int waited = 0; lines.empty() && waited < 10000; waited += 100) {
        poll(&output, 1, 100);
        if (!server_->readLines(lines))
            break;
    }
    if (!lines.empty() && !lines.front().empty())
        name_ = ":" + lines.front();
}

} // namespace bench
