# make run   builds the program and runs it on examples/transaction.txt
# make test  builds the program and every test, and runs the tests
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all build run test clean
all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j 2

run: build
	cd examples && ../$(BUILD)/widget-stock

test: build
	cd $(BUILD) && ctest --output-on-failure -j 2

clean:
	rm -rf $(BUILD)
