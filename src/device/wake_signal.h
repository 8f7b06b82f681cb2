#pragma once

namespace vkm {

// A descriptor another thread can make readable to end a wait in poll(2): raise() sets it, clear() takes it
// back. Raising twice before a clear is one signal.
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    int descriptor() const { return descriptor_; }
    void raise() const;
    void clear() const;
    bool isRaised() const;
    // Blocks until raised (without clearing it).
    void wait() const;

private:
    int descriptor_;
};

// Waits without a timeout until `device` or `wake` is readable (or the device reports an error or hang-up):
// true when the device is (a waiting report goes first), false when only woken. A negative `device` waits for the
// wake-up alone.
bool waitForDeviceOrWake(int device, const WakeSignal& wake);

} // namespace vkm
