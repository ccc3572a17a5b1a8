/* Pelmo.Boleto: the ten exported functions, for hosts in C or C++. docs/api.md is the full reference.
 *
 * - Texts go in as 8-bit text in the process's ANSI code page (1252 on Linux); a null pointer is an empty text.
 * - Dates are texts in the user's short date format. "30/12/1899" means no date.
 * - Every function answers UTF-16: "OK", "OK|" and data, or an error message, which names a refused argument. The
 *   answer belongs to the library and is valid until the calling thread's next call. A call that fails changes
 *   nothing, but BOL_LerRetorno always empties the list first.
 * - The functions may be called from several threads: they take turns, on one component for the process.
 */
#pragma once

#include <stdint.h>

#ifdef _WIN32
#define BOL_CALL __stdcall
#else
#define BOL_CALL __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
typedef const char16_t* BOL_Result;
#else
typedef const uint16_t* BOL_Result;
#endif

/* An amount times 10,000: R$ 150,50 is 1505000. A title's amounts are never negative. */
typedef int64_t BOL_Currency;

/* Chooses the bank. Call it first: agency, account and nosso número are filled to the bank's sizes. */
BOL_Result BOL_CALL BOL_Banco(const char* TipoCobranca, const char* Nome, const char* OrientacoesBanco,
                              int32_t TamanhoMaximoNossoNum, int32_t Numero, int32_t Digito);

/* Describes the beneficiary. */
BOL_Result BOL_CALL BOL_Cedente(const char* Agencia, const char* AgenciaDigito, const char* Bairro,
                                const char* CaracTitulo, const char* CEP, const char* Cidade, const char* CNPJCPF,
                                const char* CodigoCedente, const char* CodigoTransmissao, const char* Complemento,
                                const char* Conta, const char* ContaDigito, const char* Convenio,
                                const char* Logradouro, const char* Modalidade, const char* Nome, const char* NumeroRes,
                                const char* ResponEmissao, const char* Telefone, const char* TipoCarteira,
                                const char* TipoInscricao, const char* UF);

/* Describes the run: its dates, files and layout. */
BOL_Result BOL_CALL BOL_Boleto(const char* DataArquivo, const char* DataCreditoLanc, const char* DirArqRemessa,
                               const char* DirArqRetorno, const char* ImprimirMensagemPadrao, const char* LayoutRemessa,
                               const char* LeCedenteRetorno, const char* NomeArqRemessa, const char* NomeArqRetorno,
                               const char* DirLogo, int32_t NumeroArquivo);

/* Appends a title to the list, whole: a call that fails adds nothing. */
BOL_Result BOL_CALL BOL_NovoTitulo(const char* DataDocumento, const char* Vencimento, const char* NumeroDocumento,
                                   const char* EspecieDoc, const char* Aceite, const char* DataProcessamento,
                                   const char* Carteira, const char* NossoNumero, const char* NomeSacado,
                                   const char* CNPJCPF, const char* Logradouro, const char* Numero, const char* Bairro,
                                   const char* Cidade, const char* UF, const char* CEP, const char* LocalPagamento,
                                   const char* DataMoraJuros, const char* DataDesconto, const char* Ignorado20,
                                   const char* DataProtesto, const char* Mensagem, const char* Ignorado23,
                                   const char* Instrucao1, const char* Instrucao2, const char* Pessoa,
                                   BOL_Currency ValorDocumento, BOL_Currency ValorMoraJuros, BOL_Currency ValorDesconto,
                                   BOL_Currency ValorAbatimento, BOL_Currency PercentualMulta);

/* Shows the titles in a modal preview, from which the user prints or saves them. */
BOL_Result BOL_CALL BOL_Imprimir(void);

/* Writes the remittance file of the titles. */
BOL_Result BOL_CALL BOL_GerarRemessa(int32_t NumeroRemessa);

/* Replaces the titles with those of a return file. Answers "OK|" and their number. */
BOL_Result BOL_CALL BOL_LerRetorno(const char* Arquivo);

/* Answers "OK|" and the 17 fields of the title at Index, counted from 0. */
BOL_Result BOL_CALL BOL_DadosTitulo(int32_t Index);

/* Removes every title. */
BOL_Result BOL_CALL BOL_LimparBoletos(void);

/* As BOL_DadosTitulo for the last title, with the nosso número of field 8 in its printed form. */
BOL_Result BOL_CALL BOL_DadosUltimoTitulo(void);

#ifdef __cplusplus
}
#endif
