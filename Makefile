# The entry points: `make run` plays, `make test` runs every test, `make package` builds
# the Debian package vexmire_VERSION_ARCH.deb here.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test package setup build clean

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./game

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

package: build
	cd $(BUILD) && cpack -G DEB
	mv $(BUILD)/vexmire_*.deb .

clean:
	rm -rf $(BUILD)
