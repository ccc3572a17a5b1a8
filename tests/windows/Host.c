/* Drives the real DLL as an unfriendly host would: with a stack aligned to 4 bytes, floating-point exceptions unmasked
 * and a C locale of its own. Texts are in code page 1252.
 *
 *     windows_host pt_BR|en_US     the regional settings that Windows is expected to have
 */
#include <locale.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

#include "PelmoBoleto.h"

/* Each check compares one answer, file or message box of the DLL with a literal expectation; a
   failed one is printed and counted, and the run goes on. The order in main matters: the window
   and the system's libraries come first, then the floating-point state is set, then Load fills the
   table `bol` through which the DLL is called. DescribeRun gives the bank, beneficiary and files
   that IssueTitle relies on, CheckRemittance reads the file IssueTitle wrote, and ReadReturn puts
   its own return into the same folder. Message boxes are answered by a timer on `window`, which
   leaves their text in `boxText`. */
#define BARCODE L"23796175112345678901234090000000004200123450"
#define TYPED_LINE L"23791.23405 90000.000001 42001.234501 6 17511234567890"

static int failures;
static BOOL brazilian;
/* Both texts are compiled in and `brazilian` picks one at run time, so main must set it before the
   first use. */
#define REGIONAL(pt_BR, en_US) (brazilian ? pt_BR : en_US)

static void Expect(int line, BOOL holds, const char* what) {
    if (holds) return;
    printf("Host.c:%d: failed: %s\n", line, what);
    ++failures;
}
#define EXPECT(condition) Expect(__LINE__, (condition) != 0, #condition)

static void ExpectText(int line, const wchar_t* actual, const wchar_t* expected) {
    if (wcscmp(actual, expected) == 0) return;
    printf("Host.c:%d:\n  expected %ls\n  got      %ls\n", line, expected, actual);
    ++failures;
}
#define EXPECT_TEXT(actual, expected) ExpectText(__LINE__, actual, expected)
#define EXPECT_OK(answer) EXPECT_TEXT(answer, L"OK")

/* ---- Loading ---- */

static HMODULE library;
/* The pointer types are taken from the header's declarations, so a call that no longer fits a
   changed signature is noticed by the compiler. */
static struct {
    __typeof__(BOL_Banco)* Banco;
    __typeof__(BOL_Cedente)* Cedente;
    __typeof__(BOL_Boleto)* Boleto;
    __typeof__(BOL_NovoTitulo)* NovoTitulo;
    __typeof__(BOL_Imprimir)* Imprimir;
    __typeof__(BOL_GerarRemessa)* GerarRemessa;
    __typeof__(BOL_LerRetorno)* LerRetorno;
    __typeof__(BOL_DadosTitulo)* DadosTitulo;
    __typeof__(BOL_LimparBoletos)* LimparBoletos;
    __typeof__(BOL_DadosUltimoTitulo)* DadosUltimoTitulo;
} bol;

/* The export must be reachable by name and by ordinal at the same address. A wrong ordinal counts
   as a failure, yet the address found by name is still returned, so the run continues; only a
   missing name yields null. */
static void* Find(const char* name, int ordinal) {
    FARPROC function = GetProcAddress(library, name);
    Expect(__LINE__, function && function == GetProcAddress(library, MAKEINTRESOURCEA(ordinal)), name);
    return (void*)(UINT_PTR)function;
}
/* The assignment's value is the pointer itself, which lets Load chain these with && and stop at
   the first missing function. */
#define FIND(name, ordinal) (bol.name = (__typeof__(bol.name))(UINT_PTR)Find("BOL_" #name, ordinal))

static BOOL Load(void) {
    library = LoadLibraryW(L"Pelmo.Boleto.dll");
    EXPECT(library);
    return library && FIND(Banco, 13) && FIND(Cedente, 12) && FIND(Boleto, 11) && FIND(NovoTitulo, 10) &&
           FIND(Imprimir, 9) && FIND(GerarRemessa, 8) && FIND(LerRetorno, 7) && FIND(DadosTitulo, 6) &&
           FIND(LimparBoletos, 5) && FIND(DadosUltimoTitulo, 4);
}

static void CheckVersionResource(void) {
    char block[4096];
    wchar_t* name = NULL;
    UINT size;
    EXPECT(GetFileVersionInfoW(L"Pelmo.Boleto.dll", 0, sizeof block, block) &&
           VerQueryValueW(block, L"\\StringFileInfo\\041604B0\\ProductName", (void**)&name, &size));
    if (name) EXPECT_TEXT(name, L"Pelmo.Boleto");
}

/* ---- The host's own state ---- */

/* Every exception unmasked but the x87's "inexact", single precision, and rounding toward zero. */
static const unsigned short kX87Control = 0x0C60;
/* MXCSR keeps masks and sticky exception flags in one register. Here both are clear, so unlike on
   the x87 even an inexact SSE result raises an exception. */
static const unsigned kSseControl = 0x6000;

static void SetFloatingPoint(unsigned short x87, unsigned sse) {
    /* Old exception flags are cleared before the new control word is loaded; one left pending
       would trap as soon as it is unmasked. */
    __asm__ volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(x87), "m"(sse));
}

static BOOL FloatingPointIsUntouched(void) {
    unsigned short x87, status;
    unsigned sse;
    __asm__ volatile("fnstcw %0; fnstsw %1; stmxcsr %2" : "=m"(x87), "=m"(status), "=m"(sse));
    /* The low six bits of the x87 status are its exception flags. SSE needs no such test, because
       its flags are part of the value compared. */
    return x87 == kX87Control && (status & 0x3F) == 0 && sse == kSseControl;
}

/* ---- Message boxes: a timer, which the box's own loop serves, inspects the box and presses its button ---- */

static HWND window;
static wchar_t boxText[1024];

/* Runs on the thread that is blocked inside the DLL's call, when the box's message loop dispatches
   the timer. Ticks without a visible dialog do nothing. */
static void CALLBACK AnswerBox(HWND owner, UINT message, UINT_PTR timer, DWORD time) {
    (void)message, (void)timer, (void)time;
    HWND box = FindWindowW(L"#32770", NULL);
    if (!box || !IsWindowVisible(box)) return;
    EXPECT(GetWindow(box, GW_OWNER) == owner);
    EXPECT(!IsWindowEnabled(owner));

    int buttons = 0;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[32];
        GetClassNameW(child, kind, ARRAYSIZE(kind));
        if (wcscmp(kind, L"Button") == 0 && IsWindowVisible(child)) {
            ++buttons;
            /* Posted, not sent: the box closes only after this callback has returned, so the text
               can still be read below. */
            PostMessageW(box, WM_COMMAND, (WPARAM)GetDlgCtrlID(child), (LPARAM)child);
        }
    }
    EXPECT(buttons == 1);
    GetDlgItemTextW(box, 0xFFFF, boxText, ARRAYSIZE(boxText));
}

static void OpenWindow(void) {
    window =
        CreateWindowW(L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL, NULL, NULL);
    EXPECT(window && SetTimer(window, 1, 100, AnswerBox));
}

/* Clearing `boxText` first keeps the text of an earlier box from satisfying this check. The call
   runs once, inside the first comparison; by the second, the timer has stored what the box said. */
#define EXPECT_BOX(call, message) \
    (boxText[0] = 0, SetActiveWindow(window), EXPECT_TEXT(call, message), EXPECT_TEXT(boxText, message))

/* ---- A run ---- */

static BOL_Result AddTitle(const char* vencimento) {
    const char* issued = REGIONAL("01/03/2027", "3/1/2027");
    /* Stands for "no date", both in what is passed here and in the fields that DadosTitulo
       returns. */
    const char* none = REGIONAL("30/12/1899", "12/30/1899");
    /* The face value needs more than 32 bits, and the fine is no exact binary fraction. */
    return bol.NovoTitulo(issued, vencimento, "NF-1", "DM", "atNao", issued, "09", "42", "Jos\351 \226 A\347a\355",
                          "52998224725", "Rua A", "1", "Centro", "Santos", "SP", "11010-000", "", none, none, NULL,
                          none, NULL, NULL, "", "", "pFisica", 123456789000, 3300, 12500, 70700, 23000);
}

static void DescribeRun(void) {
    EXPECT_OK(bol.Banco("cobBradesco", NULL, NULL, 0, 0, 0));
    EXPECT_OK(bol.Cedente("1234", "5", "", "tcSimples", "", "", "11222333000181", "4567890", "", "", "12345", "6", "",
                          "", "", "Padaria", "", "tbCliEmite", "", "tctRegistrada", "pJuridica", "SP"));
    /* Octal escapes end after three digits, so the letter after \347 stays a letter; a hexadecimal
       escape would swallow the "a". CheckRemittance opens the same path written in wide
       characters. */
    EXPECT_OK(bol.Boleto("", "", "Cobran\347a\\Mar\347o", "", "1", "CNAB400", "0", "n\272 1.rem", "", "", 1));
}

static void IssueTitle(void) {
    /* Emptying the list makes the new title number 0 and the only one in the remittance, however
       often this function runs. */
    EXPECT_OK(bol.LimparBoletos());
    EXPECT_OK(AddTitle(REGIONAL("15/03/2027", "3/15/2027")));
#define FIELDS(amount, discount, none)                          \
    L"OK|00000000042|NF-1|" amount "|0|" BARCODE "|" TYPED_LINE \
    "|1234-5/0012345-6|00000000042|09|0|02-Entrada "            \
    "Confirmada|02|José – Açaí|" discount "|" none "|" none "|0"
    EXPECT_TEXT(bol.DadosTitulo(0),
                REGIONAL(FIELDS("12345678,9", "1,25", "30/12/1899"), FIELDS("12345678.9", "1.25", "12/30/1899")));
    EXPECT_OK(bol.GerarRemessa(7));
    EXPECT(FloatingPointIsUntouched());
}

/* Calls a function with the stack so many bytes below a 16-byte boundary. */
static void CallMisaligned(void (*function)(void), unsigned bytes) {
    /* ESI keeps the old stack pointer, since a called function must preserve that register. With 4
       bytes, ESP is rounded down to a multiple of 16 and lowered by 4, so the call starts from an
       address that is 12 modulo 16. */
    __asm__ volatile("mov %%esp, %%esi; and $-16, %%esp; sub %1, %%esp; call *%0; mov %%esi, %%esp"
                     : "+a"(function), "+c"(bytes)
                     :
                     : "edx", "esi", "memory", "cc");
}

/* Columns count from 1, as in record layouts: column 66 is offset 65. */
static BOOL HasColumns(const char* record, int first, const char* text) {
    return memcmp(record + first - 1, text, strlen(text)) == 0;
}

static void CheckRemittance(void) {
    /* There is room for a fourth record, so a file that is too long, for instance one appended to
       by the repeated runs, fails the size check. The zeros keep the comparisons defined when
       nothing could be read. */
    char records[4][402] = {{0}};
    FILE* file = _wfopen(L"Cobrança\\Março\\nº 1.rem", L"rb");
    EXPECT(file && fread(records, 1, sizeof records, file) == 3 * 402);
    if (file) fclose(file);

    const char* detail = records[1];
    /* The last amount given to AddTitle, 23000 ten-thousandths, appears here as 0230, that is
       2.30. */
    EXPECT(HasColumns(detail, 66, "20230"));
    /* Due date 15/03/27 followed by the face value in cents, 0001234567890. */
    EXPECT(HasColumns(detail, 121, "1503270001234567890"));
    EXPECT(HasColumns(detail, 161, "0000000000033"));
    EXPECT(HasColumns(detail, 206, "0000000000707"));
    EXPECT(HasColumns(detail, 235, "JOS\311 \226 A\307A\315 ")); /* capitals, accents kept */
    EXPECT(HasColumns(detail, 395, "000002\r\n"));
}

static void Put(char* record, int first, const char* text) {
    memcpy(record + first - 1, text, strlen(text));
}

static void WriteReturn(const wchar_t* path) {
    char records[3][402];
    memset(records, ' ', sizeof records);
    for (int i = 0; i < 3; ++i) Put(records[i], 401, "\r\n");
    Put(records[0], 1, "02RETORNO01COBRANCA       00000000000004567890");
    Put(records[0], 77, "237");
    Put(records[1], 1, "10211222333000181   00090123400123456");
    Put(records[1], 71, "00000000042");
    Put(records[1], 109, "06150327NF-1");
    Put(records[1], 147, "1503270001234567890");
    /* One cent more than the face value, so ReadReturn can tell the amount paid from the title's
       own. */
    Put(records[1], 254, "0001234567891");
    Put(records[1], 296, "170327");
    Put(records[2], 1, "9");

    FILE* file = _wfopen(path, L"wb");
    /* The file counts as written only if closing it succeeds too, since buffered bytes may reach
       the disk just then. */
    EXPECT(file && fwrite(records, sizeof records, 1, file) == 1 && fclose(file) == 0);
}

static void ExpectOpenError(const char* name, const wchar_t* wideName, DWORD error) {
    wchar_t path[MAX_PATH], reason[256], message[1024];
    /* The DLL is given a relative name but must report the full path, so the expectation is built
       from the same current folder. */
    GetFullPathNameW(wideName, MAX_PATH, path, NULL);
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, NULL, error, 0, reason, ARRAYSIZE(reason), NULL);
    while (length > 0 && wcschr(L". \r\n", reason[length - 1])) reason[--length] = 0;
    if (error == ERROR_FILE_NOT_FOUND) {
        swprintf(message, ARRAYSIZE(message), L"Arquivo de retorno n\u00e3o encontrado: %ls", path);
    } else {
        swprintf(message, ARRAYSIZE(message), L"Arquivo de retorno %ls n\u00e3o p\u00f4de ser lido: %ls", path, reason);
    }
    EXPECT_BOX(bol.LerRetorno(name), message);
}

static void ReadReturn(void) {
    const char* name = "Cobran\347a\\liquida\347\343o.ret";
    const wchar_t* wideName = L"Cobrança\\liquidação.ret";
    /* The file must not exist yet. The deletion further down restores that for the next run. */
    ExpectOpenError(name, wideName, ERROR_FILE_NOT_FOUND);
    WriteReturn(wideName);

    /* Even a reader that shares everything is in the way. */
    HANDLE reader =
        CreateFileW(wideName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    ExpectOpenError(name, wideName, ERROR_SHARING_VIOLATION);
    CloseHandle(reader);

    EXPECT_TEXT(bol.LerRetorno(name), L"OK|1");
    /* Deleted before the fields are read: they must come from the DLL's memory, and the DLL must
       not keep the file open in a way that prevents this. */
    EXPECT(DeleteFileW(wideName));
    const wchar_t* fields = bol.DadosUltimoTitulo();
    EXPECT(wcsstr(fields, REGIONAL(L"|12345678,91|" BARCODE, L"|12345678.91|" BARCODE)));
    EXPECT(wcsstr(fields, L"|toRetornoLiquidado|06-Liquidação Normal|06|"));
    EXPECT(wcsstr(fields, REGIONAL(L"|17/03/2027|", L"|3/17/2027|")));
}

/* Remittances and returns often live on a server. */
static void UseNetworkShare(void) {
    /* Changes only the run's folder and file name; the bank and beneficiary are still those of
       DescribeRun. */
    EXPECT_OK(bol.Boleto("", "", "\\\\servidor\\banco\\2027\\remessas\\", "", "1", "", "0", "1.rem", "", "", 1));
    IssueTitle();
    EXPECT(DeleteFileW(L"\\\\servidor\\banco\\2027\\remessas\\1.rem"));
    ExpectOpenError("\\\\servidor\\banco\\1.ret", L"\\\\servidor\\banco\\1.ret", ERROR_FILE_NOT_FOUND);
}

static void MeetErrors(void) {
    EXPECT_OK(bol.LimparBoletos());
    boxText[0] = 0;
    EXPECT_TEXT(bol.DadosUltimoTitulo(), L"A lista de títulos está vazia");
    /* This function reports an empty list in its answer alone, whereas GerarRemessa below also
       shows a box. */
    EXPECT_TEXT(boxText, L"");
    EXPECT_BOX(bol.GerarRemessa(1), L"Lista de Boletos está vazia");
    /* The date is written in the other region's order, so its month would be 15. */
    EXPECT_BOX(AddTitle(REGIONAL("3/15/2027", "15/03/2027")),
               REGIONAL(L"Vencimento: \"3/15/2027\" não é uma data válida como 31/12/2027",
                        L"Vencimento: \"15/03/2027\" não é uma data válida como 12/31/2027"));
    EXPECT(IsWindowEnabled(window));
}

int main(int argc, char** argv) {
    setvbuf(stdout, NULL, _IONBF, 0);
    brazilian = argc > 1 && strcmp(argv[1], "pt_BR") == 0;
    EXPECT(setlocale(LC_ALL, "German_Germany.1252"));
    OpenWindow();
    CheckVersionResource();

    /* The system's dialogs and spooler do arithmetic of their own as they load; only the DLL's is at stake here. */
    EXPECT(LoadLibraryW(L"comdlg32.dll") && LoadLibraryW(L"winspool.drv"));
    /* Set before Load, so that the DLL's own start-up code is tested under it as well. */
    SetFloatingPoint(kX87Control, kSseControl);
    if (!Load()) return 1;
    EXPECT(FloatingPointIsUntouched());

    DescribeRun();
    /* Offsets 0, 4, 8 and 12 cover each stack position that 4-byte alignment allows. */
    for (unsigned bytes = 0; bytes < 16; bytes += 4) CallMisaligned(IssueTitle, bytes);
    CheckRemittance();
    ReadReturn();
    UseNetworkShare();
    MeetErrors();
    EXPECT(FloatingPointIsUntouched());
    EXPECT(strcmp(setlocale(LC_ALL, NULL), "German_Germany.1252") == 0);

    /* Some hosts load and free the library around every use: once called, it stays with its component. */
    EXPECT(FreeLibrary(library));
    /* The module must still be loaded at the same address although the host has released its only
       reference. */
    EXPECT(GetModuleHandleW(L"Pelmo.Boleto.dll") == library);
    if (!Load()) return 1;
    DescribeRun();
    IssueTitle();

    printf("%d failed\n", failures);
    return failures != 0;
}
