/* A host of the shared library: issues one Bradesco title and writes its CNAB 240 remittance into a folder.
 *
 *     host OUT_DIR
 *
 * The dates are written as Brazilian regional settings want them, and accents as the bytes of code page 1252.
 */
#include <stdio.h>
#include <stdlib.h>

#include "PelmoBoleto.h"

/* Answers are UTF-16; this console shows their ASCII part. */
static void Print(FILE* stream, BOL_Result answer) {
    for (; *answer; ++answer) fputc(*answer < 128 ? *answer : '?', stream);
    fputc('\n', stream);
}

static BOL_Result Check(BOL_Result answer) {
    if (answer[0] == 'O' && answer[1] == 'K') return answer;
    Print(stderr, answer);
    exit(EXIT_FAILURE);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: host OUT_DIR\n", stderr);
        return EXIT_FAILURE;
    }

    Check(BOL_Banco("cobBradesco", "", "", 0, 0, 0));
    /* clang-format off */
    Check(BOL_Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "S\343o Paulo", "11.222.333/0001-81", "4567890",
                      "", "", "12345", "6", "4567890", "Rua Direita", "", "Padaria Tr\352s Irm\343os Ltda", "100",
                      "tbCliEmite", "", "tctRegistrada", "pJuridica", "SP"));
    Check(BOL_Boleto("", "", argv[1], "", "True", "CNAB240", "False", "remessa.rem", "", "", 1));
    Check(BOL_NovoTitulo("01/03/2027", "15/03/2027", "NF-1001", "DM", "atNao", "01/03/2027",  /* the document */
                         "09", "42",                                                          /* wallet, number */
                         "Jos\351 da Concei\347\343o", "529.982.247-25",                      /* the payer */
                         "Avenida Paulista", "1000", "Bela Vista", "S\343o Paulo", "SP", "01310-100",
                         "Pag\341vel em qualquer banco",
                         "16/03/2027", "30/12/1899", "", "30/12/1899",  /* interest from; no discount; no protest */
                         "Pedido 1001", "", "", "", "pFisica",
                         1505000, 500, 0, 0, 20000));                   /* R$ 150,50; R$ 0,05 a day; 2 % fine */
    /* clang-format on */

    Print(stdout, Check(BOL_DadosUltimoTitulo()));
    Check(BOL_GerarRemessa(1));
    return EXIT_SUCCESS;
}
