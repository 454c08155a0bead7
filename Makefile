# The two commands: `make demo` runs the program on the demo library,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
DEMO_DIR ?= $(BUILD)/demo-library
SCREENSHOT ?= $(BUILD)/demo.png
JOBS ?= $(shell nproc)

SANITIZE_BUILD ?= $(BUILD)/sanitize-tree
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build test demo bench fuzz sanitize clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 300

demo: build
	bash scripts/run-demo.sh $(BUILD) $(DEMO_DIR) $(SCREENSHOT)

bench: build
	bash scripts/run-bench.sh $(BUILD)

# Each fuzz target (or those in FUZZ_TARGETS) for FUZZ_SECONDS (ten minutes
# unless told) from its corpus.
fuzz: deps
	bash scripts/run-fuzz.sh $(BUILD) $(FUZZ_SECONDS) "$(FUZZ_TARGETS)"

# The suites that open no window, built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer in a tree of their own.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVOR_SANITIZE=ON "-DKELVOR_SKIP=app/window;app"
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 900 -LE 'window|fuzz'

clean:
	rm -rf $(BUILD)
