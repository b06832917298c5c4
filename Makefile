# A thin front for CMake. Every target first installs the Debian packages that it lacks.

COMPILER := g++ cmake ninja-build
SOURCES = $(shell find include interface src tests $(wildcard bench examples) -name '*.cpp' -o -name '*.h' -o -name '*.c')

.PHONY: release checked test format check-format clean

release:  ## build/release/libZORKorvane.so
	@tools/need $(COMPILER)
	@cmake --preset release --log-level=WARNING >/dev/null
	@cmake --build build/release --target ZORKorvane

checked:  ## build/checked/libZORKorvane.so, with sanitizers, bounds checks and assertions
	@tools/need $(COMPILER) libgtest-dev libgmock-dev
	@cmake --preset checked --log-level=WARNING >/dev/null
	@cmake --build build/checked --target ZORKorvane

test: checked  ## the test suite, in the checked build
	@cmake --build build/checked
	@ctest --test-dir build/checked --parallel $$(nproc) --output-on-failure --progress

format:
	@tools/need clang-format
	@clang-format -i $(SOURCES)

check-format:
	@tools/need clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
