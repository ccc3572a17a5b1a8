#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

// What cannot be converted becomes U+FFFD.
std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view bytes);
/// Nothing unless every byte belongs to a well-formed sequence.
std::optional<Text> TryFromUtf8(std::string_view bytes);

// The process's 8-bit code page, strictly one byte to a character, so that a file's columns stay where they are.
// A character that the code page lacks becomes "?".
void AppendAnsi(std::string& bytes, TextView text);
std::string ToAnsi(TextView text);
Text FromAnsi(std::string_view bytes);

/// The text of a file: UTF-8 or UTF-16 when a byte-order mark says so; else UTF-8 when it is valid UTF-8, and the 8-bit
/// code page when it is not.
Text DecodeFileText(std::string_view bytes);
/// The lines of a bank's file, as `SplitLines` splits them: as `DecodeFileText` reads a file with a byte-order mark,
/// else in the 8-bit code page, which is what banks write.
Lines DecodeFileLines(std::string_view bytes);
/// The lines of a bank's file as `DecodeFileLines` reads them, held in one text rather than one each, and split also
/// at CR CR LF: the line break of a file sent twice through a text-mode transfer.
class FileLines {
public:
    explicit FileLines(std::string_view bytes);
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    std::span<const TextView> Lines() const { return lines_; }

private:
    Text text_;
    std::vector<TextView> lines_;
};

/// Whether the bytes of a text file hold the end of its first line, as `DecodeFileText` would decode them.
bool EndsFirstLine(std::string_view bytes);

/// A server's reply in UTF-8: as it is when it is valid UTF-8, else taken to be in the 8-bit code page.
std::string EnsureUtf8(std::string_view bytes);

/// The standard alphabet, padded, on one line. Written here because the DLL needs it, and needs nothing else of
/// OpenSSL.
std::string EncodeBase64(std::string_view bytes);

}  // namespace pelmo
