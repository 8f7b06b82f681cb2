#include "device/connection_monitor.h"

namespace vkm {

namespace {
constexpr int CountingPairs = 5;
constexpr int StablePairsNeeded = 2;
constexpr std::chrono::milliseconds NotificationDelay{100}; // lets a burst of announcements arrive first
} // namespace

ConnectionMonitor::ConnectionMonitor(HidLink& link, MemoryCommands& memory, ExchangeHooks& hooks, const Timing& timing,
                                     MonitorHost& host, QObject* parent)
    : QObject(parent), link_(link), memory_(memory), hooks_(hooks), timing_(timing), host_(host), devTimer_(this)
{
    devTimer_.setObjectName(QStringLiteral("DevTimer"));
    connect(&devTimer_, &QTimer::timeout, this, &ConnectionMonitor::tick);
}

void ConnectionMonitor::setCheckParameters(MemoryType configuredMemoryType, const AcceptedCodes& accepted)
{
    configuredMemoryType_ = configuredMemoryType;
    accepted_ = accepted;
}

void ConnectionMonitor::setNotified(bool notified)
{
    notified_ = notified;
    devTimer_.setSingleShot(notified);
}

void ConnectionMonitor::start()
{
    running_ = true;
    // Told of every change, the monitor looks again only when it has never looked or missed an announcement
    // while it was stopped; otherwise an idle editor has no timer running.
    if (!notified_ || unseenChanges_)
        devTimer_.start(timing_.monitorInterval);
    unseenChanges_ = false;
}

void ConnectionMonitor::stop()
{
    running_ = false;
    devTimer_.stop();
}

void ConnectionMonitor::devicesChanged()
{
    emit devicesAnnounced();
    if (running_)
        devTimer_.start(NotificationDelay);
    else
        unseenChanges_ = true;
}

void ConnectionMonitor::scheduleRetry()
{
    if (notified_ && running_)
        devTimer_.start(timing_.monitorInterval);
}

bool ConnectionMonitor::probe()
{
    if (!link_.sendCommand({command::DeviceInfo}))
        return false;
    link_.fetchReply();
    return true;
}

bool ConnectionMonitor::searchTable(bool lostOnEveryFailure)
{
    for (const DeviceId& entry : table_) {
        if (entry.empty()) {
            if (!lostOnEveryFailure)
                host_.deviceLost(); // a re-search ends in the lost handling once the table runs out
            continue;
        }
        std::uint32_t version = 0;
        if (link_.findDevice(entry.vendorId, entry.productId, version)) {
            host_.deviceChecked(checkDeviceInfo(memory_, configuredMemoryType_, accepted_));
            return true;
        }
        if (lostOnEveryFailure)
            host_.deviceLost();
    }
    return false;
}

void ConnectionMonitor::tick()
{
    check(Settle::Wait);
}

void ConnectionMonitor::checkAtStart()
{
    check(Settle::Skip);
}

void ConnectionMonitor::check(Settle settle)
{
    if (busy_) {
        // The message loop ran during this look (a read-back, the message about a lost mouse): what made it
        // tick is looked at afterwards, since an announced change brings no further tick of its own (a mouse
        // plugged back while the message about losing it is open would be missed).
        lookAgain_ = true;
        return;
    }
    busy_ = true;
    lookAgain_ = false;
    countAndAct(settle);
    busy_ = false;
    if (!lookAgain_ || !notified_) // counting on a timer, the monitor ticks again anyway
        return;
    if (running_)
        devTimer_.start(NotificationDelay);
    else
        unseenChanges_ = true;
}

void ConnectionMonitor::countAndAct(Settle settle)
{
    int stablePairs = 0;
    int count = 0;
    for (int pair = 0; pair < CountingPairs; ++pair) {
        const int first = link_.countInterfaces();
        const int second = link_.countInterfaces();
        stablePairs += first == second;
        count = first;
    }
    if (count == rememberedCount_) {
        if (!link_.hasCommandHandle())
            host_.stillNoMouse();
        return;
    }
    if (stablePairs < StablePairsNeeded) {
        scheduleRetry(); // still changing: look again later
        return;
    }
    if (count < rememberedCount_) {
        if (probe())
            return; // another device left; the mouse still answers
        host_.deviceLost();
        link_.disconnect();
        rememberedCount_ = count;
        return;
    }
    if (settle == Settle::Wait)
        hooks_.pause(timing_.settleStep * timing_.settleSteps);
    searchTable(true);
    rememberedCount_ = count;
}

void ConnectionMonitor::findMouseAgain()
{
    link_.disconnect();
    searchTable(false);
}

} // namespace vkm
