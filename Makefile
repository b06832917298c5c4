# A thin front for CMake. Every target first installs the Debian packages that it lacks.

COMPILER := g++ cmake ninja-build
SOURCES = $(shell find include interface src tests $(wildcard bench examples) -name '*.cpp' -o -name '*.h' -o -name '*.c')

.PHONY: release checked windows example example-programs test test-delivery bench index format check-format tidy clean

release:  ## build/release/libZORKorvane.so
	@tools/need $(COMPILER)
	@cmake --preset release --log-level=WARNING >/dev/null
	@tools/build-quietly build/release libZORKorvane.so ZORKorvane

checked:  ## build/checked/libZORKorvane.so, with sanitizers, bounds checks and assertions
	@tools/need $(COMPILER) libgtest-dev libgmock-dev
	@cmake --preset checked --log-level=WARNING >/dev/null
	@cmake --build build/checked --target ZORKorvane

windows:  ## build/windows/ZORKorvane.dll
	@tools/need $(COMPILER) g++-mingw-w64-x86-64-posix
	@cmake --preset windows --log-level=WARNING >/dev/null
	@tools/build-quietly build/windows "ZORKorvane.dll and its hosts" ZORKorvane korvane_host windows_host

example: example-programs  ## runs the sample job, on a copy in build/example
	@tools/lay-out-example build/example
	@build/release/korvane_host build/example EXAMPLE

example-programs: release
	@tools/build-quietly build/release "the example programs" korvane_host korvane_drawings

test-delivery: example-programs windows  ## the installed package and the Windows library, each with the sample job
	@tools/need wine wine64
	@tests/delivery/installed.sh
	@tests/delivery/windows.sh

test: checked  ## the test suite, in the checked build
	@cmake --build build/checked
	@ctest --test-dir build/checked --parallel $$(nproc) --output-on-failure --progress

bench:  ## timings of outlines and whole jobs, in an optimised build
	@tools/need $(COMPILER) libgtest-dev libgmock-dev libbenchmark-dev
	@cmake --preset bench --log-level=WARNING >/dev/null
	@cmake --build build/bench --target korvane_bench
	@build/bench/bench/korvane_bench

index:  ## docs/index.md, from the comments of the routines and records
	@tools/need python3
	@tools/make-index >docs/index.md

format:
	@tools/need clang-format
	@clang-format -i $(SOURCES)

check-format:
	@tools/need clang-format
	@clang-format --dry-run --Werror $(SOURCES)

tidy:  ## the checks of .clang-tidy, over the library
	@tools/need $(COMPILER) clang-tidy
	@find src interface -name '*.cpp' | xargs -P $$(nproc) -n 4 sh -c \
		'clang-tidy --quiet "$$@" -- -std=c++20 -Iinclude -Isrc -Iinterface -fno-caret-diagnostics' clang-tidy

clean:
	rm -rf build
