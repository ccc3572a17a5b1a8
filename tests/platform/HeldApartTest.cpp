#include "platform/HeldApart.h"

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
    EXPECT_FALSE(lines.Held());

    lines = Lines{u"Não receber após o vencimento"};
    ASSERT_TRUE(lines.Held());
    HeldApart<Lines> copy = lines;
    lines.Edit().push_back(u"segunda");
    EXPECT_EQ(*copy, Lines{u"Não receber após o vencimento"});
    lines = Lines{};
    EXPECT_TRUE(lines->empty());
    copy.Reset();
    EXPECT_FALSE(copy.Held());
    EXPECT_TRUE(copy->empty());
}

}  // namespace
}  // namespace pelmo
