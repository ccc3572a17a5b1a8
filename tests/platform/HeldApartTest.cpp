#include "platform/HeldApart.h"

#include "platform/ObjectList.h"
#include "platform/text/Text.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// A host that gives a title no message lines, as a return's titles have none, leaves it without room for them; lines
// once given stay the title's own, emptied or copied.
TEST(HeldApart, IsMadeOnlyForAValue) {
    HeldApart<Lines> lines;
    EXPECT_TRUE(lines->empty());
    lines = Lines{};
    lines = {};
    EXPECT_FALSE(lines.Held());

    lines = {u"Não receber após o vencimento"};
    ASSERT_TRUE(lines.Held());
    HeldApart<Lines> copy = lines;
    lines.Edit().push_back(u"segunda");
    EXPECT_EQ(*copy, Lines{u"Não receber após o vencimento"});
    lines = Lines{};
    EXPECT_TRUE(lines->empty());
    copy.Reset();
    EXPECT_FALSE(copy.Held());
    EXPECT_TRUE(copy->empty());

    HeldApart<ObjectList<int>> invoices;  // a list that says whether it is empty in its own words
    invoices = ObjectList<int>();
    EXPECT_FALSE(invoices.Held());
    invoices.Edit().Emplace(7);
    EXPECT_EQ(invoices->Count(), 1);
}

// A host may keep a reference to a title's lines, as it could to a member of its own: every assignment writes them
// where they are.
TEST(HeldApart, AReferenceToAMadePartFollowsEveryAssignment) {
    HeldApart<Lines> lines;
    lines = {u"primeira"};
    const Lines& kept = *lines;
    HeldApart<Lines> other;
    other = {u"outra", u"mais"};

    lines = other;
    EXPECT_EQ(kept, (Lines{u"outra", u"mais"}));
    lines = HeldApart<Lines>();
    EXPECT_TRUE(kept.empty());
    lines = std::move(other);
    EXPECT_EQ(kept, (Lines{u"outra", u"mais"}));
    lines = Lines{u"terceira"};
    EXPECT_EQ(kept, Lines{u"terceira"});
    lines = {};
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(&kept, &*lines);

    HeldApart<Lines> empty;
    empty = std::move(lines);  // nothing of its own to keep: it takes the other's part
    EXPECT_EQ(&kept, &*empty);
}

}  // namespace
}  // namespace pelmo
