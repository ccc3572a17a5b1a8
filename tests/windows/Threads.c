/* A host that serves its requests from a pool of threads, all calling the DLL at once: eight threads that share the
 * rounds of one must end, and within twice its time.
 *
 *     windows_threads ROUNDS
 *
 * A round calls the functions in turn: it chooses the bank, describes the beneficiary and the run, adds a title and
 * reads it back and writes a remittance; then it reads a return and a title of it; then it clears the list. The threads
 * share one list, so they meet between these steps: a remittance never finds the list emptied, or holding a return's
 * titles, by another thread, and no call fails. Were one to fail, a watcher closes its message box, as a user would.
 *
 * Then a pool that replaces its threads: 2000 threads that make a few calls each and end while others call, as a
 * server's short-lived workers do. Last, the host returns from main while eight threads are still calling, and the
 * process must end all the same. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

#include "PelmoBoleto.h"

#define THREADS 8
#define POOLED 2000

static struct {
    __typeof__(BOL_Banco)* Banco;
    __typeof__(BOL_Cedente)* Cedente;
    __typeof__(BOL_Boleto)* Boleto;
    __typeof__(BOL_NovoTitulo)* NovoTitulo;
    __typeof__(BOL_GerarRemessa)* GerarRemessa;
    __typeof__(BOL_LerRetorno)* LerRetorno;
    __typeof__(BOL_DadosTitulo)* DadosTitulo;
    __typeof__(BOL_LimparBoletos)* LimparBoletos;
    __typeof__(BOL_DadosUltimoTitulo)* DadosUltimoTitulo;
} bol;

static volatile LONG wrong, boxes, calls;

/* Where the threads meet between the steps of a round: each waits there until all have come. */
static CRITICAL_SECTION gate;
static CONDITION_VARIABLE opened;
static int party, waiting, meetings;

static void Meet(void) {
    EnterCriticalSection(&gate);
    const int meeting = meetings;
    if (++waiting == party) {
        waiting = 0;
        ++meetings;
        WakeAllConditionVariable(&opened);
    }
    while (meeting == meetings) SleepConditionVariableCS(&opened, &gate, INFINITE);
    LeaveCriticalSection(&gate);
}
static const char* const kKinds[] = {"Banco",       "Cedente",      "Boleto",     "NovoTitulo",  "DadosUltimoTitulo",
                                     "DadosTitulo", "GerarRemessa", "LerRetorno", "DadosTitulo", "LimparBoletos"};
static volatile LONG64 spent[10]; /* microseconds in each of the round's calls, over all threads */

static double Seconds(void) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

/* Counts the time since `*mark` to the call `kind`, and passes its answer on. */
static BOL_Result Spent(int kind, double* mark, BOL_Result answer) {
    const double now = Seconds();
    InterlockedExchangeAdd64(&spent[kind], (LONG64)((now - *mark) * 1e6));
    *mark = now;
    return answer;
}
static volatile LONG watching = 1;

/* An answer that must be "OK", or begin with "OK|". */
static void Expect(BOL_Result answer, const wchar_t* begins) {
    InterlockedIncrement(&calls);
    if (wcsncmp(answer, begins, wcslen(begins)) == 0) return;
    if (InterlockedIncrement(&wrong) <= 5) printf("expected %ls..., got %ls\n", begins, answer);
}

static void Round(int number) {
    char document[16], remittance[32];
    snprintf(document, sizeof document, "NF-%d", number);
    snprintf(remittance, sizeof remittance, "remessa%d.rem", number);
    double mark = Seconds();
    Expect(Spent(0, &mark, bol.Banco("cobBradesco", "", "", 0, 0, 0)), L"OK");
    Expect(Spent(1, &mark,
                 bol.Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "Santos", "11222333000181", "4567890", "",
                             "", "12345", "6", "", "Rua Direita", "", "Padaria", "100", "tbCliEmite", "",
                             "tctRegistrada", "pJuridica", "SP")),
           L"OK");
    Expect(Spent(2, &mark, bol.Boleto("", "", "remessas", "", "True", "CNAB400", "0", remittance, "", "", number)),
           L"OK");
    Expect(Spent(3, &mark,
                 bol.NovoTitulo("01/03/2027", "15/03/2027", document, "DM", "atNao", "01/03/2027", "09", "42",
                                "Jose da Silva", "529.982.247-25", "Avenida Paulista", "1000", "Bela Vista",
                                "Sao Paulo", "SP", "01310-100", "", "16/03/2027", "30/12/1899", "", "30/12/1899",
                                "Pedido", "", "", "", "pFisica", 1505000, 500, 0, 0, 20000)),
           L"OK");
    Expect(Spent(4, &mark, bol.DadosUltimoTitulo()), L"OK|");
    Expect(Spent(5, &mark, bol.DadosTitulo(0)), L"OK|");
    Expect(Spent(6, &mark, bol.GerarRemessa(number)), L"OK");
    Meet();
    mark = Seconds();
    Expect(Spent(7, &mark, bol.LerRetorno("retorno.ret")), L"OK|3");
    Expect(Spent(8, &mark, bol.DadosTitulo(2)), L"OK|00000000044|");
    Meet();
    mark = Seconds();
    Expect(Spent(9, &mark, bol.LimparBoletos()), L"OK");
    Meet();
}

struct Share {
    int first, count;
};

static DWORD WINAPI Work(void* argument) {
    const struct Share* share = argument;
    for (int i = 0; i < share->count; ++i) Round(share->first + i);
    return 0;
}

/* Presses the button of every message box of this process that a failed remittance opens. */
static BOOL CALLBACK CloseBox(HWND window, LPARAM process) {
    wchar_t kind[16];
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == (DWORD)process && IsWindowVisible(window) && GetClassNameW(window, kind, 16) &&
        wcscmp(kind, L"#32770") == 0) {
        if (InterlockedIncrement(&boxes) <= 3) {
            wchar_t text[256] = L"";
            GetDlgItemTextW(window, 0xFFFF, text, 256);
            printf("closing a message box: %ls\n", text);
        }
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}

static DWORD WINAPI Watch(void* argument) {
    (void)argument;
    while (watching) {
        EnumWindows(CloseBox, (LPARAM)GetCurrentProcessId());
        Sleep(5);
    }
    return 0;
}

/* A worker of the pool: it chooses the bank and describes the beneficiary, a few times, then ends; or, once the host is
 * leaving, until the process ends. */
static volatile LONG leaving;

static DWORD WINAPI Serve(void* argument) {
    (void)argument;
    do {
        for (int i = 0; i < 3; ++i) {
            Expect(bol.Banco("cobBradesco", "", "", 0, 0, 0), L"OK");
            Expect(bol.Cedente("1234", "5", "Centro", "tcSimples", "01001-000", "Santos", "11222333000181", "4567890",
                               "", "", "12345", "6", "", "Rua Direita", "", "Padaria", "100", "tbCliEmite", "",
                               "tctRegistrada", "pJuridica", "SP"),
                   L"OK");
        }
    } while (leaving);
    return 0;
}

/* `count` workers, at most `alive` at a time, each started as soon as another has ended; false when they did not all
 * end within `limit` seconds. */
static BOOL Pool(int count, int alive, double limit) {
    HANDLE running[MAXIMUM_WAIT_OBJECTS];
    const double deadline = Seconds() + limit;
    int started = 0, left = 0;
    while (started < count || left > 0) {
        if (started < count && left < alive) {
            running[left++] = CreateThread(NULL, 0, Serve, NULL, 0, NULL);
            ++started;
            continue;
        }
        const double remaining = deadline - Seconds();
        const DWORD ended = remaining > 0
                                ? WaitForMultipleObjects((DWORD)left, running, FALSE, (DWORD)(remaining * 1e3))
                                : WAIT_TIMEOUT;
        if (ended >= WAIT_OBJECT_0 + (DWORD)left) return FALSE;
        CloseHandle(running[ended - WAIT_OBJECT_0]);
        running[ended - WAIT_OBJECT_0] = running[--left];
    }
    return TRUE;
}

/* The rounds shared among `threads` threads; a negative time when they did not end within `limit` seconds. */
static double Run(int threads, int rounds, double limit) {
    HANDLE handles[THREADS];
    struct Share shares[THREADS];
    party = threads;
    const double start = Seconds();
    for (int i = 0; i < threads; ++i) {
        shares[i].first = 1 + i * (rounds / threads);
        shares[i].count = rounds / threads;
        handles[i] = CreateThread(NULL, 0, Work, &shares[i], 0, NULL);
    }
    const DWORD waited = WaitForMultipleObjects((DWORD)threads, handles, TRUE, (DWORD)(limit * 1000));
    const double seconds = Seconds() - start;
    for (int i = 0; i < threads; ++i) CloseHandle(handles[i]);
    return waited == WAIT_TIMEOUT ? -1 : seconds;
}

/* Where the time of the calls went, by kind, since the last print. */
static void PrintSpent(const char* run) {
    printf("%s, milliseconds in all calls of each kind:", run);
    for (int i = 0; i < 10; ++i) {
        printf(" %s %.0f", kKinds[i], (double)InterlockedExchange64(&spent[i], 0) / 1e3);
    }
    printf("\n");
}

static int WriteReturn(void) {
    static const char* const kDetails[] = {"00000000042", "00000000043", "00000000044"};
    FILE* file = fopen("retorno.ret", "wb");
    if (!file) return 0;
    char line[401];
    memset(line, ' ', 400);
    line[400] = 0;
    memcpy(line, "02RETORNO01COBRANCA       00000000000004567890", 46);
    memcpy(line + 76, "237", 3);
    fprintf(file, "%s\r\n", line);
    for (int i = 0; i < 3; ++i) {
        memset(line, ' ', 400);
        memcpy(line, "10211222333000181   00090123400123456", 37);
        memcpy(line + 70, kDetails[i], 11);
        memcpy(line + 108, "06150327NF-0000001", 18);
        memcpy(line + 146, "1503270000000015050", 19);
        memcpy(line + 253, "0000000014925", 13);
        memcpy(line + 295, "170327", 6);
        fprintf(file, "%s\r\n", line);
    }
    memset(line, ' ', 400);
    line[0] = '9';
    fprintf(file, "%s\r\n", line);
    return fclose(file) == 0;
}

int main(int argc, char** argv) {
    setvbuf(stdout, NULL, _IONBF, 0);
    const int rounds = argc > 1 ? atoi(argv[1]) / THREADS * THREADS : 0;
    HMODULE library = LoadLibraryW(L"Pelmo.Boleto.dll");
#define FIND(name) (bol.name = (__typeof__(bol.name))(UINT_PTR)GetProcAddress(library, "BOL_" #name))
    if (rounds <= 0 || !library || !FIND(Banco) || !FIND(Cedente) || !FIND(Boleto) || !FIND(NovoTitulo) ||
        !FIND(GerarRemessa) || !FIND(LerRetorno) || !FIND(DadosTitulo) || !FIND(LimparBoletos) ||
        !FIND(DadosUltimoTitulo) || !WriteReturn() ||
        (!CreateDirectoryW(L"remessas", NULL) && GetLastError() != ERROR_ALREADY_EXISTS)) {
        printf("Usage: windows_threads ROUNDS, beside Pelmo.Boleto.dll, in a folder that it may write.\n");
        return 1;
    }
    InitializeCriticalSection(&gate);
    InitializeConditionVariable(&opened);
    HANDLE watcher = CreateThread(NULL, 0, Watch, NULL, 0, NULL);

    party = 1;
    Round(0); /* the component is made, and what the first calls ready */
    double alone = Run(1, rounds, 20);
    const LONG callsAlone = calls, wrongAlone = wrong;
    PrintSpent("1 thread");
    /* Beyond twice the time of one thread the run has failed already; waiting longer would only hide a thread that
     * never ends. */
    double shared = Run(THREADS, rounds, alone < 0 ? 1 : 4 * alone + 5);
    PrintSpent("8 threads");
    if (alone > 0 && shared > 2 * alone) {
        /* On a shared machine a burst of other work can fall in either run: both are measured once more, and the
         * better of each counts. Threads that queue on each other in the DLL are as slow the second time. */
        printf("1 thread: %.2f s; %d threads: %.2f s; measured once more\n", alone, THREADS, shared);
        const double aloneAgain = Run(1, rounds, 20);
        const double sharedAgain = aloneAgain < 0 ? -1 : Run(THREADS, rounds, 4 * aloneAgain + 5);
        PrintSpent("once more");
        alone = aloneAgain < 0 ? -1 : aloneAgain < alone ? aloneAgain : alone;
        shared = sharedAgain < 0 ? -1 : sharedAgain < shared ? sharedAgain : shared;
    }
    const double poolStart = Seconds();
    const BOOL pooled = alone > 0 && shared > 0 && Pool(POOLED, 16, 20);
    const double pool = Seconds() - poolStart;
    watching = 0;
    WaitForSingleObject(watcher, INFINITE);

    printf("1 thread: %d rounds in %.2f s; %d threads: in %.2f s (%.2f times), %ld calls, %ld message boxes closed\n",
           rounds, alone, THREADS, shared, shared / alone, (long)calls, (long)boxes);
    printf("%d threads of a pool, 16 at a time, 6 calls each: in %.2f s\n", POOLED, pool);
    fflush(stdout);
    int failures = 0;
    if (alone < 0 || shared < 0 || !pooled) {
        printf("The threads did not end.\n");
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 2);
    }
    if (wrongAlone != 0 || callsAlone != 10 * (rounds + 1)) {
        printf("One thread alone had %ld wrong answers.\n", (long)wrongAlone);
        ++failures;
    }
    if (wrong != 0) {
        printf("The threads had %ld wrong answers.\n", (long)wrong);
        ++failures;
    }
    if (boxes != 0) {
        printf("A call failed and showed a message box.\n");
        ++failures;
    }
    if (shared > 2 * alone) {
        printf("The threads took more than twice the time of one.\n");
        ++failures;
    }
    /* A host may leave while its threads are still in the DLL; Windows stops them wherever they are. */
    leaving = 1;
    for (int i = 0; i < THREADS; ++i) CloseHandle(CreateThread(NULL, 0, Serve, NULL, 0, NULL));
    Sleep(50);
    return failures != 0;
}
