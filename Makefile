# The two entry points: `make run` plays, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test setup build clean

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./game

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

clean:
	rm -rf $(BUILD)
