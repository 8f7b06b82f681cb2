#include "device/event_reader.h"

#include <QMetaObject>
#include <array>

namespace vkm {

namespace {
constexpr int ReadTimeoutMs = 100;                      // how often a waiting read looks at the stop request
constexpr std::chrono::milliseconds IdleWait{100};      // while nothing can be read
constexpr std::chrono::milliseconds FailedReadWait{10}; // a vanished device fails reads at once: don't spin
constexpr std::size_t LongestInputReport = 64;          // full-speed USB: no input report is longer
constexpr std::uint8_t DpiKinds[3] = {0x01, 0x02, 0x04};
constexpr std::uint8_t ProfileChange = 0x08;
constexpr std::uint8_t Settled = 0x00;
} // namespace

EventReader::EventReader(HidLink& link, const Timing& timing, QObject* mainThread, Refreshes refreshes,
                         const std::atomic<bool>& statusRefresh)
    : link_(link), timing_(timing), mainThread_(mainThread), refreshes_(std::move(refreshes)),
      statusRefresh_(statusRefresh)
{
}

EventReader::~EventReader()
{
    stop();
}

void EventReader::start()
{
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

void EventReader::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void EventReader::run()
{
    std::array<std::uint8_t, LongestInputReport> report{};
    while (!stopping_) {
        if (statusRefresh_ || !link_.hasEventHandle()) {
            std::this_thread::sleep_for(IdleWait);
            continue;
        }
        report.fill(0);
        if (link_.readEventReport(report, ReadTimeoutMs))
            handleReport(report);
        else
            std::this_thread::sleep_for(FailedReadWait);
    }
}

void EventReader::handOver(const std::function<void()>& refresh)
{
    std::this_thread::sleep_for(timing_.statusDelay);
    if (mainThread_ && refresh)
        QMetaObject::invokeMethod(mainThread_, refresh, Qt::QueuedConnection);
}

void EventReader::handleReport(std::span<const std::uint8_t> report)
{
    if (report.size() < 4 || report[0] != report_id::Event)
        return;
    const std::uint8_t event = report[3];
    for (int kind = 0; kind < 3; ++kind)
        if (event == DpiKinds[kind])
            dpiPending_[kind] = true;
    if (event == ProfileChange)
        profilePending_ = true;
    if (event != Settled)
        return;
    for (bool& pending : dpiPending_) {
        if (pending) {
            handOver(refreshes_.currentDpi);
            pending = false;
        }
    }
    if (profilePending_) {
        handOver(refreshes_.currentProfile);
        profilePending_ = false;
    }
}

} // namespace vkm
