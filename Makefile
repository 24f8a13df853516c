# make run      builds the program alone and runs it on examples/transaction.txt
# make test     builds the program and every test, and runs the tests
# make package  builds the Debian package with dpkg-buildpackage, from a copy
#               of the tree in $(BUILD)/package, and leaves it in $(BUILD)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all configure build run test package clean
all: build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j 2 --target widget-stock

run: build
	cd examples && ../$(BUILD)/widget-stock

test: configure
	cmake --build $(BUILD) -j 2
	@test -x $(BUILD)/unit_tests || { echo "make test needs GoogleTest (libgtest-dev)"; exit 1; }
	cd $(BUILD) && ctest --output-on-failure -j 2

package:
	rm -rf $(BUILD)/package $(BUILD)/widget-stock_*.deb
	mkdir -p $(BUILD)/package/source
	git ls-files -z | xargs -0 cp --parents -t $(BUILD)/package/source
	cd $(BUILD)/package/source && dpkg-buildpackage -b -us -uc
	mv $(BUILD)/package/widget-stock_*.deb $(BUILD)/

clean:
	rm -rf $(BUILD)
