#include "platform/text/CompactText.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/Support.h"

namespace pelmo {
namespace {

// Around the sizes where a text moves from in place to a block of its own, with a NUL inside that must not cut it.
TEST(CompactText, HoldsEveryTextWhole) {
    const Text longest(CompactText::kInline, u'7');
    for (const Text& text : {Text(), Text(u"a"), longest, longest + u'8', Text(u"Pagável em qualquer banco"),
                             Text(u"a\0b\0c\0d", 7), Text(100'000, u'x')}) {
        const CompactText field = text;
        EXPECT_EQ(field.view(), text);
        EXPECT_EQ(field.size(), text.size());
        EXPECT_EQ(field.empty(), text.empty());
        EXPECT_EQ(field.str(), text);
        // Made where it is kept, from where its room starts.
        const CompactText written =
            CompactText::Written(text.size(), [&](char16_t* room) { text.copy(room, text.size()); });
        EXPECT_EQ(written.view(), text);
    }
}

TEST(CompactText, ACopyKeepsItsTextWhenTheOtherChanges) {
    CompactText first = u"Pagável em qualquer banco até o vencimento";
    CompactText second = first;
    EXPECT_EQ(first.data(), second.data());  // one block for both
    first = u"Outro local";
    EXPECT_EQ(second, u"Pagável em qualquer banco até o vencimento");
    second += u"!";
    EXPECT_EQ(second, u"Pagável em qualquer banco até o vencimento!");
    EXPECT_EQ(first, u"Outro local");

    CompactText moved = std::move(second);
    EXPECT_TRUE(second.empty());  // NOLINT(bugprone-use-after-move): a moved field is left empty
    EXPECT_EQ(moved.back(), u'!');
    moved = moved;  // NOLINT(misc-redundant-expression)
    EXPECT_EQ(moved.size(), 43U);
    moved = TextView(moved).substr(0, 7);  // from its own characters
    EXPECT_EQ(moved, u"Pagável");
    moved.clear();
    EXPECT_TRUE(moved.empty());
}

TEST(CompactText, ComparesAndJoinsAsAText) {
    const CompactText dm = u"DM";
    const CompactText dmi = u"DMI";
    EXPECT_TRUE(dm < dmi);
    EXPECT_EQ(dm + u"I", dmi);
    EXPECT_EQ(u"<" + dmi + u'>', u"<DMI>");
    EXPECT_EQ(Text(u"x") + dm, u"xDM");
    EXPECT_EQ(dmi.find(u'I'), 2U);
    EXPECT_EQ(dmi.substr(1), u"MI");
}

TEST(CompactText, APoolGivesOneBlockToEveryFieldOfTheSameText) {
    CompactTextPool pool;
    const CompactText first = pool.Share(u"06-Liquidação normal");
    const CompactText second = pool.Share(Text(u"06-Liquidação normal"));
    EXPECT_EQ(first.data(), second.data());
    EXPECT_NE(pool.Share(u"09-Baixado").data(), first.data());
    // Past its limit the pool takes no more, but still gives every text whole.
    for (int i = 0; i < 5'000; ++i) EXPECT_EQ(pool.Share(u"motivo " + IntToStr(i)), u"motivo " + IntToStr(i));
    EXPECT_EQ(pool.Share(u"06-Liquidação normal").data(), first.data());
}

// A title's fields give their texts in turns: those of sizes that the pool looks up in one place first, and blanks of
// any size, each of which the pool holds once.
TEST(CompactText, APoolSharesTextsThatTakeTurns) {
    CompactTextPool pool;
    const CompactText agency = pool.Share(u"1234");
    const CompactText reason = pool.Share(u"00-Liquidado");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pool.Share(Text(u"1234")).data(), agency.data());
        EXPECT_EQ(pool.Share(Text(u"00-Liquidado")).data(), reason.data());
    }
    for (const std::size_t size : {25U, 0U, 1U, 3U, 4U, 600U, 10U}) {
        const CompactText blanks = pool.Blanks(size);
        EXPECT_EQ(blanks, Text(size, u' ')) << size;
        if (size > CompactText::kInline) {
            EXPECT_EQ(pool.Blanks(size).data(), blanks.data()) << size;
        }
    }
}

// A title's reasons: one is held in the list itself, more in a block that grows; copies and moves keep every text.
TEST(CompactText, ListsKeepEveryTextInOrder) {
    for (std::size_t count = 0; count <= 9; ++count) {
        Lines expected;
        CompactLines list;
        for (std::size_t i = 0; i < count; ++i) {
            expected.push_back(i % 2 == 0 ? Text(1, static_cast<char16_t>(u'A' + i))
                                          : Text(30, static_cast<char16_t>(u'0' + i)));
            list.emplace_back(expected.back());
        }
        EXPECT_EQ(list, expected) << count;
        EXPECT_EQ(list.size(), count);
        EXPECT_TRUE(std::equal(list.rbegin(), list.rend(), expected.rbegin(), expected.rend()));
        if (count > 0) {
            EXPECT_EQ(list.at(count - 1), expected.back());
        }
        EXPECT_THROW(static_cast<void>(list.at(count)), std::out_of_range);
        if (count == 1) {
            const auto* const at = reinterpret_cast<const char*>(&list.front());
            EXPECT_TRUE(at >= reinterpret_cast<const char*>(&list) && at < reinterpret_cast<const char*>(&list + 1));
        }

        CompactLines copy = list;
        list.push_back(u"novo");
        EXPECT_EQ(copy, expected) << count;
        CompactLines moved = std::move(list);
        EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved list is left empty
        EXPECT_EQ(moved.back(), u"novo");
        moved = copy;
        EXPECT_EQ(moved, copy);
        copy = std::move(moved);
        EXPECT_EQ(copy, expected) << count;
        copy.clear();
        EXPECT_TRUE(copy.empty());
        copy.push_back(u"depois");
        EXPECT_EQ(copy, Lines{u"depois"});
        list = copy;  // a moved list is whole again
        EXPECT_EQ(list, copy);
    }
}

// Fields of titles in several hosts' threads may share a block: it is freed once, when the last of them goes.
TEST(CompactText, ThreadsShareABlock) {
    const CompactText shared = Text(40, u's');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20'000; ++i) {
                CompactText copy = shared;
                const CompactText again = copy;
                copy = u"outro texto, mais longo que o que cabe no lugar";
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(shared, Text(40, u's'));
}

}  // namespace
}  // namespace pelmo
