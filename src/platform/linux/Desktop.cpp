// Linux has no windows of ours: the PDF goes to `lp` or to the desktop's viewer.
#include "platform/report/Desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/report/Export.h"

namespace pelmo::report {
namespace {

// A directory that only the user can read, since a slip holds personal data.
class PrivateDirectory {
public:
    PrivateDirectory() {
        const char* base = std::getenv("TMPDIR");
        path_ = std::string(base && *base == '/' ? base : "/tmp") + "/pelmo-boleto-XXXXXX";
        if (!mkdtemp(path_.data())) {
            throw Exception(u"Não foi possível criar um diretório temporário: " + os::ErrorText(errno));
        }
    }
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;
    ~PrivateDirectory() {
        std::error_code ignored;
        if (!kept_) std::filesystem::remove_all(path_, ignored);
    }

    std::string operator/(const char* name) const { return path_ + "/" + name; }
    void Keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

// Runs a program, without a shell, and waits for it. Returns why it failed; nothing when it did not.
Text Run(std::vector<std::string> command, const std::string& outputFile = "/dev/null") {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    const Text program = u"o programa \"" + FromUtf8(command[0]) + u"\" ";
    if (error == ENOENT) return program + u"não está instalado";
    if (error != 0) return program + u"não pôde ser executado: " + os::ErrorText(error);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (!WIFEXITED(status)) return program + u"foi interrompido";
    return WEXITSTATUS(status) == 0 ? Text() : program + u"terminou com o código " + IntToStr(WEXITSTATUS(status));
}

bool IsInstalledPrinter(const Text& name, const PrivateDirectory& directory) {
    const std::string list = directory / "printers";
    if (name.empty() || !Run({"lpstat", "-e"}, list).empty()) return false;
    return std::ranges::any_of(SplitLines(FromUtf8(ReadAllBytes(FromUtf8(list)))),
                               [&](const Text& printer) { return SameText(printer, name); });
}

std::string SavePdfIn(const PrivateDirectory& directory, const Document& document) {
    std::string file = directory / "documento.pdf";
    SavePdf(document, FromUtf8(file), ProgressWindow(false, {}));
    return file;
}

}  // namespace

int ScreenPixelsPerInch() {
    return kPixelsPerInch;
}

Progress ProgressWindow(bool, TextView) {
    return [](size_t, size_t) { return true; };
}

void Print(const Document& document, const PrintOptions& options) {
    static Text currentPrinter;
    const PrivateDirectory directory;
    if (IsInstalledPrinter(options.printerName, directory)) currentPrinter = options.printerName;

    std::vector<std::string> command{"lp", "-n", std::to_string(options.copies), "-t", ToUtf8(document.title)};
    if (!currentPrinter.empty()) command.insert(command.end(), {"-d", ToUtf8(currentPrinter)});
    // Scaled to fit, the bars would lose their size.
    command.insert(command.end(), {"-o", "print-scaling=none", SavePdfIn(directory, document)});
    if (const Text failure = Run(command); !failure.empty()) throw Exception(u"Não foi possível imprimir: " + failure);
}

void Preview(const Document& document, const PreviewOptions&) {
    PrivateDirectory directory;
    const Text failure = Run({"xdg-open", SavePdfIn(directory, document)});
    if (!failure.empty()) throw Exception(u"Não foi possível abrir a visualização: " + failure);
    directory.Keep();  // the viewer may open the file after xdg-open has returned
}

}  // namespace pelmo::report
