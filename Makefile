# The two set-up commands of the README are `make run` and `make test`.
# `make build LUMBRA_SITE=http://host:port` builds only, against another site.
export LUMBRA_SITE ?= http://127.0.0.1:18080
export JOBS ?= 2
MAKEFLAGS += --no-print-directory

.PHONY: setup build run gallery test bench soak fuzz clean

setup:
	@bash scripts/setup.sh

build:
	@bash scripts/build.sh

# run and gallery build only what they start: the program and the probe of its headless run.
run:
	@bash scripts/build.sh Lumbra lumbra_probe
	@bash scripts/run.sh

gallery:
	@bash scripts/build.sh gallery gallery_probe
	@bash scripts/gallery.sh

test: build
	@bash scripts/test.sh $(CTEST_ARGS)

bench: build
	@bash scripts/bench.sh

soak:
	@bash scripts/soak.sh

# Fuzzes each target for FUZZ_SECONDS (default 180); needs only the native tools.
fuzz: setup
	@bash scripts/fuzz.sh

clean:
	rm -rf build
