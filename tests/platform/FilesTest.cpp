/*
 * Covers writes that show under their name once they are complete, and reads from a file that is
 * held open while something else may change it. A test that writes makes its own TempDirectory,
 * and most of them end by listing its entries, so a working file left behind fails the test as
 * surely as wrong bytes do. AtomicFile needs a commit before it goes out of scope, since going
 * without one drops what was written. NamedFile is the reading side: it hands over the file's
 * start while it is constructed, then serves ranges and reports a file that changed under it.
 */
#include "platform/files/Files.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/text/Encoding.h"
#include "support/Support.h"

namespace pelmo {
namespace {

TEST(Files, AnAbandonedWriteLeavesTheEarlierFileAndNothingElse) {
    const TempDirectory directory;
    const Text path = directory / u"cobrança.rem";
    WriteAllBytes(path, "first");
    {
        // Goes out of scope at the end of this block with no commit, so its clean-up has run
        // before the checks below read the folder.
        AtomicFile abandoned(path);
        abandoned.Write("half");
    }
    EXPECT_EQ(ReadAllBytes(path), "first");
    WriteAllBytes(path, "second");
    EXPECT_EQ(ReadAllBytes(path), "second");
    EXPECT_EQ(directory.Entries(), Lines{u"cobrança.rem"});
}

TEST(Files, FailuresNameTheFile) {
    const TempDirectory directory;
    const Text missing = directory / u"missing";
    EXPECT_EQ(ErrorOf([&] { ReadAllBytes(missing); }),
              u"O arquivo \"" + missing + u"\" não pôde ser aberto: não existe");
    const Text inMissing = directory / u"none" + os::kPathSeparator + u"x.pdf";
    EXPECT_EQ(
        ErrorOf([&] { WriteAllBytes(inMissing, "x"); }),
        u"O arquivo \"" + inMissing + u"\" não pôde ser criado: a pasta " + (directory / u"none") + u" não existe");

    // The target exists but is a folder. The cause after the colon is not compared, and the
    // entries show that the failed write left no working file.
    ASSERT_TRUE(ForceDirectories(directory / u"folder"));
    EXPECT_TRUE(Contains(ErrorOf([&] { WriteAllBytes(directory / u"folder", "x"); }),
                         u"O arquivo \"" + (directory / u"folder") + u"\" não pôde ser criado: "));
    EXPECT_EQ(directory.Entries(), Lines{u"folder"});
}

TEST(Files, ANamedFileIsReadABlockAtATimeAndRefusedWhenItShrinks) {
    const TempDirectory directory;
    const Text path = directory / u"retorno.ret";
    std::string bytes(3'000'000, 'x');
    // Every seventh byte becomes the last digit of its own offset (7 gives '7', 14 gives '4', 21
    // gives '1'), so a read from a slightly wrong place returns other text.
    for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>('0' + i % 10);
    WriteAllBytes(path, bytes);
    {
        std::string start;
        NamedFile file(u"Arquivo de retorno", path, os::File::Mode::kRead, 100, [&](std::string_view s) { start = s; });
        EXPECT_EQ(start, bytes.substr(0, 100));
        EXPECT_EQ(file.Size(), bytes.size());
        // The offsets jump back and forth, so reads cannot rely on going forward. The first asks
        // for 20 bytes with 10 left and must give those 10, as substr does; the last runs across
        // 262'144, a power of two where a block may end.
        for (const std::uint64_t offset : {2'999'990ULL, 7ULL, 1'000'000ULL, 262'140ULL}) {
            EXPECT_EQ(file.At(offset, 20), bytes.substr(offset, 20)) << offset;
        }
        const std::filesystem::path native(path.begin(), path.end());
#ifdef _WIN32
        // Windows lets no one else write to a file that is open to be read.
        EXPECT_THROW(std::filesystem::resize_file(native, 1'000), std::filesystem::filesystem_error);
        EXPECT_EQ(file.At(2'000'000, 10), bytes.substr(2'000'000, 10));
#else
        // Offset 2'000'000 now lies past the end, and none of the reads above asked for it.
        std::filesystem::resize_file(native, 1'000);
        EXPECT_EQ(ErrorOf([&] { file.At(2'000'000, 10); }),
                  u"Arquivo de retorno " + os::ExpandFileName(path) +
                      u" não pôde ser lido: o arquivo mudou enquanto era lido");
#endif
    }
    // Brings back the full length, which the block above may have cut to 1'000 bytes.
    WriteAllBytes(path, bytes);
    {
        // Written over in place, at the same size: only the time of the write tells. Windows lets no one write to it.
        const NamedFile file(u"Arquivo de retorno", path, os::File::Mode::kRead, 100, [](std::string_view) {});
        EXPECT_NO_THROW(file.CheckUnchanged());
#ifndef _WIN32
        const std::filesystem::path native(path.begin(), path.end());
        const auto written = std::filesystem::last_write_time(native);
        // Opening for both reading and writing does not truncate, so the size stays. The temporary
        // stream closes at the end of this statement; a later flush could replace the time set
        // next.
        std::fstream(native, std::ios::in | std::ios::out | std::ios::binary).write("9", 1);
        // A whole second is added, so the difference does not hang on how finely the file system
        // keeps time.
        std::filesystem::last_write_time(native, written + std::chrono::seconds(1));
        EXPECT_EQ(ErrorOf([&] { file.CheckUnchanged(); }),
                  u"Arquivo de retorno " + os::ExpandFileName(path) +
                      u" não pôde ser lido: o arquivo mudou enquanto era lido");
#endif
    }
    WriteAllBytes(path, bytes);
    NamedFile again(u"Arquivo de retorno", path, os::File::Mode::kRead, 100, [](std::string_view) {});
    EXPECT_EQ(again.At(0, bytes.size()), bytes);  // however long a line is, it comes whole
}

TEST(Files, ANewFileTakesOnlyAFreeName) {
    const TempDirectory directory;
    WriteAllBytes(directory / u"cb150301.rem", "another writer's");
    ASSERT_TRUE(ForceDirectories(directory / u"cb150302.rem"));
    // Opened under a name that is already taken, which is no error: the name that counts is the
    // one given to CommitNew.
    AtomicFile file(directory / u"cb150301.rem");
    file.Write("mine");
    // A taken name is answered with false rather than an exception, so a caller can go on to the
    // next name. What was written survives this refusal and the exception below, as the third
    // commit shows.
    EXPECT_FALSE(file.CommitNew(directory / u"cb150301.rem"));
    EXPECT_TRUE(Contains(ErrorOf([&] { file.CommitNew(directory / u"cb150302.rem"); }),
                         u"não pôde ser criado: o nome é de algo que não é um arquivo"));
    EXPECT_TRUE(file.CommitNew(directory / u"cb150303.rem"));
    EXPECT_EQ(ReadAllBytes(directory / u"cb150301.rem"), "another writer's");
    EXPECT_EQ(ReadAllBytes(directory / u"cb150303.rem"), "mine");
    EXPECT_EQ(directory.Entries(), (Lines{u"cb150301.rem", u"cb150302.rem", u"cb150303.rem"}));
}

TEST(Files, OnlyTheNameHasAnExtension) {
    // The dot in the folder's name is no extension; below, just the last of two extensions goes.
    EXPECT_EQ(ChangeFileExt(u"v1.2/boleto", u".pdf"), u"v1.2/boleto.pdf");
    EXPECT_EQ(ChangeFileExt(u"out/a.b.html", u""), u"out/a.b");
}

}  // namespace
}  // namespace pelmo
