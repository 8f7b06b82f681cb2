#include "gui/freed_memory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <malloc.h>

namespace vkm {

namespace {
constexpr int SettleMs = 1000; // what a change frees is freed by then, and going through the heap costs a little
} // namespace

void returnFreedMemorySoon()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(SettleMs);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start();
}

} // namespace vkm
