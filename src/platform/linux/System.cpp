// Linux stands for a Brazilian Windows: code page 1252, dd/mm/yyyy and a decimal comma.

#include "platform/System.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "platform/text/Encoding.h"

namespace pelmo::os {
namespace {

/// Runs a system call again when a signal interrupts it, and raises when it fails.
template <typename Call>
auto Checked(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

int Open(TextView path, File::Mode mode) {
    const int flags = mode == File::Mode::kCreateNew ? O_WRONLY | O_CREAT | O_EXCL : O_RDONLY;
    return Checked([&] { return ::open(ToUtf8(path).c_str(), flags | O_CLOEXEC, 0666); });
}

}  // namespace

std::array<char16_t, 256> AnsiCodePage() {
    // Code page 1252 is Latin-1 but for the 32 bytes from 0x80.
    constexpr TextView kFrom0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    static_assert(kFrom0x80.size() == 32);
    std::array<char16_t, 256> page{};
    std::iota(page.begin(), page.end(), u'\0');
    std::ranges::copy(kFrom0x80, page.begin() + 0x80);
    return page;
}

Text FromHostText(std::string_view bytes) {
    return FromAnsi(bytes);
}

std::size_t FromHostText(std::string_view bytes, std::span<char16_t> characters) {
    FromAnsi(bytes, characters);
    return bytes.size();
}

FormatSettings UserFormatSettings() {
    return {};
}

TDateTime LocalTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    // Every title stamps its processing date and every two-digit year looks at the clock: a return of 100,000 titles
    // asks within the same second hundreds of thousands of times, and the time zone and the day are worked out once
    // for it.
    struct Second {
        std::time_t since = -1;
        TDateTime day;
        std::tm local{};
    };
    thread_local Second last;
    if (now.tv_sec != last.since) {
        localtime_r(&now.tv_sec, &last.local);
        last.day = EncodeDate(last.local.tm_year + 1900, last.local.tm_mon + 1, last.local.tm_mday);
        last.since = now.tv_sec;
    }
    return last.day.AtTime(last.local.tm_hour, last.local.tm_min, last.local.tm_sec,
                           static_cast<int>(now.tv_nsec / 1'000'000));
}

Text HostDirectory() {
    return FromUtf8(std::filesystem::read_symlink("/proc/self/exe").remove_filename().native());
}

Text ExpandFileName(TextView path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(ToUtf8(path), error);
    return error ? Text(path) : FromUtf8(full.lexically_normal().native());
}

void ShowMessage(TextView message) {
    std::fprintf(stderr, "%s\n", ToUtf8(ReplaceAll(message, kLineBreak, u" ")).c_str());
}

File::File(TextView path, Mode mode) : handle_(Open(path, mode)) {}

File::~File() {
    ::close(static_cast<int>(handle_));
}

std::size_t File::Read(std::span<char> buffer) {
    const auto count = Checked([&] { return ::read(static_cast<int>(handle_), buffer.data(), buffer.size()); });
    return static_cast<std::size_t>(count);
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<char> buffer) {
    const auto count = Checked(
        [&] { return ::pread(static_cast<int>(handle_), buffer.data(), buffer.size(), static_cast<off_t>(offset)); });
    return static_cast<std::size_t>(count);
}

std::pair<std::uint64_t, std::int64_t> File::Version() const {
    struct stat status {};
    Checked([&] { return ::fstat(static_cast<int>(handle_), &status); });
    return {static_cast<std::uint64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = Checked([&] { return ::write(static_cast<int>(handle_), bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::Flush() {
    Checked([&] { return ::fsync(static_cast<int>(handle_)); });
}

void RenameOver(TextView from, TextView to) {
    Checked([&] { return std::rename(ToUtf8(from).c_str(), ToUtf8(to).c_str()); });
}

bool RenameNew(TextView from, TextView to) {
    const std::string source = ToUtf8(from);
    const std::string destination = ToUtf8(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw std::system_error(errno, std::generic_category());
    // A file system without the exclusive rename (a network share, say) still refuses a second link of one name.
    if (::link(source.c_str(), destination.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw std::system_error(errno, std::generic_category());
    }
    ::unlink(source.c_str());
    return true;
}

Text ErrorText(int code) {
    return FromUtf8(std::generic_category().message(code));
}

}  // namespace pelmo::os
