/*
 * Runs tables of Brazilian document numbers through the validator and the free functions beside
 * it, and compares the exact Portuguese message that comes back, an empty one meaning that the
 * document passed. Tests that set switches or read results back build an object with ValidatorOf,
 * call Validar and then ask it for the message or the cleaned number; the others go through free
 * functions such as ValidarDocumento. Formatting is tested apart from validity. The last test
 * holds ConferirCNPJCPF to the answers of ValidarCPF and ValidarCNPJ, so a rule or a wording
 * changed on one side alone fails here. The tests share no state.
 */
#include "model/validation/OrvoValidador.h"

#include <vector>

#include "support/Support.h"

namespace pelmo {
namespace {

// Sets only the kind, the text and the state, and does not call Validar. PermiteVazio,
// RaiseExcept, AjustarTamanho and ExibeDigitoCorreto keep their defaults, so a test that needs one
// must set it on the returned object before validating.
TOrvoValidador ValidatorOf(TOrvoValTipoDocto kind, TextView text, TextView uf = {}) {
    TOrvoValidador validador;
    validador.TipoDocto = kind;
    validador.SetDocumento(text);
    validador.Complemento = uf;
    return validador;
}

// The wording is part of what is tested: a CPF of equal digits ends in " !" while one with wrong
// check digits ends in a full stop, so merging the two branches would fail here. The state is
// trimmed but not upper-cased when validating: " RO " passes for a CEP and "sp" is refused.
TEST(Validador, AnswersEachKindWithItsMessage) {
    const struct {
        TOrvoValTipoDocto kind;
        // The state comes last and has a default, so that rows for kinds that need none can leave
        // it out.
        TextView text, message, uf = {};
    } cases[] = {
        {docCPF, u"529.982.247-25", u""},
        {docCPF, u"529.982.247-26", u"CPF inválido."},
        {docCPF, u"11111111111", u"CPF inválido !"},
        {docCPF, u"12345601", u"CPF deve ter 11 dígitos. (Apenas números)"},
        {docCPF, u"./-", u"CPF não pode ser vazio."},
        {docCNPJ, u" 11.222.333/0001-81 ", u""},
        {docCNPJ, u"11111111111111", u"CNPJ inválido."},
        {docCNPJ, u"00000000000000", u"CNPJ inválido."},
        {docCNPJ, u"1122233300018A", u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos."},
        {docCNPJ, u"1122233300018", u"CNPJ deve ter 14 dígitos. (Apenas números)"},
        {docCAEPF, u"293.118.610/001-72", u""},
        {docCAEPF, u"293.118.610/001-62", u"CAEPF inválido."},
        {docPIS, u"12034567899", u""},
        {docPIS, u"12034567890", u"PIS inválido."},
        {docNumCheque, u"0", u""},
        {docNumCheque, u"123456-1", u"Número de Cheque inválido."},
        {docSuframa, u"10123410477", u""},
        {docSuframa, u"101234105", u"Número SUFRAMA inválido."},
        {docRenavam, u"00639884962", u""},
        {docRenavam, u"00639884961", u"RENAVAM inválido."},
        {docCNH, u"02650306461", u""},
        {docCNH, u"12345604403", u""},
        {docCNH, u"12345618409", u""},
        {docCNH, u"12345604405", u"C.N.H. Inválida !!"},
        {docCNH, u"22222222222", u"C.N.H. não deve conter números repetidos !"},
        {docCartaoCredito, u"4111111111111111", u""},
        {docCartaoCredito, u"378282246310005", u""},
        {docCartaoCredito, u"378282246310006", u"Numero do Cartão Inválido."},
        {docGTIN, u"7891000315507", u""},
        {docGTIN, u"7891000315508", u"Código GTIN inválido."},
        {docGTIN, u"789100031", u"Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
        {docPrefixoGTIN, u"78912342", u""},
        {docPrefixoGTIN, u"1-789-1000-31550-4", u""},
        {docPrefixoGTIN, u"0001234567895", u"Prefixo do código GTIN inválido!"},
        {docPrefixoGTIN, u"140-0000000007", u"Prefixo \"140\" do GTIN \"140-0000000007\" informado inválido"},
        {docCEP, u"01310-100", u""},
        {docCEP, u"76801-000", u"", u" RO "},
        {docCEP, u"01310-100", u"CEP inválido para RJ !", u"RJ"},
        {docCEP, u"01310-100", u"UF inválido: sp", u"sp"},
        {docCEP, u"78900-000", u"CEP inválido !"},
        {docUF, u"ex", u""},
        {docUF, u"AC,AL", u"UF inválido: AC,AL"},
        {docEmail, u"a@bc.com", u""},
        {docEmail, u"a@b.com", u"e-mail não pode conter menos do que 8 caracteres!"},
        {docPlacaMercosul, u"abc-1d23", u""},
        {docPlacaMercosul, u"ABC 123", u"Placa deve ter 7 dígitos. (Somente letras e números)"},
        {docInscEst, u" isento ", u""},
        {docInscEst, u"123", u"Informe a UF no campo Complemento"},
        {docInscEst, u"123", u"UF inválido: sp", u"sp"},
        {docInscEst, u"1", u"Caracteres inválidos na Inscrição Estadual", u"SP"},
        {docInscEst, u"123",
         u"Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 3 caracteres.",
         u"EX"},
        {docInscEst, u"0698459466196", u"Insc.Estadual inválida para DF Dígito 2 deveria ser 7,8 ", u"DF"},
        {docInscEst, u"P47768982", u"Insc.Estadual inválida para AM Dígito 1 deveria ser 0-9 ", u"AM"},
    };
    // The text is streamed in UTF-8 because a failed row would otherwise show only the two
    // messages, not which document gave them.
    for (const auto& c : cases) EXPECT_EQ(ValidarDocumento(c.kind, c.text, c.uf), c.message) << ToUtf8(c.text);

    // Each address has at least 8 characters, so none is stopped by the length message first. Each
    // breaks one thing: a blank in front, a dot next to the @, a second @, no dot after the @, two
    // dots together, nothing before the @, a dot at the end, an accented letter. The blank
    // matters: an e-mail is not trimmed, though a CNPJ is.
    for (TextView address : {u" a@bc.com", u"a@.bc.com", u"a.@bc.com", u"a@b@c.com", u"a.b@c-com", u"a@bc..com",
                             u"@abc.com", u"a@bc.com.", u"joão@bc.com"}) {
        EXPECT_EQ(ValidarDocumento(docEmail, address), u"e-mail inválido!") << ToUtf8(address);
    }
}

// One number for each rule of each state; where a rule treats a computed 10 or 11 in its own way, that case.
TEST(Validador, StateRegistrationsPassOnlyWithTheirOwnDigitsAndSurviveFormatting) {
    const struct {
        TextView uf, number;
    } cases[] = {
        {u"AC", u"016371291"},      {u"AC", u"0126194127753"}, {u"AL", u"242429718"},     {u"AM", u"547768982"},
        {u"AP", u"030117149"},      {u"AP", u"030176231"},     {u"AP", u"032789572"},     {u"BA", u"311884843"},
        {u"BA", u"197312271"},      {u"CE", u"065365836"},     {u"DF", u"0898459466196"}, {u"ES", u"437356736"},
        {u"GO", u"101176971"},      {u"GO", u"116129140"},     {u"MA", u"127541586"},     {u"MG", u"4895598871879"},
        {u"MS", u"284648868"},      {u"MT", u"83547612861"},   {u"PA", u"157838366"},     {u"PB", u"169247228"},
        {u"PE", u"18196367893471"}, {u"PE", u"733941222"},     {u"PI", u"192376152"},     {u"PR", u"5385497549"},
        {u"RJ", u"71285561"},       {u"RN", u"203386663"},     {u"RN", u"2039671366"},    {u"RO", u"842498611"},
        {u"RO", u"36235795266661"}, {u"RR", u"245299416"},     {u"RS", u"2972141436"},    {u"SC", u"464985153"},
        {u"SE", u"456163484"},      {u"SP", u"P873712337675"}, {u"SP", u"422773957288"},  {u"TO", u"29028967871"},
        {u"TO", u"947938184"},
    };
    for (const auto& [uf, number] : cases) {
        // Three checks follow for each number, and the trace tells which registration any of them
        // failed on.
        SCOPED_TRACE(ToUtf8(number));
        EXPECT_EQ(ValidarDocumento(docInscEst, number, uf), u"");
        // The mask put in by FormatarIE must be one that the validator strips again, so formatting
        // a valid number may not make it invalid.
        EXPECT_EQ(ValidarDocumento(docInscEst, FormatarIE(number, uf), uf), u"");

        Text wrong(number);
        // Flipping the lowest bit of a digit's character swaps it with its neighbour (0 with 1, up
        // to 8 with 9), so the result is still a digit but a wrong one: 016371291 becomes
        // 016371290. In São Paulo's numbers that start with P the check digit is at index 9, with
        // three unchecked digits after it: P873712337675 becomes P873712336675. Changing its last
        // digit would leave the number valid.
        wrong[number[0] == u'P' ? 9 : number.size() - 1] ^= 1;
        EXPECT_EQ(ValidarDocumento(docInscEst, wrong, uf),
                  u"Insc.Estadual inválida para " + uf + u" Dígito verificador inválido.");
    }
}

// Punctuation goes before the zeros are filled in: "123456-01" has 8 digits and gets three zeros
// to make 11. Filling can also bring out another error: Acre's 11 digits grow to 13 as
// 0026194127753, whose second digit is then 0 where 1 is required.
TEST(Validador, FillsShortNumbersAndShowsTheRightDigitWhenAsked) {
    const struct {
        TOrvoValTipoDocto kind;
        TextView text, uf, checked, message;
    } cases[] = {
        {docCPF, u"123456-01", u"", u"00012345601", u""},
        {docCPF, u"52998224700", u"", u"52998224700", u"CPF inválido... Dígito calculado: 25"},
        {docCNPJ, u"11222333000100", u"", u"11222333000100", u"CNPJ inválido... Digito calculado: 81"},
        {docInscEst, u"422773950288", u"SP", u"422773950288",
         u"Insc.Estadual inválida para SP Dígito verificador inválido... Calculado: 7"},
        {docInscEst, u"26194127753", u"AC", u"0026194127753",
         u"Insc.Estadual inválida para AC Dígito 2 deveria ser 1 "},
        {docInscEst, u"123456-63", u"BA", u"012345663", u""},
    };
    for (const auto& c : cases) {
        TOrvoValidador validador = ValidatorOf(c.kind, c.text, c.uf);
        validador.AjustarTamanho = validador.ExibeDigitoCorreto = true;
        // Validar has to run before the two checks below, since it is what sets the validated
        // number and the message they read.
        EXPECT_EQ(validador.Validar(), c.message.empty());
        EXPECT_EQ(validador.DoctoValidado(), c.checked);
        EXPECT_EQ(validador.MsgErro(), c.message);
    }
}

TEST(Validador, TellsTheEventBeforeRaising) {
    TOrvoValidador validador = ValidatorOf(docCPF, u"52998224700");
    // Before the first call to Validar the message is not empty, so an empty one cannot be
    // mistaken for a document that passed.
    EXPECT_EQ(validador.MsgErro(), u"Função Validar não foi chamada");

    std::vector<Text> told;
    validador.OnMsgErro = [&](const Text& message) { told.push_back(message); };
    validador.RaiseExcept = true;
    // The handler and the exception both get the message: the check of the list at the end proves
    // that the event came too, although the call was left by the exception.
    EXPECT_EQ(ErrorOf([&] { validador.Validar(); }), u"CPF inválido.");

    // The hyphen alone counts as empty once punctuation is removed. With PermiteVazio set it
    // passes, so nothing is raised and the list still holds only the first message.
    validador.SetDocumento(u"-");
    validador.PermiteVazio = true;
    EXPECT_TRUE(validador.Validar());
    EXPECT_EQ(told, std::vector<Text>{u"CPF inválido."});
}

// The CNPJ ending in 00 is formatted although its right digits are 81. A short CEP is filled on
// both sides, 1310 to 01310-000, but with 7 digits only on the left. Unlike validation, formatting
// takes the state in small letters.
TEST(Validador, FormatsWithoutChecking) {
    const struct {
        TOrvoValTipoDocto kind;
        TextView text, formatted, uf = {};
    } cases[] = {
        {docCPF, u"12345601", u"000.123.456-01"},
        {docCNPJ, u"11222333000100", u"11.222.333/0001-00"},
        {docCAEPF, u"29311861000172", u"293.118.610/001-72"},
        {docPIS, u"12034567899", u"12.03456.789.9"},
        {docNumCheque, u"4561", u"000456-1"},
        {docCEP, u"1310", u"01310-000"},
        {docCEP, u"1310100", u"01310-100"},
        {docPlacaMercosul, u"abc1d23", u"ABC-1D23"},
        {docInscEst, u"p873712337675", u"P-87371233.7/675", u"sp"},
        {docInscEst, u"123", u"00.000.012-3", u"GO"},
        {docInscEst, u"isento", u"ISENTO", u"SP"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidatorOf(c.kind, c.text, c.uf).Formatar(), c.formatted);

    EXPECT_EQ(FormatarIE(u"7339412-22", u"PE"), u"7339412-22");
    EXPECT_EQ(FormatarCNPJouCPF(u"11222333000181"), u"11.222.333/0001-81");
    // Only 14 characters get the CNPJ mask; these 15 digits fall to the CPF mask, which shows the
    // first 11 of them, 11222333000, and drops the rest.
    EXPECT_EQ(FormatarCNPJouCPF(u"112223330001811"), u"112.223.330-00");
    EXPECT_EQ(FormatarCNPJouCPF(u"n/d"), u"");
    EXPECT_EQ(FormatarCNPJouCPF(u"12abc34501de35"), u"12.ABC.345/01DE-35");
    EXPECT_EQ(FormatarCNPJ(u"12.ABC.345/01DE-35"), u"12.ABC.345/01DE-35");
}

// The Receita's CNPJ of letters and digits: each character counts as its code less that of "0" in the same modulo 11
// as before. The expected digits were worked out apart, by that rule.
TEST(Validador, TakesTheCNPJOfLettersAndDigits) {
    struct Case {
        TextView text, message;
    } const cases[] = {
        {u"12.ABC.345/01DE-35", u""},  // the Receita's own example
        {u"12ABC34501DE35", u""},
        {u"12abc34501de35", u""},  // small letters are taken as capitals
        {u" 12.abc.345/01de-35 ", u""},
        {u"AAAAAAAAAAAA45", u""},
        {u"ZZZZZZZZZZZZ62", u""},
        {u"A0000000000032", u""},  // a letter first
        {u"00000000000Z49", u""},  // and last of the twelve
        {u"0000000000A122", u""},
        {u"ABCDEFGHIJKL80", u""},
        {u"MNOPQRSTUVWX50", u""},
        {u"00YZ0000000104", u""},
        {u"1234567890AB04", u""},
        {u"12ABC34501DE36", u"CNPJ inválido."},
        {u"12ABC34501DE53", u"CNPJ inválido."},
        {u"12ABC34501DE00", u"CNPJ inválido."},
        {u"12ABC34501D35", u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos."},
        {u"12ABC34501DE3A", u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos."},  // digits stay digits
        {u"12ABC34501DÉ35", u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos."},
        {u"12ABC 34501DE35", u"CNPJ deve ter 14 caracteres: 12 letras ou dígitos e 2 dígitos."},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidarCNPJ(c.text), c.message) << ToUtf8(c.text);

    // Worked by hand: A to E count 17 to 21. With weights 5,4,3,2,9,8,7,6,5,4,3,2 the sum is 459,
    // which leaves 8 over 11, so the first digit is 11 - 8 = 3. With that 3 added and the weights
    // starting from 6, the sum is 424, which leaves 6, so the second is 5.
    EXPECT_EQ(DigitosCNPJ(u"12ABC34501DE"), u"35");
    EXPECT_EQ(DigitosCNPJ(u"112223330001"), u"81");  // a numeric CNPJ keeps the digits it had
}

TEST(Validador, TakesAHostsDocumentOnlyAsACPFOrACNPJ) {
    EXPECT_EQ(DocumentoDe(u"123.456.789-09"), u"12345678909");
    EXPECT_EQ(DocumentoDe(u"12.abc.345/01de-35"), u"12ABC34501DE35");
    EXPECT_EQ(DocumentoDe(u"123"), u"123");  // digits are taken as ever: their checks are the caller's
    for (TextView text : {u"AB", u"CNPJ", u"---", u"11222333000181x", u"11.222.333/0001-81;", u"12ABC34501DE36"}) {
        try {
            DocumentoDe(text);
            // Reached only if DocumentoDe returned without raising; it records the failure and the
            // loop goes on to the next text.
            ADD_FAILURE() << ToUtf8(text);
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message() == u"não é um CPF nem um CNPJ" || error.Message() == u"CNPJ inválido.")
                << ToUtf8(error.Message());
        }
    }
}

// A payer's number is checked without a validator of its own, for speed, but must pass or fail as the validator's CPF
// and CNPJ do, with their words: every pair of check digits on a few bodies, and numbers of equal digits.
TEST(Validador, ChecksAPayersNumberAsTheValidatorDoes) {
    // Turns the exception into the form that ValidarCPF and ValidarCNPJ return, empty when the
    // number passes, so the two can be compared directly.
    const auto refusal = [](TextView documento) -> Text {
        try {
            ConferirCNPJCPF(documento);
            return {};
        } catch (const Exception& error) {
            return error.Message();
        }
    };
    std::vector<Text> numbers;
    for (const TextView body : {u"529982247", u"000000001", u"123456789", u"999999999", u"112223330001",
                                u"000000000000", u"340283160001", u"999999999999"}) {
        // Bodies of 9 digits become 11 and bodies of 12 become 14, the only two lengths the
        // comparison below tells apart. The padding keeps that true for small values: 5 is added
        // as "05".
        for (int check = 0; check < 100; ++check) numbers.push_back(Text(body) + ZeroPadInt(check, 2));
    }
    for (int digit = 0; digit < 10; ++digit) {
        numbers.push_back(Text(11, static_cast<char16_t>(u'0' + digit)));
        numbers.push_back(Text(14, static_cast<char16_t>(u'0' + digit)));
    }
    for (const Text& number : numbers) {
        EXPECT_EQ(refusal(number), number.size() == 11 ? ValidarCPF(number) : ValidarCNPJ(number)) << ToUtf8(number);
    }
    EXPECT_EQ(refusal(u"529.982.247-25"), u"");
    // Ten digits are not filled with a zero to make a CPF, and DocumentoDe's leniency with a short
    // run of digits does not apply here.
    EXPECT_EQ(refusal(u"1234567890"), u"não é um CPF nem um CNPJ");
    EXPECT_EQ(refusal(u"ab.cde.fgh/ijkl-80"), u"");
    // Punctuated at length, or spread out past any document's size: cleaned the same either way.
    EXPECT_EQ(refusal(u" 11.222.333/0001-82 "), u"CNPJ inválido.");
    // Blanks between the digits are dropped here, while ValidarCNPJ refuses a blank inside the
    // number.
    EXPECT_EQ(refusal(u"11 . 222 . 333 / 0001 - 81"), u"");
    EXPECT_EQ(refusal(u"1 1 . 2 2 2 . 3 3 3 / 0 0 0 1 - 8 2"), u"CNPJ inválido.");
    // A long run of digits must be refused for its length, not cut to 11 or 14 and then judged as
    // a number of equal digits.
    EXPECT_EQ(refusal(Text(30, u'1')), u"não é um CPF nem um CNPJ");
}

}  // namespace
}  // namespace pelmo
