/*
 * Carries out on the Win32 API what the rest of the program asks of the system: files, text in the
 * host's code page, the user's date and number formats, paths and messages. Text is widened on the
 * way in and converted back on the way out. A failed file operation throws std::system_error with
 * Windows' own code, save where the failure is an ordinary answer, such as a name already taken.
 * Formats and paths fall back on a default or on the input instead.
 */
#include "platform/System.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

#include "platform/windows/Wide.h"

namespace pelmo::os {
namespace {

// In characters: the longest extended path of 32,767 and its closing zero.
constexpr DWORD kLongestPath = 32'768;

// Wraps the Win32 call directly, because any call in between could replace the last error.
void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

HANDLE ToHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// While a file is open for reading, others may read it but not write to it; the other modes share
// nothing. CREATE_NEW fails when the file exists, so nothing is overwritten.
std::intptr_t Open(TextView path, File::Mode mode) {
    const bool create = mode == File::Mode::kCreateNew;
    const DWORD sharing = mode == File::Mode::kRead ? FILE_SHARE_READ : 0;
    const std::wstring name = ToWide(path);
    const HANDLE handle = CreateFileW(name.c_str(), create ? GENERIC_WRITE : GENERIC_READ, sharing, nullptr,
                                      create ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with this value and not with null.
    Check(handle != INVALID_HANDLE_VALUE);
    return reinterpret_cast<std::intptr_t>(handle);
}

// The buffer starts as zeros, so a setting that cannot be read comes back empty, and the callers
// then keep their defaults.
Text UserSetting(LCTYPE setting) {
    wchar_t value[128] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, value, std::size(value));
    return FromWide(value);
}

// Keeps the first character only: a separator of ". " becomes ".".
void ReadSeparator(LCTYPE setting, char16_t& separator) {
    const Text value = UserSetting(setting);
    if (!value.empty()) separator = value.front();
}

/// The user's short date without what some regions put around it, such as the weekday or the "г." of "d.M.yyyy 'г.'".
Text ShortDatePicture() {
    // The longer name goes first, or "dddd" would leave a stray "d" behind. "ddd dd/MM/yyyy" ends
    // up as "dd/MM/yyyy".
    const Text picture = ReplaceAll(ReplaceAll(UserSetting(LOCALE_SSHORTDATE), u"dddd", u""), u"ddd", u"");
    const std::size_t first = picture.find_first_of(u"dMy");
    if (first == Text::npos) return FormatSettings{}.ShortDateFormat;
    // From the first to the last date letter: in "d.M.yyyy 'г.'" these are at 0 and 7, which gives
    // the 8 characters "d.M.yyyy".
    return picture.substr(first, picture.find_last_of(u"dMy") + 1 - first);
}

}  // namespace

std::array<char16_t, 256> AnsiCodePage() {
    // A process may run in UTF-8, but the banks count columns in bytes: their files then get Brazil's code page.
    const UINT codePage = GetACP() == CP_UTF8 ? 1252 : GetACP();
    std::array<char16_t, 256> page{};
    for (std::size_t i = 0; i < page.size(); ++i) {
        const char byte = static_cast<char>(i);
        wchar_t character = 0;
        // Each byte is converted alone, so one that is undefined, or only begins a longer
        // character, becomes U+FFFD.
        const bool exists = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) == 1;
        page[i] = exists ? character : u'\uFFFD';
    }
    return page;
}

Text FromHostText(std::string_view bytes) {
    // Starts with one character for each byte and is then cut to what was written: "é" in UTF-8
    // has two bytes but gives one character.
    Text text(bytes.size(), u'\0');
    text.resize(FromHostText(bytes, text));
    return text;
}

// The characters must have room for as many units as there are bytes, since that is the capacity
// told to Windows. Returns the number written.
std::size_t FromHostText(std::string_view bytes, std::span<char16_t> characters) {
    if (bytes.empty()) return 0;  // which MultiByteToWideChar would answer as a failure
    const int size = static_cast<int>(bytes.size());
    // Windows' wide characters are UTF-16 units, as the library's are.
    return static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(characters.data()), size));
}

FormatSettings UserFormatSettings() {
    FormatSettings settings;
    settings.ShortDateFormat = ShortDatePicture();
    ReadSeparator(LOCALE_SDATE, settings.DateSeparator);
    ReadSeparator(LOCALE_STIME, settings.TimeSeparator);
    ReadSeparator(LOCALE_SDECIMAL, settings.DecimalSeparator);
    ReadSeparator(LOCALE_STHOUSAND, settings.ThousandSeparator);
    return settings;
}

TDateTime LocalTime() {
    SYSTEMTIME now;
    // Date and time come from one reading, so midnight cannot fall between them.
    GetLocalTime(&now);
    return EncodeDate(now.wYear, now.wMonth, now.wDay).AtTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

Text HostDirectory() {
    std::wstring program(kLongestPath, L'\0');
    // A null module means the program that started the process, even when this code runs inside a
    // library. The last backslash is kept: "C:\App\host.exe" gives "C:\App\".
    program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestPath));
    return FromWide(program.substr(0, program.rfind(L'\\') + 1));
}

// MinGW's <filesystem> would take \\server\share for a folder on the current drive.
Text ExpandFileName(TextView path) {
    std::wstring full(kLongestPath, L'\0');
    // The answer is 0 on failure, and the size needed when the buffer is too small; either way the
    // path is returned as it came.
    const DWORD length = GetFullPathNameW(ToWide(path).c_str(), kLongestPath, full.data(), nullptr);
    return length == 0 || length >= kLongestPath ? Text(path) : FromWide(full.substr(0, length));
}

void ShowMessage(TextView message) {
    // Where the host has no active window to own the box, MB_TASKMODAL still disables its other windows.
    MessageBoxW(GetActiveWindow(), ToWide(message).c_str(), L"Pelmo.Boleto", MB_OK | MB_TASKMODAL);
}

// When Open throws, no File exists, so the destructor has only valid handles to close.
File::File(TextView path, Mode mode) : handle_(Open(path, mode)) {}

File::~File() {
    CloseHandle(ToHandle(handle_));
}

// Returns 0 at the end of the file, and may return less than the buffer holds.
std::size_t File::Read(std::span<char> buffer) {
    DWORD count = 0;
    Check(ReadFile(ToHandle(handle_), buffer.data(), buffer.size(), &count, nullptr));
    return count;
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<char> buffer) {
    // The offset travels in two halves: 0x100000010 becomes 0x10 and 1.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD count = 0;
    if (!ReadFile(ToHandle(handle_), buffer.data(), static_cast<DWORD>(buffer.size()), &count, &at)) {
        // With an offset, reading at or past the end is an error and not a success with 0 bytes as
        // in Read. It is turned back into 0 here, and other errors throw.
        Check(GetLastError() == ERROR_HANDLE_EOF);
    }
    return count;
}

// Size and last write time together, so that two readings can be compared to see whether the file
// has changed. Each is joined from two 32-bit halves.
std::pair<std::uint64_t, std::int64_t> File::Version() const {
    BY_HANDLE_FILE_INFORMATION information{};
    Check(GetFileInformationByHandle(ToHandle(handle_), &information));
    const auto size = static_cast<std::uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    const FILETIME& written = information.ftLastWriteTime;
    return {size, static_cast<std::int64_t>(static_cast<std::uint64_t>(written.dwHighDateTime) << 32 |
                                            written.dwLowDateTime)};
}

void File::Write(std::string_view bytes) {
    // Network shares refuse very large single writes.
    constexpr std::size_t kLargestWrite = 1 << 20;
    // Advances by what was really written, which may be less than asked. 2.5 MiB takes at least
    // three writes.
    while (!bytes.empty()) {
        DWORD count = 0;
        Check(WriteFile(ToHandle(handle_), bytes.data(), std::min(bytes.size(), kLargestWrite), &count, nullptr));
        bytes.remove_prefix(count);
    }
}

void File::Flush() {
    Check(FlushFileBuffers(ToHandle(handle_)));
}

void RenameOver(TextView from, TextView to) {
    const std::wstring source = ToWide(from);
    const std::wstring destination = ToWide(to);
    // MOVEFILE_COPY_ALLOWED is not given, so a move to another volume fails instead of turning
    // into a copy. Write-through returns only once the move is on the disk.
    Check(MoveFileExW(source.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

bool RenameNew(TextView from, TextView to) {
    const std::wstring source = ToWide(from);
    const std::wstring destination = ToWide(to);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken, and another writer cannot slip between.
    if (MoveFileExW(source.c_str(), destination.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    // False means only that the name is taken, so the caller can try another; every other failure
    // throws.
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    throw std::system_error(static_cast<int>(error), std::system_category());
}

Text ErrorText(int code) {
    wchar_t buffer[512] = {};
    // The system's messages may hold inserts such as %1, and there are no arguments to fill them,
    // so they are left as they stand.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(code), 0,
                   buffer, std::size(buffer), nullptr);
    const std::wstring_view text = buffer;
    if (text.empty()) return u"Error " + IntToStr(code);
    // Cuts the closing full stop and line break, so that the text can go inside a longer message.
    // An unknown code gives "Error 12345" above.
    return FromWide(text.substr(0, text.find_last_not_of(L". \r\n") + 1));
}

}  // namespace pelmo::os
