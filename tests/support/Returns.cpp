/*
 * Assembles a small return file that matches the beneficiary a BankRun was configured with.
 * GoodReturn takes a usual CNAB 400 or 240 file, asks DifferencesOf what this bank's layout puts
 * elsewhere, and lets Line400 or Line240 write those fields over the usual ones. Banco do Brasil
 * for Sicoob has a CNAB 240 file of its own and skips that path. Agency, account and codes come
 * from the sample, while the payment's dates and amounts are literals. GoodReturn does not check
 * the layout itself, so ReadsReturn is the question to ask first.
 */
#include "support/Returns.h"

namespace pelmo {
namespace {

/// Where a layout's files differ from the usual columns. Fields are written over the usual ones, in order.
struct Differences {
    int Banco400 = 0;  ///< When the CNAB 400 header carries another institution's number.
    // An empty list leaves its record as usual. The lists cover just these five records: segment U
    // and the trailers take no differences.
    Fields Header400, Detail400, Header240, Lote240, T240;
};

Text Padded(TextView number, int width) {
    return PadLeftText(number, width, u'0');
}

// A bank names only the records it changes, and the members left out keep their defaults. The
// fields overwrite columns without clearing the rest of the usual field, so leftovers have to be
// blanked with explicit spaces where they would matter.
Differences DifferencesOf(const BankRun& run) {
    const Sample& cedente = run.sample;
    const Text conta(cedente.Conta);
    const Text agencia(cedente.Agencia);
    const int correspondente = run.banco.NumeroCorrespondente();
    // The account and its digits as the Banco do Brasil family's CNAB 400 header has them, in 27-40.
    const Fields contaBrasil = {
        {27, Padded(agencia, 4) + cedente.AgenciaDigito + Padded(conta, 8) + cedente.ContaDigito}};

    switch (run.sample.Tipo) {
        case cobHSBC:
            // The account becomes 6789012 in 38-44, with both check digits. In the CNAB 240 header
            // the thirteen digits from 59 replace the account up to column 71, and the agency
            // stays in 53-58.
            return {.Header400 = {{28, agencia}, {38, Padded(conta, 5) + cedente.ContaDigito}, {109, u"00004567890"}},
                    .Detail400 = {{2, u"14"}},
                    .Header240 = {{59, u"0000004567890"}}};
        case cobBancoDoNordeste: return {.Header400 = {{27, agencia + u"  " + Padded(conta, 7) + cedente.ContaDigito}}};
        case cobBradescoSICOOB:
            // Gives 1234500678901 in columns 101-113, which also covers the usual 00017 at 109.
            return {.Banco400 = correspondente,
                    .Header400 = {{101, agencia + cedente.AgenciaDigito + Padded(conta, 7) + cedente.ContaDigito}}};
        case cobUniprimeNortePR: return {.Header400 = {{27, Padded(cedente.Convenio, 20)}}};
        case cobBancoDoBrasil:
        case cobCrediSIS:
        // With agency 1234-5 and account 67890-1 this is 12345000678901. CrediSIS and Amazonia
        // have the three-digit agency 123, which the padding turns into 0123 so that the later
        // columns hold their place.
        case cobBancoDaAmazonia: return {.Header400 = contaBrasil};
        case cobBancoCECRED: return {.Header400 = contaBrasil, .Detail400 = {{1, u"7"}}};
        // Caixa's credit date is in 294-299.
        case cobCaixaEconomica:
            // The two spaces after 170424 are needed: the usual date sits in 296-301, and without
            // them its last two digits would remain in 300-301.
            return {.Header400 = {{27, agencia + u"0" + cedente.CodigoCedente}},
                    .Detail400 = {{294, u"170424  "}},
                    .Header240 = {{59, cedente.CodigoCedente + Zeros(7)}}};
        case cobCaixaSicob: return {.Header400 = contaBrasil, .Detail400 = {{294, u"170424  "}}};
        case cobBRB:  // its dates have eight digits, and its amounts sit four columns to the right
            // The field at 147 starts with two spaces, which puts the date in 149-156 and the
            // amount in 157-169 instead of 153-165. The one at 284 runs on to 307, wiping the
            // usual credit date at 296 and placing the eight-digit one in 300-307.
            return {.Header400 = {{95, u"16042024"}},
                    .Detail400 = {{111, u"15042024"},
                                  {147, u"  14042024" + Zeros(7) + u"123456"},
                                  {180, u"0000000000201"},
                                  {258, u"0000000123000"},
                                  {284, Zeros(13) + u"   17042024"}}};
        case cobItau: return {.Header400 = {{27, agencia + u"00" + conta + cedente.ContaDigito}}};
        case cobBanrisul: return {.Header400 = {{27, agencia + cedente.CodigoCedente}}};
        case cobBanestes:
        case cobBanese: return {.Header400 = {{27, Padded(conta, 11)}}};
        case cobSicred:
            // This bank's dates are written year first, 20240416 for the file and 20240417 for the
            // credit.
            return {.Header400 = {{27, cedente.CodigoCedente + u"11222333000181"}, {95, u"20240416"}},
                    .Detail400 = {{14, u"1"}, {329, u"20240417"}},
                    .Header240 = {{33, Text(cedente.CodigoCedente)}}};
        case cobSantander:
            // The account is split in the detail: 67890 is padded to 000067890, its first eight
            // digits follow the agency from column 18, and the ninth goes to 384 with the check
            // digit after it. In segment T the moved amount ends in column 92, so four spaces
            // clear 93-96, where the usual one ended.
            return {.Detail400 = {{18, agencia + Padded(conta, 9).substr(0, 8)},
                                  {384, conta.substr(conta.size() - 1)},
                                  {385, Text(cedente.ContaDigito)}},
                    .Header240 = {{33, agencia + cedente.AgenciaDigito + Padded(conta, 9) + cedente.ContaDigito}},
                    // Its segment T is FEBRABAN's, four columns to the left.
                    .T240 = {{54, u"1NF-1001      "},
                             {70, u"14042024000000000123456"},
                             {93, u"    "},
                             {101, u"pedido 77"},
                             {110, u"    "},
                             {194, u"000000000000201     "}}};
        case cobBancoob:  // the cooperative and the code with its digit, where its remittance header writes them
            return {.Header400 = {{27, agencia}, {32, Padded(cedente.CodigoCedente, 9)}}};
        case cobBancoSafra:
            // Header and detail carry the same fourteen digits, 01234000678901: the header pads
            // the beneficiary's code, and the detail builds them from agency and account.
            return {.Header400 = {{27, Padded(cedente.CodigoCedente, 14)}},
                    .Detail400 = {{18, u"0" + agencia + Padded(conta, 8) + cedente.ContaDigito}}};
        case cobSafraBradesco:
            return {.Banco400 = correspondente, .Header400 = {{27, Padded(cedente.CodigoCedente, 14)}}};
        case cobUnicredES:
            // The code fills 108-121 and so replaces the usual 00017 at 109.
            return {.Header400 = {{108, Padded(cedente.CodigoCedente, 14)}},
                    .Detail400 = {{18, agencia + u"0" + Padded(conta, 8) + cedente.ContaDigito}}};
        case cobBancoPine:
        case cobBancoPineBradesco:
            // Padding on the right with spaces to twenty columns also wipes the usual zero-padded
            // code in 27-46.
            return {.Banco400 = 643, .Header400 = {{27, PadRightText(cedente.CodigoCedente, 20)}}};
        // The order of the two fields matters. The blanks in 38-62 go first, to remove the usual
        // "pedido 77"; the account is then written from column 31 and, at ten or twelve columns,
        // ends in 40 or 42. The other way round, the blanks would erase its tail.
        case cobBancoMercantil:
        case cobCitiBank:
            // The usual reader takes an account of ten or twelve columns from column 30, which runs into the
            // beneficiary's own number in 38-62: it must be blank for the file to be theirs.
            return {.Detail400 = {{38, Text(25, u' ')},
                                  {31, Padded(conta, run.banco.TamanhoConta() - 1) + Text(cedente.ContaDigito)}}};
        // A bank without a case gets the usual records untouched.
        default: return {};
    }
}

// The differences are appended after the usual fields because MakeLine lets the later of two
// overlapping fields win.
Text Line400(const Fields& usual, const Fields& differences) {
    Fields fields = usual;
    fields.insert(fields.end(), differences.begin(), differences.end());
    return MakeLine(400, fields);
}

Text Line240(const Fields& usual, const Fields& differences) {
    Fields fields = usual;
    fields.insert(fields.end(), differences.begin(), differences.end());
    return MakeLine(240, fields);
}

Lines GoodReturn400(const BankRun& run, const Differences& differences) {
    const Sample& cedente = run.sample;
    // Zero means that no other institution was named, so the header carries the component's own
    // bank number.
    const Text banco = ZeroPadInt(differences.Banco400 != 0 ? differences.Banco400 : run.banco.Numero(), 3);
    // The usual detail has the agency from column 26 and the account, of the layout's size, from column 30; an agency
    // of five columns takes the account's first, which stays blank.
    const int tamanhoConta = run.banco.TamanhoConta();
    // Columns 395-400 number the three records. In the detail, 06 is followed by 150424, the day
    // of the payment, and 0000000123000 at 254 is the 1,230.00 received.
    return {Line400({{1, u"02RETORNO01COBRANCA"},
                     {27, Padded(cedente.CodigoCedente, 20)},
                     {47, u"NOME NO BANCO"},
                     {77, banco},
                     {95, u"160424"},
                     {109, u"00017"},
                     {395, u"000001"}},
                    differences.Header400),
            Line400({{1, u"10211222333000181"},
                     {26, Text(cedente.Agencia)},
                     {31, Padded(cedente.Conta, tamanhoConta - 1) + Text(cedente.ContaDigito)},
                     {38, u"pedido 77"},
                     {109, u"06150424NF-1001"},
                     {147, u"1404240000000123456"},
                     {176, u"0000000000201"},
                     {254, u"0000000123000"},
                     {296, u"170424"},
                     {395, u"000002"}},
                    differences.Detail400),
            MakeLine(400, {{1, u"9"}, {395, u"000003"}})};
}

Lines GoodReturn240(const BankRun& run, const Differences& differences) {
    const Sample& cedente = run.sample;
    const Text banco = ZeroPadInt(run.banco.Numero(), 3);
    // Agency and account together are 01234 5 000000067890 1, nineteen characters in 53-71. A
    // check digit of two characters reaches column 72, still short of the name at 73.
    const Text agencia = Padded(cedente.Agencia, 5) + Text(cedente.AgenciaDigito);
    const Text conta = Padded(cedente.Conta, 12) + Text(cedente.ContaDigito);
    const Text u = MakeLine(240, {{1, banco + u"0001300002U 06"},
                                  {18, u"000000000000706000000000000605000000000000504"},
                                  {63, u"000000000000403000000000123000000000000122000"},
                                  {108, u"000000000000302000000000000807"},
                                  {138, u"1504202417042024"}});
    // The trailers' counts must follow the number of records. The batch has four, from its header
    // through segments T and U to its trailer, and the file has one batch and six records with its
    // own header and trailer.
    return {
        Line240({{1, banco + u"00000"},
                 {18, u"211222333000181"},
                 {53, agencia + conta},
                 {73, u"NOME NO BANCO"},
                 {143, u"216042024"},
                 {158, u"000017"}},
                differences.Header240),
        Line240(
            {{1, banco + u"00011T01"}, {18, u"2011222333000181"}, {54, agencia + conta}, {192, u"1604202400000000"}},
            differences.Lote240),
        Line240({{1, banco + u"0001300001T 06"},
                 {58, u"1NF-1001"},
                 {74, u"14042024000000000123456"},
                 {106, u"pedido 77"},
                 {199, u"000000000000201"}},
                differences.T240),
        u,
        MakeLine(240, {{1, banco + u"00015"}, {18, u"000004"}}),
        MakeLine(240, {{1, banco + u"99999"}, {18, u"000001000006"}})};
}

/// Banco do Brasil for Sicoob: the correspondent's file, whose only header is a batch's and whose details carry the
/// beneficiary's document.
Lines GoodReturnBrasilSicoob() {
    // The counted four records include the header. In segment T, 1234567 and ten zeros fill
    // columns 41-57, and 17, the sample's Carteira, follows in 58-59. Segment U's amounts from
    // column 18 are 1.01, 2.02, 3.03 and 1,230.00.
    return {
        MakeLine(240, {{1, u"75600001T"}, {71, u"NOME NO BANCO"}, {143, u"2"}, {158, u"000017"}, {189, u"16042024"}}),
        MakeLine(240, {{1, u"0000000300001T 06"},
                       {41, u"1234567" + Zeros(10) + u"17NF-1001"},
                       {75, u"14042024000000000123456"},
                       {106, u"pedido 77"},
                       {134, u"0211222333000181"},
                       {200, u"000000000000201"}}),
        MakeLine(240, {{1, u"0000000300002U 06"},
                       {18, u"000000000000101000000000000202000000000000303000000000123000"},
                       {138, u"1504202417042024"}}),
        MakeLine(240, {{1, u"00000005"}, {18, u"000004"}})};
}

}  // namespace

// A bank not listed here counts as reading both layouts, so a new one that reads a single layout
// needs a case.
bool ReadsReturn(const Sample& sample, TOrvoLayoutRemessa layout) {
    switch (sample.Tipo) {
        case cobBancoABCBrasil:
        case cobBancoDoBrasilSICOOB: return layout == c240;
        case cobBancoDoNordeste:
        case cobBradescoSICOOB:
        case cobBancoPineBradesco:
        case cobSafraBradesco:
        case cobBancoPine:
        case cobDaycoval: return layout == c400;
        default: return true;
    }
}

Lines GoodReturn(const BankRun& run, TOrvoLayoutRemessa layout) {
    // Only the CNAB 240 request is diverted; for CNAB 400 this bank would get the usual file.
    if (layout == c240 && run.sample.Tipo == cobBancoDoBrasilSICOOB) return GoodReturnBrasilSicoob();
    const Differences differences = DifferencesOf(run);
    return layout == c400 ? GoodReturn400(run, differences) : GoodReturn240(run, differences);
}

}  // namespace pelmo
