// Rows of parameterised tests that carry their own name: the name names the test (and so its
// line in the test list) and is what a failure prints as the row.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A row that only does something to the fixture before the test's common steps.
template <class Fixture>
struct NamedStep {
    const char* name;
    void (*act)(Fixture&);
};

template <class Fixture>
void PrintTo(const NamedStep<Fixture>& row, std::ostream* out) {
    *out << row.name;
}

// The test name generator of INSTANTIATE_TEST_SUITE_P for rows with a `name`.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
