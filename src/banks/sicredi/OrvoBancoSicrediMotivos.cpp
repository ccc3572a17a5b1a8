// Sicredi's reasons have letters in their codes. Every text begins with its code, and is found by it.

#include <algorithm>

#include "banks/sicredi/OrvoBancoSicredi.h"

namespace pelmo {
namespace {

// One row of a lookup table: a kind of occurrence and the reasons the bank may give for it. The
// same code can mean different things under different kinds, so a code is looked up only within
// rows of its own kind.
struct Motivos {
    TOrvoTipoOcorrencia Tipo;
    // A view of one of the arrays below, not a copy. Those arrays are constexpr at namespace
    // scope, so they live as long as the program and the view stays valid.
    std::span<const TextView> Textos;
};

// ---- CNAB 400

constexpr TextView kEntradaRejeitada400[] = {
    u"02-Código do registro detalhe inválido",
    u"03-Código da ocorrência inválido",
    u"04-Código da ocorrência não permitida para a carteira",
    u"05-Código de ocorrência não numérico",
    u"08-Nosso número inválido",
    u"09-Nosso número duplicado",
    u"10-Carteira inválida",
    u"16-Data de vencimento inválida",
    u"18-Vencimento fora do prazo de operação",
    u"20-Valor do título inválido",
    u"21-Espécie do título inválida",
    u"22-Espécie não permitida para a carteira",
    u"24-Data de emissão inválida",
    u"38-Prazo para protesto inválido",
    u"44-Agência cedente não prevista",
    u"45-Nome do sacado inválido",
    u"46-Tipo/número de inscrição do sacado inválidos",
    u"47-Endereco do sacado não informado",
    u"48-CEP inválido",
    u"49-Número de Inscrição do sacador/avalista inválido",
    u"50-Sacador/avalista não informado",
    u"63-Entrada para título já cadastrado",
    u"A1-Praça do sacado não cadastrada",
    u"A2-Tipo de cobrança do título divergente com a praça do sacado",
    u"A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente",
    u"A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)",
    u"A6-Data da instrução/ocorrência inválida",
    u"B4-Tipo de moeda inválido",
    u"B5-Tipo de desconto/juros inválido",
    u"B6-Mensagem padrão não cadastrada",
    u"B7-Seu número inválido",
    u"B8-Percentual de multa inválido",
    u"B9-Valor ou percentual de juros inválido",
    u"C1-Data limite para concessão de desconto inválida",
    u"C2-Aceite do título inválido",
    u"C3-Campo alterado na instrução “31 – alteração de outros dados” inválido",
    u"C4-Título ainda não foi confirmado pela centralizadora",
    u"C5-Título rejeitado pela centralizadora",
    u"C6-Título já liquidado",
    u"C7-Título já baixado",
    u"C8-Existe mesma instrução pendente de confirmação para este título",
    u"C9-Instrução prévia de concessão de abatimento não existe ou não confirmada",
    u"D5-Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro",
    u"D7-Cidade ou Estado do sacado não informado",
    u"D9-Registro mensagem para título não cadastrado",
    u"F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido",
    u"H7-Espécie de documento necessita cedente ou avalista PJ",
    u"H9-Dados do título não conferem com disquete",
    u"I1-Sacado e sacador avalista são a mesma pessoa",
    u"I2-Aguardar um dia útil após o vencimento para protestar",
    u"I3-Data do vencimento rasurada",
    u"I4-Vencimento - extenso não confere com número",
    u"I5-Falta data de vencimento no título",
    u"I6-DM/DMI sem comprovante autenticado ou declaração",
    u"I7-Comprovante ilegível para conferência e microfilmagem",
    u"I8-Nome solicitado não confere com emitente ou sacado",
    u"I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2",
    u"J1-Endereço do sacado igual ao do sacador ou do portador",
    u"J2-Endereço do apresentante incompleto ou não informado",
    u"J3-Rua/número inexistente no endereço",
    u"J4-Falta endossodo favorecido para o apresentante",
    u"J5-Data da emissão rasurada",
    u"J6-Falta assinatura do sacador do título",
    u"J7-Nome do apresentante não informado/incompleto/incorreto",
    u"J8-Erro de preenchimento do título",
    u"J9-Título com direito de regresso vencido",
    u"K1-Título apresentado em duplicidade",
    u"K2-Título ja protestado",
    u"K3-Letra de cambio vencida - falta aceite do sacado",
    u"K4-Falta declaração do saldo assinada no título",
    u"K5-Contrato de cambio - Falta conta gráfica",
    u"K6-Ausência do documento físico",
    u"K7-Sacado falecido",
    u"K8-Sacado apresentou quitação do título",
    u"K9-Título de outra jurisdição territorial",
    u"L1-Título com emissão anterior a concordata do sacado",
    u"L2-Sacado consta na lista de falência",
    u"L3-Apresentante não aceita publicação de edital",
    u"L4-Dados do sacado em branco ou inválido",
    u"L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente",
};

// Kept apart from kEntradaRejeitada400 because shared codes can differ: "I9" asks there whether
// there are two issuers and here means "Não previsto no manual". A code known only to the other
// list is not borrowed: "09" has no text here and becomes "09 - Outros Motivos". The doubled
// backslashes are escapes, so the text shows a single one.
constexpr TextView kInstrucaoRejeitada400[] = {
    u"01-Código do Banco inválido",
    u"02-Código do registro detalhe inválido",
    u"03-Código da ocorrência inválido",
    u"04-Código de ocorrência não permitida para a carteira",
    u"05-Código de ocorrência não numérico",
    u"07-Agência\\Conta\\dígito inválidos",
    u"08-Nosso número inválido",
    u"10-Carteira inválida",
    u"15-Agência\\Carteira\\Conta\\nosso número inválidos",
    u"16-Data de vencimento inválida",
    u"17-Data de vencimento anterior à data de emissão",
    u"21-Espécie do título inválida",
    u"22-Espécie não permitida para a carteira",
    u"24-Data de emissão inválida",
    u"29-Valor do desconto maior/igual ao valor do título",
    u"31-Concessão de desconto - existe desconto anterior",
    u"33-Valor do abatimento inválido",
    u"34-Valor do abatimento maior/igual ao valor do título",
    u"36-Concessão de abatimento - existe abatimento anterior",
    u"38-Prazo para protesto inválido",
    u"39-Pedido de protesto não permitido para o título",
    u"40-Título com ordem de protesto emitido",
    u"41-Pedido cancelamento/sustação sem instrução de protesto",
    u"45-Nome do sacado inválido",
    u"46-Tipo/número de inscrição do sacado inválidos",
    u"47-Endereço do sacado não informado",
    u"60-Movimento para título não cadastrado",
    u"A1-Praça do sacado não cadastrada",
    u"A2-Tipo de cobrança do título divergente com a praça do sacado",
    u"A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária",
    u"A4-Cedente não cadastrado ou possui CNPJ/CPF inválido",
    u"A5-Sacado não cadastrado",
    u"A6-Data da instrução/ocorrência inválida",
    u"B4-Tipo de moeda inválido",
    u"B5-Tipo de desconto/juros inválido",
    u"B6-Mensagem padrão não cadastrada",
    u"B7-Seu número inválido",
    u"B8-Percentual de multa inválido",
    u"B9-Valor ou percentual de juros inválido",
    u"C4-Título ainda não foi confirmado pela centralizadora",
    u"C5-Título rejeitado pela centralizadora",
    u"C6-Título já liquidado",
    u"C7-Título já baixado",
    u"C8-Existe mesma instrução pendente de confirmação para este título",
    u"C9-Instrução prévia de concessão de abatimento não existe ou não confirmada",
    u"D1-Título dentro do prazo de vencimento (em dia)",
    u"D2-Espécie de documento não permite protesto/negativação de título",
    u"F3-Instrução inválida, este título está caucionado/descontado",
    u"F7-Falta de comprovante de prestação de serviço",
    u"F8-Nome do cedente incompleto/incorreto",
    u"F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista",
    u"G1-CNPJ/CPF do sacador incompatível com a espécie",
    u"G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)",
    u"G5-Praça de pagamento incompatível com o endereço",
    u"G8-Linha digitável maior que o valor do título",
    u"G9-Tipo de endosso inválido",
    u"H1-Nome do sacador incompleto/incorreto",
    u"I9-Não previsto no manual",
    u"J3-Rua/Número inexistente no endereço",
    u"J8-Erro de preenchimento do título",
    u"K1-Título apresentado em duplicidade",
    u"K9-Título de outra jurisdição territorial",
    u"L3-Apresentante não aceita publicação de edital",
    u"L4-Dados do sacado em branco ou inválido",
    u"L6-Tipo de comando de instrução inválida para beneficiário pessoa física.",
};

// The codes for payment by cheque with a hold go up by 24 hours each, from X6 for 24 to X9 for 96;
// the second character then runs on into letters, XA for 120 and XB for 144.
constexpr TextView kLiquidacao400[] = {
    u"00-Ocorrência aceita, liquidação normal",
    u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica",
    u"C6-Título já Liquidado",
    u"C7-Título já baixado",
    u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação",
    u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação",
    u"H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe",
    u"X0-Pago com cheque",
    u"X1-Regularização centralizadora - Rede Sicredi",
    u"X2-Regularização centralizadora - Compensação",
    u"X3-Regularização centralizadora - Banco correspondente",
    u"X4-Regularização centralizadora - VLB Inferior - via Compensação",
    u"X5-Regularização centralizadora - VLB Superior - via Compensação",
    u"X6-Pago com cheque - bloqueado 24 horas",
    u"X7-Pago com cheque - bloqueado 48 horas",
    u"X8-Pago com cheque - bloqueado 72 horas",
    u"X9-Pago com cheque - bloqueado 96 horas",
    u"XA-Pago com cheque - bloqueado 120 horas",
    u"XB-Pago com cheque - bloqueado 144 horas",
};

// Shares its codes with kLiquidacao400 but has its own text for "00" and none of the X codes, so
// "X6" under this kind falls back to "X6 - Outros Motivos".
constexpr TextView kLiquidacaoAposBaixa400[] = {
    u"00-Ocorrência aceita, liquidação após baixa",
    u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica",
    u"C6-Título já liquidado",
    u"C7-Título já baixado",
    u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação",
    u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação",
    u"H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe",
};

// Here "03" and "04" are charges, while in the rejection lists they are errors in the record. The
// entries "Não implementado" are found like any other text, so "B2" shows that wording and not the
// fallback.
constexpr TextView kTarifas400[] = {
    u"03-Tarifa de sustação",
    u"04-Tarifa de protesto",
    u"08-Tarifa de custas de protesto",
    u"A9-Tarifa de manutenção de título vencido",
    u"B1-Tarifa de baixa da carteira",
    u"B2-Não implementado",
    u"B3-Tarifa de registro de entrada do título",
    u"E1-Não implementado",
    u"F5-Tarifa de entrada na rede SICREDI",
    u"S4-Tarifa de inclusão negativação",
    u"S5-Tarifa de exclusão negativação",
};

// There is no "00" here, so that code gets the fallback text. "G4" is also in
// kInstrucaoRejeitada400 with other wording, and the kind of occurrence decides which one is
// shown.
constexpr TextView kCartorio400[] = {
    u"G2-Título aceito: sem a assinatura do sacado",
    u"G3-Título aceito: rasurado ou rasgado",
    u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)",
    u"G6-Título aceito: sem endosso ou cedente irregular",
    u"G7-Título aceito: valor por extenso diferente do valor numérico",
};

// Texts are repeated from list to list, not shared: "C7-Título já baixado" stands in six of the
// CNAB 400 lists, and a change of its wording has to be made in each.
constexpr TextView kBaixaRejeitada400[] = {
    u"00-Ocorrência aceita, baixa rejeitada",
    u"07-Agência\\Conta\\dígito inválidos",
    u"08-Nosso número inválido",
    u"10-Carteira inválida",
    u"15-Agência\\Carteira\\Conta\\nosso número inválidos",
    u"40-Título com ordem de protesto emitida",
    u"60-Movimento para título não cadastrado",
    u"A1-Praça do sacado não cadastrada",
    u"C5-Título rejeitado pela centralizadora",
    u"C6-Título já liquidado",
    u"C7-Título já baixado",
};

// Serves CNAB 400 only. In CNAB 240 the same kind of occurrence uses kRejeicoes240, where "28" is
// an invalid discount code and not "Não implementado".
constexpr TextView kAlteracaoRejeitada400[] = {
    u"01-Código do Banco inválido",
    u"05-Código da ocorrência não numérico",
    u"08-Nosso número inválido",
    u"15-Agência\\Carteira\\Conta\\nosso número inválidos",
    u"28-Não implementado",
    u"29-Valor do desconto maior/igual ao valor do título",
    u"33-Valor do abatimento inválido",
    u"34-Valor do abatimento maior/igual ao valor do título",
    u"38-Prazo para protesto inválido",
    u"39-Pedido de protesto não permitido para o título",
    u"40-Título com ordem de protesto emitido",
    u"60-Movimento para título não cadastrado",
    u"C5-Título rejeitado pela centralizadora",
    u"C6-Título já liquidado",
    u"C7-Título já baixado",
};

// A single text still needs an array, because the table's rows hold spans. Under
// toRetornoRegistroRecusado the same "48" reads "CEP inválido".
constexpr TextView kCepIrregular400[] = {u"48-CEP irregular"};
// "14" tells a write-off that came from a protest from one made on instructions at the agency.
constexpr TextView kBaixaNaAgencia400[] = {u"00-Ocorrência aceita, baixado cfe. instruções na agência",
                                           u"14-Titulo protestado"};
// From here to kVencimentoAlterado400 each list has just "00", the plain acceptance. The kind of
// occurrence gives it its meaning, which is why these seven lists cannot be merged into one.
constexpr TextView kBaixaViaArquivo400[] = {u"00-Ocorrência aceita, baixado automaticamente via arquivo"};
constexpr TextView kAbatimentoCancelado400[] = {u"00-Ocorrência aceita, abatimento cancelado"};
constexpr TextView kAbatimentoConcedido400[] = {u"00-Ocorrência aceita, abatimento concedido"};
constexpr TextView kLiquidacaoEmCartorio400[] = {u"00-Ocorrência aceita, liquidação em cartório"};
constexpr TextView kSustacao400[] = {u"00-Ocorrência aceita, sustação de protesto"};
constexpr TextView kEntradaConfirmada400[] = {u"00-Ocorrência aceita, entrada confirmada"};
constexpr TextView kVencimentoAlterado400[] = {u"00-Ocorrência aceita, vencimento alterado"};
// These codes have one character, and the hyphen right after it ends the code, so "A" finds
// "A-Aceito". The key must be the bare letter: the padded form "0A" matches nothing here, and is
// made only for the fallback text.
constexpr TextView kProtesto400[] = {u"A-Aceito", u"D-Desprezado"};
constexpr TextView kSacado400[] = {u"M2-Não reconhecimento da dívida pelo sacado"};
// Two rows of kMotivos400 use this list, for refused entry and refused exclusion. The dash in the
// text is not the plain hyphen that the search looks for; it is the space before it that ends the
// code "S1", so that space must stay.
constexpr TextView kNegativacaoRejeitada400[] = {u"S1 – Rejeitado pela empresa de negativação parceira."};

constexpr TextView kNegativacaoExcluida400[] = {
    u"N1-Decurso de Prazo",
    u"N2-Determinação Judicial",
    u"N3-Solicitação de Empresa Conveniada",
    u"N4-Devolução de Comunicado pelos Correios",
    u"N5-Diversos",
};

// Repeats two codes of kNegativacaoExcluida400 for a kind that has no others. "N1" under this kind
// is therefore answered with "N1 - Outros Motivos".
constexpr TextView kInformacao400[] = {u"N4-Devolução de Comunicado pelos Correios", u"N5-Diversos"};

// Ties each CNAB 400 list to its kind of occurrence; a list without a row here is not searched.
// NaoIdentificado400 reads the table too, to see whether a kind is known, so a new row also
// changes the fallback for that kind from "Motivos não identificados" to "Outros Motivos", save
// for the kinds that function names itself.
constexpr Motivos kMotivos400[] = {
    {toRetornoRegistroRecusado, kEntradaRejeitada400},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada400},
    {toRetornoLiquidado, kLiquidacao400},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacaoAposBaixa400},
    {toRetornoDebitoTarifas, kTarifas400},
    {toRetornoEntradaEmCartorio, kCartorio400},
    {toRetornoBaixaRejeitada, kBaixaRejeitada400},
    {toRetornoAlteracaoDadosRejeitados, kAlteracaoRejeitada400},
    {toRetornoEntradaRejeitaCEPIrregular, kCepIrregular400},
    {toRetornoBaixadoInstAgencia, kBaixaNaAgencia400},
    {toRetornoBaixadoViaArquivo, kBaixaViaArquivo400},
    {toRetornoAbatimentoCancelado, kAbatimentoCancelado400},
    {toRetornoAbatimentoConcedido, kAbatimentoConcedido400},
    {toRetornoLiquidadoEmCartorio, kLiquidacaoEmCartorio400},
    {toRetornoRecebimentoInstrucaoSustarProtesto, kSustacao400},
    {toRetornoRegistroConfirmado, kEntradaConfirmada400},
    {toRetornoVencimentoAlterado, kVencimentoAlterado400},
    {toRetornoRecebimentoInstrucaoProtestar, kProtesto400},
    {toRetornoOcorrenciasDoSacado, kSacado400},
    {toRetornoEntradaNegativacaoRejeitada, kNegativacaoRejeitada400},
    {toRetornoExclusaoNegativacaoRejeitada, kNegativacaoRejeitada400},
    {toRetornoExcusaoNegativacaoOutrosMotivos, kNegativacaoExcluida400},
    {toRetornoOcorrenciaInfOutrosMotivos, kInformacao400},
};

// ---- CNAB 240

constexpr TextView kRejeicoes240[] = {
    u"01 - Código do banco inválido",
    u"02 - Código do registro detalhe inválido",
    u"03 - Código do segmento inválido",
    u"04 - Código de movimento não permitido para carteira",
    u"05 - Código de movimento inválido",
    u"06 - Tipo/Número de inscrição do cedente inválidos",
    u"07 - Agência/Conta/DV inválido",
    u"08 - Nosso número inválido",
    u"09 - Nosso número duplicado",
    u"10 - Carteira inválida",
    u"11 - Forma de cadastramento do título inválido",
    u"12 - Tipo de documento inválido",
    u"13 - Identificação da emissão do bloqueto inválida",
    u"14 - Identificação da distribuição do bloqueto inválida",
    u"15 - Características da cobrança incompatíveis",
    u"16 - Data de vencimento inválida",
    u"17 - Data de vencimento anterior à data de emissão",
    u"18 - Vencimento fora do prazo de operação",
    u"19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias",
    u"20 - Valor do título inválido",
    u"21 - Espécie do título inválida",
    u"22 - Espécie do título não permitida para a carteira",
    u"23 - Aceite inválido",
    u"24 - Data da emissão inválida",
    u"25 - Data da emissão posterior a data de entrada",
    u"26 - Código de juros de mora inválido",
    u"27 - Valor/Taxa de juros de mora inválido",
    u"28 - Código do desconto inválido",
    u"29 - Valor do desconto maior ou igual ao valor do título",
    u"30 - Desconto a conceder não confere",
    u"31 - Concessão de desconto - já existe desconto anterior",
    u"32 - Valor do IOF inválido",
    u"33 - Valor do abatimento inválido",
    u"34 - Valor do abatimento maior ou igual ao valor do título",
    u"35 - Valor a conceder não confere",
    u"36 - Concessão de abatimento - já existe abatimento aAnterior",
    u"37 - Código para protesto inválido",
    u"38 - Prazo para protesto/negativação inválido",
    u"39 - Pedido de protesto não permitido para o título",
    u"40 - Título com ordem de protesto/pedido de negativação emitido",
    u"41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto",
    u"42 - Código para baixa/devolução inválido",
    u"43 - Prazo para baixa/devolução inválido",
    u"44 - Código da moeda inválido",
    u"45 - Nome do sacado não informado",
    u"46 - Tipo/Número de inscrição do sacado inválidos",
    u"47 - Endereço do sacado não informado",
    u"48 - CEP inválido",
    u"49 - CEP sem praça de cobrança (Não localizado)",
    u"50 - CEP referente a um banco correspondente",
    u"51 - CEP incompatível com a Unidade da Federação",
    u"52 - Unidade da Federação inválida",
    u"53 - Tipo/Número de inscrição do sacador/avalista inválidos",
    u"54 - Sacador/Avalista não informado",
    u"55 - Nosso número no banco correspondente não informado",
    u"56 - Código do banco correspondente não informado",
    u"57 - Código da multa inválido",
    u"58 - Data da multa inválida",
    u"59 - Valor/Percentual da multa inválido",
    u"60 - Movimento para título não cadastrado",
    u"61 - Alteração da agência cobradora/DV inválida",
    u"62 - Tipo de impressão inválido",
    u"63 - Entrada para título já cadastrado",
    u"64 - Número da linha inválido",
    u"79 - Data juros de mora inválido",
    u"80 - Data do desconto inválida",
    u"84 - Número autorização inexistente",
    u"85 - Título com pagamento vinculado",
    u"86 - Seu Número inválido",
    u"87 - e-mail/SMS enviado",
    u"88 - e-mail Lido",
    u"89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto",
    u"90 - e-mail devolvido - caixa postal cheia ",
    u"91 - e-mail/número do celular do sacado não informado",
    u"92 - Sacado optante por Bloqueto Eletrônico - e-mail não enviado",
    u"93 - Código para emissão de bloqueto não permite envio de e-mail ",
    u"94 - Código da Carteira inválido para envio e-mail",
    u"95 - Contrato não permite o envio de e-mail",
    u"96 - Número de contrato inválido",
    u"97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)",
    u"98 - Rejeição de dispensa de prazo limite de recebimento",
    u"99 - Rejeição da alteração do número do título dado pelo cedente",
    u"A1 - Rejeição da alteração do número controle do participante",
    u"A2 - Rejeição da alteração dos dados do sacado",
    u"A3 - Rejeição da alteração dos dados do sacador/avalista",
    u"A4 - Sacado DDA",
    u"A5 - Registro Rejeitado – Título já Liquidado",
    u"A6 -  Código do Convenente Inválido ou Encerrado",
    u"A7 -  Título já se encontra na situação Pretendida",
    u"A8 -  Valor do Abatimento inválido para cancelamento",
};

// The numbers have gaps: "07" and "14" to "16" have no text and come out as "07 - Outros motivos"
// and so on. "S4" and "S5" are the same charges as in kTarifas400.
constexpr TextView kTarifas240[] = {
    u"01 - Tarifa de extrato de posição",
    u"02 - Tarifa de manutenção de título vencido",
    u"03 - Tarifa de sustação",
    u"04 - Tarifa de protesto",
    u"05 - Tarifa de outras instruções",
    u"06 - Tarifa de outras ocorrências",
    u"08 - Custas de protesto",
    u"09 - Custas de sustação de protesto",
    u"10 - Custas de cartório distribuidor",
    u"11 - Custas de edital",
    u"12 - Tarifa sobre devolução de título vencido",
    u"13 - Tarifa sobre registro cobrada na baixa/liquidação",
    u"17 - Tarifa sobre prorrogação de vencimento",
    u"18 - Tarifa sobre alteração de abatimento/desconto",
    u"19 - Tarifa sobre arquivo mensal (Em ser)",
    u"20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco",
    u"S4 - Tarifa de Inclusão Negativação",
    u"S5 - Tarifa de Exclusão Negativação",
};

// Used for settlement, settlement after write-off and write-off alike. It has no "00", unlike the
// CNAB 400 lists for settlement.
constexpr TextView kLiquidacao240[] = {
    u"01 - Por saldo",
    u"02 - Por conta",
    u"03 - Liquidação no guichê de caixa em dinheiro",
    u"04 - Compensação eletrônica",
    u"05 - Compensação convencional",
    u"06 - Por meio eletrônico",
    u"07 - Após feriado local",
    u"08 - Em cartório",
    u"30 - Liquidação no guichê de caixa em cheque",
    u"31 - Liquidação em banco correspondente",
};

// Has "09" to "15", none of which is in kLiquidacao240. The two lists can therefore serve the same
// kind of occurrence without one hiding a code of the other.
constexpr TextView kBaixa240[] = {
    u"09 - Comandada banco",         u"10 - Comandada cliente arquivo", u"11 - Comandada cliente on-line",
    u"12 - Decurso prazo - cliente", u"13 - Decurso prazo - banco",     u"14 - Protestado",
    u"15 - Título excluído",
};

// A kind may have more than one row: toRetornoBaixado has two, and "09" is missed in
// kLiquidacao240 and then found in kBaixa240 as "09 - Comandada banco". Confirmed entries share
// the rejection list, which also has reasons that refuse nothing: "A4" gives "A4 - Sacado DDA".
constexpr Motivos kMotivos240[] = {
    {toRetornoRegistroConfirmado, kRejeicoes240},
    {toRetornoRegistroRecusado, kRejeicoes240},
    {toRetornoInstrucaoRejeitada, kRejeicoes240},
    {toRetornoAlteracaoDadosRejeitados, kRejeicoes240},
    {toRetornoDebitoTarifas, kTarifas240},
    {toRetornoLiquidado, kLiquidacao240},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacao240},
    {toRetornoBaixado, kLiquidacao240},
    {toRetornoBaixado, kBaixa240},
};

// Goes through the rows in order and gives the first text whose code is exactly `codigo`, or
// nothing when the kind or the code is unknown. The result points into the constant lists and not
// at the key, so it outlives the caller's strings. Letters are compared as they are: "a8" does not
// find "A8".
std::optional<TextView> BuscarTexto(std::span<const Motivos> tabela, TOrvoTipoOcorrencia tipo, TextView codigo) {
    for (const Motivos& motivos : tabela) {
        // Goes on to the next row instead of stopping after the first of its kind, which a kind
        // with two rows depends on.
        if (motivos.Tipo != tipo) continue;
        for (const TextView texto : motivos.Textos) {
            // The second test makes the match cover the whole code: the first space or hyphen must
            // come right where `codigo` ends. "02" fits both "02-Código" and "02 - Código", as the
            // separator is at position 2 in each. "0" begins both texts too but has size 1, so it
            // is refused, and an empty key fails because no text starts with a separator.
            if (texto.starts_with(codigo) && texto.find_first_of(u" -") == codigo.size()) return texto;
        }
    }
    return std::nullopt;
}

/// Whether a CNAB 400 reason without a text is called "unidentified" rather than "other".
bool NaoIdentificado400(TOrvoTipoOcorrencia tipo, bool numerico) {
    // For a rejected instruction the form of the code decides, although the kind has a row: an
    // unlisted "99" is "other", and an unlisted "D5" is "unidentified".
    if (tipo == toRetornoInstrucaoRejeitada) return !numerico;
    // Both refusals of the credit bureau entry count as unidentified in spite of their rows. For
    // the remaining kinds the table decides: toRetornoLiquidado has a row, so an unlisted "99" is
    // "other", while toRetornoBaixado has none in CNAB 400 and is "unidentified".
    return tipo == toRetornoEntradaNegativacaoRejeitada || tipo == toRetornoExclusaoNegativacaoRejeitada ||
           std::ranges::count(kMotivos400, tipo, &Motivos::Tipo) == 0;
}

}  // namespace

// Turns a reason's code into a text that starts with the code. The layout in use picks the table,
// the kind of occurrence picks the rows, and a code without a text gets a general one, so an
// unlisted reason is still shown with its code and does not raise.
Text TOrvoBancoSicredi::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const {
    // The number is kept as an optional because it is needed twice: to make the key, and to tell
    // numeric codes from others in the fallback.
    const std::optional<int> numero = TryTextToInt(CodMotivo);
    // The lists write numbers with two digits, so "2" must become "02" to be found. A code that is
    // not a number, such as "A8", is looked up as given.
    const Text chave = numero ? DoisDigitos(*numero) : Text(CodMotivo);
    // The two calls are written out because the tables differ in length: a conditional between the
    // arrays themselves would turn them into pointers, and the span would lose its size.
    const auto texto = EhCnab240() ? BuscarTexto(kMotivos240, tipo, chave) : BuscarTexto(kMotivos400, tipo, chave);
    if (texto) return Text(*texto);

    // Starts from the code as received, not from the search key, so that the user sees what the
    // bank sent. Only codes shorter than two characters are filled: "7" becomes "07", "B" becomes
    // "0B" and an empty code "00".
    const Text codigo = CodMotivo.size() < 2 ? PadLeftText(CodMotivo, 2, u'0') : Text(CodMotivo);
    // CNAB 240 has one general text, whatever the kind of occurrence, so NaoIdentificado400 and
    // its table are not consulted.
    if (EhCnab240()) return codigo + u" - Outros motivos";
    return codigo +
           (NaoIdentificado400(tipo, numero.has_value()) ? u" - Motivos não identificados" : u" - Outros Motivos");
}

}  // namespace pelmo
