#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Exception.h"
#include "platform/System.h"
#include "platform/text/Encoding.h"
#include "platform/text/Text.h"

namespace pelmo {

/// The directory with a separator at its end, added when it has none.
Text IncludeTrailingSeparator(TextView directory);
/// Everything up to and including the last separator; empty when there is none.
Text ExtractFilePath(TextView path);
Text ExtractFileName(TextView path);
/// `extension` includes its dot; an empty one removes the extension.
Text ChangeFileExt(TextView path, TextView extension);

bool FileExists(TextView path);
/// In bytes; 0 for what is not a regular file.
std::uint64_t FileSize(TextView path);
bool DirectoryExists(TextView path);
/// Creates the directory with its missing parents and tells whether it exists now. Raises for an empty path.
bool ForceDirectories(TextView path);
/// Removes a file if it can.
void RemoveFile(TextView path) noexcept;

std::string ReadAllBytes(TextView path, os::File::Mode mode = os::File::Mode::kRead);
/// What a file that changed while it was read raises: what was read of it may belong to two files.
class EFileChanged : public Exception {
public:
    using Exception::Exception;
};

/// A file that the user named, read a block at a time as its bytes are asked for, so that a large one is never held
/// whole. It says in the user's words why it cannot be read: "<what> não encontrado: <name>", "<what> <name> é uma
/// pasta" or "<what> <name> não pôde ser lido: <reason>".
class NamedFile final : public ByteWindow {
public:
    /// `start` sees the bytes up to the end of the first line, or the first `startSize`, before the rest is read: it
    /// may raise to refuse the file by them.
    NamedFile(TextView what, TextView path, os::File::Mode mode, std::size_t startSize,
              const std::function<void(std::string_view)>& start);

    /// As it was when it was opened: bytes written to it since are not read.
    std::uint64_t Size() const override { return size_; }
    std::string_view At(std::uint64_t offset, std::size_t count) override;
    /// Raises `EFileChanged` when someone wrote to the file since it was opened, in place or at its end.
    void CheckUnchanged() const override;

private:
    [[noreturn]] void RaiseUnreadable(TextView reason) const;

    Text what_;
    Text name_;
    std::optional<os::File> file_;
    std::pair<std::uint64_t, std::int64_t> version_;
    std::uint64_t size_ = 0;
    std::string block_;   // the bytes from `blockStart_`
    bool whole_ = false;  // in `block_`, read as a stream is
    std::uint64_t blockStart_ = 0;
};
/// Writes the file whole or not at all, replacing an earlier one.
void WriteAllBytes(TextView path, std::string_view bytes);

/// A file that appears under its name whole or not at all: it grows under a temporary name beside it, and `Commit`
/// (or `CommitNew`) renames it. Without `Commit`, nothing is left and an earlier file of that name is untouched.
class AtomicFile {
public:
    explicit AtomicFile(TextView path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    void Commit();
    /// Gives the file the name `path`, in the same directory, only where no file has it yet. False when one has:
    /// the file stays temporary, and another name may be tried.
    bool CommitNew(TextView path);

private:
    Text path_;
    Text temporary_;
    std::optional<os::File> file_;
};

/// Keeps a file, if there is one, out of sight for the length of a scope. It comes back unless another took its name.
class FileSetAside {
public:
    explicit FileSetAside(TextView path);
    FileSetAside(const FileSetAside&) = delete;
    FileSetAside& operator=(const FileSetAside&) = delete;
    ~FileSetAside();

private:
    Text path_;
    Text aside_;
};

}  // namespace pelmo
