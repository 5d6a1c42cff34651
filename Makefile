# One-word commands. Everything builds with the CMake presets into build/.
PRESET ?= dev
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20

.PHONY: all deps configure build run test deb sanitize bench fuzz screenshots clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja:
	cmake --preset $(PRESET) >/dev/null

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./scripts/run-app $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package of the programs $(BUILD) builds, made by CPack from the install rules (packaging/CMakeLists.txt
# says why CPack) and copied to build/.
deb: configure
	cmake --build $(BUILD) -j $(JOBS) --target pw_installed
	rm -rf $(BUILD)/deb build/patchwright_*.deb
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/deb
	cp $(BUILD)/deb/patchwright_*.deb build/
	@echo "deb: $$(ls build/patchwright_*.deb)"

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build build/sanitize -j $(JOBS)
	ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)

bench:
	cmake --preset release >/dev/null
	cmake --build build/release -j $(JOBS)
	./scripts/run-benchmarks build/release

fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	./scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

screenshots: build
	./scripts/screenshots $(BUILD)

clean:
	rm -rf build
