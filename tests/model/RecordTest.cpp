#include "model/cnab/Record.h"
#include "support/Support.h"

namespace pelmo {
namespace {

// A bank reads its records in capitals: accented letters of the code page are upper-cased too, and keep their
// accents; what has no capital there (ß, the sign ÷, digits) stays.
TEST(Record, UpperCasingTakesTheAccentedLetters) {
    Record record(40);
    record.text(1, 40, u"josé da conceição, açaí à vista ÿ ß÷ 1a");
    record.upperCase();
    EXPECT_EQ(record.str(), u"JOSÉ DA CONCEIÇÃO, AÇAÍ À VISTA Ÿ ß÷ 1A ");
}

// A component host can still set a negative amount, which the record refuses as such.
TEST(Record, AnAmountIsRefusedAsNegativeOrAsTooLongForItsField) {
    EXPECT_EQ(ErrorOf([] { FitCents(Currency::FromScaled(-1'2500), 13, u"ValorDesconto"); }),
              u"O campo ValorDesconto não pode ser negativo: -1,25");
    EXPECT_EQ(ErrorOf([] { FitCents(Currency::FromScaled(-49), 5, u"ValorDesconto"); }), u"(no error)");
    EXPECT_EQ(ErrorOf([] { FitCents(1000.00_brl, 5, u"ValorDocumento"); }),
              u"O campo ValorDocumento (5 dígitos) não comporta o valor 1.000,00");
    EXPECT_EQ(FitCents(999.99_brl, 5, u"ValorDocumento"), u"99999");
}

// An identifier's own digits are never cut: only zeros on its left may go, and anything more raises, naming the field
// and its size.
TEST(Record, AnIdentifierMayLoseOnlyItsLeadingZeros) {
    const struct {
        void (Record::*Write)(int, int, TextView, TextView);
        TextView Value, Written;
    } cases[] = {
        {&Record::digits, u"0048261", u"48261"},
        {&Record::digits, u"48.261", u"48261"},
        {&Record::digits, u"1234567", u""},
        {&Record::digits, u"9048261", u""},
        {&Record::zeroFilled, u"00012-3", u"012-3"},
        {&Record::zeroFilled, u"12-3", u"012-3"},
        {&Record::zeroFilled, u"12-345", u""},
        {&Record::text, u"0000012", u"12   "},
        {&Record::text, u"1234567", u""},
        {&Record::text, u"12", u"12   "},
    };
    for (const auto& c : cases) {
        Record record(7);
        const Text error = ErrorOf([&] { (record.*c.Write)(2, 6, c.Value, u"Conta"); });
        if (c.Written.empty()) {
            EXPECT_EQ(error, u"O campo Conta (5 dígitos) não comporta o valor " + c.Value) << ToUtf8(c.Value);
        } else {
            EXPECT_EQ(record.str(), u" " + c.Written + u" ") << ToUtf8(c.Value);
        }
    }
}

TEST(Record, APieceOfAFreeFieldMayLoseOnlyItsLeadingZeros) {
    EXPECT_EQ(FitDigits(u"0000012345", 5, u"NossoNumero"), u"12345");
    EXPECT_EQ(FitDigits(u"45", 5, u"NossoNumero"), u"00045");
    EXPECT_EQ(ErrorOf([] { FitDigits(u"112345", 5, u"NossoNumero"); }),
              u"O campo NossoNumero (5 dígitos) não comporta o valor 112345");
    // Built in place, after what the field already has.
    Text campo = u"237";
    AppendDigits(campo, u"0045", 3, u"NossoNumero");
    AppendCents(campo, 1.5_brl, 4, u"ValorDocumento");
    EXPECT_EQ(campo, u"2370450150");
    EXPECT_EQ(ErrorOf([&] { AppendDigits(campo, u"1234", 3, u"NossoNumero"); }),
              u"O campo NossoNumero (3 dígitos) não comporta o valor 1234");
    EXPECT_EQ(FitIdentifier(u"0001234", 4, u"Convenio"), u"1234");
    EXPECT_EQ(FitIdentifier(u"12", 4, u"Convenio"), u"12");
    EXPECT_EQ(ErrorOf([] { FitIdentifier(u"12345", 4, u"Convenio"); }),
              u"O campo Convenio (4 dígitos) não comporta o valor 12345");
}

}  // namespace
}  // namespace pelmo
