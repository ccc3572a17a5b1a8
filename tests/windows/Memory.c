/* A host whose 32-bit process has no memory left: the DLL must answer that, not die, and work again once memory is
 * back. The address space is reserved first and the heap eaten to its last bytes, as a long run of titles would. */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

#include "PelmoBoleto.h"

#define SEM_MEMORIA L"Mem\x00f3ria insuficiente para concluir a opera\x00e7\x00e3o"

static __typeof__(BOL_NovoTitulo)* NovoTitulo;

static BOL_Result AddTitle(void) {
    return NovoTitulo("01/03/2027", "15/03/2027", "NF-1", "DM", "atNao", "01/03/2027", "09", "1", "Jose da Silva",
                      "529.982.247-25", "Avenida Paulista", "1000", "Bela Vista", "Sao Paulo", "SP", "01310-100", "",
                      "16/03/2027", "30/12/1899", "", "30/12/1899", "Pedido", "", "", "", "pFisica", 1505000, 500, 0, 0,
                      20000);
}

static int Differs(const char* what, BOL_Result actual, const wchar_t* expected) {
    if (wcscmp(actual, expected) == 0) return 0;
    printf("%s:\n  expected %ls\n  got      %ls\n", what, expected, actual);
    return 1;
}

static void* reserved[1 << 16];
static int reservations;
static void* eaten; /* the heap's blocks, each holding the address of the one before */

static void ExhaustMemory(void) {
    for (SIZE_T size = 16 << 20; size >= 65536;) {
        void* block = reservations < (int)(sizeof reserved / sizeof *reserved)
                          ? VirtualAlloc(NULL, size, MEM_RESERVE, PAGE_NOACCESS)
                          : NULL;
        if (block)
            reserved[reservations++] = block;
        else
            size /= 2;
    }
    for (size_t size = 65536; size >= sizeof(void*); size /= 4) {
        void* block;
        while ((block = malloc(size)) != NULL) {
            *(void**)block = eaten;
            eaten = block;
        }
    }
}

static void ReleaseMemory(void) {
    while (eaten) {
        void* before = *(void**)eaten;
        free(eaten);
        eaten = before;
    }
    while (reservations > 0) VirtualFree(reserved[--reservations], 0, MEM_RELEASE);
}

int main(void) {
    HMODULE library = LoadLibraryW(L"Pelmo.Boleto.dll");
    __typeof__(BOL_Banco)* Banco = (__typeof__(Banco))(UINT_PTR)GetProcAddress(library, "BOL_Banco");
    __typeof__(BOL_Cedente)* Cedente = (__typeof__(Cedente))(UINT_PTR)GetProcAddress(library, "BOL_Cedente");
    NovoTitulo = (__typeof__(NovoTitulo))(UINT_PTR)GetProcAddress(library, "BOL_NovoTitulo");
    if (!Banco || !Cedente || !NovoTitulo) {
        printf("Pelmo.Boleto.dll did not load.\n");
        return 1;
    }
    int failures = Differs("Banco", Banco("cobBradesco", "", "", 0, 0, 0), L"OK");
    failures += Differs("Cedente",
                        Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "Sao Paulo", "11.222.333/0001-81",
                                "4567890", "", "", "12345", "6", "4567890", "Rua Direita", "", "Padaria Ltda", "100",
                                "tbCliEmite", "", "tctRegistrada", "pJuridica", "SP"),
                        L"OK");
    failures += Differs("the first title", AddTitle(), L"OK");
    fflush(stdout);

    ExhaustMemory();
    /* Copied before anything else can allocate: the answer stays valid only until the next call. */
    wchar_t full[128];
    wcsncpy(full, AddTitle(), 127);
    full[127] = 0;
    ReleaseMemory();

    failures += Differs("a title in a full memory", full, SEM_MEMORIA);
    failures += Differs("a title once memory is back", AddTitle(), L"OK");
    if (failures == 0) printf("The DLL answered a full memory and worked on.\n");
    return failures != 0;
}
