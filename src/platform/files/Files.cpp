#include "platform/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/Exception.h"
#include "platform/text/Encoding.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

namespace fs = std::filesystem;

fs::path NativePath(TextView path) {
    const std::string utf8 = ToUtf8(path);
    return std::u8string(utf8.begin(), utf8.end());
}

/// Why a file operation failed: the usual reasons in Portuguese, any other in the system's words.
Text Reason(const std::system_error& error) {
    if (error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted) {
        return u"permissão negada";
    }
    if (error.code() == std::errc::is_a_directory) return u"é uma pasta";
    if (error.code() == std::errc::no_space_on_device) return u"o disco está cheio";
    return os::ErrorText(error.code().value());
}

/// Runs a file operation; a failure raises `O arquivo "<full name>" não pôde ser <done>: <why>`, in the words of the
/// library's other messages rather than the system's, which may not be the user's language.
template <typename Operation>
void Attempt(TextView done, TextView path, Operation operation) {
    try {
        operation();
    } catch (const std::system_error& error) {
        // Asked of the names rather than of the error's code, whose values differ from one system to another.
        const Text full = os::ExpandFileName(path);
        const Text folder = ExtractFilePath(full);
        const Text why = !folder.empty() && !DirectoryExists(folder)
                             ? u"a pasta " + folder.substr(0, folder.size() - 1) + u" não existe"
                         : done == u"aberto" && !FileExists(full) ? Text(u"não existe")
                                                                  : Reason(error);
        throw Exception(u"O arquivo \"" + full + u"\" não pôde ser " + done + u": " + why);
    }
}

std::size_t NameStart(TextView path) {
    return path.find_last_of(os::kDirectoryEnds) + 1;  // npos + 1 is 0
}

/// The name does not carry the real one: a bank's uploader that watches the folder for "cb*" must not take it.
Text TemporaryBeside(TextView path) {
    return ExtractFilePath(path) + u"~" + IntToStr(std::random_device{}()) + u".tmp";
}

}  // namespace

Text IncludeTrailingSeparator(TextView directory) {
    const bool ends = directory.ends_with(os::kPathSeparator) || directory.ends_with(u'/');
    return ends ? Text(directory) : directory + os::kPathSeparator;
}

Text ExtractFilePath(TextView path) {
    return Text(path.substr(0, NameStart(path)));
}

Text ExtractFileName(TextView path) {
    return Text(path.substr(NameStart(path)));
}

Text ChangeFileExt(TextView path, TextView extension) {
    const std::size_t dot = path.rfind(u'.');
    return (dot != TextView::npos && dot >= NameStart(path) ? path.substr(0, dot) : path) + extension;
}

bool FileExists(TextView path) {
    std::error_code error;
    const fs::file_status status = fs::status(NativePath(path), error);
    return fs::exists(status) && !fs::is_directory(status);
}

std::uint64_t FileSize(TextView path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(NativePath(path), error);
    return error ? 0 : size;
}

bool DirectoryExists(TextView path) {
    std::error_code error;
    return fs::is_directory(NativePath(path), error);
}

bool ForceDirectories(TextView path) {
    if (path.empty()) throw Exception(u"Não se pode criar uma pasta sem nome");
    std::error_code error;
    fs::create_directories(NativePath(path), error);
    return DirectoryExists(path);
}

void RemoveFile(TextView path) noexcept {
    std::error_code error;
    fs::remove(NativePath(path), error);
}

std::string ReadAllBytes(TextView path, os::File::Mode mode) {
    std::string bytes;
    Attempt(u"aberto", path, [&] {
        os::File file(path, mode);
        std::string chunk(1 << 16, '\0');
        while (const std::size_t count = file.Read(chunk)) bytes.append(chunk, 0, count);
    });
    return bytes;
}

namespace {

constexpr TextView kChanged = u" não pôde ser lido: o arquivo mudou enquanto era lido";

}  // namespace

NamedFile::NamedFile(TextView what, TextView path, os::File::Mode mode, std::size_t startSize,
                     const std::function<void(std::string_view)>& start)
    : what_(what), name_(Abridged(os::ExpandFileName(path))) {  // a message quotes no more of it than of any value
    if (Trim(path).empty()) throw Exception(what_ + u" não informado");
    if (DirectoryExists(path)) throw Exception(what_ + u" " + name_ + u" é uma pasta");
    try {
        file_.emplace(path, mode);
        block_.resize(startSize);
        std::size_t count = 0;
        while (count < startSize && !EndsFirstLine(std::string_view(block_).substr(0, count))) {
            const std::size_t read = file_->Read(std::span(block_).subspan(count));
            if (read == 0) break;
            count += read;
        }
        block_.resize(count);
        version_ = file_->Version();
        size_ = std::max<std::uint64_t>(version_.first, count);
    } catch (const std::system_error& error) {
        if (!file_ && !FileExists(path)) throw Exception(what_ + u" não encontrado: " + name_);
        RaiseUnreadable(Reason(error));
    }
    start(block_);
    // A pipe, or a file of the system's, tells no size and can be read only once: it is read whole, as it comes.
    if (version_.first >= block_.size() && version_.first != 0) return;
    try {
        std::string chunk(1 << 16, '\0');
        while (const std::size_t count = file_->Read(chunk)) block_.append(chunk, 0, count);
    } catch (const std::system_error& error) {
        RaiseUnreadable(Reason(error));
    }
    size_ = block_.size();
    whole_ = true;
}

std::string_view NamedFile::At(std::uint64_t offset, std::size_t count) {
    offset = std::min(offset, size_);
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
    if (offset >= blockStart_ && offset + count <= blockStart_ + block_.size()) {
        return std::string_view(block_).substr(static_cast<std::size_t>(offset - blockStart_), count);
    }
    // Readers walk forward, so the next block starts where they ask, and holds at least what they ask for.
    constexpr std::size_t kBlock = 1 << 18;
    const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(std::max(count, kBlock), size_ - offset));
    blockStart_ = offset;
    // Every byte of the block is read over, so one of the old block's size is not cleared first; nothing of the old
    // block is copied when the new one is larger.
    if (block_.size() != size) {
        block_.clear();
        block_.resize(size);
    }
    try {
        for (std::size_t filled = 0; filled < size;) {
            const std::size_t read = file_->ReadAt(offset + filled, std::span(block_).subspan(filled));
            if (read == 0) throw EFileChanged(what_ + u" " + name_ + kChanged);
            filled += read;
        }
    } catch (const std::system_error& error) {
        block_.clear();
        RaiseUnreadable(Reason(error));
    } catch (...) {
        block_.clear();
        throw;
    }
    return std::string_view(block_).substr(0, count);
}

void NamedFile::CheckUnchanged() const {
    if (whole_) return;  // read once, as it came
    bool changed = false;
    try {
        changed = file_->Version() != version_;
    } catch (const std::system_error& error) {
        RaiseUnreadable(Reason(error));
    }
    if (changed) throw EFileChanged(what_ + u" " + name_ + kChanged);
}

void NamedFile::RaiseUnreadable(TextView reason) const {
    throw Exception(what_ + u" " + name_ + u" não pôde ser lido: " + reason);
}

void WriteAllBytes(TextView path, std::string_view bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

AtomicFile::AtomicFile(TextView path) : path_(path), temporary_(TemporaryBeside(path)) {
    Attempt(u"criado", path_, [&] { file_.emplace(temporary_, os::File::Mode::kCreateNew); });
}

AtomicFile::~AtomicFile() {
    file_.reset();
    if (!temporary_.empty()) RemoveFile(temporary_);
}

void AtomicFile::Write(std::string_view bytes) {
    Attempt(u"gravado", path_, [&] { file_.value().Write(bytes); });
}

void AtomicFile::Commit() {
    Attempt(u"gravado", path_, [&] { file_.value().Flush(); });
    file_.reset();
    Attempt(u"criado", path_, [&] { os::RenameOver(temporary_, path_); });
    temporary_.clear();
}

bool AtomicFile::CommitNew(TextView path) {
    if (file_) {
        Attempt(u"gravado", path_, [&] { file_->Flush(); });
        file_.reset();
    }
    bool renamed = false;
    Attempt(u"criado", path, [&] { renamed = os::RenameNew(temporary_, path); });
    // Something that is no file, such as a folder, keeps the name for good: trying it again would never end.
    if (!renamed && !FileExists(path)) {
        throw Exception(u"O arquivo \"" + os::ExpandFileName(path) +
                        u"\" não pôde ser criado: o nome é de algo que não é um arquivo, como uma pasta");
    }
    if (renamed) temporary_.clear();
    return renamed;
}

FileSetAside::FileSetAside(TextView path) : path_(path) {
    if (!FileExists(path_)) return;
    aside_ = TemporaryBeside(path_);
    Attempt(u"substituído", path_, [&] { os::RenameOver(path_, aside_); });
}

FileSetAside::~FileSetAside() {
    if (aside_.empty()) return;
    std::error_code error;
    if (FileExists(path_)) {
        RemoveFile(aside_);
    } else {
        fs::rename(NativePath(aside_), NativePath(path_), error);
    }
}

}  // namespace pelmo
