#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// What Banco do Brasil's layouts share with those modelled on them: CrediSIS's, Banco da Amazônia's and Cecred's.
/// Their CNAB 400 details are of type "1" for an agreement of up to six digits and of type "7" for a longer one.
class TOrvoFamiliaBrasil : public TOrvoBancoClass {
public:
    TextView LetrasDosDigitos() const override { return u"X"; }
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;

protected:
    /// Detail 1 for an agreement of six digits, 7 for one of seven.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"17"}; }
    using TOrvoBancoClass::TOrvoBancoClass;

    bool ConvenioLongo() const;
    Text ContaSemZeros() const;
    /// "17/019", or the wallet alone while the beneficiary has no `Modalidade`.
    Text CarteiraComVariacao(const TOrvoTitulo& titulo) const;

    // ---- The remittance (FamiliaBrasil.cpp)

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text MontarCampoDigitoAgenciaConta() const override;
    Text MontarUsoReservadoHeader240() const override;
    Text PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const override;

    /// Columns 1-31 and 102-351 of a detail, but for command, instructions, amounts of 161-218 and street.
    Record400 NovoDetalhe400(TextView tipo, const TOrvoTitulo& titulo, TOrvoCaracTitulo caracteristica) const;
    static Record400 RegistroMulta400(TextView codigo, TDateTime data, double multa);
    /// Segment P, but for nosso número, wallet, document kind, species, interest code, amounts, protest and write-off.
    Record240 NovoSegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    /// Segment Q without a guarantor.
    Record240 NovoSegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
    /// Whether CNAB 240 leaves the numbering to the bank: it issues the slip, and the title has no number.
    bool BancoNumera240(const TOrvoTitulo& titulo) const;
    /// For the banks whose fine starts with the interest: that date, else the fine's own.
    TDateTime DataMultaComJuros(const TOrvoTitulo& titulo) const;

    // ---- The return (FamiliaBrasilRetorno.cpp)

    /// Takes all but the agreement, which each bank has in a place of its own.
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    bool EhDetalheRetorno400(Line linha) const override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) override;

    virtual void LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo);
    virtual void LerRetorno400Registro7(Line linha, TOrvoTitulo& titulo);
    /// The columns that hold the nosso número in a type "1" detail and in a segment T.
    virtual TextView NossoNumeroRegistro1(Line linha, const TOrvoTitulo& titulo) const;
    virtual TextView LerNossoNumeroSegmentoT(Line linha) const;
    virtual void AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const;
    /// The number under which the tables have a reason of segment T.
    virtual int NumeroDoMotivo240(TextView codigo) const;

    /// Adopts the header's agreement: a long one from columns 150-156, a short one from 41-46.
    void AdotarConvenio400(Line header, bool longo);
    /// The CNAB 240 header, whose zero-filled agreement runs from column 33 to `fimConvenio`.
    void LerHeaderComConvenio240(const ReturnFile& arquivo, int fimConvenio);
    /// The CNAB 240 header of CrediSIS and Banco da Amazônia, whose agreement takes all of columns 33-52.
    void LerHeaderComConvenioLargo240(const ReturnFile& arquivo);
    /// Columns 107-292 of a detail, the occurrence aside.
    static void LerDocumento400(Line linha, TOrvoTitulo& titulo);
    /// Sets the title's event; a payment also keeps `codigo` as its `CodigoLiquidacao`.
    void LerOcorrencia400(TOrvoTitulo& titulo, TextView codigo) const;
    /// Whether the detail's event is one of those that come with a reason.
    static bool TemMotivo400(Line linha);
    /// The reason of a type "1" detail. Raises when it is no number.
    void LerMotivoRegistro1(Line linha, TOrvoTitulo& titulo) const;
};

/// "1234-5/00067890-1", as Cecred and Sicoob print the beneficiary.
Text AgenciaEContaEmOitoDigitos(const TOrvoCedente& cedente);
/// The value of a text's digits. Raises when it has none.
std::int64_t ValorDosDigitos(TextView texto);

}  // namespace pelmo
