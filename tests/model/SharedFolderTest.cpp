// Several processes writing remittances into one folder at once, each under a name that the layout chooses: every
// title must reach some file, and every file must be one run's, whole.
#ifndef _WIN32

#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

#include "model/cnab/Line.h"
#include "platform/files/Files.h"
#include "support/BankRun.h"

namespace pelmo {
namespace {

/// The mark of a title in its record's "uso da empresa" field: its run and its place in it.
Text Mark(int run, int title) {
    return u"R" + IntToStr(run) + u"T" + ZeroPadInt(title, 6);
}

/// A child's run: its titles first, then the remittance once every child holds its titles, so that all choose their
/// name at nearly the same moment. Ends the process, with 0 when the remittance was written.
[[noreturn]] void WriteRun(const Text& folder, int run, int titles, int start) {
    int code = 1;
    try {
        BankRun bank(cobBradesco);
        for (int i = 0; i < titles; ++i) bank.AddTitle().SeuNumero = Mark(run, i);
        bank.boleto.DirArqRemessa = folder;
        char byte = 0;
        while (read(start, &byte, 1) > 0) {
        }
        bank.boleto.GerarRemessa(run);
        code = 0;
    } catch (...) {
    }
    _exit(code);
}

TEST(SharedFolder, RemittancesOfProcessesWritingAtOnceAllKeepTheirFiles) {
    // Large runs end after the small ones have taken the first names; the runs are told apart by their remittance
    // number, which the header carries.
    const int titles[] = {20'000, 10, 20'000, 10, 5'000};
    TempDirectory folder;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int run = 0; run < std::ssize(titles); ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            WriteRun(folder.Path(), run + 1, titles[run], start[0]);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::set<int> runsFound;
    for (const Text& name : folder.Entries()) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_TRUE(name.starts_with(u"cb1503") && name.ends_with(u".rem"));
        const Lines lines = DecodeFileLines(ReadAllBytes(folder / name));
        ASSERT_GE(lines.size(), 3u);
        const int run = TextToIntDef(Line(lines.front()).text(111, 117), 0);
        ASSERT_TRUE(run >= 1 && run <= std::ssize(titles));
        EXPECT_TRUE(runsFound.insert(run).second);
        ASSERT_EQ(std::ssize(lines), titles[run - 1] + 2);
        for (int i = 0; i < titles[run - 1]; ++i) {
            ASSERT_EQ(Line(lines[i + 1]).text(38, 62), PadRightText(Mark(run, i), 25)) << i;
        }
        EXPECT_EQ(Line(lines.back()).at(1), u'9');
    }
    EXPECT_EQ(std::ssize(runsFound), std::ssize(titles));
}

}  // namespace
}  // namespace pelmo

#endif
