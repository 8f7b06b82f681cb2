# Front door for the README commands. `make run` and `make test` install what is missing first.
BUILD   ?= build
SANBUILD ?= build-sanitize
SANGUIBUILD ?= build-sanitize-gui
PKGBUILD ?= build-package
JOBS    ?= $(shell nproc)
export XDG_RUNTIME_DIR ?= /tmp/runtime-$(shell id -u)

FUZZ_SECONDS ?= 300

.PHONY: setup build run test kernel-test format-check sanitize sanitize-build sanitize-gui fuzz bench package clean

setup:
	bash scripts/setup.sh

# Configured once; afterwards the build itself runs CMake again when a CMakeLists.txt changed.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Starts the editor; EDITOR_ARGS passes options (EDITOR_ARGS=--emulate tries it without a mouse).
run: build
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	$(BUILD)/src/app/vkm-editor $(EDITOR_ARGS)

# The kernel test (a virtual machine, label kernel) runs alone afterwards, its console in the log.
test: build
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE kernel
	cd $(BUILD) && ctest --output-on-failure -L kernel -V

# The kernel test (tests/kernel) on this machine instead of a virtual machine: needs root and /dev/uhid
# (sudo modprobe uhid). It creates the virtual mouse, puts the udev rule under /run/udev/rules.d while it runs
# and starts the editor on an Xvfb display of its own (:42).
kernel-test: build
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	bash tests/kernel/kernel_test.sh native $(BUILD)

# Core tests under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for a short run (clang).
sanitize: sanitize-build
	cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS) -L core
	bash scripts/run-fuzzers.sh $(SANBUILD)/fuzz

sanitize-build: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVKM_SANITIZE=ON -DVKM_FUZZ=ON -DVKM_GUI=OFF -DVKM_BENCH=OFF
	cmake --build $(SANBUILD) -j $(JOBS)

# The window tests under AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer (gcc): pages are
# built and let go of while exchanges, questions and their own handlers run, which only a sanitizer sees going wrong.
sanitize-gui: setup
	cmake -S . -B $(SANGUIBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVKM_SANITIZE=ON -DVKM_BENCH=OFF
	cmake --build $(SANGUIBUILD) -j $(JOBS) --target test_window
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cd $(SANGUIBUILD) && QT_QPA_PLATFORM=offscreen GSETTINGS_BACKEND=memory ./tests/gui/test_window --gtest_brief=1

# Every fuzz target for FUZZ_SECONDS each; inputs that reach new code join fuzz/corpus (commit them).
fuzz: sanitize-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_MERGE=1 bash scripts/run-fuzzers.sh $(SANBUILD)/fuzz

# The Debian package, build-package/vkm4207x-editor_VERSION-1_ARCH.deb (it installs under /usr): an optimised
# build of its own with Debian's hardening flags (fortify, stack protector, relro, bindnow), stripped by CPack.
PKGFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: setup
	CXXFLAGS="$$($(PKGFLAGS) CPPFLAGS) $$($(PKGFLAGS) CXXFLAGS)" LDFLAGS="$$($(PKGFLAGS) LDFLAGS)" \
	    cmake -S . -B $(PKGBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKM_BENCH=OFF
	cmake --build $(PKGBUILD) -j $(JOBS) --target vkm-ctl vkm-editor generated_docs
	cd $(PKGBUILD) && cpack

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)/bench

# Every C++ file formatted as .clang-format says.
format-check: setup
	bash scripts/check-format.sh

clean:
	rm -rf $(BUILD) $(SANBUILD) $(SANGUIBUILD) $(PKGBUILD)
