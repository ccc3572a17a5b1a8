#pragma once

#include <cstdint>
#include <limits>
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
/// As `FromAnsi`, into `characters`, which has room for them all.
void FromAnsi(std::string_view bytes, std::span<char16_t> characters);
/// Widens a text that ends with a NUL into `characters` up to its end, its first byte that is not ASCII or the end of
/// the room, and answers how many bytes it widened: the text is whole when the byte after them is its NUL. Every code
/// page that a host runs in, and a Linux host's, reads ASCII alike.
std::size_t WidenAscii(const char* text, std::span<char16_t> characters);

/// The text of a file: UTF-8 or UTF-16 when a byte-order mark says so; else UTF-8 when it is valid UTF-8, and the 8-bit
/// code page when it is not.
Text DecodeFileText(std::string_view bytes);
/// The lines of a bank's file, as `SplitLines` splits them: as `DecodeFileText` reads a file with a byte-order mark,
/// else in the 8-bit code page, which is what banks write.
Lines DecodeFileLines(std::string_view bytes);
/// Bytes that are read as they are asked for: a large file's, a block at a time.
class ByteWindow {
public:
    virtual std::uint64_t Size() const = 0;
    /// The `count` bytes from `offset`, fewer only past the end. They live until the next call.
    virtual std::string_view At(std::uint64_t offset, std::size_t count) = 0;
    /// Raises when the bytes may have changed since they were first read, as a file's can.
    virtual void CheckUnchanged() const {}

protected:
    ~ByteWindow() = default;
};

/// The lines of a bank's file as `DecodeFileLines` reads them, and split also at CR CR LF: the line break of a file
/// sent twice through a text-mode transfer. A file in the 8-bit code page, which is what banks write, is not decoded
/// here: each line is, one character a byte, when a reader reaches it (`Cursor::Read`), so that a large file is never
/// held a second time, in UTF-16. Its bytes must outlive these lines; they may be a file's, read a block at a time as
/// the lines reach them. A file with a byte-order mark, which is rare, is decoded whole.
class FileLines {
public:
    class Cursor;

    explicit FileLines(std::string_view bytes);
    /// The lines would point into a string that is gone at the end of the statement.
    explicit FileLines(std::string&& bytes) = delete;
    explicit FileLines(ByteWindow& bytes);
    /// Lines decoded already, which must outlive these.
    explicit FileLines(std::span<const TextView> lines);
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    bool empty() const { return source_ != nullptr ? source_->Size() == 0 : lines_.empty(); }
    /// Raises when the bytes that the lines were read from may have changed since.
    void CheckUnchanged() const {
        if (source_ != nullptr) source_->CheckUnchanged();
    }
    /// At the first line. A cursor given `longest` looks for a line's end no further than one byte past it: a longer
    /// line reads as its first `longest` + 1 characters, and the cursor must not move past it. A return's records are
    /// judged by that much, however far a damaged one runs on.
    Cursor First(std::size_t longest = std::numeric_limits<std::size_t>::max()) const;

private:
    /// Bytes held whole by the caller.
    class Held final : public ByteWindow {
    public:
        explicit Held(std::string_view bytes) : bytes_(bytes) {}
        std::uint64_t Size() const override { return bytes_.size(); }
        std::string_view At(std::uint64_t offset, std::size_t count) override {
            return bytes_.substr(static_cast<std::size_t>(offset), count);
        }

    private:
        std::string_view bytes_;
    };

    /// Decodes a file with a byte-order mark whole; takes any other as it is, in `source`.
    void Open(std::string_view start, ByteWindow& source);

    Held held_{{}};
    ByteWindow* source_ = nullptr;  // of a file in the code page
    Text text_;                     // of a file with a byte-order mark
    std::vector<TextView> decoded_;
    std::span<const TextView> lines_;
};

/// A place at one of the lines of a `FileLines`, or past the last, that moves forward only. It reads a line's length
/// and its characters one by one without decoding it.
class FileLines::Cursor {
public:
    bool AtEnd() const { return source_ != nullptr ? line_ == end_ : at_ == last_; }
    /// To the next line; past the last, it stays there.
    void Next();
    /// In characters; 0 past the last line.
    std::size_t Size() const {
        if (source_ != nullptr) return static_cast<std::size_t>(lineEnd_ - line_);
        return AtEnd() ? 0 : at_->size();
    }
    /// A character of the line: `index` from 0, below `Size()`.
    char16_t operator[](std::size_t index) const;
    /// Whether the line has only blanks and control characters: nothing that `Trim` keeps.
    bool Blank() const;
    /// Decodes the characters `first` to `first` + `count` - 1 of the line, from 0, into `to`, blanks past its end.
    void Peek(std::size_t first, std::size_t count, char16_t* to) const;
    /// The line, blank-filled to `width` when it is shorter; an empty one past the last line. It points into the lines
    /// that the `FileLines` holds or was given, or into `buffer`, where a line is decoded or filled: that view lives
    /// only until `buffer` changes.
    TextView Read(Text& buffer, std::size_t width = 0) const;

    /// The longest line whose `Stride` a cursor gives.
    static constexpr std::size_t kLongestStride = 0x3FFF;
    /// How this line follows the one before it: the line break between them and the line's own length, packed. A
    /// second pass over the same lines moves by it (`Follow`) without searching the bytes again. Only of a line of
    /// at most `kLongestStride` characters.
    std::uint16_t Stride() const {
        return static_cast<std::uint16_t>((line_ - previousEnd_) << 14 | (lineEnd_ - line_));
    }
    /// To the next line, as `Next`, by the `Stride` that a cursor gave there on an earlier pass over the same lines.
    void Follow(std::uint16_t stride) {
        if (source_ == nullptr) return Next();
        previousEnd_ = lineEnd_;
        line_ = lineEnd_ + (stride >> 14);
        lineEnd_ = line_ + (stride & kLongestStride);
    }

private:
    friend FileLines;
    /// Finds where the line that starts at `line_` ends, before its line break.
    void FindEnd();
    /// The first of the bytes `first` to `last` that is `byte`, or `last`.
    std::uint64_t Find(char byte, std::uint64_t first, std::uint64_t last) const;

    // In the bytes: the line's first byte, the first of its line break, and the end of the file.
    ByteWindow* source_ = nullptr;
    std::uint64_t line_ = 0;
    std::uint64_t lineEnd_ = 0;
    std::uint64_t previousEnd_ = 0;  // of the line before, where its line break starts
    std::uint64_t end_ = 0;
    std::uint64_t longest_ = std::numeric_limits<std::uint64_t>::max();
    // In decoded lines: the line, and the end of the lines.
    const TextView* at_ = nullptr;
    const TextView* last_ = nullptr;
};

/// Whether the bytes of a text file hold the end of its first line, as `DecodeFileText` would decode them.
bool EndsFirstLine(std::string_view bytes);

/// A server's reply in UTF-8: as it is when it is valid UTF-8, else taken to be in the 8-bit code page.
std::string EnsureUtf8(std::string_view bytes);

/// The standard alphabet, padded, on one line. Written here because the DLL needs it, and needs nothing else of
/// OpenSSL.
std::string EncodeBase64(std::string_view bytes);

}  // namespace pelmo
