# make run      installs what the build needs (./deps.sh), builds the program
#               alone and runs it on examples/transaction.txt
# make test     installs what the tests need, builds the program and every
#               test, and runs the tests
# make package  builds the Debian package with dpkg-buildpackage, from a copy
#               of the tree in $(BUILD)/package, and leaves the package, its
#               .changes and its .buildinfo side by side in $(BUILD)
#
# A folder is configured once; CMake configures it again by itself when a
# CMakeLists.txt changes. The build shows what it compiles and links, and
# nothing when nothing was out of date.
BUILD ?= build
CMAKE_FLAGS ?=
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c

# Builds the targets given in $(1) in $(BUILD), leaving out the lines that
# say a target was up to date.
quiet_build = cmake --build $(BUILD) -j 2 $(1) -- --no-print-directory \
  | { grep --line-buffered -v -E '^\[ *[0-9]+%\] Built target |^Consolidate compiler' || true; }
# Configures $(BUILD) unless it was configured before.
configure = test -f $(BUILD)/CMakeCache.txt || \
  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

.PHONY: all build run test package clean
all: build

build:
	@./deps.sh build
	@$(configure)
	@$(call quiet_build,--target widget-stock)

run: build
	@cd examples && ../$(BUILD)/widget-stock

test:
	@./deps.sh test
	@$(configure)
	@$(call quiet_build,)
	@test -x $(BUILD)/unit_tests || { echo "make test needs GoogleTest (libgtest-dev)"; exit 1; }
	cd $(BUILD) && ctest --output-on-failure -j 2

# The copy is of the whole tree but its build folders and .git, whatever
# the tree is: a checkout, an exported archive or an unpacked source
# package; what the package holds is for dpkg-buildpackage to decide.
package:
	rm -rf $(BUILD)/package $(BUILD)/*widget-stock*_*
	mkdir -p $(BUILD)/package/source
	tar -c --exclude='./build*' --exclude='./$(BUILD)' --exclude=./.git . \
	  | tar -x -C $(BUILD)/package/source
	cd $(BUILD)/package/source && dpkg-buildpackage -b -us -uc
	mv $(BUILD)/package/*widget-stock*_* $(BUILD)/

clean:
	rm -rf $(BUILD)
