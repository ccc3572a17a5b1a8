// A return says what the bank did: the event's code as the file wrote it, and the words of the bank's own table.

#include "support/Returns.h"

namespace pelmo {
namespace {

struct Reader {
    const Sample* sample;
    TOrvoLayoutRemessa layout;
};

std::vector<Reader> EveryReader() {
    std::vector<Reader> readers;
    for (const Sample& sample : Samples()) {
        for (const auto layout : {c400, c240}) {
            if (ReadsReturn(sample, layout)) readers.push_back({&sample, layout});
        }
    }
    return readers;
}

class EveryReaderEvent : public ::testing::TestWithParam<Reader>, public BankRun {
protected:
    EveryReaderEvent() : BankRun(GetParam().sample->Tipo), layout(GetParam().layout) {}

    /// The good return with the payment's event code replaced: a CNAB 400 detail's 109-110, segment T's 16-17.
    Lines WithEvent(TextView code) {
        Lines file = GoodReturn(*this, layout);
        const bool sicoob = sample.Tipo == cobBancoDoBrasilSICOOB;
        Text& line = file[layout == c400 ? 1 : sicoob ? 1 : 2];
        const bool credisis = sample.Tipo == cobCrediSIS && layout == c400;  // its detail's event is in 77-78
        line.replace(layout == c240 ? 15 : credisis ? 76 : 108, 2, code);
        return file;
    }

    const TOrvoLayoutRemessa layout;
};

// Codes that share a type are different events to the bank, and one that the table lacks is still the bank's code.
TEST_P(EveryReaderEvent, GivesTheFilesOwnCode) {
    for (const TextView code : {u"06", u"47", u"98"}) {
        SCOPED_TRACE(ToUtf8(code));
        LerRetorno(WithEvent(code));
        ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
        EXPECT_EQ(Title(0).OcorrenciaOriginal.CodigoBanco(), code);
    }
}

std::string NameOf(const ::testing::TestParamInfo<Reader>& reader) {
    return std::string(reader.param.sample->Name) + (reader.param.layout == c400 ? "_400" : "_240");
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryReaderEvent, ::testing::ValuesIn(EveryReader()), NameOf);

}  // namespace
}  // namespace pelmo
