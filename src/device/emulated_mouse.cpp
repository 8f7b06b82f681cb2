/*
 * Plays the mouse behind the HidBackend interface. enumerate lists one entry per configured
 * interface while the mouse is present, plus any unrelated devices. open hands out Handles tied to
 * the current generation, and each Handle forwards to setFeature, getFeature or readInput under
 * the shared mutex. A command report (0x40) sets the pending state. Data reports (0x41) feed a
 * stored write, and fetches drain a pending read or reply. A restart makes the mouse disappear and
 * schedules its return, which happens on the next enumerate or present call, or from the returner
 * thread while a presence watcher is set.
 */
#include "device/emulated_mouse.h"

#include "device/report_descriptor.h"

#include <algorithm>

namespace vkm {

namespace {

constexpr const char* MousePathPrefix = "emulated:mouse/";
constexpr const char* OtherPathPrefix = "emulated:other/";
constexpr std::uint16_t EmulatedVersion = 0x0100;
constexpr std::size_t CurrentProfileOffset = 164;
constexpr std::size_t CurrentDpiOffset = 166;
constexpr std::size_t DpiLevelCountOffset = 43;

// Vendor-page collection: feature reports 0x40 (commands) and 0x41 (data), input report 0x42 (events).
std::vector<std::uint8_t> descriptorWithFeatureBytes(int featureBytes)
{
    const auto count = static_cast<std::uint8_t>(featureBytes);
    return {0x06, 0x00,
            0xFF, 0x09,
            0x01, 0xA1,
            0x01, // vendor page, application
            0x85, report_id::Command,
            0x75, 0x08,
            0x95, count,
            0x09, 0x01,
            0xB1, 0x02, // feature 0x40
            0x85, report_id::Data,
            0x75, 0x08,
            0x95, count,
            0x09, 0x01,
            0xB1, 0x02, // feature 0x41
            0x85, report_id::Event,
            0x75, 0x08,
            0x95, 0x07,
            0x09, 0x01,
            0x81, 0x02, // input 0x42
            0xC0};
}

// Returns -1 when the path lacks the prefix or its tail is not a number; stoi throws in that case
// and the throw is caught. stoi also stops at the first non-digit, so "emulated:mouse/2x" yields
// 2.
int parseIndex(const std::string& path, const char* prefix)
{
    const std::string p(prefix);
    if (path.rfind(p, 0) != 0)
        return -1;
    try {
        return std::stoi(path.substr(p.size()));
    } catch (...) {
        return -1;
    }
}

} // namespace

// A handle remembers the interface and the mouse's generation it was opened on: after an unplug or a
// restart the old handles fail, as they do on a real system.
class EmulatedMouse::Handle : public HidDevice {
public:
    // Unrelated devices get index -1 and generation -1. setFeature and getFeature refuse index -1,
    // and readInput never sees generation -1 as reachable, because generation_ starts at 0 and
    // only grows.
    Handle(EmulatedMouse& mouse, int interfaceIndex, int generation)
        : mouse_(mouse), interfaceIndex_(interfaceIndex), generation_(generation)
    {
    }
    bool setFeature(std::span<const std::uint8_t> report) override
    {
        return mouse_.setFeature(interfaceIndex_, generation_, report);
    }
    int getFeature(std::span<std::uint8_t> report) override
    {
        return mouse_.getFeature(interfaceIndex_, generation_, report);
    }
    int readInput(std::span<std::uint8_t> report, int timeoutMs) override
    {
        return mouse_.readInput(generation_, report, timeoutMs);
    }
    // Every handle shares one WakeSignal, so a single queued report makes all open handles
    // readable.
    int inputDescriptor() const override { return mouse_.inputWaiting_.descriptor(); }

private:
    EmulatedMouse& mouse_;
    int interfaceIndex_;
    int generation_;
};

// The chip memory has 0x10000 bytes, so any 16-bit address indexes it without a bounds check. The
// live configuration is the first 256 stored bytes.
EmulatedMouse::EmulatedMouse(const StoredImage& storedImage) : stored_(storedImage), chip_(0x10000, 0x00)
{
    std::copy_n(stored_.begin(), live_.size(), live_.begin());
}

EmulatedMouse::~EmulatedMouse()
{
    {
        std::lock_guard lock(mutex_);
        keepInterruptedWrite();
        stopping_ = true;
        returnDue_.notify_all();
    }
    if (returner_.joinable())
        returner_.join();
}

void EmulatedMouse::setPresenceWatcher(std::function<void(bool present)> watcher)
{
    std::lock_guard lock(mutex_);
    presenceWatcher_ = std::move(watcher);
    // The thread starts at most once, on the first non-empty watcher. Clearing the watcher later
    // does not stop it.
    if (presenceWatcher_ && !returner_.joinable())
        returner_ = std::thread([this] { returnWhenDue(); });
}

void EmulatedMouse::returnWhenDue()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!returnsAt_) {
            // With no return scheduled, the thread sleeps until a restart sets returnsAt_ or the
            // destructor sets stopping_.
            returnDue_.wait(lock, [this] { return stopping_ || returnsAt_; });
            continue;
        }
        const auto due = *returnsAt_;
        // The predicate turns true when the deadline is cancelled or replaced (by enumerate, plug,
        // unplug or another restart), and the loop then reconsiders. Only a real timeout brings
        // the mouse back. That call, and so the watcher, runs with the mutex held.
        if (!returnDue_.wait_until(lock, due, [this, due] { return stopping_ || returnsAt_ != due; }))
            returnFromRestart();
    }
}

std::vector<HidInterfaceInfo> EmulatedMouse::enumerate()
{
    std::lock_guard lock(mutex_);
    // Without the returner thread, a due return is applied lazily here, so polling code sees the
    // mouse come back.
    if (returnsAt_ && std::chrono::steady_clock::now() >= *returnsAt_)
        returnFromRestart();
    std::vector<HidInterfaceInfo> list;
    if (present_) {
        for (std::size_t i = 0; i < interfaces_.size(); ++i) {
            const ReportLengths lengths =
                parseReportDescriptor(descriptorWithFeatureBytes(interfaces_[i].featureReportBytes));
            list.push_back({MousePathPrefix + std::to_string(i), DefaultVendorId, DefaultProductId, EmulatedVersion,
                            lengths.feature, lengths.input});
        }
    }
    // Unrelated devices are listed even while the mouse is absent.
    list.insert(list.end(), unrelated_.begin(), unrelated_.end());
    return list;
}

std::unique_ptr<HidDevice> EmulatedMouse::open(const std::string& path, OpenStatus& status)
{
    std::lock_guard lock(mutex_);
    status = OpenStatus::Failed;
    const int index = parseIndex(path, MousePathPrefix);
    if (index >= 0) {
        // Presence is tested before permission, so an absent mouse gives Failed rather than
        // PermissionDenied.
        if (!present_ || index >= static_cast<int>(interfaces_.size()))
            return nullptr;
        if (permissionDenied_) {
            status = OpenStatus::PermissionDenied;
            return nullptr;
        }
        status = OpenStatus::Opened;
        // The handle captures the current generation; the next disappear makes it unusable.
        return std::make_unique<Handle>(*this, index, generation_);
    }
    // Unrelated devices can be opened but answer nothing.
    if (parseIndex(path, OtherPathPrefix) >= 0) {
        status = OpenStatus::Opened;
        return std::make_unique<Handle>(*this, -1, -1);
    }
    return nullptr;
}

Result<> EmulatedMouse::attachStateFile(const QString& path, EmulatedStateFile::Locking locking)
{
    // The file object is created before taking the lock.
    auto file = std::make_unique<EmulatedStateFile>(path, locking);
    std::lock_guard lock(mutex_);
    StoredImage image = stored_;
    // attach works on a copy, so a failed attach leaves stored_ and the state file as they were.
    if (Result<> attached = file->attach(image); !attached)
        return attached;
    stored_ = image;
    std::copy_n(stored_.begin(), live_.size(), live_.begin());
    stateFile_ = std::move(file);
    unsavedBytes_.reset();
    return {};
}

QString EmulatedMouse::stateFileError()
{
    std::lock_guard lock(mutex_);
    return stateFileError_;
}

void EmulatedMouse::markWritten(std::size_t offset)
{
    // Offsets past the size of the written-bytes set are not recorded.
    if (offset < unsavedBytes_.size())
        unsavedBytes_.set(offset);
}

void EmulatedMouse::persist()
{
    if (!stateFile_)
        return;
    // On failure the marks stay set, so the next save writes those bytes again. The error text is
    // kept for stateFileError.
    if (const Result<> saved = stateFile_->save(stored_, unsavedBytes_))
        unsavedBytes_.reset();
    else
        stateFileError_ = logText(saved.message());
}

bool EmulatedMouse::reachable(int generation) const
{
    return present_ && generation == generation_;
}

void EmulatedMouse::countReport()
{
    // -1 means the fault is off. With vanishAfterReports(2), the first report counts 2→1 and the
    // second 1→0. Because counting comes after handling, that second report still takes effect
    // before the mouse goes.
    if (reportsUntilVanish_ > 0 && --reportsUntilVanish_ == 0)
        disappear();
}

void EmulatedMouse::keepInterruptedWrite()
{
    // The image is saved only if the interrupted write had changed a byte.
    if (pending_ == Pending::writeStored && unsaved_)
        persist();
    unsaved_ = false;
}

void EmulatedMouse::disappear()
{
    keepInterruptedWrite();
    // The watcher hears only the present→absent change, not a repeated disappear.
    if (present_ && presenceWatcher_)
        presenceWatcher_(false);
    present_ = false;
    // Bumping the generation makes every handle opened so far fail from now on.
    ++generation_;
    pending_ = Pending::None;
    // While absent the signal is raised, so blocked readers wake and get -1.
    noteInput();
}

void EmulatedMouse::noteInput()
{
    // The signal is cleared only when nothing is queued and the mouse is present.
    if (inputReports_.empty() && present_)
        inputWaiting_.clear();
    else
        inputWaiting_.raise();
    inputArrived_.notify_all();
}

bool EmulatedMouse::setFeature(int interfaceIndex, int generation, std::span<const std::uint8_t> report)
{
    std::lock_guard lock(mutex_);
    if (interfaceIndex < 0 || !reachable(generation))
        return false;
    FeatureReport bytes{};
    std::copy_n(report.begin(), std::min(report.size(), bytes.size()), bytes.begin());
    // A report of any other length is refused but still logged and still counted toward
    // vanish-after.
    bool accepted = interfaces_[interfaceIndex].acceptsSetFeature && report.size() == FeatureReportLength;
    if (accepted && bytes[0] == report_id::Data)
        accepted = passes(dataReportsUntilRefused_);
    if (logFrames_)
        frames_.push_back({Frame::Kind::SetFeature, interfaceIndex, bytes, accepted});
    if (accepted) {
        if (bytes[0] == report_id::Command)
            runCommand(bytes);
        else if (bytes[0] == report_id::Data)
            storeData(bytes);
    }
    countReport();
    return accepted;
}

bool EmulatedMouse::passes(int& remaining)
{
    // -1 lets every report pass. With refuseFetchesAfter(2) the counter goes 2→1 and 1→0, passing
    // both, then refuses every later one.
    if (remaining < 0)
        return true;
    if (remaining == 0)
        return false;
    --remaining;
    return true;
}

int EmulatedMouse::getFeature(int interfaceIndex, int generation, std::span<std::uint8_t> report)
{
    std::lock_guard lock(mutex_);
    if (interfaceIndex < 0 || !reachable(generation) || report.size() < FeatureReportLength)
        return -1;
    FeatureReport bytes{};
    bytes[0] = report[0];
    // Short-circuiting means the fetch allowance is spent only on a Data-id fetch from an
    // interface that accepts fetches.
    const bool accepted =
        interfaces_[interfaceIndex].acceptsGetFeature && report[0] == report_id::Data && passes(fetchesUntilRefused_);
    int length = -1;
    if (accepted) {
        nextFetch(bytes);
        // The pending data is consumed even for a wrong-length reply. Example: with length 12 and
        // a large enough buffer, 12 bytes are zeroed and 8 are copied, so the last 4 stay 0. With
        // length 5, only 5 are copied.
        length = passes(fetchesUntilWrongLength_) ? FeatureReportLength
                                                  : std::min(wrongReplyLength_, static_cast<int>(report.size()));
        std::fill(report.begin(), report.begin() + length, 0x00);
        std::copy_n(bytes.begin(), std::min(length, FeatureReportLength), report.begin());
    }
    if (logFrames_)
        frames_.push_back({Frame::Kind::GetFeature, interfaceIndex, bytes, accepted});
    countReport();
    return length;
}

int EmulatedMouse::readInput(int generation, std::span<std::uint8_t> report, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    if (!reachable(generation))
        return -1;
    const bool arrived = inputArrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                                [&] { return !inputReports_.empty() || !reachable(generation); });
    if (!reachable(generation))
        return -1;
    if (!arrived)
        return 0;
    const std::vector<std::uint8_t> next = std::move(inputReports_.front());
    inputReports_.pop_front();
    // Called after the pop, so the wake signal clears once the queue is empty.
    noteInput();
    // A report longer than the caller's buffer is cut to fit.
    const std::size_t count = std::min(next.size(), report.size());
    std::copy_n(next.begin(), count, report.begin());
    return static_cast<int>(count);
}

void EmulatedMouse::runCommand(const FeatureReport& report)
{
    const std::uint8_t code = report[1];
    // Address and length are big-endian, taken from bytes 2-3 and 4-5.
    const unsigned address16 = unsigned(report[2]) << 8 | report[3];
    const unsigned length16 = unsigned(report[4]) << 8 | report[5];
    // Any new command ends a stored write in progress; the bytes that had arrived are saved first.
    keepInterruptedWrite();
    pending_ = Pending::None;
    switch (code) {
    case command::writeChipByte:
        chip_[address16] = report[4];
        break;
    case command::readChipByte:
        reply_ = {chip_[address16]};
        pending_ = Pending::Reply;
        break;
    case command::WriteLive:
        if (report[2] == 0x00)
            keepLiveBytes(report[3], std::span(report).subspan(4, std::clamp<unsigned>(report[7], 1, 3)));
        else if (report[2] == 0x01)
            keepLiveBytes(report[3], std::span(report).subspan(4, 4));
        break;
    case command::readLive:
        pending_ = Pending::readLive;
        address_ = report[3];
        // Live reads take their address from byte 3 and their length from byte 5 only, both a
        // single byte.
        remaining_ = report[5];
        break;
    case command::writeStored:
        pending_ = Pending::writeStored;
        address_ = address16;
        remaining_ = length16;
        break;
    case command::readStored:
        pending_ = Pending::readStored;
        address_ = address16;
        remaining_ = length16;
        break;
    case command::DeviceInfo:
        reply_ = deviceInfoReply_;
        pending_ = Pending::Reply;
        break;
    case command::Restart:
        ++restartCount_;
        disappear();
        // When staysAway_ is set, no return is scheduled, so only plug brings the mouse back.
        if (!staysAway_) {
            returnsAt_ = std::chrono::steady_clock::now() + restartDelay_;
            returnDue_.notify_all();
        }
        break;
    default:
        break;
    }
}

// The firmware keeps what is written to its live configuration: the bytes also land in the stored image,
// and every checksummed section they touch gets its checksum recomputed there.
void EmulatedMouse::keepLiveBytes(unsigned offset, std::span<const std::uint8_t> bytes)
{
    struct Section {
        unsigned first;
        unsigned checksum; // offset of the section's last byte
        bool touched = false;
    };
    Section sections[] = {{0, 163}, {164, 191}, {192, 240}, {241, 289}};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The offset wraps within 256: 3 bytes written at 255 land at 255, 0 and 1.
        const unsigned at = (offset + i) & 0xFF;
        live_[at] = stored_[at] = bytes[i];
        markWritten(at);
        for (Section& section : sections)
            section.touched = section.touched || (at >= section.first && at <= section.checksum);
    }
    for (const Section& section : sections) {
        if (!section.touched)
            continue;
        unsigned sum = 0;
        // The checksum covers the section up to, but not including, its last byte. Example: a
        // write at 165 touches section 164..191, so bytes 164..190 are summed and the low byte is
        // XORed with 0x5A into 191.
        for (unsigned at = section.first; at < section.checksum; ++at)
            sum += stored_[at];
        stored_[section.checksum] = static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A);
        markWritten(section.checksum);
    }
    // This save runs whether or not a byte changed. persist returns at once when no state file is
    // attached.
    persist();
}

void EmulatedMouse::storeData(const FeatureReport& report)
{
    if (pending_ != Pending::writeStored)
        return;
    // Each data report carries up to 7 bytes, taken from bytes 1..7. A 10-byte write takes one
    // report of 7 and one of 3.
    const unsigned count = std::min(remaining_, 7u);
    for (unsigned i = 0; i < count; ++i, ++address_) {
        // Addresses past the image are skipped but still counted, and bytes that equal what is
        // stored are neither marked nor saved.
        if (address_ < stored_.size() && stored_[address_] != report[1 + i]) {
            stored_[address_] = report[1 + i];
            markWritten(address_);
            unsaved_ = true;
        }
    }
    remaining_ -= count;
    if (remaining_ == 0) {
        pending_ = Pending::None;
        if (unsaved_)
            persist();
        unsaved_ = false;
    }
}

void EmulatedMouse::nextFetch(FeatureReport& report)
{
    std::fill(report.begin() + 1, report.end(), 0x00);
    // A reply is handed out once; a second fetch gets an all-zero payload.
    if (pending_ == Pending::Reply) {
        std::copy(reply_.begin(), reply_.end(), report.begin() + 1);
        pending_ = Pending::None;
        return;
    }
    if (pending_ != Pending::readStored && pending_ != Pending::readLive)
        return;
    // A 12-byte stored read at 484 takes two fetches: 7 bytes, then 5 followed by zeros. Stored
    // reads past the image return 0xFF.
    const unsigned count = std::min(remaining_, 7u);
    for (unsigned i = 0; i < count; ++i, ++address_) {
        if (pending_ == Pending::readLive)
            report[1 + i] = live_[address_ & 0xFF];
        else
            report[1 + i] = address_ < stored_.size() ? stored_[address_] : 0xFF;
    }
    remaining_ -= count;
    if (remaining_ == 0)
        pending_ = Pending::None;
}

void EmulatedMouse::returnFromRestart()
{
    returnsAt_.reset();
    // The watcher hears only the absent→present change. The generation is not touched here, so
    // handles from before the disappearance stay dead.
    if (!present_ && presenceWatcher_)
        presenceWatcher_(true);
    present_ = true;
    // The live configuration reloads from the stored image, as after a power-up.
    std::copy_n(stored_.begin(), live_.size(), live_.begin());
    noteInput();
}

void EmulatedMouse::setInterfaces(std::vector<Interface> interfaces)
{
    std::lock_guard lock(mutex_);
    interfaces_ = std::move(interfaces);
}

void EmulatedMouse::setDeviceInfoReply(const ReportPayload& reply)
{
    std::lock_guard lock(mutex_);
    deviceInfoReply_ = reply;
}

void EmulatedMouse::setPermissionDenied(bool denied)
{
    std::lock_guard lock(mutex_);
    permissionDenied_ = denied;
}

void EmulatedMouse::vanishAfterReports(int count)
{
    std::lock_guard lock(mutex_);
    reportsUntilVanish_ = count;
}

void EmulatedMouse::answerFetchesWithLength(int length, int after)
{
    std::lock_guard lock(mutex_);
    wrongReplyLength_ = length;
    fetchesUntilWrongLength_ = after;
}

void EmulatedMouse::refuseFetchesAfter(int after)
{
    std::lock_guard lock(mutex_);
    fetchesUntilRefused_ = after;
}

void EmulatedMouse::refuseDataReportsAfter(int after)
{
    std::lock_guard lock(mutex_);
    dataReportsUntilRefused_ = after;
}

void EmulatedMouse::stayAwayAfterRestart(bool away)
{
    std::lock_guard lock(mutex_);
    staysAway_ = away;
}

void EmulatedMouse::setRestartDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(mutex_);
    restartDelay_ = delay;
}

void EmulatedMouse::plug()
{
    std::lock_guard lock(mutex_);
    // This also cancels any scheduled return, since returnFromRestart clears returnsAt_.
    returnFromRestart();
}

void EmulatedMouse::unplug()
{
    std::lock_guard lock(mutex_);
    // Cancelling the deadline first keeps a restart in progress from bringing the mouse back.
    returnsAt_.reset();
    disappear();
}

void EmulatedMouse::addUnrelatedDevice(std::uint16_t vendorId, std::uint16_t productId, int featureReportLength)
{
    std::lock_guard lock(mutex_);
    unrelated_.push_back(
        {OtherPathPrefix + std::to_string(unrelated_.size()), vendorId, productId, 0x0100, featureReportLength, 0});
}

void EmulatedMouse::removeUnrelatedDevice()
{
    std::lock_guard lock(mutex_);
    if (!unrelated_.empty())
        unrelated_.pop_back();
}

void EmulatedMouse::pressDpiButton()
{
    std::lock_guard lock(mutex_);
    // The level count is stored byte 43 plus 1, clamped to 1..8. Example: with byte 43 equal to 2
    // there are 3 levels, and level 2 wraps to 0.
    const unsigned levels = std::clamp<unsigned>(stored_[DpiLevelCountOffset] + 1u, 1, 8);
    const auto level = static_cast<std::uint8_t>((stored_[CurrentDpiOffset] + 1u) % levels);
    stored_[CurrentDpiOffset] = live_[CurrentDpiOffset] = level;
    markWritten(CurrentDpiOffset);
    persist();
    // A press report, then a release report.
    inputReports_.push_back({report_id::Event, 0, 0, 0x01, 0, 0, 0, 0});
    inputReports_.push_back({report_id::Event, 0, 0, 0x00, 0, 0, 0, 0});
    noteInput();
}

void EmulatedMouse::pressProfileButton()
{
    std::lock_guard lock(mutex_);
    const std::uint8_t byte = stored_[CurrentProfileOffset];
    // The low nibble cycles 0→1→2→0 and the high nibble is kept. Example: 0x52 becomes 0x50.
    const auto profile = static_cast<std::uint8_t>(((byte & 0x0F) + 1u) % 3u);
    stored_[CurrentProfileOffset] = live_[CurrentProfileOffset] = static_cast<std::uint8_t>((byte & 0xF0) | profile);
    markWritten(CurrentProfileOffset);
    persist();
    inputReports_.push_back({report_id::Event, 0, 0, 0x08, 0, 0, 0, 0});
    inputReports_.push_back({report_id::Event, 0, 0, 0x00, 0, 0, 0, 0});
    noteInput();
}

void EmulatedMouse::queueInputReport(const std::vector<std::uint8_t>& report)
{
    std::lock_guard lock(mutex_);
    inputReports_.push_back(report);
    noteInput();
}

bool EmulatedMouse::present()
{
    std::lock_guard lock(mutex_);
    // A due return is applied here too, as in enumerate.
    if (returnsAt_ && std::chrono::steady_clock::now() >= *returnsAt_)
        returnFromRestart();
    return present_;
}

std::vector<std::uint8_t> EmulatedMouse::reportDescriptor(int interfaceIndex)
{
    std::lock_guard lock(mutex_);
    if (interfaceIndex < 0 || interfaceIndex >= static_cast<int>(interfaces_.size()))
        return {};
    return descriptorWithFeatureBytes(interfaces_[interfaceIndex].featureReportBytes);
}

EmulatedMouse::StoredImage EmulatedMouse::storedImage()
{
    std::lock_guard lock(mutex_);
    return stored_;
}

void EmulatedMouse::setStoredImage(const StoredImage& image)
{
    std::lock_guard lock(mutex_);
    stored_ = image;
    std::copy_n(stored_.begin(), live_.size(), live_.begin());
    // Every byte is marked, so the whole image goes to the state file.
    unsavedBytes_.set();
    persist();
}

std::array<std::uint8_t, 256> EmulatedMouse::liveConfiguration()
{
    std::lock_guard lock(mutex_);
    return live_;
}

std::uint8_t EmulatedMouse::chipByte(std::uint16_t address)
{
    std::lock_guard lock(mutex_);
    return chip_[address];
}

std::vector<EmulatedMouse::Frame> EmulatedMouse::frames()
{
    std::lock_guard lock(mutex_);
    return frames_;
}

std::vector<FeatureReport> EmulatedMouse::sentReports()
{
    std::lock_guard lock(mutex_);
    std::vector<FeatureReport> sent;
    // Refused SetFeature reports are included; only fetches are left out. Nothing is listed while
    // frame logging is off.
    for (const Frame& frame : frames_)
        if (frame.kind == Frame::Kind::SetFeature)
            sent.push_back(frame.bytes);
    return sent;
}

void EmulatedMouse::clearFrames()
{
    std::lock_guard lock(mutex_);
    frames_.clear();
}

void EmulatedMouse::setFrameLogging(bool enabled)
{
    std::lock_guard lock(mutex_);
    logFrames_ = enabled;
}

int EmulatedMouse::restartCount()
{
    std::lock_guard lock(mutex_);
    return restartCount_;
}

} // namespace vkm
