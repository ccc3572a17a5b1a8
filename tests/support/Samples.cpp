/*
 * Holds one row of data for each bank layout and turns a row into a configured component with a
 * title in it. SampleOf finds the row, Configure sets the bank and the beneficiary from it, and
 * AddTitle adds a title to the same component; AddTerms and AddGuarantor then enrich that title if
 * wanted. What differs between banks sits in the row, and what they share is written out in the
 * methods. Each expected barcode depends on both, so a changed due date, amount, account or
 * Carteira can make the table's barcodes wrong.
 */
#include "support/Samples.h"

namespace pelmo {
namespace {

// The barcodes were worked out apart from the library, from each bank's rules.
const Sample kSamples[] = {
    // Bradesco, and the families of HSBC and Uniprime
    {.Tipo = cobBradesco,
     .Name = "Bradesco",
     .Writes = kBoth,
     .CodigoCedente = u"4567890",
     .Carteira = u"09",
     .CodigoBarras = u"23793968700001234561234090000001234500678900"},
    {.Tipo = cobHSBC,
     .Name = "HSBC",
     .Writes = kOnly400,
     .ContaDigito = u"12",
     .CodigoCedente = u"4567890",
     .Convenio = u"123",
     .Carteira = u"CSB",
     .CodigoBarras = u"39991968700001234560012312345012346789012001"},
    {.Tipo = cobBancoDoNordeste,
     .Name = "Nordeste",
     .Writes = kOnly400,
     .Carteira = u"04",
     .CodigoBarras = u"00491968700001234561234006789010012345521000"},
    {.Tipo = cobBicBanco,
     .Name = "Bic",
     .Writes = kOnly400,
     .CodigoCedente = u"456",
     .CodigoTransmissao = u"7654321",
     .Modalidade = u"023",
     .Carteira = u"09",
     .CodigoBarras = u"23796968700001234561234092345601234500678900"},
    {.Tipo = cobBradescoSICOOB,
     .Name = "BradescoSICOOB",
     .Writes = kOnly400,
     .CodigoCedente = u"45678",
     .Convenio = u"12",
     .Carteira = u"09",
     .CodigoBarras = u"23792968700001234561234092401201234500678900"},
    {.Tipo = cobUniprime,
     .Name = "Uniprime",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Carteira = u"09",
     .CodigoBarras = u"09991968700001234561234090000001234500678900"},
    {.Tipo = cobUniprimeNortePR,
     .Name = "UniprimeNortePR",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Convenio = u"777",
     .Carteira = u"09",
     .CodigoBarras = u"08492968700001234561234090000001234500678900"},
    {.Tipo = cobBancoCresolSCRS,
     .Name = "Cresol",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Convenio = u"777",
     .Carteira = u"09",
     .CodigoBarras = u"23793968700001234561234090000001234500678900"},

    // Banco do Brasil's family
    {.Tipo = cobBancoDoBrasil,
     .Name = "BancoDoBrasil",
     .Writes = kBoth,
     .Convenio = u"1234567",
     .Modalidade = u"19",
     .Carteira = u"17",
     .CodigoBarras = u"00199968700001234560000001234567000001234517"},
    {.Tipo = cobCrediSIS,
     .Name = "CrediSIS",
     .Writes = kBoth,
     .Agencia = u"123",
     .Convenio = u"4321",
     .Carteira = u"18",
     .CodigoBarras = u"09793968700001234560000009780123004321012345"},
    {.Tipo = cobBancoDaAmazonia,
     .Name = "Amazonia",
     .Writes = kOnly240,
     .Agencia = u"123",
     .Convenio = u"4321",
     .Carteira = u"11",
     .CodigoBarras = u"00392968700001234561235432100000000000123458"},
    {.Tipo = cobBancoCECRED,
     .Name = "Cecred",
     .Writes = kBoth,
     .Convenio = u"101002",
     .Carteira = u"01",
     .CodigoBarras = u"08597968700001234561010020067890100001234501"},
    {.Tipo = cobBancoDoBrasilSICOOB,
     .Name = "BrasilSicoob",
     .Writes = kOnly240,
     .CodigoTransmissao = u"4455",
     .Convenio = u"1234567",
     .Carteira = u"17",
     .CodigoBarras = u"00191968700001234560000000001234567001234517"},

    // Caixa, Itaú and Citibank
    {.Tipo = cobCaixaEconomica,
     .Name = "Caixa",
     .Writes = kBoth,
     .CodigoCedente = u"654321",
     .Carteira = u"RG",
     .NossoNumero = u"123456789012345",
     .CodigoBarras = u"10495968700001234566543219123145647890123453"},
    {.Tipo = cobCaixaSicob,
     .Name = "CaixaSicob",
     .Writes = kBoth,
     .CodigoCedente = u"87000000414",
     .Carteira = u"CR",
     .CodigoBarras = u"10496968700001234569000012345123487000000414"},
    {.Tipo = cobCitiBank,
     .Name = "CitiBank",
     .Writes = kOnly240,
     .CodigoCedente = u"4567890",
     .Carteira = u"100",
     .CodigoBarras = u"74596968700001234563100000678901000000123455"},
    {.Tipo = cobItau,
     .Name = "Itau",
     .Writes = kBoth,
     .Carteira = u"109",
     .CodigoBarras = u"34191968700001234561090001234501234678901000"},

    // The ASBACE banks and Mercantil
    {.Tipo = cobBanrisul,
     .Name = "Banrisul",
     .Writes = kBoth,
     .CodigoCedente = u"456789013",
     .Convenio = u"1234456789012",
     .Carteira = u"1",
     .CodigoBarras = u"04197968700001234562112344567890000123454031"},
    {.Tipo = cobBanestes,
     .Name = "Banestes",
     .Writes = kBoth,
     .Agencia = u"123",
     .Modalidade = u"4",
     .Carteira = u"11",
     .CodigoBarras = u"02194968700001234560001234500000678901402115"},
    {.Tipo = cobBanese,
     .Name = "Banese",
     .Writes = kBoth,
     .Agencia = u"12",
     .Convenio = u"777",
     .Carteira = u"1",
     .CodigoBarras = u"04791968700001234561200067890100012345904733"},
    {.Tipo = cobBRB,
     .Name = "BRB",
     .Writes = kOnly400,
     .Agencia = u"123",
     .Modalidade = u"1",
     .Carteira = u"1",
     .CodigoBarras = u"07092968700001234560001230678901101234507038"},
    {.Tipo = cobBancoMercantil,
     .Name = "Mercantil",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Carteira = u"06",
     .CodigoBarras = u"38991968700001234561234220601234570045678900"},

    // Sicredi and Bancoob
    {.Tipo = cobSicred,
     .Name = "Sicredi",
     .Writes = kBoth,
     .CodigoCedente = u"54321",
     .Carteira = u"1",
     .CodigoBarras = u"74895968700001234561124212345412340554321101"},
    {.Tipo = cobBancoob,
     .Name = "Bancoob",
     .Writes = kBoth,
     .CodigoCedente = u"654321",
     .Modalidade = u"01",
     .Carteira = u"1",
     .CodigoBarras = u"75699968700001234561123401065432100123459001"},

    // Santander, ABC Brasil and Safra
    {.Tipo = cobSantander,
     .Name = "Santander",
     .Writes = kBoth,
     .CodigoCedente = u"4567890",
     .CodigoTransmissao = u"12340004567891",
     .Modalidade = u"101",
     .Carteira = u"101",
     .CodigoBarras = u"03391968700001234569456789000000001234550101"},
    {.Tipo = cobBancoABCBrasil,
     .Name = "ABCBrasil",
     .Writes = kBoth,
     .CodigoTransmissao = u"12340004567891",
     .Convenio = u"ABC4567",
     .Modalidade = u"110",
     .Operacao = u"7654321",
     .Carteira = u"1",
     .CodigoBarras = u"24696968700001234561234110765432100000123458"},
    {.Tipo = cobBancoSafra,
     .Name = "Safra",
     .Writes = kBoth,
     .CodigoCedente = u"1234000678901",
     .Carteira = u"1",
     .CodigoBarras = u"42291968700001234567012340006789010000123452"},
    {.Tipo = cobSafraBradesco,
     .Name = "SafraBradesco",
     .Writes = kOnly400,
     .CodigoCedente = u"01234000678901",
     .Carteira = u"09",
     .CodigoBarras = u"23795968700001234561234092400001234500678900"},

    // Unicred, Pine and Daycoval
    {.Tipo = cobUnicredRS,
     .Name = "UnicredRS",
     .Writes = kBoth,
     .CodigoCedente = u"4567890",
     .Carteira = u"021",
     .CodigoBarras = u"09197968700001234561234000067890100000123457"},
    {.Tipo = cobUnicredES,
     .Name = "UnicredES",
     .Writes = kBoth,
     .CodigoCedente = u"4567890",
     .Carteira = u"21",
     .CodigoBarras = u"13694968700001234561234000067890100000123455"},
    {.Tipo = cobUnicredSC,
     .Name = "UnicredSC",
     .Writes = kBoth,
     .CodigoCedente = u"4567890",
     .Carteira = u"009",
     .CodigoBarras = u"23793968700001234561234090000001234500678900"},
    {.Tipo = cobBancoPine,
     .Name = "Pine",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Operacao = u"7654321",
     .Carteira = u"110",
     .CodigoBarras = u"64397968700001234561234110765432100000123458"},
    {.Tipo = cobBancoPineBradesco,
     .Name = "PineBradesco",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Carteira = u"09",
     .CodigoBarras = u"23793968700001234561234090000001234500678900"},
    {.Tipo = cobDaycoval,
     .Name = "Daycoval",
     .Writes = kOnly400,
     .CodigoCedente = u"4567890",
     .Operacao = u"7654321",
     .Carteira = u"121",
     .CodigoBarras = u"70794968700001234561234121765432100000123455"},

};

}  // namespace

// The span looks into a constant table with static storage, so it stays valid for the whole run
// and copies nothing.
std::span<const Sample> Samples() {
    return kSamples;
}

// The reference points into the same table, which is why BankRun can keep it as a member. The
// search takes the first row of a type, so a second row for that type would not be found here.
const Sample& SampleOf(TOrvoTipoCobranca tipo) {
    for (const Sample& sample : kSamples) {
        if (sample.Tipo == tipo) return sample;
    }
    // A type without a row is a mistake in the test's setup, so it stops with an exception instead
    // of falling back on another bank's data.
    throw std::logic_error("no sample for this collection type");
}

// Sets the beneficiary alone and adds no title. The bank is chosen first, so it is already in
// place when the beneficiary's setters run.
void Sample::Configure(TOrvoBoleto& boleto) const {
    boleto.Banco.SetTipoCobranca(Tipo);
    TOrvoCedente& cedente = boleto.Cedente;
    cedente.Nome = u"Padaria São João Ltda";
    // The sample return files repeat this number as literals, for example after the 2 in column 18
    // of the CNAB 240 header. Changing it here means changing it there too, or the files would
    // belong to another beneficiary.
    cedente.SetCNPJCPF(u"11222333000181");
    cedente.Logradouro = u"Rua das Flores";
    cedente.NumeroRes = u"100";
    cedente.Bairro = u"Centro";
    cedente.Cidade = u"Curitiba";
    cedente.UF = u"PR";
    cedente.CEP = u"80010000";
    // Number and check digit are kept apart. A row that says nothing gets agency 1234-5 and
    // account 67890-1; some rows shorten the agency, and HSBC's account has the two-character
    // check digit 12.
    cedente.SetAgencia(Agencia);
    cedente.AgenciaDigito = AgenciaDigito;
    cedente.SetConta(Conta);
    cedente.ContaDigito = ContaDigito;
    // These five have no common default. Where a row leaves one out, an empty text is assigned, so
    // a component configured a second time does not keep the previous bank's code.
    cedente.CodigoCedente = CodigoCedente;
    cedente.CodigoTransmissao = CodigoTransmissao;
    cedente.Convenio = Convenio;
    cedente.Modalidade = Modalidade;
    cedente.Operacao = Operacao;
}

// The title is created in the component's own list and the caller gets a reference to it, with
// nothing to free. Each call adds another title with the same numbers, so a test that needs
// distinct titles has to change them afterwards.
TOrvoTitulo& Sample::AddTitle(TOrvoBoleto& boleto) const {
    TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
    // The return files carry these two texts as well, which is how a payment read back can be
    // compared with this title.
    titulo.NumeroDocumento = u"NF-1001";
    titulo.SeuNumero = u"pedido 77";
    // Under BankRun's clock, stopped at 15 March 2024, the title was issued five days ago and
    // falls due in a month.
    titulo.DataDocumento = EncodeDate(2024, 3, 10);
    // The barcodes hold this date as a count of days from 7 October 1997: 15 April 2024 is day
    // 9687, the four digits after the check digit in each row. The return files use 14 April
    // instead, so a due date read from them can be told from this one.
    titulo.SetVencimento(EncodeDate(2024, 4, 15));
    // In the barcodes this amount is the ten digits 0000123456 that follow the due date's four.
    titulo.SetValorDocumento(1234.56_brl);
    titulo.SetCarteira(Carteira);
    // Usually 12345. Caixa's row replaces it with fifteen digits, which its barcode spreads over
    // three groups.
    titulo.SetNossoNumero(NossoNumero);

    TOrvoSacado& sacado = titulo.Sacado;
    sacado.NomeSacado = u"Maria da Conceição";
    // The payer's document and postal code are punctuated, unlike the beneficiary's, so code that
    // wants digits has to strip them. The check digits are valid: for the first, the weighted sum
    // is 295, which leaves 9 when divided by 11, and 11 - 9 = 2.
    sacado.CNPJCPF = u"529.982.247-25";
    sacado.Logradouro = u"Av. Paulista";
    sacado.Numero = u"1578";
    sacado.Complemento = u"ap 12";
    sacado.Bairro = u"Bela Vista";
    sacado.Cidade = u"São Paulo";
    sacado.UF = u"SP";
    sacado.CEP = u"01310-100";
    // Runs last, so a bank's own demands can override what was set above. The pointer is null
    // unless a row gives one.
    if (Adjust != nullptr) Adjust(titulo);
    return titulo;
}

void AddTerms(TOrvoTitulo& titulo) {
    titulo.ValorMoraJuros = 0.41_brl;
    titulo.DataMoraJuros = EncodeDate(2024, 4, 16);
    // A percentage, unlike the amounts around it: 2% of 1,234.56 is 24.69.
    titulo.PercentualMulta = 2;
    titulo.DataMulta = EncodeDate(2024, 4, 17);
    titulo.ValorDesconto = 12.34_brl;
    // The discount ends ten days before the due date, while interest starts one day after it and
    // the fine two days after. No two of these dates are equal, so a swapped pair shows up in the
    // record.
    titulo.DataDesconto = EncodeDate(2024, 4, 5);
    // Safra's entry carries its fine where the rebate goes, and refuses both: the rebate goes by a command of its own.
    if (titulo.OrvoBoleto().Banco.TipoCobranca() != cobBancoSafra) titulo.ValorAbatimento = 5.67_brl;
    titulo.ValorIOF = 0.89_brl;
    // Protest is given as a number of days, not as a date like the terms above.
    titulo.SetDiasDeProtesto(10);
}

// AddTitle leaves the guarantor alone, so a title has these details only after this call. Edit
// gives access to the object inside the payer, and the assignments below change the title
// directly.
void AddGuarantor(TOrvoTitulo& titulo) {
    TOrvoSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista.Edit();
    // The kind of person is stated to agree with the document below, which is a company's
    // fourteen-digit number.
    avalista.Pessoa = pJuridica;
    avalista.NomeAvalista = u"Fiança Certa SA";
    avalista.CNPJCPF = u"11.444.777/0001-61";
    avalista.Logradouro = u"Rua da Praia";
    avalista.Numero = u"9";
    avalista.Bairro = u"Centro";
    avalista.Cidade = u"Porto Alegre";
    avalista.UF = u"RS";
    avalista.CEP = u"90010-123";
}

}  // namespace pelmo
