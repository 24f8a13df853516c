# make run   builds the program and runs it on examples/transaction.txt
# make test  builds the program and every test, and runs the tests
# make package  builds a Debian package of the program in $(BUILD)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all build run test package clean
all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j 2

run: build
	cd examples && ../$(BUILD)/widget-stock

test: build
	cd $(BUILD) && ctest --output-on-failure -j 2

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
