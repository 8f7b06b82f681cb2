#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace vkm::test {

// Gives this test process a home folder of its own for as long as `home` lives, so the files the program
// keeps there (macro library, settings) are never shared with tests running at the same time.
inline void usePrivateHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace vkm::test
