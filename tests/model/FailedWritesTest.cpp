// A write that cannot finish must leave the earlier file intact and no half file under the real name. Each case runs in
// a child process, under limits that only POSIX systems offer.
#ifndef _WIN32

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

enum class Output { kRemittance, kIni };

struct FailedWrite : ::testing::TestWithParam<Output>, BankRun {
    FailedWrite() : BankRun(cobBradesco) {
        for (int i = 0; i < 50; ++i) AddTitle();
        WriteAllBytes(directory / kName, kEarlier);
    }

    void Write() {
        if (GetParam() == Output::kIni) return boleto.GravarArqIni(directory.Path(), kName);
        boleto.DirArqRemessa = directory.Path();
        boleto.NomeArqRemessa = kName;
        boleto.GerarRemessa(1);
    }

    /// Ends the child process: with 0 when the write was refused by an error that names the file.
    [[noreturn]] void WriteAndExit() {
        _exit(Contains(ErrorOf([&] { Write(); }), kName) ? 0 : 1);
    }

    static void LimitFileSize() {
        const rlimit noCore{0, 0};
        const rlimit size{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
    }

    static constexpr TextView kName = u"arquivo.txt";
    static constexpr std::string_view kEarlier = "[Host]\r\nchave=valor\r\n";
    TempDirectory directory;
};

TEST_P(FailedWrite, OnAFullDisk) {
    EXPECT_EXIT((LimitFileSize(), std::signal(SIGXFSZ, SIG_IGN), WriteAndExit()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAllBytes(directory / kName), kEarlier);
    EXPECT_EQ(directory.Entries(), Lines{Text(kName)});
}

TEST_P(FailedWrite, InAnUnwritableFolder) {
    const auto dropRoot = [] { return geteuid() != 0 || setuid(65534) == 0; };  // root may write anywhere
    chmod(ToUtf8(directory.Path()).c_str(), 0555);
    EXPECT_EXIT((dropRoot(), WriteAndExit()), ::testing::ExitedWithCode(0), "");
    chmod(ToUtf8(directory.Path()).c_str(), 0755);
    EXPECT_EQ(ReadAllBytes(directory / kName), kEarlier);
}

TEST_P(FailedWrite, WhenTheProcessIsKilledHalfWay) {
    EXPECT_EXIT((LimitFileSize(), std::signal(SIGXFSZ, SIG_DFL), WriteAndExit()), ::testing::KilledBySignal(SIGXFSZ),
                "");
    EXPECT_EQ(ReadAllBytes(directory / kName), kEarlier);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, ::testing::Values(Output::kRemittance, Output::kIni));

}  // namespace
}  // namespace pelmo

#endif
