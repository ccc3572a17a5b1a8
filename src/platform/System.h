#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/text/Text.h"
#include "platform/values/DateTime.h"
#include "platform/values/FormatSettings.h"

/// What differs between operating systems; windows/ and linux/ each define all of it.
namespace pelmo::os {

#ifdef _WIN32
inline constexpr TextView kPathSeparator = u"\\";
/// What may end the directory part of a path.
inline constexpr TextView kDirectoryEnds = u"\\/:";
#else
inline constexpr TextView kPathSeparator = u"/";
inline constexpr TextView kDirectoryEnds = u"/";
#endif

/// The character of each byte in the process's 8-bit code page; U+FFFD for a byte that is none by itself.
std::array<char16_t, 256> AnsiCodePage();
/// A text as the host passes it: in the process's code page, which may have several bytes to a character.
Text FromHostText(std::string_view bytes);
/// As `FromHostText`, into `characters`, which has room for one a byte: no character takes less than a byte. Answers
/// how many characters it wrote.
std::size_t FromHostText(std::string_view bytes, std::span<char16_t> characters);
FormatSettings UserFormatSettings();
TDateTime LocalTime();
/// The directory of the running executable, with its trailing separator.
Text HostDirectory();
/// The absolute form of a path; the path itself when it has none.
Text ExpandFileName(TextView path);
/// A modal message box with an OK button.
void ShowMessage(TextView message);

/// An open file. Failures raise `std::system_error`, which `ErrorText` puts into the system's words.
class File {
public:
    enum class Mode { kRead, kReadUnshared, kCreateNew };

    File(TextView path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    /// The number of bytes read; 0 at the end of the file.
    std::size_t Read(std::span<char> buffer);
    /// The same from `offset`, which the next `Read` does not start from.
    std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer);
    /// The size and the time of the last write: what changes when someone writes to the file.
    std::pair<std::uint64_t, std::int64_t> Version() const;
    void Write(std::string_view bytes);
    /// Returns once what was written is on the disk.
    void Flush();

private:
    std::intptr_t handle_;
};

/// Renames a file, replacing `to` in one step. Raises `std::system_error`.
void RenameOver(TextView from, TextView to);
/// Renames a file only where nothing has the name `to`, in one step, so that two writers can never both take it.
/// False when something has that name; raises `std::system_error` for any other failure.
bool RenameNew(TextView from, TextView to);
/// The system's text for the code of a `std::system_error` raised here.
Text ErrorText(int code);

}  // namespace pelmo::os
