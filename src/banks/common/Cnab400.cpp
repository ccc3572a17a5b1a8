/*
 * Copies the values of a title and its payer into fixed columns of a CNAB 400 record. Each writer
 * touches just its own columns, and a later write to the same columns wins, so the order of calls
 * decides what the record ends up with. DataDesconto400 filters the discount's date before it is
 * written.
 */
#include "banks/common/Cnab400.h"

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

void EscreverDocumento400(Record400& detail, const TOrvoTitulo& titulo) {
    detail.text(111, 120, titulo.NumeroDocumento);
    detail.date(121, 126, titulo.Vencimento());
    detail.cents(127, 139, titulo.ValorDocumento(), u"ValorDocumento");
    detail.date(151, 156, titulo.DataDocumento);
}

void EscreverValores400(Record400& detail, const TOrvoTitulo& titulo) {
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, DataDesconto400(titulo));
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.cents(193, 205, titulo.ValorIOF, u"ValorIOF");
    detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
}

void EscreverSacado400(Record400& detail, const TOrvoSacado& sacado) {
    const TOrvoPessoa pessoa = TOrvoBancoClass::TipoInscricaoDe(sacado);
    detail.text(219, 220, pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"99");
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 274, sacado.NomeSacado);
}

void EscreverEndereco400(Record400& record, int primeira, const DadosPessoa& pessoa) {
    record.text(primeira, primeira + 39, pessoa.Endereco());
    record.text(primeira + 40, primeira + 51, pessoa.Bairro);
    record.digits(primeira + 52, primeira + 59, pessoa.CEP);
    record.text(primeira + 60, primeira + 74, pessoa.Cidade);
    record.text(primeira + 75, primeira + 76, pessoa.UF);
}

void EscreverSacadoSemComplemento400(Record400& detail, const TOrvoSacado& sacado) {
    EscreverSacado400(detail, sacado);
    EscreverEndereco400(detail, 275, sacado);
    // EscreverEndereco400 has filled 275-351 by now. These two writes replace its address with
    // street and number alone, and its zero-filled CEP with the bare digits, so they must come
    // after it.
    detail.text(275, 314, sacado.Logradouro + u' ' + sacado.Numero);
    detail.text(327, 334, DigitsOnly(sacado.CEP));
}

TDateTime Desde2000(TDateTime data) {
    // 31/12/1999 gives an empty date; 01/01/2000 is kept.
    return data < EncodeDate(2000, 1, 1) ? TDateTime{} : data;
}

TDateTime DataDesconto400(const TOrvoTitulo& titulo) {
    return Desde2000(titulo.DataDesconto);
}

}  // namespace pelmo
