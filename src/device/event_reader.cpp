/*
 * Reads the mouse's input reports on a thread of its own and turns them into status refreshes
 * queued to the main thread. start launches run, which sleeps on wake_ or reads one report through
 * the link until stop raises wake_ and joins the thread. handleReport keeps pending DPI and
 * profile flags between reports and acts on them only at the settle report.
 */
#include "device/event_reader.h"

#include <QMetaObject>
#include <array>

namespace vkm {

namespace {
constexpr std::size_t LongestInputReport = 64; // full-speed USB: no input report is longer
constexpr std::uint8_t DpiKinds[3] = {0x01, 0x02, 0x04};
constexpr std::uint8_t ProfileChange = 0x08;
constexpr std::uint8_t Settled = 0x00;
} // namespace

EventReader::EventReader(HidLink& link, const Timing& timing, QObject* mainThread, Refreshes refreshes,
                         const std::atomic<bool>& statusRefresh)
    : link_(link), timing_(timing), mainThread_(mainThread), refreshes_(std::move(refreshes)),
      statusRefresh_(statusRefresh)
{
    // The link calls this whenever it opens or forgets the event handle, so a thread sleeping for
    // lack of a handle looks again.
    link_.setEventHandleWatcher([this] { wake_.raise(); });
}

EventReader::~EventReader()
{
    stop();
    link_.setEventHandleWatcher({});
}

void EventReader::start()
{
    if (thread_.joinable())
        return;
    // Cleared before the thread starts, or a previous stop would end the new thread at its first
    // look.
    stopping_ = false;
    wakeUps_ = 0;
    thread_ = std::thread([this] { run(); });
}

void EventReader::stop()
{
    stopping_ = true;
    wake_.raise();
    if (thread_.joinable())
        thread_.join();
}

void EventReader::run()
{
    std::array<std::uint8_t, LongestInputReport> report{};
    for (;;) {
        // Cleared before looking, so a change made after the look (a stop too) still ends the wait below.
        wake_.clear();
        if (stopping_)
            break;
        // While a refresh reads the mouse, or there is nothing to read, only a wake() or a handle
        // change ends this sleep.
        if (statusRefresh_ || !link_.hasEventHandle()) {
            wake_.wait();
        } else {
            report.fill(0);
            const int count = link_.readEventReport(report, wake_);
            if (count > 0)
                handleReport(report);
            else if (count < 0)
                wake_.wait(); // the device is gone: nothing to read until the handle changes
        }
        ++wakeUps_;
    }
}

void EventReader::handOver(const std::function<void()>& refresh)
{
    // The sleep runs on the reader thread, so nothing is read meanwhile: with kinds 0x01 and 0x04
    // plus a profile change pending, a settle report costs three statusDelay sleeps and queues the
    // DPI refresh twice, then the profile refresh.
    std::this_thread::sleep_for(timing_.statusDelay);
    if (mainThread_ && refresh)
        QMetaObject::invokeMethod(mainThread_, refresh, Qt::QueuedConnection);
}

void EventReader::handleReport(std::span<const std::uint8_t> report)
{
    // Reports shorter than four bytes or with another report id are ignored and leave the pending
    // flags untouched.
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
    // Checked before the profile flag, so every DPI refresh is queued ahead of the profile
    // refresh.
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
