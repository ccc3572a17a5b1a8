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

TEST(Files, OnlyTheNameHasAnExtension) {
    EXPECT_EQ(ChangeFileExt(u"v1.2/boleto", u".pdf"), u"v1.2/boleto.pdf");
    EXPECT_EQ(ChangeFileExt(u"out/a.b.html", u""), u"out/a.b");
}

}  // namespace
}  // namespace pelmo
