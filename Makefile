# The entry points: `make run` plays, `make test` runs every test, `make package` builds
# the Debian packages vexmire_VERSION_ARCH.deb and vexmire-data_VERSION_all.deb here.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test fuzz package setup build clean replays pictures

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./game

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Every fuzz target of the loaders for FUZZ_SECONDS, side by side; the corpus grows in
# $(BUILD)/fuzz/corpus/NAME, a crash input is left in $(BUILD)/fuzz/crashes/NAME.
FUZZ_SECONDS ?= 300
fuzz: build
	@failed=0; pids=""; for binary in $(BUILD)/fuzz/fuzz_*; do \
	  name=$${binary##*/fuzz_}; \
	  VEX_RUN_DIR=$(BUILD)/run bash tests/fuzz/run.sh $$binary $$name $(FUZZ_SECONDS) \
	    $(BUILD)/fuzz/corpus/$$name $(BUILD)/fuzz/crashes/$$name & pids="$$pids $$!"; \
	done; for pid in $$pids; do wait $$pid || failed=1; done; exit $$failed

# dpkg-buildpackage in a copy of the tree (scripts/package says how), apart from $(BUILD).
package: setup
	rm -f vexmire_*.deb vexmire-data_*.deb
	VEX_PACKAGE_JOBS=$(JOBS) scripts/package .
# The five recorded runs, found again by the play bot: for a change meant to alter play.
replays: build
	tools/playbot/make_replays.sh $(BUILD) .

# The picture hashes of the five recorded runs (tests/pictures/), taken anew: for a change
# meant to alter the look, and after `make replays`.
pictures: build
	mkdir -p tests/pictures
	cd $(BUILD)/run && VEX_WRITE_PICTURES=1 ../tests/unit_tests --gtest_filter='Stages/PictureGuard.*'

clean:
	rm -rf $(BUILD)
