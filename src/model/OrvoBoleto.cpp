/*
 * Checks that a run is complete, maps bank numbers to collection types and keeps the two-way link
 * with the printer. Each printing method first asks for the linked printer, then checks the
 * beneficiary's data, and only then hands over the work, so a missing printer is reported before a
 * missing field.
 */
#include "model/OrvoBoleto.h"

#include <utility>

#include "model/OrvoBoletoFCClass.h"

namespace pelmo {

TOrvoBoleto::~TOrvoBoleto() {
    // Runs while the members still exist, so the printer lets go of a whole object and keeps no
    // pointer to a destroyed one.
    SetOrvoBoletoFC(nullptr);
}

// Raises at the first missing field. The banks in semDigitos need neither check digit; the others
// in agenciaSemDigito lack only the agency's. So cobItau must have ContaDigito but not
// AgenciaDigito, while cobBanestes needs neither.
void TOrvoBoleto::ChecarDadosObrigatorios() const {
    const TOrvoTipoCobranca tipo = Banco.TipoCobranca();
    const bool semDigitos = tipo == cobBanestes || tipo == cobBanese || tipo == cobCitiBank;
    const bool agenciaSemDigito = semDigitos || tipo == cobCaixaEconomica || tipo == cobCaixaSicob || tipo == cobItau ||
                                  tipo == cobBanrisul || tipo == cobBRB;

    // Each names the field to fill.
    if (Cedente.Nome.empty()) throw Exception(u"Nome do cedente não informado (Nome)");
    if (Cedente.Conta().empty()) throw Exception(u"Conta não informada (Conta)");
    if (Cedente.ContaDigito.empty() && !semDigitos) throw Exception(u"Dígito da conta não informado (ContaDigito)");
    if (Cedente.Agencia().empty()) throw Exception(u"Agência não informada (Agencia)");
    if (Cedente.AgenciaDigito.empty() && !agenciaSemDigito) {
        throw Exception(u"Dígito da agência não informado (AgenciaDigito)");
    }
    // Without it the slip prints "CNPJ:" with nothing after it and the remittance sends zeros for the beneficiary.
    if (Trim(Cedente.CNPJCPF()).empty()) throw Exception(u"CNPJ ou CPF do cedente não informado (CNPJCPF)");
}

void TOrvoBoleto::ChecarLista() const {
    // Tested first, so a run with no titles and no beneficiary is refused for its list.
    if (ListadeBoletos.IsEmpty()) throw Exception(u"Lista de Boletos está vazia");
    ChecarDadosObrigatorios();
}

// Several numbers may share a type: 8, 33 and 353 all give cobSantander. Some types, such as
// cobCaixaSicob, have no number here and must be chosen by SetTipoCobranca.
TOrvoTipoCobranca TOrvoBoleto::GetTipoCobranca(int NumeroBanco, TextView Carteira) {
    switch (NumeroBanco) {
        case 1: return cobBancoDoBrasil;
        case 3: return cobBancoDaAmazonia;
        case 4: return cobBancoDoNordeste;
        case 8:
        case 33:
        case 353: return cobSantander;
        case 21: return cobBanestes;
        case 41: return cobBanrisul;
        case 47: return cobBanese;
        case 70: return cobBRB;
        case 84: return cobUniprimeNortePR;
        case 85: return cobBancoCECRED;
        case 91: return cobUnicredRS;
        case 97: return cobCrediSIS;
        case 99: return cobUniprime;
        case 104: return cobCaixaEconomica;
        case 136: return cobUnicredES;
        case 237: return cobBradesco;
        case 246: return cobBancoABCBrasil;
        case 341: return cobItau;
        case 389: return cobBancoMercantil;
        case 399: return cobHSBC;
        case 422: return cobBancoSafra;
        // The one number that needs the wallet: 9 gives cobBancoPineBradesco, and an empty or
        // unreadable wallet counts as 0 and gives cobBancoPine.
        case 643: return TextToIntDef(Carteira, 0) == 9 ? cobBancoPineBradesco : cobBancoPine;
        case 707: return cobDaycoval;
        case 745: return cobCitiBank;
        case 748: return cobSicred;
        case 756: return cobBancoob;
        default:
            throw Exception(u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " +
                            IntToStr(NumeroBanco));
    }
}

void TOrvoBoleto::SetOrvoBoletoFC(TOrvoBoletoFCClass* printer) {
    if (printer == fOrvoBoletoFC) return;
    // The new link is stored before either printer is told, so a call back with the same pointer
    // ends at the test above instead of recursing.
    TOrvoBoletoFCClass* old = std::exchange(fOrvoBoletoFC, printer);
    // An old printer that already serves another component keeps that link.
    if (old != nullptr && old->OrvoBoleto() == this) old->SetOrvoBoleto(nullptr);
    if (printer != nullptr) printer->SetOrvoBoleto(this);
}

TOrvoBoletoFCClass& TOrvoBoleto::ImpressoraAssociada() const {
    if (fOrvoBoletoFC == nullptr) throw Exception(u"Nenhum componente \"OrvoBoletoFC\" associado");
    return *fOrvoBoletoFC;
}

TOrvoBoletoFCClass& TOrvoBoleto::ImpressoraPronta() const {
    TOrvoBoletoFCClass& printer = ImpressoraAssociada();
    ChecarDadosObrigatorios();
    return printer;
}

void TOrvoBoleto::Imprimir() {
    TOrvoBoletoFCClass& printer = ImpressoraAssociada();
    // Stands between the two checks that ImpressoraPronta makes together, so a missing bank is
    // reported before the beneficiary's missing fields.
    if (Banco.Numero() == 0) throw Exception(u"Banco não definido, impossivel listar boleto");
    ChecarDadosObrigatorios();
    printer.Imprimir();
}

void TOrvoBoleto::GerarPDF() {
    ImpressoraPronta().GerarPDF();
}

void TOrvoBoleto::GerarHTML() {
    ImpressoraPronta().GerarHTML();
}

void TOrvoBoleto::GerarJPG() {
    ImpressoraPronta().GerarJPG();
}

}  // namespace pelmo
