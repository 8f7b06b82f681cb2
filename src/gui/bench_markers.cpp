#include "gui/bench_markers.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vkm {

namespace {

// Watches every paint of the application until the first one inside the window; the marker follows once that
// paint pass is over, so it stands for a whole frame on the screen.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const QByteArray marker =
                    "painted " + QByteArray::number(window_.width()) + 'x' + QByteArray::number(window_.height());
                printBenchMarker(marker.constData());
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

bool benchMarkersWanted()
{
    return qEnvironmentVariable("VKM_BENCH_MARKERS") == QLatin1String("1");
}

void printBenchMarker(const char* name)
{
    if (!benchMarkersWanted())
        return;
    std::printf("vkm-bench: %s\n", name);
    std::fflush(stdout);
}

void markFirstPaint(QWidget& window)
{
    if (benchMarkersWanted())
        qApp->installEventFilter(new FirstPaintWatcher(window));
}

} // namespace vkm
