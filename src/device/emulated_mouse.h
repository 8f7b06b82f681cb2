#pragma once

#include "device/emulated_state_file.h"
#include "device/feature_report.h"
#include "device/hid_backend.h"
#include "device/wake_signal.h"

#include <QString>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vkm {

// A software mouse that honours the device protocol: stored image, live configuration, chip data memory,
// device-information reply, restart with re-enumeration, and DPI/profile event reports. It is the test
// double of every device test and the --emulate mode, so the program can be tried without the mouse.
class EmulatedMouse : public HidBackend {
public:
    using StoredImage = std::array<std::uint8_t, 2048>;
    static constexpr std::uint16_t DefaultVendorId = 0x1BCF;
    static constexpr std::uint16_t DefaultProductId = 0x08B8;

    // How one of the mouse's HID interfaces behaves; the faults are switched per interface.
    struct Interface {
        bool acceptsSetFeature = true;
        bool acceptsGetFeature = true;
        int featureReportBytes = 7; // payload after the report id; 15 makes 16-byte reports
    };

    struct Frame {
        enum class Kind { SetFeature, GetFeature } kind;
        int interfaceIndex;
        FeatureReport bytes; // as sent, or as returned by a fetch
        bool accepted;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    explicit EmulatedMouse(const StoredImage& storedImage);
    ~EmulatedMouse() override;

    // HidBackend
    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidDevice> open(const std::string& path, OpenStatus& status) override;

    // Keeps the stored image in `path` across runs: read from it when it holds an image, created from the
    // current stored image when missing, and replaced after every stored-image write that changed it (the
    // new file keeps the old one's owner and mode). `locking` says how long this process holds the file
    // against other writers (see EmulatedStateFile).
    Result<> attachStateFile(const QString& path, EmulatedStateFile::Locking locking);
    // Why the state file could not be saved the last time it had to be, or empty when every save succeeded.
    QString stateFileError();

    // --- Switches for tests and demonstrations ---
    void setInterfaces(std::vector<Interface> interfaces);
    void setDeviceInfoReply(const ReportPayload& reply);
    void setPermissionDenied(bool denied);
    void vanishAfterReports(int count); // unplugs itself after `count` more feature reports
    // Faults of a mouse that answers badly; `after` reports of the kind still pass first.
    void answerFetchesWithLength(int length, int after); // fetches return `length` bytes instead of 8
    void refuseFetchesAfter(int after);
    void refuseDataReportsAfter(int after); // data reports (the bytes of stored writes) refused
    void stayAwayAfterRestart(bool away);   // a restart leaves the mouse gone for good
    void setRestartDelay(std::chrono::milliseconds delay);
    void plug();
    void unplug();
    // Told true when the mouse appears and false when it goes (unplugged, restarted, vanished), as the
    // system announces devices; while one is set, a restarted mouse comes back by itself when it is due.
    // Called with the mouse locked: it must not call the mouse back.
    void setPresenceWatcher(std::function<void(bool present)> watcher);
    void addUnrelatedDevice(std::uint16_t vendorId, std::uint16_t productId, int featureReportLength = 0);
    void removeUnrelatedDevice();

    // The mouse's own buttons: change the level or profile in the stored image and report it.
    void pressDpiButton();
    void pressProfileButton();
    void queueInputReport(const std::vector<std::uint8_t>& report);

    // --- Inspection ---
    bool present();
    // The report descriptor of the interface at `interfaceIndex`, as the system would publish it; empty when
    // the mouse has no such interface.
    std::vector<std::uint8_t> reportDescriptor(int interfaceIndex);
    StoredImage storedImage();
    void setStoredImage(const StoredImage& image);
    std::array<std::uint8_t, 256> liveConfiguration();
    std::uint8_t chipByte(std::uint16_t address);
    std::vector<Frame> frames();
    std::vector<FeatureReport> sentReports(); // the bytes of every accepted or refused SetFeature, in order
    void clearFrames();
    void setFrameLogging(bool enabled); // on by default; long runs (benchmarks) switch it off
    int restartCount();

private:
    class Handle;
    enum class Pending { None, readStored, readLive, writeStored, Reply };

    bool setFeature(int interfaceIndex, int generation, std::span<const std::uint8_t> report);
    int getFeature(int interfaceIndex, int generation, std::span<std::uint8_t> report);
    static bool passes(int& remaining); // counts a report against a fault's allowance
    int readInput(int generation, std::span<std::uint8_t> report, int timeoutMs);
    bool reachable(int generation) const;
    void countReport();
    void runCommand(const FeatureReport& report);
    void storeData(const FeatureReport& report);
    void keepLiveBytes(unsigned offset, std::span<const std::uint8_t> bytes);
    void nextFetch(FeatureReport& report);
    void returnFromRestart();
    void persist();
    // A stored write cut short (refused, unplugged, replaced by another command) keeps the bytes that had
    // arrived, as an EEPROM would: they go to the state file now.
    void keepInterruptedWrite();
    void markWritten(std::size_t offset); // a stored byte this mouse wrote
    void disappear();
    void noteInput(); // wakes the readers after a change of the queue or of presence
    void returnWhenDue();

    mutable std::mutex mutex_;
    std::condition_variable inputArrived_;
    WakeSignal inputWaiting_; // readable while input reports wait or the mouse is gone
    StoredImage stored_{};
    std::array<std::uint8_t, 256> live_{};
    std::vector<std::uint8_t> chip_;
    std::vector<Interface> interfaces_{Interface{}};
    std::vector<HidInterfaceInfo> unrelated_;
    ReportPayload deviceInfoReply_{0x3F, 0x3A, 0xC0, 0x00, 0x00, 0x00, 0x00};
    bool permissionDenied_ = false;
    bool present_ = true;
    int generation_ = 0;
    int reportsUntilVanish_ = -1;
    int fetchesUntilWrongLength_ = -1;
    int wrongReplyLength_ = FeatureReportLength;
    int fetchesUntilRefused_ = -1;
    int dataReportsUntilRefused_ = -1;
    bool staysAway_ = false;
    bool unsaved_ = false; // a stored write in progress has changed the image
    std::optional<std::chrono::steady_clock::time_point> returnsAt_;
    std::chrono::milliseconds restartDelay_{2000};
    int restartCount_ = 0;
    std::function<void(bool)> presenceWatcher_;
    std::condition_variable returnDue_;
    bool stopping_ = false;
    std::thread returner_; // runs while a presence watcher is set

    Pending pending_ = Pending::None;
    unsigned address_ = 0;
    unsigned remaining_ = 0;
    ReportPayload reply_{};

    std::deque<std::vector<std::uint8_t>> inputReports_;
    std::vector<Frame> frames_;
    bool logFrames_ = true;
    std::unique_ptr<EmulatedStateFile> stateFile_;
    EmulatedStateFile::WrittenBytes unsavedBytes_; // stored bytes this mouse wrote since the last save
    QString stateFileError_;
};

} // namespace vkm
