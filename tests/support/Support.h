#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/Exception.h"
#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

void PrintTo(Currency value, std::ostream* out);
void PrintTo(TDateTime value, std::ostream* out);

/// The message of what `action` raises, or "(no error)".
template <typename Action>
Text ErrorOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return u"(no error)";
}

::testing::AssertionResult Contains(TextView text, TextView part);

/// Stops the clock for the length of a test, by default at 15 March 2024, 10:20:30.
class StoppedClock {
public:
    explicit StoppedClock(TDateTime moment = EncodeDate(2024, 3, 15).AtTime(10, 20, 30)) { FixedClock() = moment; }
    ~StoppedClock() { FixedClock().reset(); }
};

/// A fresh directory, removed with all its content.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();

    const Text& Path() const { return path_; }
    Text operator/(TextView name) const;
    /// The names in it, sorted.
    Lines Entries() const;

private:
    Text path_;
};

}  // namespace pelmo
