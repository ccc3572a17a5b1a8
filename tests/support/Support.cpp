/*
 * Gives the tests readable failure messages and a scratch directory. GoogleTest finds the PrintTo
 * overloads by argument type and uses them to print amounts and dates. TempDirectory creates its
 * directory when constructed and removes it with its contents when destroyed.
 */
#include "support/Support.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/System.h"

// Read by LeakSanitizer: fontconfig keeps its configuration for the life of the process, behind offsets that hide it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace pelmo {

namespace fs = std::filesystem;

void PrintTo(Currency value, std::ostream* out) {
    *out << "R$ " << ToUtf8(CurrToStr(value));
}

void PrintTo(TDateTime value, std::ostream* out) {
    *out << ToUtf8(FormatDateTime(u"yyyy-mm-dd hh:nn:ss", value));
}

::testing::AssertionResult Contains(TextView text, TextView part) {
    const bool found = text.find(part) != TextView::npos;
    return ::testing::AssertionResult(found)
           << '"' << ToUtf8(text) << (found ? "\" contains \"" : "\" lacks \"") << ToUtf8(part) << '"';
}

TempDirectory::TempDirectory() {
    // The random number keeps test processes running at the same time out of each other's
    // directory.
    const fs::path path = fs::temp_directory_path() / ("pelmo-" + std::to_string(std::random_device{}()));
    fs::create_directory(path);
    path_ = path.u16string();
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(path_, ignored);
}

Text TempDirectory::operator/(TextView name) const {
    return path_ + os::kPathSeparator + name;
}

Lines TempDirectory::Entries() const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().u16string());
    // Directory iteration has no specified order, so sorting makes the result comparable with a
    // fixed list.
    std::ranges::sort(names);
    return names;
}

}  // namespace pelmo
