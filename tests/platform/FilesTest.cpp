#include "platform/files/Files.h"

#include "support/Support.h"

namespace pelmo {
namespace {

TEST(Files, AnAbandonedWriteLeavesTheEarlierFileAndNothingElse) {
    const TempDirectory directory;
    const Text path = directory / u"cobrança.rem";
    WriteAllBytes(path, "first");
    {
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
    EXPECT_TRUE(Contains(ErrorOf([&] { ReadAllBytes(missing); }), u"Cannot open file \"" + missing + u"\". "));

    ASSERT_TRUE(ForceDirectories(directory / u"folder"));
    EXPECT_TRUE(Contains(ErrorOf([&] { WriteAllBytes(directory / u"folder", "x"); }), u"Cannot create file"));
    EXPECT_EQ(directory.Entries(), Lines{u"folder"});
}

TEST(Files, ANewFileTakesOnlyAFreeName) {
    const TempDirectory directory;
    WriteAllBytes(directory / u"cb150301.rem", "another writer's");
    ASSERT_TRUE(ForceDirectories(directory / u"cb150302.rem"));
    AtomicFile file(directory / u"cb150301.rem");
    file.Write("mine");
    EXPECT_FALSE(file.CommitNew(directory / u"cb150301.rem"));
    EXPECT_TRUE(Contains(ErrorOf([&] { file.CommitNew(directory / u"cb150302.rem"); }), u"Cannot create file"));
    EXPECT_TRUE(file.CommitNew(directory / u"cb150303.rem"));
    EXPECT_EQ(ReadAllBytes(directory / u"cb150301.rem"), "another writer's");
    EXPECT_EQ(ReadAllBytes(directory / u"cb150303.rem"), "mine");
    EXPECT_EQ(directory.Entries(), (Lines{u"cb150301.rem", u"cb150302.rem", u"cb150303.rem"}));
}

TEST(Files, OnlyTheNameHasAnExtension) {
    EXPECT_EQ(ChangeFileExt(u"v1.2/boleto", u".pdf"), u"v1.2/boleto.pdf");
    EXPECT_EQ(ChangeFileExt(u"out/a.b.html", u""), u"out/a.b");
}

}  // namespace
}  // namespace pelmo
