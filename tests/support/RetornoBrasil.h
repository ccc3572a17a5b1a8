/*
 * Builds the same payment as a three-record CNAB 400 file and a four-record CNAB 240 file, and
 * checks what a component read from either. The caller passes the bank's number and the fields in
 * which its layout departs from the family's, and ChangedLine writes those over the common ones.
 * The literals and ExpectPagamentoBrasil mirror each other, so a date or amount changed in one
 * must change in the other two places.
 */
#pragma once

// Return files of the banks that follow Banco do Brasil's layouts, for the beneficiary of the samples.

#include "support/BankRun.h"

namespace pelmo {

// `fields` is a copy, so the changes can be appended to it. They come last and MakeLine writes in
// order, so a change wins where it overlaps a common field; an empty list leaves the common line.
inline Text ChangedLine(int length, Fields fields, const Fields& changes) {
    fields.insert(fields.end(), changes.begin(), changes.end());
    return MakeLine(length, fields);
}

/// File 17 with one payment. The detail has no type, nosso número or `SeuNumero`: `detail` gives them.
inline Lines RetornoBrasil400(TextView banco, const Fields& header, const Fields& detail) {
    // Amounts are in cents with no separator, and each differs from the others, so one read from
    // the wrong columns shows. From column 147, 140424 is the due date and 0000000123456 is
    // 1,234.56; from 176, 170424 is the credit date and the seven digits 0000201 are 2.01.
    return {ChangedLine(400,
                        {{1, u"02RETORNO"},
                         {27, u"12345000678901"},
                         {47, u"NOME NO BANCO"},
                         {77, Text(banco)},
                         {95, u"1604240000017"}},
                        header),
            ChangedLine(400,
                        {{107, u"1706150424NF-1001"},
                         {147, u"1404240000000123456"},
                         {176, u"17042400002010000000000302"},
                         {215, u"000000000040300000000005040000000000605"},
                         {254, u"000000012300000000000007060000000000807"}},
                        detail),
            MakeLine(400, {{1, u"9"}})};
}

/// The same payment in CNAB 240. Segment T has no nosso número: `t` gives it.
inline Lines RetornoBrasil240(TextView banco, const Fields& header, const Fields& t) {
    // Here dates have eight digits and amounts fifteen. Segment U's first group from column 18
    // reads 7.06, 6.05 and 5.04, the interest, discount and rebate expected below.
    return {ChangedLine(240,
                        {{1, banco + u"00000"},
                         {18, u"211222333000181"},
                         {53, u"0032190000000555557"},
                         {73, u"NOME NO BANCO"},
                         {143, u"216042024"},
                         {158, u"000017"}},
                        header),
            ChangedLine(240,
                        {{1, banco + u"0001300001T 06"},
                         {58, u"7NF-1001"},
                         {74, u"14042024000000000123456"},
                         {106, u"pedido 77"},
                         {199, u"000000000000201"}},
                        t),
            MakeLine(240, {{1, banco + u"0001300002U 06"},
                           {18, u"000000000000706000000000000605000000000000504"},
                           {63, u"000000000000403000000000123000000000000122000"},
                           {108, u"000000000000302000000000000807"},
                           {138, u"1504202417042024"}}),
            MakeLine(240, {{1, banco + u"99999"}})};
}

/// What every bank of the family reads alike from those two files.
inline void ExpectPagamentoBrasil(const TOrvoBoleto& boleto) {
    EXPECT_EQ(boleto.NumeroArquivo, 17);
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 4, 16));
    // ASSERT leaves the function when the count is wrong, so the title below is not read from an
    // empty list.
    ASSERT_EQ(boleto.ListadeBoletos.Count(), 1);
    const TOrvoTitulo& titulo = boleto.ListadeBoletos[0];
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(TrimRight(titulo.NumeroDocumento), u"NF-1001");
    EXPECT_EQ(TrimRight(titulo.SeuNumero), u"pedido 77");
    EXPECT_EQ((std::vector{titulo.Vencimento(), titulo.DataOcorrencia, titulo.DataCredito}),
              (std::vector{EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 17)}));
    EXPECT_EQ((std::vector{titulo.ValorDocumento(), titulo.ValorDespesaCobranca, titulo.ValorIOF,
                           titulo.ValorAbatimento, titulo.ValorDesconto, titulo.ValorMoraJuros}),
              (std::vector{1234.56_brl, 2.01_brl, 4.03_brl, 5.04_brl, 6.05_brl, 7.06_brl}));
}

}  // namespace pelmo
