#pragma once

#include "device/device_info_check.h"
#include "device/emulated_mouse.h"
#include "device/hid_link.h"
#include "device/memory_commands.h"
#include "device/write_journal.h"
#include "image/default_image.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace vkm {

struct CliOptions {
    bool emulate = false;
    QString stateFile; // --emulate=STATE.bin
    QString faults;    // --fault=LIST: faults switched on in the emulated mouse (see emulated_faults.h)
    int languageSet = 2;
    bool json = false;        // --json: printing commands write one JSON object instead of text (cli/json_output.h)
    int emulatedSpeedUp = 10; // the emulated mouse restarts this much faster than a real one, and the waits shrink
    std::string sysfsRoot = "/sys";         // where the real mouse's report descriptors are read (tests: a fake tree)
    QString libraryFolder;                  // folder of the macro library file; empty: the user's data folder
    QHash<QString, QString> commandOptions; // the command's own options given (--force): name, value or ""
};

// What every command works with: the chosen backend (the real mouse or the emulated one), the link and
// memory commands on top, the default header, and the output streams.
class CliContext {
public:
    // A failure when the default image or the emulated mouse's state file cannot be used.
    static Result<std::unique_ptr<CliContext>> create(const CliOptions& options);
    ~CliContext();

    // Finds the mouse and runs the device check. On failure the reason is on stderr and false comes back.
    bool connectMouse();
    // connectMouse, then the whole stored image. False (reason on stderr) when the mouse could not be read.
    bool readImage(DeviceImage& image);
    // Restarts the mouse, waits for it to come back and checks it again.
    bool restartMouse();
    // The exit status once a command returned `status`: 1 when the emulated mouse could not save its state
    // file (the reason on stderr), since a change it printed as done did not last.
    int finish(int status);

    HidBackend& backend() { return *backend_; }
    HidLink& link() { return link_; }
    MemoryCommands& memory() { return memory_; }
    // Every write the command made to the mouse, for the check after one failed.
    const WriteJournal& journal() const { return journal_; }
    const DefaultHeader& defaultHeader() const { return header_; }
    const DeviceCheckResult& lastCheck() const { return lastCheck_; }
    // The identity codes the device check accepts: the default image's pair and the shipped layout's.
    AcceptedCodes acceptedCodes() const;
    bool isMouse(const HidInterfaceInfo& info) const;
    int languageSet() const { return options_.languageSet; }
    // `text` in the words of the command's language set.
    QString shown(const UserText& text) const { return text.in(languageTable(languageSet())); }
    bool json() const { return options_.json; }
    // Whether the command's own option --`name` was given.
    bool hasOption(const char* name) const { return options_.commandOptions.contains(QLatin1String(name)); }
    const QString& libraryFolder() const { return options_.libraryFolder; }
    QTextStream& out() { return out_; }
    QTextStream& err() { return err_; }
    // Tells `message` on standard error; the exit status of a command that failed with it.
    int fail(const QString& message);
    int fail(const UserText& problem) { return fail(shown(problem)); }
    // Standard input and output as bytes, for the file name "-"; tests put buffers in their place.
    QIODevice& standardInput();
    QIODevice& standardOutput();
    void setStandardStreams(QIODevice* input, QIODevice* output);

private:
    CliContext(const CliOptions& options, std::unique_ptr<HidBackend> backend, const DefaultHeader& header,
               const Timing& timing);
    bool search();

    CliOptions options_;
    std::unique_ptr<HidBackend> backend_;
    EmulatedMouse* emulated_ = nullptr; // backend_ when it is the emulated mouse
    DefaultHeader header_;
    Timing timing_;
    ExchangeHooks hooks_;
    HidLink link_;
    MemoryCommands memory_;
    WriteJournal journal_{memory_};
    DeviceCheckResult lastCheck_;
    QTextStream out_;
    QTextStream err_;
    std::unique_ptr<QFile> stdin_;
    std::unique_ptr<QFile> stdout_;
    QIODevice* input_ = nullptr;
    QIODevice* output_ = nullptr;
};

} // namespace vkm
